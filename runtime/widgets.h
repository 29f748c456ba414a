#pragma once
// The Qt widgets behind the controls of a form. Only the forms layer uses
// them; game code sees names and captions, never a widget.

#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <vector>

#include "runtime/announcements.h"
#include "runtime/design.h"

class QMenuBar;

namespace rt::detail {

// Reports a left click (press and release inside the widget) to `onClick`.
class Clickable {
public:
    std::function<void()> onClick;

protected:
    void pressed(QMouseEvent* e);
    void released(QWidget* self, QMouseEvent* e);

private:
    bool armed_ = false;
};

// A label: its caption drawn literally, blanks kept, wrapped at word
// boundaries; opaque or see-through, and taking clicks over its whole
// rectangle either way.
class LabelWidget : public QWidget, public Clickable {
public:
    LabelWidget(QWidget* parent, const ControlDesign& d);
    QString caption;
    // The font the caption is drawn in, fitted to the label.
    QFont drawnFont() const;
    void setCaption(const QString& text) {
        const bool changed = text != caption;
        caption = text;
        update();
        if (changed) announceCaption(this);
    }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override { pressed(e); }
    void mouseReleaseEvent(QMouseEvent* e) override { released(this, e); }

private:
    QRect textArea() const;  // inside the border, if any
    bool opaque_;
    bool border_;
};

// A picture box or image: the picture drawn from the top-left corner (inside
// the border, if any) and cut off at the edges.
class PictureWidget : public QWidget, public Clickable {
public:
    PictureWidget(QWidget* parent, const ControlDesign& d);
    int inset() const { return border_ ? 1 : 0; }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override { pressed(e); }
    void mouseReleaseEvent(QMouseEvent* e) override { released(this, e); }

private:
    QPixmap pixmap_;
    bool border_;
};

// A linked video clip, shown as the media player's icon; a double click asks
// the desktop to play the file.
class MediaClipWidget : public QWidget {
public:
    MediaClipWidget(QWidget* parent, const ControlDesign& d);

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    QString file_;
    QPixmap icon_;
};

class ButtonWidget : public QPushButton {
public:
    ButtonWidget(QWidget* parent, const ControlDesign& d);
    // Draws the button in each look that opening its window and clicking it
    // shows: in its window before and after it becomes the active one, with
    // the focus, held down (with the pointer over it or not). The style
    // keeps the pieces of each look it has drawn, so the button's window,
    // drawn this way off the screen ahead of need, finds them made.
    void drawLooks(QPainter& p) const;
};

class TextBoxWidget : public QLineEdit {
public:
    TextBoxWidget(QWidget* parent, const ControlDesign& d);
    // Where the character at `offset` is drawn, in the box's coordinates;
    // empty past the end.
    QRect characterRect(int offset) const;

private:
    // The left edge of each character from the start of the text, and its end.
    const std::vector<int>& characterLefts() const;
    mutable QString measuredText_;
    mutable QFont measuredFont_;
    mutable std::vector<int> measuredLefts_;
};

// The inner area of a window: its background colour and picture, a click
// target of its own, and the Enter key for the default button.
class ClientArea : public QWidget, public Clickable {
public:
    ClientArea(QWidget* parent, const FormDesign& d);
    std::function<void()> onEnter;
    bool hasPicture() const { return !pixmap_.isNull(); }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override { pressed(e); }
    void mouseReleaseEvent(QMouseEvent* e) override { released(this, e); }
    void keyPressEvent(QKeyEvent* e) override;

private:
    QPixmap pixmap_;
};

// The top-level window. Without a control box the player cannot close it;
// with one, closing it is the same as unloading the form.
class FormWindow : public QWidget {
public:
    FormWindow(const FormDesign& d);
    ClientArea* client = nullptr;
    QMenuBar* menuBar = nullptr;
    std::function<void()> onCloseBox;
    bool closingFromCode = false;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    bool controlBox_;
};

QColor color(const std::optional<Rgb>& c, QPalette::ColorRole fallback);

// The media player's icon: the desktop theme's where it has one, else our
// own drawing. Looked up once; looking in the icon theme is slow.
QPixmap mediaPlayerIcon();

}  // namespace rt::detail
