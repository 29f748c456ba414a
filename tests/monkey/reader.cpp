/*
 * Walks the application's accessibility tree into a flat list, gives an object a name for the log,
 * and builds random readings of one object. A reading is put together in two stages: the random
 * draws and the text of the log line are settled at once, while the queries wait in a closure for
 * whoever holds the Reading to run. The closures hold bare interface pointers and own nothing, so
 * one must run while its object still lives. The answers to the queries are thrown away.
 */
#include "monkey/reader.h"

#include <QAbstractButton>
#include <QAccessibleInterface>
#include <QAction>
#include <QApplication>
#include <QWidget>
#include <set>

#include "monkey/pick.h"
#include "runtime/menu_item_accessible.h"

namespace monkey {

std::vector<QAccessibleInterface*> whatAReaderReaches() {
    std::vector<QAccessibleInterface*> reached;
    // A set of pointers is ordered by address, which can differ from run to run; walking it would
    // make the order of the result differ too.
    std::set<QAccessibleInterface*> seen;  // only asked whether, never walked
    std::function<void(QAccessibleInterface*, int)> walk = [&](QAccessibleInterface* a, int depth) {
        // The order of the tests matters: null and invalid interfaces are turned away before they
        // are remembered, and a repeated one ends the descent, so a cycle cannot recurse for ever.
        // The application's children start at depth 0, so objects down to depth 16 are listed.
        if (!a || !a->isValid() || !seen.insert(a).second || depth > 16) return;
        reached.push_back(a);
        for (int i = 0, n = a->childCount(); i < n; ++i) walk(a->child(i), depth + 1);
    };
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(qApp);
    if (!root) return reached;
    // The application's own object is left out of the list; the walk begins with its children.
    for (int i = 0, n = root->childCount(); i < n; ++i) walk(root->child(i), 0);
    return reached;
}

namespace {

// Works on its own copy and takes out every ampersand, doubled ones too: "&Open" gives "Open", and
// "A && B" gives "A  B" with two spaces.
QString withoutMarks(QString caption) { return caption.remove('&'); }

// Falls back from the object name to a caption, then to the class name, so the result never
// depends on an address. The object must not be null.
std::string ownName(const QObject* o) {
    if (!o->objectName().isEmpty()) return o->objectName().toStdString();
    if (auto* a = qobject_cast<const QAction*>(o)) return "menu item \"" + withoutMarks(a->text()).toStdString() + "\"";
    if (auto* b = qobject_cast<const QAbstractButton*>(o)) return "button \"" + withoutMarks(b->text()).toStdString() + "\"";
    return o->metaObject()->className();
}

}  // namespace

std::string nameOf(QAccessibleInterface* a) {
    QObject* o = a ? a->object() : nullptr;
    if (!o) return "an object without a name";
    const QObject* window = rt::detail::windowShowing(o);
    // A window stands alone, or its name would come out twice, as in "Title.Title".
    if (!window || window == o) return ownName(o);
    return ownName(window) + "." + ownName(o);
}

namespace {

const char* nameOfBoundary(QAccessible::TextBoundaryType b) {
    switch (b) {
        case QAccessible::CharBoundary: return "character";
        case QAccessible::WordBoundary: return "word";
        case QAccessible::SentenceBoundary: return "sentence";
        case QAccessible::LineBoundary: return "line";
        default: return "?";
    }
}

// Offsets a reader may send: any in the text, its end, and some before the
// start or past the end.
int someOffset(int length, Pick& pick) {
    static const int beforeTheStart[] = {-2, -1};
    switch (pick.number(0, 4)) {
        case 0: return pick.one(beforeTheStart);
        // At least one past the end, even for an empty text, where the length is 0.
        case 1: return length + pick.number(1, 5);
        case 2: return length;
        default: return pick.number(0, length);
    }
}

// Offset and boundary are drawn before the kind of reading is chosen, so they use up draws even
// where the reading ignores them.
Reading textReading(QAccessibleInterface* a, QAccessibleTextInterface* t, Pick& pick) {
    const std::string who = nameOf(a);
    const int length = t->characterCount();
    const int offset = someOffset(length, pick);
    static const QAccessible::TextBoundaryType boundaries[] = {QAccessible::CharBoundary, QAccessible::WordBoundary,
                                                               QAccessible::SentenceBoundary, QAccessible::LineBoundary};
    const QAccessible::TextBoundaryType boundary = pick.one(boundaries);
    const std::string at = std::to_string(offset) + " by " + nameOfBoundary(boundary) + " of " + who + " (" +
                           std::to_string(length) + " characters)";
    switch (pick.number(0, 6)) {
        case 0:
            return {"read the text at " + at, [t, offset, boundary] {
                        int start = 0, end = 0;
                        t->textAtOffset(offset, boundary, &start, &end);
                    }};
        case 1:
            return {"read the text before " + at, [t, offset, boundary] {
                        int start = 0, end = 0;
                        t->textBeforeOffset(offset, boundary, &start, &end);
                    }};
        case 2:
            return {"read the text after " + at, [t, offset, boundary] {
                        int start = 0, end = 0;
                        t->textAfterOffset(offset, boundary, &start, &end);
                    }};
        case 3: {
            // Drawn apart from the first offset, so the range may run backwards: with 5
            // characters, from 4 to -1 is possible.
            const int end = someOffset(length, pick);
            return {"read the text from " + std::to_string(offset) + " to " + std::to_string(end) + " of " + who,
                    [t, offset, end] { t->text(offset, end); }};
        }
        case 4:
            return {"read the cursor, selection and attributes at " + std::to_string(offset) + " of " + who,
                    [t, offset] {
                        int start = 0, end = 0;
                        t->cursorPosition();
                        for (int i = 0, n = t->selectionCount(); i < n; ++i) t->selection(i, &start, &end);
                        t->attributes(offset, &start, &end);
                    }};
        case 5:
            return {"read where character " + std::to_string(offset) + " of " + who + " is",
                    [t, offset] { t->characterRect(offset); }};
        default:
            return {"read which character of " + who + " is at a point", [a, t] {
                        const QRect r = a->rect();
                        t->offsetAtPoint(r.center());
                        // A point outside the object, up and to the left: for a corner at (100,
                        // 200) it asks about (95, 195).
                        t->offsetAtPoint(r.topLeft() - QPoint(5, 5));
                    }};
    }
}

}  // namespace

Reading someReading(QAccessibleInterface* a, Pick& pick) {
    // An object without a text interface takes no draw here, since the null test comes first. One
    // with text still gets the general readings below some of the time.
    if (QAccessibleTextInterface* t = a->textInterface(); t && pick.chance(0.7)) return textReading(a, t, pick);
    const std::string who = nameOf(a);
    switch (pick.number(0, 3)) {
        case 0:
            return {"read the name, value and description of " + who, [a] {
                        for (const QAccessible::Text t : {QAccessible::Name, QAccessible::Description, QAccessible::Value,
                                                         QAccessible::Help, QAccessible::Accelerator})
                            a->text(t);
                    }};
        case 1:
            return {"read the role, state and place of " + who, [a] {
                        a->role();
                        a->state();
                        a->rect();
                        a->relations();
                    }};
        case 2:
            return {"read the actions of " + who, [a] {
                        if (QAccessibleActionInterface* act = a->actionInterface())
                            for (const QString& name : act->actionNames()) {
                                act->localizedActionDescription(name);
                                act->keyBindingsForAction(name);
                            }
                    }};
        default:
            return {"read the parent, focus and children of " + who, [a] {
                        // The parent may be null at the top of the tree, and then the index is not
                        // asked for.
                        if (QAccessibleInterface* p = a->parent()) p->indexOfChild(a);
                        a->focusChild();
                        a->childAt(a->rect().center().x(), a->rect().center().y());
                        for (int i = 0, n = a->childCount(); i < n; ++i) a->child(i);
                    }};
    }
}

}  // namespace monkey
