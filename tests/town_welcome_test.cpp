// The town's welcome window and the town view: into the square, the town's
// description, the view and back, back to the title, and the video clip.
#include <QPushButton>

#include "frame/con.h"
#include "frame/game_state.h"
#include "frame/player_name.h"
#include "frame/saved_games.h"
#include "frame/title.h"
#include "runtime/program.h"
#include "support/driver.h"
#include "town/city_screen.h"
#include "town/city_view.h"
#include "town/town_square.h"

using namespace drive;
using frame::GameState;

namespace {

// std::tie yields a tuple of references into r, so nothing is copied and the result is good just
// as long as the record lives. Two such tuples compare field by field with ==. A field missing
// from this list goes unchecked, so one added to GameRecord has to be added here as well for the
// "changes nothing" tests to cover it.
auto recordOf(const frame::GameRecord& r) {
    return std::tie(r.PlayerName, r.Money, r.MayorTalked, r.WellPoison, r.HasPoison, r.DiceState, r.DiceBought,
                    r.BarPlot, r.CardState, r.Location, r.FileMode, r.Mischief);
}

}  // namespace

class TownWelcome : public GameTest {
protected:
    // The name and the money are set after the base class has prepared the game and before the
    // window is shown. Values other than empty and 0 let the tests tell "kept" from "reset".
    void SetUp() override {
        GameTest::SetUp();
        GameState.PlayerName = "Ann";
        GameState.Money = 25;
        welcome.show();
    }
    town::CityScreenForm& welcome = town::CityScreen();
    // Taking this reference does not open the view: WindowAsDesigned finds CityScreen as the one
    // open window.
    town::CityViewForm& view = town::CityView();

    // Every button of the welcome window.
    std::vector<rt::Button*> buttons() {
        // Command1 goes to the square, Command2 shows the description, Command5 opens the view and
        // Command3 goes back to the title. Each but Command2 closes the welcome window, so a loop
        // over them has to show it again.
        return {&welcome.Command1, &welcome.Command2, &welcome.Command5, &welcome.Command3};
    }
};

TEST_F(TownWelcome, WindowAsDesigned) {
    // The whole list is compared, so a second open window would fail this just as a missing one
    // would.
    EXPECT_EQ(openWindows(), std::vector<std::string>{"CityScreen"});
    EXPECT_FALSE(frame::Con().loaded()) << "the control window is not on screen yet";
    EXPECT_EQ(windowOf(welcome)->windowTitle().toStdString(), "Welcome To Vivadevizu");
    EXPECT_EQ(windowOf(welcome)->geometry().topLeft(), QPoint(141, 103));
    EXPECT_EQ(innerAreaOf(welcome)->size(), QSize(355, 210));
    EXPECT_EQ(welcome.Label1.caption(), "Hello there, and welcome to Vivadevizu.  Choose an option...now.");
    EXPECT_EQ(welcome.Label2.caption(),
              "If your computer can support avi movies, double click on the avi icon for the town to view the avi "
              "movie.");
    EXPECT_EQ(welcome.Label3.caption(), "View AVI");
    EXPECT_EQ(welcome.Command1.caption(), "Go  To Vivadevizu");
    EXPECT_EQ(welcome.Command2.caption(), "About This Town");
    EXPECT_EQ(welcome.Command5.caption(), "View This Town");
    EXPECT_EQ(welcome.Command3.caption(), "&Cancel");
    EXPECT_EQ(widgetOf(welcome.Command1)->geometry(), QRect(8, 112, 113, 49));
    // The clip's icon, with "View AVI" right under it.
    EXPECT_EQ(widgetOf(welcome.OLE1)->geometry(), QRect(272, 112, 41, 33));
    EXPECT_TRUE(widgetOf(welcome.OLE1)->isVisible());
    EXPECT_EQ(widgetOf(welcome.Label3)->geometry(), QRect(272, 152, 57, 17));
    // The cast is unchecked and relies on an rt::Button being backed by a QPushButton; with
    // another widget class behind it the behaviour would be undefined. A default button would
    // react to Enter without having been chosen.
    for (rt::Button* b : buttons())
        EXPECT_FALSE(static_cast<QPushButton*>(widgetOf(*b))->isDefault()) << b->caption() << " is no default";
}

