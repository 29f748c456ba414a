#include "runtime/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QKeySequence>
#include <QPointer>
#include <algorithm>

#include "runtime/announcements.h"
#include "runtime/blocking.h"
#include "runtime/menu_item_accessible.h"
#include "runtime/text_pieces.h"
#include "runtime/widgets.h"

namespace rt::detail {

QString withoutAccessKeys(const QString& caption) {
    QString plain;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && ++i == caption.size()) break;  // the next character stands as it is
        plain += caption[i];
    }
    return plain;
}

namespace {

// Every control of ours speaks through one of these. Whatever assistive
// technology asks a control to do (press it, focus it, edit it) is refused
// while a message box waits for its answer, as a click or a key would be.
class ControlAccessible : public QAccessibleWidget {
public:
    ControlAccessible(QWidget* w, QAccessible::Role role) : QAccessibleWidget(w, role) {}

    void doAction(const QString& action) override {
        if (mayAct()) QAccessibleWidget::doAction(action);
    }
    void setText(QAccessible::Text t, const QString& text) override {
        if (mayAct()) QAccessibleWidget::setText(t, text);
    }

protected:
    bool mayAct() const { return !blocked(widget()); }
};

class LabelAccessible : public ControlAccessible {
public:
    explicit LabelAccessible(LabelWidget* w) : ControlAccessible(w, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        // Captions are drawn literally, so "&" is no access key here.
        if (t == QAccessible::Name) return static_cast<const LabelWidget*>(widget())->caption;
        return ControlAccessible::text(t);
    }
};

// The clip shows as the media player's icon; it reads as the file it plays.
class ClipAccessible : public ControlAccessible {
public:
    explicit ClipAccessible(MediaClipWidget* w) : ControlAccessible(w, QAccessible::Graphic) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return widget()->toolTip();
        return ControlAccessible::text(t);
    }
};

// A button reads its caption and can be pressed. The press comes a moment
// later, as a click would, so that a box it opens does not hold up the
// screen reader that asked; it is refused if a box is up by then.
class ButtonAccessible : public ControlAccessible {
public:
    explicit ButtonAccessible(ButtonWidget* w) : ControlAccessible(w, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override {
        switch (t) {
            case QAccessible::Name:
                if (widget()->accessibleName().isEmpty()) return withoutAccessKeys(button()->text());
                break;
            case QAccessible::Accelerator:
                if (button()->isDefault()) return QKeySequence(Qt::Key_Enter).toString(QKeySequence::NativeText);
                return QKeySequence::mnemonic(button()->text()).toString(QKeySequence::NativeText);
            default:
                break;
        }
        return ControlAccessible::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = ControlAccessible::state();
        s.pressed = button()->isDown();
        s.defaultButton = button()->isDefault();
        return s;
    }
    QStringList actionNames() const override {
        QStringList names;
        if (button()->isEnabled()) names << pressAction();
        return names + ControlAccessible::actionNames();
    }
    void doAction(const QString& action) override {
        if (action != pressAction()) {
            ControlAccessible::doAction(action);
            return;
        }
        if (!mayAct()) return;
        QMetaObject::invokeMethod(
            button(),
            [b = QPointer<QPushButton>(button())] {
                if (b && b->isEnabled() && !blocked(b)) b->click();
            },
            Qt::QueuedConnection);
    }
    QStringList keyBindingsForAction(const QString& action) const override {
        if (action == pressAction()) return {QKeySequence::mnemonic(button()->text()).toString(QKeySequence::NativeText)};
        return ControlAccessible::keyBindingsForAction(action);
    }

private:
    QPushButton* button() const { return static_cast<QPushButton*>(widget()); }
};

// A text box reads its text, character by character if need be, and can be
// edited; an edit, a new selection or a moved cursor is refused while a box
// is up.
class TextBoxAccessible : public ControlAccessible,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface {
public:
    explicit TextBoxAccessible(TextBoxWidget* w) : ControlAccessible(w, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
        return ControlAccessible::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return edit()->text();
        return ControlAccessible::text(t);
    }
    void setText(QAccessible::Text t, const QString& text) override {
        if (t != QAccessible::Value) {
            ControlAccessible::setText(t, text);
            return;
        }
        if (mayAct()) edit()->setText(text);
    }
    QAccessible::State state() const override {
        QAccessible::State s = ControlAccessible::state();
        s.editable = !edit()->isReadOnly();
        s.readOnly = edit()->isReadOnly();
        s.selectableText = true;
        return s;
    }

