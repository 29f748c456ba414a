// The school room and the teacher's desk close up: their answers, the way up
// to the desk and back, and taking the report card.
#include "frame/con.h"
#include "frame/inven.h"
#include "runtime/fonts.h"
#include "support/driver.h"
#include "town/school.h"
#include "town/town_square.h"

using namespace drive;
using namespace frame;

namespace {

// The room's and the desk's tables share this text. The comparison is exact, so the double space
// before "Oh" counts too.
const std::string kTalkToDesks =
    "You talk to the desks, and tell them of your nostalgic school days, when you put newts in the teacher's water "
    "and tied peoples' shoe-laces together.  Oh happy days!";
const std::string kApple = "You want to poison the teacher's apple?  Not a bad idea, but not right for this situation.";
const std::string kRoling = "The table makes a good surface for roling the dice.  Surprised?";
const std::string kPutBack = "Do you really think you should put Dougy's report card back?  That's what I thought.";

// One row of a hot spot's table as the player meets it: an empty answer
// means that no row matches, the box keeps its text and Con stays where it was.
struct Row {
    std::string keyword, answer;
};

// Texts that no row of any table here matches.
const Row kNoMatch[] = {{"Go", ""}, {"", ""}, {"look", ""}, {"Hand ", ""}, {"What do you want to touch?  Eh?", ""}};

}  // namespace

// GameTest::SetUp unloads all forms and resets the record before each test, so a test here starts
// with neither window loaded. A test has to call walkIn or show a form itself.
class School : public GameTest {
protected:
    // A fresh Control box holding `keyword`, with Con loaded but not open, so
    // that showing it can be seen.
    void choose(const std::string& keyword) {
        // Con is hidden after the box is filled, so it ends up closed whatever its state was
        // before. Inside these tests this member takes the place of drive::choose, which does the
        // same steps; expectRow still reaches the drive one through expectAnswer.
        setControlBox(keyword);
        Con().setVisible(false);
        ASSERT_FALSE(isOpen(Con()));
    }
    // Into the school room as the square's Go brings the player there.
    void walkIn() {
        // Loading the room empties the Control box, so a keyword has to be chosen after this call,
        // not before.
        room.show();
        ASSERT_TRUE(isOpen(room));
    }
    // Hand on the teacher's desk.
    void upToTheDesk() {
        // Needs the room open with the paper not yet taken, because click refuses a hidden Image2.
        // A failed ASSERT leaves only this helper, and the calling test runs on.
        choose(kHand);
        click(room.Image2);
        ASSERT_TRUE(isOpen(desk));
    }
    // Checks one click of `spot` with `row.keyword` in the box.
    void expectRow(const rt::Control& spot, const Row& row, const std::string& where) {
        expectAnswer(spot, row.keyword, row.answer, where);
    }
    // A table test runs all its rows inside one test, so SetUp does not come between them and this
    // does its work. Inven is unloaded as well, because taking the paper loads it. The record is
    // reset last, so nothing written to it during unloading carries over into the next row.
    void startOver() {
        room.unload();
        desk.unload();
        Inven().unload();
        settle();
        GameState = GameRecord{};
    }
    // Both names stay usable across unload and show, and the tests ask loaded() through them after
    // a window has gone.
    town::Form6Form& room = town::Form6();
    town::Form7Form& desk = town::Form7();
};

TEST_F(School, RoomsAnswers) {
    std::vector<Row> table = {
        {"Look", "You are in the school room, a place where happy, willing children come and get A's in everything.  "
                 "You think you're going to vomit."},
        {"Hand", "What do you want to touch?  Eh?"},
        {"Talk", kTalkToDesks},
        {"Poison", "I know you want to poison the school, but you just can't do that!"},
        {"Weighted Dice", "You roll the dice on the floor.  Woopee."},
        {"Report Card", "You really want the school to have the report card?  Hmm."},
        {"Changed Report Card", "You really want the school to have the report card?  Hmm."},
    };
    // These rows show that a keyword has to match exactly: "look" in small letters and "Hand "
    // with a trailing blank get no answer, and neither does an answer text left standing in the
    // box.
    table.insert(table.end(), std::begin(kNoMatch), std::end(kNoMatch));
    for (const Row& row : table) {
        startOver();
        walkIn();
        expectRow(room.Image1, row, "room");
        // No answer of the room itself may open the close-up or grey the room's Leave; that
        // belongs to Hand on the desk.
        EXPECT_FALSE(desk.loaded());
        EXPECT_TRUE(room.Command1.enabled());
    }
}

