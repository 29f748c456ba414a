/*
 * Plays one random action at a time on whatever windows the game has at that moment. oneAction
 * draws the kind of action by weight; the method it calls gathers the forms, controls or
 * accessible objects that can take it, picks one and acts. With no candidate the method returns
 * and the turn passes with nothing done. Choices come from pick_, so the order and number of draws
 * are part of what a seed replays. say_ runs before the step it describes, so the log already
 * names a step that hangs.
 */
#include "monkey/player.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include "frame/con.h"
#include "frame/saved_games.h"
#include "frame/title.h"
#include "monkey/reader.h"
#include "runtime/form_access.h"
#include "support/driver.h"
#include "support/real_boxes.h"

using namespace drive;

namespace monkey {

std::vector<rt::Form*> openForms() {
    std::vector<rt::Form*> forms;
    for (rt::Form* f : rt::Form::all())
        if (isOpen(*f)) forms.push_back(f);
    return forms;
}

// Wider than openForms: a hidden form counts too, as long as it is loaded and its window has been
// created, since windowHandle is null before that. Late keys and close requests use this list.
std::vector<rt::Form*> formsOnTheWindowSystem() {
    std::vector<rt::Form*> forms;
    for (rt::Form* f : rt::Form::all())
        if (f->loaded() && windowOf(*f)->windowHandle()) forms.push_back(f);
    return forms;
}

namespace {

// isVisibleTo asks whether the control would show if its window did, so a hidden window does not
// empty the list. Names in the design that have no widget are left out.
std::vector<std::string> controlsOf(rt::Form& f, bool shownOnly) {
    std::vector<std::string> names;
    for (const rt::ControlDesign& c : rt::FormAccess::design(f).controls) {
        QWidget* w = rt::FormAccess::widget(f, c.name);
        if (w && (!shownOnly || w->isVisibleTo(windowOf(f)))) names.push_back(c.name);
    }
    return names;
}

std::vector<std::string> menuItemsOf(rt::Form& f) {
    std::vector<std::string> names;
    for (const rt::MenuDesign& m : rt::FormAccess::design(f).menus)
        if (!m.parent.empty()) names.push_back(m.name);
    return names;
}

// Each character as a key press that carries it, as the window system
// sends a letter of any script.
void typeInto(QWidget* w, const QString& text) {
    w->setFocus();
    for (const QChar c : text) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7f)
            QTest::keyClick(w, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

}  // namespace

Player::Player(Pick& pick, std::function<void(const std::string&)> say, std::function<void(int)> wait)
    : pick_(pick), say_(std::move(say)), wait_(std::move(wait)) {}

QString Player::someText() {
    static const char* const texts[] = {
        "Ann", "", " ", "2.5", "1e3", "-0", "999999999999", " 6", "0x10", "6", "1", "3", "-5", "0", "2,5",
        "+4", "six", "\"quoted\"", "a,b,c", "line\nbreak", "Ünïcødé ☃ 漢字 🎲 עברית", "e\u0301\u0301\u0301",
        "\u202Eright to left", "%s%n%x", "C:\\games\\mygame.kst", "../../etc/passwd", "One. Two! Three?\nFour"};
    // One time in twenty the text is 1000 to 20000 letters with a blank about every seventh
    // character. typeText pastes such a text, or under a box types its first 200 characters.
    if (pick_.chance(0.05)) {
        QString longText;
        const int n = pick_.number(1000, 20000);
        for (int i = 0; i < n; ++i) longText += QChar(pick_.chance(0.15) ? u' ' : char16_t(u'a' + pick_.number(0, 25)));
        return longText;
    }
    return QString::fromUtf8(pick_.one(texts));
}

// An edit can turn an allowed path into one that leads out: deleting the first four characters of
// gone/x.kst leaves /x.kst, which holds refuses, and the box then gets a new path. A path that
// holds accepts stays as it is, and no draw is made for it.
void Player::keepThePathInOurFolder() {
    if (!frame::Form1().loaded()) return;
    auto* edit = qobject_cast<QLineEdit*>(widgetOf(frame::Form1().Text1));
    if (edit && !folder_.holds(edit->text())) edit->setText(QString::fromStdString(folder_.somePath(pick_)));
}

void Player::clickSomething() {
    const std::vector<rt::Form*> forms = openForms();
    if (forms.empty()) return;
    rt::Form& f = *pick_.one(forms);
    const std::vector<std::string> controls = controlsOf(f, true);
    // A form with no visible control can still be clicked at a point. The chance is drawn only
    // when there are controls.
    if (controls.empty() || pick_.chance(0.15)) {
        const QSize area = innerAreaOf(f)->size();
        say_("click " + f.name() + " at a point");
        // number includes both ends, hence the - 1: an area 153 wide gives x from 0 to 152.
        clickAt(f, pick_.number(0, area.width() - 1), pick_.number(0, area.height() - 1));
        return;
    }
    const rt::Control c(&f, pick_.one(controls));
    if (!pick_.chance(0.1)) {
        say_("click " + f.name() + "." + c.name());
        click(c);
        return;
    }
    // As the window system sends one: press, release, double click, release.
    say_("double click " + f.name() + "." + c.name());
    // Any of the four events can make the game destroy the widget, and the QPointer then turns
    // null, so the later ones are tested before they are sent.
    QPointer<QWidget> w = widgetOf(c);
    const QPoint at = w->rect().center();
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, at);
    if (w) QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, at);
    if (w) QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, at);
    if (w) QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, at);
}