    // Reading.
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        if (index != 0 || !edit()->hasSelectedText()) return;
        *start = edit()->selectionStart();
        *end = *start + edit()->selectedText().size();
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    QString text(int start, int end) const override { return edit()->text().mid(start, end - start); }
    int characterCount() const override { return int(edit()->text().size()); }
    QRect characterRect(int offset) const override {
        const QRect r = edit()->characterRect(offset);
        return r.isNull() ? r : QRect(edit()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override {
        return pieceAround(Around::At, offset, boundary, start, end);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                             int* end) const override {
        return pieceAround(Around::Before, offset, boundary, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override {
        return pieceAround(Around::After, offset, boundary, start, end);
    }
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

    // Changing.
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        if (index == 0 && mayAct()) edit()->deselect();
    }
    void setSelection(int index, int start, int end) override {
        if (index == 0 && mayAct()) edit()->setSelection(start, end - start);
    }
    void setCursorPosition(int position) override {
        if (mayAct()) edit()->setCursorPosition(position);
    }
    void scrollToSubstring(int start, int end) override {
        setCursorPosition(end);
        setCursorPosition(start);
    }
    void deleteText(int start, int end) override { replaceText(start, end, {}); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString& text) override {
        if (!mayAct()) return;
        // A range given end first, or reaching past the text, stands for
        // the part of the text it covers; -1 is the end, as readers mean it.
        const int length = characterCount();
        if (end == -1) end = length;
        if (start > end) std::swap(start, end);
        start = std::clamp(start, 0, length);
        end = std::clamp(end, 0, length);
        edit()->setText(edit()->text().replace(start, end - start, text));
    }

private:
    TextBoxWidget* edit() const { return static_cast<TextBoxWidget*>(widget()); }

    QString pieceAround(Around which, int offset, QAccessible::TextBoundaryType boundary, int* start,
                        int* end) const {
        const TextPiece p = textPiece(edit()->text(), offset, edit()->cursorPosition(), boundary, which);
        *start = p.start;
        *end = p.end;
        return p.text;
    }
};

// Qt asks for each class name of an object's type in turn, most derived
// first; our widgets are told apart by their C++ type at the first asking.
QAccessibleInterface* describe(const QString&, QObject* object) {
    if (auto* action = qobject_cast<QAction*>(object)) return describeMenuItem(action);
    if (!object || !object->isWidgetType()) return nullptr;
    auto* w = static_cast<QWidget*>(object);
    if (auto* label = dynamic_cast<LabelWidget*>(w)) return new LabelAccessible(label);
    if (auto* button = dynamic_cast<ButtonWidget*>(w)) return new ButtonAccessible(button);
    if (auto* box = dynamic_cast<TextBoxWidget*>(w)) return new TextBoxAccessible(box);
    if (dynamic_cast<PictureWidget*>(w)) return new ControlAccessible(w, QAccessible::Graphic);
    if (auto* clip = dynamic_cast<MediaClipWidget*>(w)) return new ClipAccessible(clip);
    if (dynamic_cast<FormWindow*>(w)) return new ControlAccessible(w, QAccessible::Window);
    if (auto* area = dynamic_cast<ClientArea*>(w))
        return new ControlAccessible(w, area->hasPicture() ? QAccessible::Graphic : QAccessible::Client);
    return nullptr;
}

}  // namespace

void installAccessibility() {
    QAccessible::installFactory(describe);
    tellOnlyOfWhatIsOnTheScreen();
}

}  // namespace rt::detail