TEST_F(School, TeachersDeskAnswers) {
    std::vector<Row> table = {
        {"Look", "It's the teacher's desk.  There's a piece of paper on it."},
        {"Hand", "You go up to the desk."},
        {"Talk", kTalkToDesks},
        {"Poison", kApple},
        {"Weighted Dice", kRoling},
        {"Report Card", kPutBack},
        {"Changed Report Card", kPutBack},
    };
    table.insert(table.end(), std::begin(kNoMatch), std::end(kNoMatch));
    for (const Row& row : table) {
        startOver();
        walkIn();
        expectRow(room.Image2, row, "desk");
        // Each row starts with the close-up unloaded, so finding it loaded means this very click
        // opened it, and Hand is the one keyword that may do so.
        EXPECT_EQ(desk.loaded(), row.keyword == "Hand") << row.keyword;
    }
}

TEST_F(School, CloseUpAnswers) {
    std::vector<Row> table = {
        {"Look", "You are looking at the teacher's desk."},
        {"Hand", "What exactly do you want to touch?"},
        {"Talk", "You talk to the desk. 'Hi,'  you say. 'Hi,' it says."},
        {"Poison", kApple},
        {"Weighted Dice", kRoling},
        {"Report Card", kPutBack},
        {"Changed Report Card", kPutBack},
    };
    table.insert(table.end(), std::begin(kNoMatch), std::end(kNoMatch));
    for (const Row& row : table) {
        startOver();
        walkIn();
        upToTheDesk();
        expectRow(desk.Image1, row, "close-up");
        // Hand on the bare desk only asks what to touch; the card stays untaken until the paper
        // itself is clicked.
        EXPECT_EQ(GameState.CardState, 0);
    }
}

TEST_F(School, PapersAnswersWithNoRowForTheCard) {
    std::vector<Row> table = {
        {"Look", "It seems to be someone's report card."},
        {"Hand", "You get the paper."},
        {"Talk", "You talk to the piece of paper.  'How's it going?' You say. 'Fine,' it replies. 'I'm just waiting to "
                 "be put in this student's mailbox.' 'Oh really?' you reply."},
        {"Poison", "Most people don't eat report cards, so it wouldn't work."},
        {"Weighted Dice", "They seem to like each other."},
        {"Report Card", ""},
        {"Changed Report Card", ""},
    };
    table.insert(table.end(), std::begin(kNoMatch), std::end(kNoMatch));
    // With either report card in the box the paper has no answer, so the keyword must stay and Con
    // stay hidden, while the desk around the paper answers with kPutBack.
    for (const Row& row : table) {
        startOver();
        walkIn();
        upToTheDesk();
        expectRow(desk.Image2, row, "paper");
        EXPECT_EQ(GameState.CardState, row.keyword == "Hand" ? 1 : 0) << row.keyword;
    }
}

TEST_F(School, LoadingTheRoomIsSceneFourAndClearsTheBoxWithoutShowingCon) {
    // The box is filled beforehand, so finding it empty afterwards proves that loading cleared it.
    setControlBox("Look");
    walkIn();
    EXPECT_EQ(GameState.Location, scene::SchoolRoom);
    EXPECT_EQ(controlBox(), "");
    EXPECT_FALSE(isOpen(Con()));
    EXPECT_TRUE(room.Image2.visible()) << "the paper still lies on the desk";
    EXPECT_TRUE(room.Command1.enabled());
}