// What a player mostly does: a verb (or Inventory) on Con, then a click on
// something in another window.
void Player::verbAndSpot() {
    if (!isOpen(frame::Con())) {
        clickSomething();
        return;
    }
    const rt::Control* verbs[] = {&frame::Con().Command1, &frame::Con().Command2, &frame::Con().Command3,
                                  &frame::Con().Command4, &frame::Con().Command5};
    const rt::Control& verb = *pick_.one(verbs);
    if (!widgetOf(verb) || !widgetOf(verb)->isVisibleTo(windowOf(frame::Con()))) return;
    say_("click Con." + verb.name());
    click(verb);
    if (boxUp()) return;  // the click is still waiting on a box
    std::vector<rt::Form*> others;
    // Listed only now, because the verb may have opened a window, as Command4 does with the
    // inventory, or closed one.
    for (rt::Form* f : openForms())
        if (f != &frame::Con()) others.push_back(f);
    if (others.empty()) return;
    rt::Form& f = *pick_.one(others);
    const std::vector<std::string> controls = controlsOf(f, true);
    if (controls.empty()) return;
    const rt::Control spot(&f, pick_.one(controls));
    say_("click " + f.name() + "." + spot.name());
    click(spot);
}

// A key goes to a window on the screen; one held back for a screen reader
// arrives late, when its window may be hidden again.
void Player::keyToAWindow(bool late) {
    static const Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Space, Qt::Key_Tab,
                                   Qt::Key_Backspace, Qt::Key_Left, Qt::Key_Delete, Qt::Key_A, Qt::Key_N,
                                   Qt::Key_O, Qt::Key_S, Qt::Key_X, Qt::Key_C, Qt::Key_L, Qt::Key_7,
                                   Qt::Key_F10, Qt::Key_Menu, Qt::Key_F4};
    static const Qt::KeyboardModifiers mods[] = {Qt::NoModifier, Qt::NoModifier, Qt::NoModifier,
                                                 Qt::AltModifier, Qt::ControlModifier, Qt::ShiftModifier};
    const std::vector<rt::Form*> forms = late ? formsOnTheWindowSystem() : openForms();
    if (forms.empty()) return;
    rt::Form& f = *pick_.one(forms);
    const std::vector<std::string> controls = controlsOf(f, false);
    QWidget* w = nullptr;
    switch (pick_.number(0, 3)) {
        case 0: w = windowOf(f); break;
        case 1: w = innerAreaOf(f); break;
        case 2: w = windowOf(f)->focusWidget() ? windowOf(f)->focusWidget() : windowOf(f); break;
        default: w = controls.empty() ? windowOf(f) : rt::FormAccess::widget(f, pick_.one(controls)); break;
    }
    const Qt::Key key = pick_.one(keys);
    const Qt::KeyboardModifiers mod = pick_.one(mods);
    // Only the posted events below carry this text; QTest::keyClick makes its own. Key_N without a
    // modifier gives 'a' + 13, that is n; with a modifier it gives no text, while 7 and the space
    // bar keep theirs.
    const QString text = (key >= Qt::Key_A && key <= Qt::Key_Z && mod == Qt::NoModifier)
                             ? QString(QChar(u'a' + (key - Qt::Key_A)))
                             : key == Qt::Key_7 ? "7" : key == Qt::Key_Space ? " " : QString();
    say_(std::string(late ? "late key " : "key ") + QKeySequence(key | mod).toString().toStdString() + " to " +
         f.name() + "." + (w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName().toStdString()));
    if (late) {
        // postEvent takes ownership of the event and returns at once; the key arrives on a later
        // turn of the event loop, and Qt drops it if w is destroyed first.
        QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyPress, key, mod, text));
        QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyRelease, key, mod, text));
    } else {
        QTest::keyClick(w, key, mod);
    }
}

