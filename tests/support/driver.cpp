/*
 * Carries out the player's actions as Qt events on the real widgets, and gives each test a fresh
 * program. SetUp unloads all forms, resets the record and hooks message boxes, program end and
 * desktop opener to the fixture; TearDown undoes the hooks. Clicks go from a control to a point in
 * its window's inner area and from there to whatever widget lies on top. Many helpers check with
 * ASSERT, which ends the helper but not the test that called it.
 */
#include "support/driver.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <algorithm>

#include "dialogues/dialogue_windows.h"
#include "frame/con.h"
#include "runtime/form_access.h"
#include "runtime/program.h"
#include "town/alley.h"

namespace drive {

int ScriptedBoxes::show(const std::string& text, int style, const std::string& title) {
    // The box is recorded before whileShown runs, so the callback already finds it in the list.
    shown.push_back({text, style, title});
    if (whileShown) whileShown(shown.back());
    if (!answers.empty()) {
        const int a = answers.front();
        answers.pop_front();
        return a;
    }
    // Only the lowest three bits decide: style 64 leaves 0 and gets OK, while 4 or 36 leaves 4 and
    // gets No.
    return (style & 0x7) == 4 ? rt::kNo : rt::kOk;
}

// Delivers only the pending deletions, so no other posted event runs as a side effect.
void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

void GameTest::SetUp() {
    for (rt::Form* f : rt::Form::all()) f->unload();
    settle();
    // The record is reset after the unloading, so that nothing a closing form writes reaches the
    // test.
    frame::GameState = frame::GameRecord{};
    rt::setMessageBoxes(&boxes);
    rt::setProgramEnd([this](int code) { programEnds.push_back(code); });
    rt::setDesktopOpener([this](const std::string& path) { opened.push_back(path); });
}

void GameTest::TearDown() {
    for (rt::Form* f : rt::Form::all()) f->unload();
    settle();
    // The hooks point into this fixture, which is destroyed after the test, so they must not
    // outlast it.
    rt::setMessageBoxes(nullptr);
    rt::setProgramEnd({});
    rt::setDesktopOpener({});
}

const Box& GameTest::lastBox() const {
    // Static, because a reference to it is returned; its text makes a missing box plain in a
    // failed comparison.
    static const Box none{"<no box>", 0, ""};
    return boxes.shown.empty() ? none : boxes.shown.back();
}

QWidget* windowOf(rt::Form& f) { return rt::FormAccess::window(f); }
QWidget* innerAreaOf(rt::Form& f) { return rt::FormAccess::client(f); }
QWidget* widgetOf(const rt::Control& c) { return rt::FormAccess::widget(c.form(), c.name()); }

bool isOpen(rt::Form& f) {
    QWidget* w = windowOf(f);
    // A form without a window counts as closed.
    return w && w->isVisible();
}

std::vector<std::string> openWindows() {
    std::vector<std::string> names;
    for (rt::Form* f : rt::Form::all())
        if (isOpen(*f)) names.push_back(f->name());
    return names;
}

void clickAt(rt::Form& f, int x, int y) {
    ASSERT_TRUE(isOpen(f)) << f.name() << " is not on screen";
    QWidget* area = innerAreaOf(f);
    const QPoint p(x, y);
    ASSERT_TRUE(area->rect().contains(p)) << "point outside " << f.name();
    // childAt finds the uppermost visible child, or null on bare background, where the area itself
    // takes the click.
    QWidget* target = area->childAt(p);
    if (!target) target = area;
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(area, p));
}

static QPoint middleOf(const rt::Control& c, QWidget** area) {
    *area = innerAreaOf(c.form());
    QWidget* w = widgetOf(c);
    // This point lies outside every inner area, so clickAt fails the test instead of clicking
    // somewhere.
    if (!w || !*area) return {-1, -1};
    // The part of the control that lies inside the window.
    const QRect r = QRect(w->mapTo(*area, QPoint(0, 0)), w->size()).intersected((*area)->rect());
    // A 640 by 400 picture in a 591 by 397 area gives 295,198. Without the cut, the middle of a
    // control reaching far over the edge could lie outside the window.
    return r.center();
}