TEST_F(School, HandOnTheDeskOpensTheCloseUpOverTheRoomWhoseLeaveGreys) {
    walkIn();
    upToTheDesk();
    EXPECT_EQ(controlBox(), "You go up to the desk.");
    EXPECT_TRUE(isOpen(room)) << "the school room stays open behind";
    EXPECT_FALSE(room.Command1.enabled());
    EXPECT_TRUE(desk.Image2.visible()) << "the paper on the close-up";
    EXPECT_TRUE(isOpen(Con()));
    // The location follows the window loaded last, although the school room is still open behind.
    EXPECT_EQ(GameState.Location, scene::TeachersDesk);

    // The greyed Leave cannot be pressed; the room's hot spots still answer.
    click(room.Command1);
    // click checks that a control is visible, not that it is enabled, so the greyed button really
    // gets the mouse press and has to ignore it.
    EXPECT_TRUE(isOpen(room));
    choose(kLook);
    click(room.Image1);
    // A search backwards from position 0 can only match at the very start, so this checks how the
    // answer begins without repeating all of it.
    EXPECT_EQ(controlBox().rfind("You are in the school room", 0), 0u);
    click(room.Command2);
    EXPECT_TRUE(isOpen(Con()));

    // Hand on the desk again only brings the close-up forward.
    GameState.Location = 0;
    choose(kHand);
    click(room.Image2);
    EXPECT_EQ(controlBox(), "You go up to the desk.");
    // The 0 was planted just before the click. Another Load would have overwritten it with
    // scene::TeachersDesk.
    EXPECT_EQ(GameState.Location, 0) << "no second Load";
    EXPECT_TRUE(isOpen(Con()));
}

TEST_F(School, TakingThePaper) {
    walkIn();
    upToTheDesk();
    // Inven has to be unloaded here, or the check after the click could not tell that taking the
    // paper loaded it.
    ASSERT_FALSE(Inven().loaded());
    choose(kHand);
    click(desk.Image2);
    EXPECT_EQ(controlBox(), "You get the paper.");
    EXPECT_EQ(GameState.CardState, 1);
    EXPECT_TRUE(Inven().loaded());
    EXPECT_FALSE(isOpen(Inven())) << "the inventory is loaded hidden";
    // The label counts as visible although its window is closed: visible() tells the control's own
    // setting, while isOpen asks about the window on screen.
    EXPECT_TRUE(Inven().Label4.visible());
    EXPECT_EQ(Inven().Label4.caption(), "Report Card");
    EXPECT_FALSE(desk.Image2.visible());
    EXPECT_FALSE(room.Image2.visible());
    EXPECT_EQ(GameState.Location, scene::TeachersDesk);
    EXPECT_TRUE(isOpen(Con()));
    EXPECT_FALSE(room.Command1.enabled());

    // Opening the inventory by its button on Con must keep the label that was set while the window
    // was hidden.
    click(Con().Command4);
    EXPECT_TRUE(isOpen(Inven()));
    EXPECT_TRUE(Inven().Label4.visible());

    // A click where the paper lay reaches the close-up itself.
    choose(kLook);
    // The point is the middle of the hidden Image2, which spans 141 to 295 across and 163 to 281
    // down. Since click refuses a hidden control, the place is given in pixels.
    clickAt(desk, 218, 222);
    EXPECT_EQ(controlBox(), "You are looking at the teacher's desk.");
}

TEST_F(School, PaperTakenWithTheInventoryOpenShowsAtOnce) {
    // Here the inventory is already loaded and on screen, so the label has to change in the open
    // window and not only when it loads.
    Inven().show();
    ASSERT_FALSE(Inven().Label4.visible());
    walkIn();
    upToTheDesk();
    choose(kHand);
    click(desk.Image2);
    EXPECT_TRUE(isOpen(Inven()));
    EXPECT_TRUE(Inven().Label4.visible());
    EXPECT_EQ(Inven().Label4.caption(), "Report Card");
}

TEST_F(School, LeavingTheDeskBringsBackTheRoomWithoutReloadingIt) {
    walkIn();
    upToTheDesk();
    choose(kHand);
    click(desk.Image2);
    // Puts a word in the box and hides Con, so that the checks below can see the box being emptied
    // and Con staying away.
    choose("Look");
    click(desk.Command1);
    settle();
    EXPECT_FALSE(desk.loaded());
    EXPECT_TRUE(isOpen(room));
    EXPECT_TRUE(room.Command1.enabled());
    EXPECT_FALSE(room.Image2.visible()) << "no desk hot spot any more";
    // A fresh Load of the room would have written scene::SchoolRoom here, as it does in
    // DesksLeaveLoadsAMissingRoom.
    EXPECT_EQ(GameState.Location, scene::TeachersDesk) << "the room did not load again";
    EXPECT_EQ(controlBox(), "");
    EXPECT_FALSE(isOpen(Con())) << "the desk's Leave does not show Con";

    // Where the desk stands, the room answers now.
    choose(kLook);
    // This is the middle of the room's Image2, which spans 313 to 457 across and 74 to 174 down.
    // With that spot hidden the click falls through to Image1.
    clickAt(room, 385, 124);
    EXPECT_EQ(controlBox().rfind("You are in the school room", 0), 0u);

    // And the school room can be left again.
    click(room.Command1);
    settle();
    EXPECT_FALSE(room.loaded());
    EXPECT_TRUE(isOpen(town::VivadEvizu()));
}

