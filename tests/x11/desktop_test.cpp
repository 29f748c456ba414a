// The windows on a real X server, as a desktop sees them: which ones ask to
// stay out of the task bar, and what a screen reader hears over the
// accessibility bus when a caption changes or a choice greys.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <set>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "dialogues/dialogue_windows.h"
#include "frame/con.h"
#include "frame/new_game.h"
#include "frame/title.h"
#include "runtime/announcements.h"
#include "runtime/application.h"
#include "runtime/blocking.h"
#include "support/driver.h"
#include "support/real_boxes.h"
#include "town/school.h"
#include "town/town_square.h"
#include "x11/accessibility_bus.h"

using namespace drive;
using namespace frame;

namespace {

xcb_connection_t* connection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(const char* name) {
    xcb_connection_t* c = connection();
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(r);
    return a;
}

// A window's atom-list property as the X server holds it.
std::vector<xcb_atom_t> atomsOf(QWidget* window, const char* property) {
    xcb_connection_t* c = connection();
    std::vector<xcb_atom_t> atoms;
    xcb_get_property_reply_t* r = xcb_get_property_reply(
        c, xcb_get_property(c, 0, static_cast<xcb_window_t>(window->winId()), atom(property), XCB_ATOM_ATOM, 0, 1024),
        nullptr);
    if (r && r->format == 32) {
        const auto* data = static_cast<const xcb_atom_t*>(xcb_get_property_value(r));
        atoms.assign(data, data + xcb_get_property_value_length(r) / sizeof(xcb_atom_t));
    }
    std::free(r);
    return atoms;
}

bool has(const std::vector<xcb_atom_t>& atoms, const char* name) {
    return std::find(atoms.begin(), atoms.end(), atom(name)) != atoms.end();
}

}  // namespace

class Desktop : public GameTest {};

TEST_F(Desktop, TheSchoolRoomAndTheDeskStayOutOfTheTaskBarAndPagerAndTheOthersDoNot) {
    ASSERT_TRUE(connection()) << "not on X11";
    struct Case {
        rt::Form* form;
        bool inTaskBar;
    };
    // The desk opens the way the player opens it, over the school room.
    town::Form6().show();
    Con().show();
    choose("Hand");
    click(town::Form6().Image2);
    ASSERT_TRUE(isOpen(town::Form7()));
    Title().show();
    dialogues::TalkingToMayor().show();
    const Case cases[] = {{&town::Form6(), false},
                          {&town::Form7(), false},
                          {&Title(), true},
                          {&Con(), true},
                          {&dialogues::TalkingToMayor(), true}};
    for (const Case& c : cases) {
        ASSERT_TRUE(isOpen(*c.form)) << c.form->name();
        const std::vector<xcb_atom_t> state = atomsOf(windowOf(*c.form), "_NET_WM_STATE");
        EXPECT_EQ(has(state, "_NET_WM_STATE_SKIP_TASKBAR"), !c.inTaskBar) << c.form->name();
        EXPECT_EQ(has(state, "_NET_WM_STATE_SKIP_PAGER"), !c.inTaskBar) << c.form->name();
        // Ordinary windows still, not tool windows.
        EXPECT_EQ(atomsOf(windowOf(*c.form), "_NET_WM_WINDOW_TYPE"),
                  std::vector<xcb_atom_t>{atom("_NET_WM_WINDOW_TYPE_NORMAL")})
            << c.form->name();
    }
    // Left and opened again: a new window, kept out again.
    click(town::Form7().Command1);
    settle();
    choose("Hand");
    click(town::Form6().Image2);
    EXPECT_TRUE(has(atomsOf(windowOf(town::Form7()), "_NET_WM_STATE"), "_NET_WM_STATE_SKIP_TASKBAR"));
}

namespace {

struct Heard {
    QObject* object;
    QAccessible::Event type;
    std::string name;  // the object's name when the event came
    bool disabled;     // and its state
    std::string form;  // the form whose window it is in; empty for none
};
std::vector<Heard>* heard = nullptr;

// The form whose loaded window holds a widget (a menu counts as part of
// the window it drops from), or "" for none.
std::string formOf(const QObject* object) {
    const auto* w = qobject_cast<const QWidget*>(object);
    if (!w) return "(no widget)";
    const QWidget* window = rt::detail::windowHolding(w);
    for (rt::Form* f : rt::Form::all())
        if (windowOf(*f) == window) return f->name();
    return {};
}

void listen(QAccessibleEvent* e) {
    if (!heard) return;
    QAccessibleInterface* a = e->accessibleInterface();
    heard->push_back({e->object(), e->type(), a ? a->text(QAccessible::Name).toStdString() : std::string(),
                      a && a->state().disabled, formOf(e->object())});
}

}  // namespace