void click(const rt::Control& c) {
    ASSERT_TRUE(isOpen(c.form())) << c.form().name() << " is not on screen";
    QWidget* w = widgetOf(c);
    ASSERT_TRUE(w) << "no control " << c.name();
    ASSERT_TRUE(w->isVisibleTo(windowOf(c.form()))) << c.name() << " is hidden";
    QWidget* area = nullptr;
    const QPoint p = middleOf(c, &area);
    clickAt(c.form(), p.x(), p.y());
}

void doubleClick(const rt::Control& c) {
    ASSERT_TRUE(isOpen(c.form())) << c.form().name() << " is not on screen";
    QWidget* w = widgetOf(c);
    ASSERT_TRUE(w && w->isVisibleTo(windowOf(c.form())));
    // Unlike click, this goes straight to the widget, even if another one covers it.
    QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
}

void type(const rt::Control& textBox, const std::string& text) {
    ASSERT_TRUE(isOpen(textBox.form()));
    auto* edit = qobject_cast<QLineEdit*>(widgetOf(textBox));
    ASSERT_TRUE(edit) << textBox.name() << " is no text box";
    // The field is not cleared first, so the text joins what is already there.
    edit->setFocus();
    QTest::keyClicks(edit, QString::fromStdString(text));
}

void pressEnter(rt::Form& f) {
    ASSERT_TRUE(isOpen(f));
    QWidget* target = windowOf(f)->focusWidget();
    if (!target) target = innerAreaOf(f);
    QTest::keyClick(target, Qt::Key_Return);
}

void pickMenu(const rt::Control& menuItem) {
    ASSERT_TRUE(isOpen(menuItem.form()));
    QAction* a = rt::FormAccess::action(menuItem.form(), menuItem.name());
    ASSERT_TRUE(a) << "no menu item " << menuItem.name();
    ASSERT_TRUE(a->isEnabled() && a->isVisible());
    a->trigger();
}

std::string shortcutOf(const rt::Control& menuItem) {
    QAction* a = rt::FormAccess::action(menuItem.form(), menuItem.name());
    return a ? a->shortcut().toString().toStdString() : std::string();
}

void choose(const std::string& keyword) {
    frame::setControlBox(keyword);
    frame::Con().setVisible(false);
    ASSERT_FALSE(isOpen(frame::Con()));
}

void expectAnswer(const rt::Control& spot, const std::string& keyword, const std::string& answer,
                  const std::string& where) {
    choose(keyword);
    click(spot);
    const bool answers = !answer.empty();
    EXPECT_EQ(frame::controlBox(), answers ? answer : keyword) << where << ": " << keyword;
    EXPECT_EQ(isOpen(frame::Con()), answers) << where << ": " << keyword << " and Con";
}

dialogues::Form2Form& buyThePoison() {
    frame::GameState.Money = 100;
    dialogues::Form2Form& guy = dialogues::Form2();
    town::Form4().show();
    frame::Con().show();
    // Talk has to be in the Control box before the man is clicked, since the box decides what a
    // click does.
    click(frame::Con().Command3);  // Talk
    click(town::Form4().Image2);
    // Each label picks a line and Command1 moves the talk on. The last pick has no Command1 after
    // it, which leaves the window on the reply.
    click(guy.Label3);  // "Hello.  If I may ask, ..."
    click(guy.Command1);
    click(guy.Label4);
    click(guy.Command1);
    click(guy.Label3);  // the poison
    return guy;
}

QImage grab(rt::Form& f) {
    QWidget* area = innerAreaOf(f);
    return area ? area->grab().toImage() : QImage();
}

QImage grab(const rt::Control& c) {
    QWidget* area = innerAreaOf(c.form());
    QWidget* w = widgetOf(c);
    if (!w || !area) return {};
    // Cut from the picture of the whole area, so anything drawn over the control is in it too.
    return grab(c.form()).copy(QRect(w->mapTo(area, QPoint(0, 0)), w->size()));
}

int darkest(const QImage& picture) {
    // An empty picture keeps this start value and counts as white.
    int least = 255;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) least = std::min(least, qGray(picture.pixel(x, y)));
    return least;
}

}  // namespace drive