// readersCall_ is set just while the call runs and cleared after it, so a nonempty value means
// that a reader's call is still under way. Calls must not nest: the inner one would clear the
// outer one's text.
void Player::asReader(const std::string& what, const std::function<void()>& call) {
    say_(what);
    readersCall_ = what;
    call();
    readersCall_.clear();
}

// A press, a menu opened or an edit, through accessibility, on anything a
// screen reader reaches (the windows under a box included).
void Player::accessibleAction() {
    std::vector<QAccessibleInterface*> able;
    for (QAccessibleInterface* a : whatAReaderReaches()) {
        QAccessibleActionInterface* act = a->actionInterface();
        if (a->editableTextInterface() || (act && !act->actionNames().isEmpty())) able.push_back(a);
    }
    if (able.empty()) return;
    QAccessibleInterface* a = pick_.one(able);
    QAccessibleActionInterface* act = a->actionInterface();
    // An object that can be edited but has no action is always edited. With both, it is edited six
    // times in ten and otherwise gets an action. One with actions alone goes straight on, so
    // actionNames is not empty at the pick below.
    if (a->editableTextInterface() && (!act || act->actionNames().isEmpty() || pick_.chance(0.6))) {
        accessibleEdit(a);
        return;
    }
    const QString name = pick_.one(act->actionNames());
    asReader("accessible " + name.toStdString() + " on " + nameOf(a), [act, name] { act->doAction(name); });
}

void Player::accessibleEdit(QAccessibleInterface* a) {
    QAccessibleEditableTextInterface* edit = a->editableTextInterface();
    QAccessibleTextInterface* text = a->textInterface();
    const int length = text ? text->characterCount() : 0;
    const bool pathBox = frame::Form1().loaded() && a->object() == widgetOf(frame::Form1().Text1);
    // The path box gets only paths of our folder. Insertions and replacements there put in a plain
    // x, because a whole path placed in the middle of another could add a slash or dots that lead
    // out.
    const QString words = pathBox ? QString::fromStdString(folder_.somePath(pick_)) : someText();
    // Offsets as a reader may send them, now and then out of the text.
    auto offset = [&] { return pick_.chance(0.1) ? pick_.number(-2, length + 3) : pick_.number(0, length); };
    // from is drawn first and may be larger than to; the pair is passed on unsorted. With a text
    // of 5 characters an offset is normally 0 to 5, and one time in ten it is drawn from -2 to 8.
    const int from = offset(), to = offset();
    const std::string who = nameOf(a);
    const std::string range = ' ' + std::to_string(from) + " to " + std::to_string(to) + " of " + who;
    switch (pick_.number(0, 6)) {
        case 0:
        case 1:
            asReader("accessible edit: set the text of " + who,
                     [a, words] { a->setText(QAccessible::Value, words); });
            break;
        case 2:
            asReader("accessible edit: insert " + std::to_string(words.size()) + " characters at" + range,
                     [edit, from, words, pathBox] { edit->insertText(from, pathBox ? QString("x") : words); });
            break;
        case 3:
            asReader("accessible edit: delete" + range, [edit, from, to] { edit->deleteText(from, to); });
            break;
        case 4:
            asReader("accessible edit: replace" + range, [edit, from, to, words, pathBox] {
                edit->replaceText(from, to, pathBox ? QString("x") : words);
            });
            break;
        case 5:
            if (!text) break;
            asReader("accessible move of the cursor and selection to" + range, [text, from, to] {
                text->setCursorPosition(from);
                text->setSelection(0, from, to);
            });
            break;
        default:
            if (!text) break;
            asReader("accessible selection of" + range + ", then none", [text, from, to] {
                text->addSelection(from, to);
                text->removeSelection(0);
            });
            break;
    }
}

void Player::reading() {
    const std::vector<QAccessibleInterface*> reached = whatAReaderReaches();
    if (reached.empty()) return;
    // Texts are few among the objects, and most worth reading piece by piece.
    std::vector<QAccessibleInterface*> texts;
    for (QAccessibleInterface* a : reached)
        if (a->textInterface()) texts.push_back(a);
    // Six times in ten the choice is narrowed to the texts, if there are any; otherwise all
    // reached objects take part, the texts among them.
    const Reading r = someReading(pick_.one(!texts.empty() && pick_.chance(0.6) ? texts : reached), pick_);
    asReader(r.what, r.ask);
}

// A menu item clicked in a window on the screen.
void Player::menuCommand() {
    std::vector<std::pair<rt::Form*, std::string>> items;
    for (rt::Form* f : openForms())
        for (const std::string& m : menuItemsOf(*f)) items.emplace_back(f, m);
    if (items.empty()) return;
    const auto& [f, name] = pick_.one(items);
    QAction* a = rt::FormAccess::action(*f, name);
    if (!a) return;
    say_("menu " + f->name() + "." + name);
    a->trigger();
}