class ScreenReader : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ASSERT_TRUE(accessibilityOn()) << "Qt did not join the accessibility bus (at-spi2-core)";
        heard = &events;
        previous = rt::detail::passAnnouncementsTo(listen);  // hears what the bridge would
    }
    void TearDown() override {
        rt::detail::passAnnouncementsTo(previous);
        heard = nullptr;
        GameTest::TearDown();
    }
    std::vector<Heard> eventsFor(const rt::Control& c, QAccessible::Event type) const {
        std::vector<Heard> found;
        for (const Heard& h : events)
            if (h.object == widgetOf(c) && h.type == type) found.push_back(h);
        return found;
    }
    std::vector<std::string> namesFor(const rt::Control& c) const {
        std::vector<std::string> names;
        for (const Heard& h : eventsFor(c, QAccessible::NameChanged)) names.push_back(h.name);
        return names;
    }
    std::vector<Heard> events;
    QAccessible::UpdateHandler previous = nullptr;
};

TEST_F(ScreenReader, HearsEachNewAnswerInTheControlBox) {
    town::Form6().show();
    Con().show();
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(widgetOf(Con().Label));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->role(), QAccessible::StaticText);
    choose("Look");
    click(town::Form6().Image1);
    const std::string look = controlBox();
    choose("Talk");
    click(town::Form6().Image1);
    const std::string talk = controlBox();
    ASSERT_NE(look, talk);
    std::vector<std::string> names;
    for (const Heard& h : eventsFor(Con().Label, QAccessible::NameChanged)) names.push_back(h.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Look", look, "Talk", talk}));
    // The same answer again is no change and is not announced twice.
    events.clear();
    setControlBox(talk);
    EXPECT_TRUE(eventsFor(Con().Label, QAccessible::NameChanged).empty());
}

// Nothing of a window that is not on the screen: not its caption, not a
// label's or a button's new caption, until it shows; then the captions that
// changed meanwhile, once each.
TEST_F(ScreenReader, HearsNothingOfAWindowThatIsNotOnTheScreen) {
    Con().load();
    Title().load();
    events.clear();
    setControlBox("Look");
    Title().Command1.setCaption("&Somewhere");
    Title().setCaption("Elsewhere");
    letEventsRun(20);
    EXPECT_TRUE(events.empty()) << events.size() << " events, the first of type " << int(events[0].type);

    setControlBox("Hand");
    Con().show();
    EXPECT_EQ(namesFor(Con().Label), std::vector<std::string>{"Hand"});
    setControlBox("Talk");
    EXPECT_EQ(namesFor(Con().Label), (std::vector<std::string>{"Hand", "Talk"}));
    Con().setVisible(false);
    events.clear();
    setControlBox("Hand");
    EXPECT_TRUE(namesFor(Con().Label).empty()) << "hidden again";
    Title().show();
    EXPECT_EQ(namesFor(Title().Command1), std::vector<std::string>{"Somewhere"});
    Title().Command1.setCaption("&New Game");
    EXPECT_EQ(namesFor(Title().Command1), (std::vector<std::string>{"Somewhere", "New Game"}));
}

TEST_F(ScreenReader, HearsAChoiceGreyAndTheReplyComeUp) {
    Con().show();
    dialogues::DialogueWindow& mayor = dialogues::TalkingToMayor();
    mayor.show();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(widgetOf(mayor.Label3))->role(), QAccessible::StaticText);
    click(mayor.Label3);
    const std::vector<Heard> greyed = eventsFor(mayor.Label3, QAccessible::StateChanged);
    ASSERT_FALSE(greyed.empty());
    EXPECT_TRUE(greyed.back().disabled);
    const std::vector<Heard> reply = eventsFor(mayor.Lab2, QAccessible::NameChanged);
    ASSERT_EQ(reply.size(), 1u);
    EXPECT_EQ(reply[0].name, mayor.Lab2.caption());
}

TEST_F(ScreenReader, HearsNothingOfTheWindowsBuiltAheadOffTheScreen) {
    rt::prepareAheadOnceShown(frame::everyWindow);  // as the game's start does
    // Every other window is built ahead, drawn and let go, one after another.
    struct Builds : QObject {
        std::set<std::string> names;
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::Polish && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow() &&
                !o->objectName().isEmpty() && formOf(o).empty())
                names.insert(o->objectName().toStdString());
            return false;
        }
    } builds;
    Title().show();  // its first paint starts the work ahead
    events.clear();  // from here on, every window loaded is the title's
    qApp->installEventFilter(&builds);
    std::set<std::string>& builtAhead = builds.names;
    auto oneBuiltNow = [] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (!top->objectName().isEmpty() && formOf(top).empty()) return true;
        return false;
    };
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 60000 && (builtAhead.size() < rt::Form::all().size() - 1 || oneBuiltNow())) letEventsRun(5);
    qApp->removeEventFilter(&builds);
    ASSERT_EQ(builtAhead.size(), rt::Form::all().size() - 1) << "not every window was built ahead";
    int aboutUnseen = 0;
    for (const Heard& h : events)
        if (h.form.empty()) ++aboutUnseen;
    EXPECT_EQ(aboutUnseen, 0) << "events about objects of windows built ahead, which nobody sees";
}