TEST_F(TownWelcome, GoToVivadevizuOpensTheSquareWithCon) {
    // Location is set to another value first, so that the check below sees the square's Load write
    // it.
    frame::GameState.Location = 0;
    click(welcome.Command1);
    settle();
    EXPECT_FALSE(welcome.loaded());
    EXPECT_TRUE(isOpen(town::VivadEvizu()));
    EXPECT_TRUE(isOpen(frame::Con()));
    EXPECT_TRUE(frame::Con().Command5.visible());
    EXPECT_EQ(frame::controlBox(), "");
    EXPECT_EQ(GameState.Location, frame::scene::TownSquare);
    EXPECT_EQ(openWindows().size(), 2u);
    EXPECT_EQ(GameState.PlayerName, "Ann");
    EXPECT_EQ(GameState.Money, 25);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(TownWelcome, AboutThisTownShowsTheSameDescriptionEveryTimeAndChangesNothing) {
    // A copy of the record, not a reference to it; otherwise the comparison at the end would hold
    // GameState against itself.
    const frame::GameRecord before = GameState;
    click(welcome.Command2);
    click(welcome.Command2);
    ASSERT_EQ(boxes.shown.size(), 2u);
    for (const Box& b : boxes.shown) {
        EXPECT_EQ(b.title, "Vivadevizu");
        EXPECT_EQ(b.style, 64);
        EXPECT_EQ(b.text, boxes.shown.front().text);
    }
    const std::string& text = lastBox().text;
    // Searching backwards from position 0 can find the opening words at the very start or not at
    // all, which makes this a test for a prefix. Together with the exact length and the few words
    // looked for below, it pins the long description without repeating it: one lost blank would
    // already give 740.
    EXPECT_EQ(text.rfind("Ah, Vivadevizu.  ", 0), 0u);
    EXPECT_EQ(text.size(), 741u);
    for (const char* told : {"school", "mayor", "water", "John Brown", "disgusting"})
        EXPECT_NE(text.find(told), std::string::npos) << told;
    EXPECT_EQ(openWindows(), std::vector<std::string>{"CityScreen"});
    EXPECT_EQ(recordOf(GameState), recordOf(before));
}

TEST_F(TownWelcome, ViewThisTownAndCloseComeBackToAFreshWelcomeWindowAnyNumberOfTimes) {
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        // The caption is spoilt on purpose. If the window were just hidden and shown again, the
        // scribble would still be there after "&Close"; the original greeting proves that it was
        // loaded afresh.
        welcome.Label1.setCaption("scribbled on");
        click(welcome.Command5);
        settle();
        EXPECT_FALSE(welcome.loaded());
        EXPECT_EQ(openWindows(), std::vector<std::string>{"CityView"});
        EXPECT_EQ(windowOf(view)->windowTitle().toStdString(), "Kestrune");
        EXPECT_EQ(windowOf(view)->geometry().topLeft(), QPoint(6, 63));
        EXPECT_EQ(innerAreaOf(view)->size(), QSize(629, 365));
        // The picture is larger than the window, which cuts it off.
        EXPECT_EQ(widgetOf(view.Picture1)->geometry(), QRect(0, 0, 641, 369));
        EXPECT_EQ(view.Command1.caption(), "&Close");
        // The button ends at x = 400 and y = 360, inside the 629 by 365 inner area, though the
        // picture beneath it runs past the right and bottom edges. Being on top, it has to receive
        // the click itself.
        EXPECT_EQ(widgetOf(view.Command1)->geometry(), QRect(288, 336, 113, 25));
        EXPECT_FALSE(frame::Con().loaded());

        click(view.Command1);  // lies over the picture
        settle();
        EXPECT_FALSE(view.loaded());
        EXPECT_EQ(openWindows(), std::vector<std::string>{"CityScreen"});
        EXPECT_EQ(welcome.Label1.caption(), "Hello there, and welcome to Vivadevizu.  Choose an option...now.")
            << "loaded anew";
        EXPECT_TRUE(widgetOf(welcome.OLE1)->isVisible()) << "the video icon in place";
    }
    EXPECT_EQ(GameState.Money, 25);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(TownWelcome, CancelGoesBackToTheTitleWithNoMoneyAndNewGameComesBackWith25) {
    click(welcome.Command3);
    settle();
    EXPECT_FALSE(welcome.loaded());
    EXPECT_EQ(openWindows(), std::vector<std::string>{"Title"});
    // SetUp gave 25, so 0 shows that Cancel wrote the field. It also makes the 25 further down
    // meaningful: that amount must come from the new game and cannot be left over.
    EXPECT_EQ(GameState.Money, 0);
    EXPECT_EQ(GameState.PlayerName, "Ann") << "kept until the next OK";

    // The way into a new game: the title's button opens the name prompt, and the prompt's button
    // takes over the typed name and brings up the welcome window.
    click(frame::Title().Command1);
    type(frame::PlayerNamebo().Text1, "Bea");
    click(frame::PlayerNamebo().Command1);
    settle();
    EXPECT_EQ(openWindows(), std::vector<std::string>{"CityScreen"});
    EXPECT_EQ(GameState.Money, 25);
    EXPECT_EQ(GameState.PlayerName, "Bea");
}

// The clip plays in the desktop's player on a double click on its icon; the
// game asks for the file beside the program and does nothing else.
TEST_F(TownWelcome, DoubleClickOnTheIconPlaysTheClipAndChangesNothingElse) {
    const frame::GameRecord before = GameState;
    // The single click comes first, while nothing has been opened yet, so the one entry counted
    // below belongs to the double click.
    click(welcome.OLE1);
    EXPECT_TRUE(opened.empty()) << "a single click plays nothing";
    doubleClick(welcome.OLE1);
    ASSERT_EQ(opened.size(), 1u);
    const std::string& path = opened.front();
    // The file name has 12 characters. With a shorter path, size() - 12 would wrap round to a huge
    // unsigned number and substr would throw, so the test stops here instead.
    ASSERT_GE(path.size(), 12u);
    EXPECT_EQ(path.substr(path.size() - 12), "Virizaru.avi");
    EXPECT_EQ(path, rt::besideProgram("Virizaru.avi"));
    EXPECT_EQ(openWindows(), std::vector<std::string>{"CityScreen"});
    EXPECT_EQ(welcome.Label1.caption(), "Hello there, and welcome to Vivadevizu.  Choose an option...now.");
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(recordOf(GameState), recordOf(before));
    EXPECT_FALSE(frame::Con().loaded());
}

TEST_F(TownWelcome, NoButtonPlaysTheClip) {
    const int count = static_cast<int>(buttons().size());
    for (int i = 0; i < count; ++i) {
        // The button of the round before may have led to the square, the view or the title. Each
        // round therefore closes all forms and starts from a newly shown welcome window.
        for (rt::Form* f : rt::Form::all()) f->unload();
        settle();
        welcome.show();
        rt::Button* b = buttons()[i];
        SCOPED_TRACE(b->caption());
        click(*b);
        settle();
        // The list of opened files is not cleared between rounds, so a clip started by an earlier
        // button would still be seen here.
        EXPECT_TRUE(opened.empty());
    }
    // The last button was "&Cancel", which closed the welcome window; it has to be shown again
    // before its labels can be clicked.
    welcome.unload();
    settle();
    welcome.show();
    click(welcome.Label3);
    click(welcome.Label2);
    EXPECT_TRUE(opened.empty()) << "nor do the labels that tell of it";
}

// The path prompt can still be open here ("&Load Game" on the title, then
// "&New Game"): going into the town closes it; the other buttons leave it.
TEST_F(TownWelcome, GoToVivadevizuClosesAPathPromptLeftOpen) {
    for (rt::Button* b : {&welcome.Command2, &welcome.Command5, &welcome.Command3}) {
        // Every round starts with no form loaded, so a prompt still open from the round before
        // cannot stand in for this one's.
        for (rt::Form* f : rt::Form::all()) f->unload();
        settle();
        GameState.PlayerName = "Ann";
        welcome.show();
        frame::Form1().show();
        click(*b);
        settle();
        EXPECT_TRUE(isOpen(frame::Form1())) << b->caption() << " leaves the prompt open";
    }
    for (rt::Form* f : rt::Form::all()) f->unload();
    settle();
    welcome.show();
    frame::Form1().show();
    click(welcome.Command1);
    settle();
    EXPECT_FALSE(frame::Form1().loaded());
    EXPECT_TRUE(isOpen(town::VivadEvizu()));
    // The count covers all windows: the welcome window and the prompt have both gone, and nothing
    // else has come up.
    EXPECT_EQ(openWindows().size(), 2u) << "the square and Con only";
}