TEST_F(School, LeavingTheDeskWithoutTakingThePaperKeepsIt) {
    walkIn();
    upToTheDesk();
    click(desk.Command1);
    settle();
    EXPECT_TRUE(isOpen(room));
    EXPECT_TRUE(room.Command1.enabled());
    EXPECT_TRUE(room.Image2.visible());
    // Going up had left "You go up to the desk." in the box, so it is the desk's Leave that
    // empties it.
    EXPECT_EQ(controlBox(), "");
    // Up again: the close-up loads anew with its paper.
    upToTheDesk();
    EXPECT_TRUE(desk.Image2.visible());
    EXPECT_EQ(GameState.Location, scene::TeachersDesk);
}

TEST_F(School, LeaveGoesToTheSquareAndShowControlBoxOnlyShowsCon) {
    walkIn();
    choose("Poison");
    click(room.Command2);
    EXPECT_TRUE(isOpen(Con()));
    EXPECT_EQ(controlBox(), "Poison");
    upToTheDesk();
    choose("Talk");
    click(desk.Command2);
    EXPECT_TRUE(isOpen(Con()));
    EXPECT_EQ(controlBox(), "Talk");
    EXPECT_TRUE(isOpen(desk));
    EXPECT_FALSE(room.Command1.enabled());

    // The order matters: the desk's Leave enables the room's Leave again, and until then a click
    // on the latter does nothing.
    click(desk.Command1);
    click(room.Command1);
    settle();
    EXPECT_FALSE(room.loaded());
    EXPECT_FALSE(desk.loaded());
    EXPECT_TRUE(isOpen(town::VivadEvizu()));
}

TEST_F(School, WithTheCardTakenNeitherRoomShowsThePaper) {
    // The paper must be gone for each of these card states, not just for the 1 that taking it
    // sets.
    for (std::int16_t card : {1, 2, 3, 4}) {
        startOver();
        GameState.CardState = card;
        walkIn();
        EXPECT_FALSE(room.Image2.visible()) << card;
        choose(kLook);
        clickAt(room, 385, 124);  // where the desk stands
        EXPECT_EQ(controlBox().rfind("You are in the school room", 0), 0u) << card;
        // The close-up is shown directly because the hidden Image2 leaves no spot for upToTheDesk
        // to click.
        desk.show();
        EXPECT_FALSE(desk.Image2.visible()) << card;
        EXPECT_EQ(GameState.Location, scene::TeachersDesk);
        EXPECT_EQ(GameState.CardState, card);
    }
}

// A game loaded at the desk reopens the room and then the close-up, both
// fresh, so the room's Leave works and the player can walk out on the desk.
TEST_F(School, LoadedGameAtTheDeskLeftThroughTheRoom) {
    // Showing the forms directly stands for the loaded game. Nobody clicked Hand on the desk, so
    // nothing greyed the room's Leave, unlike in upToTheDesk.
    GameState.Location = scene::TeachersDesk;
    room.show();
    desk.show();
    Con().show();
    ASSERT_TRUE(room.Command1.enabled());
    click(room.Command1);
    settle();
    EXPECT_FALSE(room.loaded());
    EXPECT_TRUE(isOpen(desk));

    // Taking the paper loads the school room hidden, whose Load clears the box.
    choose(kHand);
    click(desk.Image2);
    EXPECT_EQ(GameState.CardState, 1);
    EXPECT_TRUE(room.loaded());
    EXPECT_FALSE(isOpen(room));
    EXPECT_FALSE(room.Image2.visible());
    // The hidden room is the last window to load, so the location names it although the player
    // still sees the desk.
    EXPECT_EQ(GameState.Location, scene::SchoolRoom);
    EXPECT_EQ(controlBox(), "");
    EXPECT_TRUE(isOpen(Con()));
    EXPECT_TRUE(Inven().Label4.visible());

    // The desk's Leave shows that school room without a second Load.
    GameState.Location = 0;
    click(desk.Command1);
    settle();
    EXPECT_TRUE(isOpen(room));
    EXPECT_TRUE(isOpen(town::VivadEvizu()));
    // The planted 0 survives because the room was already loaded, hidden, when the paper was
    // taken; Leave has only to show it.
    EXPECT_EQ(GameState.Location, 0);
    EXPECT_TRUE(room.Command1.enabled());
}