void Player::typeText(bool underABox) {
    std::vector<std::pair<rt::Form*, std::string>> boxes;
    for (rt::Form* f : openForms())
        for (const std::string& c : controlsOf(*f, true))
            if (qobject_cast<QLineEdit*>(rt::FormAccess::widget(*f, c))) boxes.emplace_back(f, c);
    if (boxes.empty()) return;
    const auto& [f, name] = pick_.one(boxes);
    auto* edit = qobject_cast<QLineEdit*>(rt::FormAccess::widget(*f, name));
    const bool pathBox = f == &frame::Form1();
    const QString text = pathBox ? QString::fromStdString(folder_.somePath(pick_)) : someText();
    say_("type " + std::to_string(text.size()) + " characters into " + f->name() + "." + name);
    // Under a box only keys: anything else would be this program's own
    // change, not input.
    if (!underABox && pick_.chance(0.5)) edit->selectAll();
    // Without a box, a single line of up to 200 characters is typed too. Under a box a longer text
    // is cut to 200, and a line break goes as Key_unknown.
    if (!underABox && (text.size() > 200 || text.contains('\n')))
        edit->insert(text);  // as pasted
    else
        typeInto(edit, text.left(200));
}

// As the window manager asks when its close box is clicked.
void Player::closeRequest() {
    const std::vector<rt::Form*> forms = formsOnTheWindowSystem();
    if (forms.empty()) return;
    rt::Form& f = *pick_.one(forms);
    say_("close request to " + f.name());
    windowOf(f)->close();
}

// File > Save This Game or Open Old Game on Con, or the title's Load Game,
// a path in our folder, and OK.
void Player::saveOrLoad() {
    const bool save = pick_.chance(0.5);
    if (QAction* a = isOpen(frame::Con()) ? rt::FormAccess::action(frame::Con(), save ? "mnuSave" : "mnuOpen")
                                          : nullptr) {
        say_(save ? "File > Save This Game" : "File > Open Old Game");
        a->trigger();
    } else if (isOpen(frame::Title())) {
        say_("Load Game");
        click(frame::Title().Command5);
    }
    // The form may also be open from an earlier action, and then it gets a new path even if
    // neither branch above ran.
    if (!isOpen(frame::Form1())) return;
    auto* edit = qobject_cast<QLineEdit*>(widgetOf(frame::Form1().Text1));
    edit->setText(QString::fromStdString(folder_.somePath(pick_)));
    if (pick_.chance(0.8)) click(frame::Form1().Command1);
}

void Player::answerTheBox(QMessageBox& box) {
    const QList<QAbstractButton*> buttons = box.buttons();
    say_("answer \"" + box.windowTitle().toStdString() + "\"");
    // Half of the answers click a button, the rest are Escape or Return. Escape does nothing in a
    // QMessageBox that has no button for it, so one answer need not close the box.
    switch (pick_.number(0, 3)) {
        case 0: QTest::keyClick(&box, Qt::Key_Escape); break;
        case 1: QTest::keyClick(box.focusWidget() ? box.focusWidget() : &box, Qt::Key_Return); break;
        default:
            if (!buttons.isEmpty()) QTest::mouseClick(pick_.one(buttons), Qt::LeftButton);
            break;
    }
}

void Player::oneAction(bool underABox) {
    if (QWidget* popup = QApplication::activePopupWidget(); popup && pick_.chance(0.5)) {
        say_("escape from a menu");
        QTest::keyClick(popup, Qt::Key_Escape);
        return;
    }
    // The gap between two bounds is the weight in percent: 21 for clickSomething, 32 - 21 = 11 for
    // verbAndSpot. A roll of 45 sends a late key. Under a box the rolls 84 to 88 do not save or
    // load but fall through to the wait, which then has 16 in 100 instead of 11.
    const int roll = pick_.number(0, 99);
    if (roll < 21) clickSomething();
    else if (roll < 32) verbAndSpot();
    else if (roll < 43) keyToAWindow(false);
    else if (roll < 49) keyToAWindow(true);
    else if (roll < 60) accessibleAction();
    else if (roll < 66) reading();
    else if (roll < 71) menuCommand();
    else if (roll < 80) typeText(underABox);
    else if (roll < 84) closeRequest();
    else if (roll < 89 && !underABox) saveOrLoad();
    else {
        const int turns = pick_.number(0, 30);
        say_("wait " + std::to_string(turns) + " turns");
        wait_(turns);
    }
}

}  // namespace monkey
