// Opens every window of the game once, in one fresh process, the way a
// player does (through the test driver's clicks), and times each first
// opening from the click to the window's first completed paint. Prints each
// time, and the peak memory with every window opened, for open_runner,
// which runs it several times and prints the table.
#include <QApplication>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

#include "dialogues/dialogue_windows.h"
#include "dice/dice.h"
#include "first_paint.h"
#include "frame/con.h"
#include "frame/exit_box.h"
#include "frame/inven.h"
#include "frame/new_game.h"
#include "frame/player_name.h"
#include "frame/saved_games.h"
#include "frame/title.h"
#include "runtime/application.h"
#include "runtime/form_access.h"
#include "support/driver.h"
#include "town/alley.h"
#include "town/bar.h"
#include "town/city_screen.h"
#include "town/city_view.h"
#include "town/ending.h"
#include "town/mailbox.h"
#include "town/office.h"
#include "town/report_card.h"
#include "town/school.h"
#include "town/town_square.h"
#include "town/well.h"

using namespace drive;
using namespace frame;

namespace {

struct Opening {
    std::string window;
    std::string by;
    long long us;
};

}  // namespace

class FirstOpen : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        rt::prepareAheadOnceShown(frame::everyWindow);  // as the game's own start does
        paints_.onFirstPaint = [this](QWidget* w, long long at) { paintedAt_[w] = at; };
    }

    // Does `action` and waits for every window it opened for the first
    // time to finish its first paint.
    void timed(const std::string& by, const std::function<void()>& action) {
        std::set<std::string> before;
        for (const std::string& name : openWindows()) before.insert(name);
        paintedAt_.clear();
        // A player takes a moment between clicks, in which the game's event
        // loop is idle.
        QTest::qWait(100);
        const long long t0 = bench::nowNs();
        action();
        std::vector<rt::Form*> fresh;
        for (rt::Form* f : rt::Form::all())
            if (isOpen(*f) && !before.count(f->name()) && !timedOnce_.count(f->name())) fresh.push_back(f);
        const long long giveUp = t0 + 5'000'000'000LL;
        auto painted = [this](rt::Form* f) { return paintedAt_.count(windowOf(*f)) > 0; };
        while (!std::all_of(fresh.begin(), fresh.end(), painted) && bench::nowNs() < giveUp)
            QCoreApplication::processEvents();
        for (rt::Form* f : fresh) {
            timedOnce_.insert(f->name());
            const long long us = painted(f) ? (paintedAt_[windowOf(*f)] - t0) / 1000 : -1;
            table_.push_back({f->name() + " (" + windowOf(*f)->windowTitle().toStdString() + ")", by, us});
        }
        settle();
    }
    void timedClick(const std::string& by, const rt::Control& c) {
        timed(by, [&] { click(c); });
    }
    // Go on the square, then a timed click on the place name.
    void goTo(const std::string& place, const rt::Label& name) {
        click(Con().Command5);
        timedClick(place, name);
    }
    void say(dialogues::DialogueWindow& w, const rt::Label& choice) {
        click(choice);
        if (w.Command1.enabled()) click(w.Command1);
    }
    // One line a record, fields split by tabs, times in whole microseconds
    // (-1: no first paint within 5 s), for open_runner to gather over runs.
    void report() {
        // The title opens with the program, whose start is timed on its own.
        const Opening title = table_.front();
        table_.erase(table_.begin());
        std::printf("title\t%lld\t%s\n", title.us, title.window.c_str());
        for (const Opening& o : table_) std::printf("open\t%lld\t%s\t%s\n", o.us, o.window.c_str(), o.by.c_str());
        std::printf("windows\t%zu\t%zu\n", timedOnce_.size(), rt::Form::all().size());
        for (rt::Form* f : rt::Form::all())
            if (!timedOnce_.count(f->name())) std::printf("not-opened\t%s\n", f->name().c_str());
        std::printf("peak-kb\t%lld\n", bench::peakMemoryKb());
    }

private:
    bench::FirstPaints paints_;
    std::map<QWidget*, long long> paintedAt_;
    std::set<std::string> timedOnce_;
    std::vector<Opening> table_;
};

TEST_F(FirstOpen, EveryWindowOnce) {
    auto& square = town::VivadEvizu();
    timed("the program's start", [] { Title().show(); });
    timedClick("Load Game on the title", Title().Command5);
    click(Form1().Command2);
    timedClick("Exit on the title", Title().Command3);
    click(X().Command2);
    timedClick("New Game on the title", Title().Command1);
    type(PlayerNamebo().Text1, "Mallory");
    timed("Enter in the name prompt", [] { pressEnter(PlayerNamebo()); });
    timedClick("View This Town", town::CityScreen().Command5);
    click(town::CityView().Command1);
    timedClick("Go To Vivadevizu", town::CityScreen().Command1);
    timedClick("Inventory", Con().Command4);

    goTo("the alley on the square", square.Label5);
    click(Con().Command3);
    timedClick("Talk, the shady man", town::Form4().Image2);
    auto& shop = dialogues::Form2();
    for (const rt::Label* choice : {&shop.Label3, &shop.Label4, &shop.Label4}) say(shop, *choice);
    click(shop.Command2);
    click(town::Form4().Command1);

    goTo("the bar on the square", square.Label6);
    click(Con().Command3);
    boxes.answers.push_back(rt::kYes);
    timedClick("Talk, the guy with a hat", town::Form5().Picture3);
    click(dice::Dice().Command3);
    click(Con().Command3);
    timedClick("Talk, the guy at a table", town::Form5().Picture1);
    auto& table = dialogues::Form3();
    for (int i = 0; i < 4; ++i) say(table, table.Label3);
    click(table.Command2);
    click(town::Form5().Command2);

    goTo("the well on the square", square.Label2);
    click(town::Well().Command1);

    goTo("the school on the square", square.Label3);
    click(Con().Command2);
    timedClick("Hand, the teacher's desk", town::Form6().Image2);
    click(Con().Command2);
    click(town::Form7().Image2);
    click(town::Form7().Command1);
    click(town::Form6().Command1);
    click(Con().Command1);
    timedClick("Look, the report card", Inven().Label4);
    click(town::Form8().Command1);

    goTo("the mailbox on the square", square.Label7);
    click(town::Form9().Command1);

    goTo("the office on the square", square.Label1);
    click(Con().Command3);
    timedClick("Talk, the mayor", town::Office().Picture2);
    auto& mayor = dialogues::TalkingToMayor();
    for (const rt::Label* choice : {&mayor.Label3, &mayor.Label4, &mayor.Label3, &mayor.Label3, &mayor.Label3})
        say(mayor, *choice);
    click(mayor.Command2);
    click(town::Office().Command1);

    GameState.Mischief = 3;
    timedClick("Leave Vivadevizu", square.Command1);
    report();
}