// The desk's Leave with the school room gone loads it hidden first, then
// shows it.
TEST_F(School, DesksLeaveLoadsAMissingRoom) {
    // The room is never opened in this test, so the desk's Leave finds it unloaded.
    desk.show();
    setControlBox("Look");
    click(desk.Command1);
    settle();
    EXPECT_TRUE(isOpen(room));
    EXPECT_TRUE(room.Command1.enabled());
    // In contrast to leaving with the room still loaded, the location does change here, which
    // proves that the room's Load ran.
    EXPECT_EQ(GameState.Location, scene::SchoolRoom);
    EXPECT_EQ(controlBox(), "");
}

TEST_F(School, WindowsAtTheirPlaces) {
    walkIn();
    upToTheDesk();
    EXPECT_EQ(windowOf(room)->windowTitle().toStdString(), "Kestrune");
    EXPECT_EQ(windowOf(desk)->windowTitle().toStdString(), "Kestrune");
    EXPECT_EQ(innerAreaOf(room)->size(), QSize(591, 397));
    EXPECT_EQ(innerAreaOf(room)->mapToGlobal(QPoint(0, 0)), QPoint(35, 54));
    EXPECT_EQ(innerAreaOf(desk)->size(), QSize(620, 398));
    EXPECT_EQ(innerAreaOf(desk)->mapToGlobal(QPoint(0, 0)), QPoint(8, 60));

    // The picture is larger than the 591 by 397 inner area, and click aims at the middle of the
    // visible part, 295,198. That lies left of Image2, which begins at 313, so clicks on Image1 do
    // not land on the desk. In the close-up the point is 309,198, just right of the paper's last
    // column, 295.
    EXPECT_EQ(widgetOf(room.Image1)->geometry(), QRect(0, 0, 640, 400));
    EXPECT_EQ(widgetOf(room.Image2)->geometry(), QRect(313, 74, 145, 101));
    EXPECT_EQ(widgetOf(room.Command1)->geometry(), QRect(296, 376, 105, 17));
    EXPECT_EQ(widgetOf(room.Command2)->geometry(), QRect(152, 376, 137, 17));
    EXPECT_EQ(room.Command1.caption(), "&Leave");
    EXPECT_EQ(room.Command2.caption(), "&Show Control Box");

    EXPECT_EQ(widgetOf(desk.Image1)->geometry(), QRect(0, 0, 640, 400));
    EXPECT_EQ(widgetOf(desk.Image2)->geometry(), QRect(141, 163, 155, 119));
    EXPECT_EQ(widgetOf(desk.Command1)->geometry(), QRect(320, 376, 121, 17));
    EXPECT_EQ(widgetOf(desk.Command2)->geometry(), QRect(184, 376, 129, 17));
    EXPECT_EQ(desk.Command1.caption(), "&Leave");
    EXPECT_EQ(desk.Command2.caption(), "Show Control Box");

    // The expected font comes from rt::qfont, so the check compares the families the runtime
    // chooses for this name rather than a fixed list.
    const QFont copperplate = rt::qfont({"Copperplate Gothic Bold", 8.25, true});
    for (const rt::Button* b : {&room.Command1, &room.Command2, &desk.Command1, &desk.Command2}) {
        EXPECT_EQ(widgetOf(*b)->font().families(), copperplate.families()) << b->name();
        EXPECT_TRUE(widgetOf(*b)->font().bold());
    }
}
