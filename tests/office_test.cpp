// The mayor's office: the room's and the mayor's answers, Talk on the mayor
// (his dialogue, his outburst, "Not Again!"), "&Leave" and its Enter key.
#include <QPushButton>

#include "dialogues/dialogue_windows.h"
#include "frame/con.h"
#include "runtime/fonts.h"
#include "support/driver.h"
#include "town/office.h"
#include "town/town_square.h"

using namespace drive;
using namespace frame;

namespace {

const std::string kNotAgain = "You have already talked to him.  He doesn't want to talk to you again right now.";

}  // namespace

// Fixture for the office tests. The office is already open when a test body starts, so what a test
// writes to GameState afterwards is read at the click and not by the Load.
class OfficeScene : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        office.show();  // its Load leaves Con alone: Con is not open yet
    }
    // Hides the driver's function of the same name inside this fixture. It closes Con and writes
    // the keyword straight into the Control box, so if Con is open after a click, the click itself
    // opened it.
    void choose(const std::string& keyword) {
        Con().unload();
        settle();
        setControlBox(keyword);
        ASSERT_FALSE(isOpen(Con()));
    }
    // A spot of the room well away from the mayor and the button.
    void clickTheRoom() { clickAt(office, 40, 40); }
    town::OfficeForm& office = town::Office();
};

TEST_F(OfficeScene, LoadsAtItsPlaceAsSceneSixWithTheMayorInsideTheRoom) {
    EXPECT_EQ(GameState.Location, scene::MayorsOffice);
    EXPECT_FALSE(Con().loaded());
    EXPECT_EQ(windowOf(office)->windowTitle().toStdString(), "Kestrune");
    EXPECT_EQ(innerAreaOf(office)->size(), QSize(494, 292));
    // Slightly larger than the inner area of 494 by 292, so the room fills the window and a click
    // anywhere off the mayor and the button lands on it.
    EXPECT_EQ(widgetOf(office.Picture1)->geometry(), QRect(0, 0, 497, 297));
    QWidget* mayor = widgetOf(office.Picture2);
    // As a child of the room, the mayor has his place measured from the room's inner corner, not
    // from the window's.
    EXPECT_EQ(mayor->parentWidget(), widgetOf(office.Picture1)) << "held by the room";
    EXPECT_EQ(mayor->geometry(), QRect(193, 121, 177, 121)) << "inside the room's border";
    EXPECT_EQ(widgetOf(office.Command1)->geometry(), QRect(168, 272, 145, 17));
    EXPECT_EQ(office.Command1.caption(), "&Leave");
    // Being the default button is what lets Enter press it, which the last test relies on.
    EXPECT_TRUE(static_cast<QPushButton*>(widgetOf(office.Command1))->isDefault());
    const QFont copperplate = rt::qfont({"Copperplate Gothic Bold", 8.25, true});
    EXPECT_EQ(widgetOf(office.Command1)->font().families(), copperplate.families());
}

TEST_F(OfficeScene, TheRoomAnswersWithoutBringingConForward) {
    const std::pair<std::string, std::string> table[] = {
        {"Look", "You are in the Mayor's office."},
        {"Hand", "There's nothing in here to touch."},
        {"Talk", "Oh come on, stop being silly."},
        {"Poison", "Yeah, let's go poison the mayor's office!  That sounds like fun!"},
        {"Weighted Dice", "This isn't where you gamble.  At least not normally."},
        {"Report Card", "It doesn't go here.  (Silly.)"},
        {"Changed Report Card", "It doesn't go here.  (Silly.)"},
    };
    for (const auto& [keyword, answer] : table) {
        choose(keyword);
        clickTheRoom();
        EXPECT_EQ(controlBox(), answer) << keyword;
        EXPECT_FALSE(isOpen(Con())) << keyword;
        // The box now holds the answer, which is no keyword, so a second click must leave it as it
        // is.
        clickTheRoom();
        EXPECT_EQ(controlBox(), answer);
    }
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(OfficeScene, TheMayorAnswersAndOnlyTheItemsBringConForward) {
    struct Row {
        std::string keyword, answer;
        bool showsCon;
    };
    // Talk has no row here because it opens the dialogue or a message box; the tests below cover
    // it.
    const Row table[] = {
        {"Look", "It is the Mayor.  He appears to be hard at work and doesn't notice you.", false},
        {"Hand", "I don't think you really want to touch him.", false},
        {"Poison", "I think that's kind of obvious, is what I think.", true},
        {"Weighted Dice", "He really doesn't approve of gambling.  Not publicly, anyway.", true},
        {"Report Card", "He just doesn't care.", true},
        {"Changed Report Card", "He just doesn't care.", true},
    };
    for (const Row& row : table) {
        choose(row.keyword);
        click(office.Picture2);
        EXPECT_EQ(controlBox(), row.answer) << row.keyword;
        EXPECT_EQ(isOpen(Con()), row.showsCon) << row.keyword;
    }
    // Words without an answer, among them "talk" in lower case and one of his own answers. Neither
    // the mayor nor the room may change the box or bring Con forward.
    for (const std::string other : {"", "Go", "talk", "He just doesn't care."}) {
        choose(other);
        click(office.Picture2);
        clickTheRoom();
        EXPECT_EQ(controlBox(), other);
        EXPECT_FALSE(isOpen(Con()));
    }
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(OfficeScene, TalkBeforeHeThrewYouOutOpensHisDialogueAndClearsTheBox) {
    // Even with both deeds done and the plans hinted.
    GameState.BarPlot = 1;
    GameState.Mischief = 2;
    // The second visit shows that merely opening the dialogue does not count as having talked: it
    // opens again, at step 1.
    for (int visit = 0; visit < 2; ++visit) {
        choose(kTalk);
        click(office.Picture2);
        EXPECT_FALSE(office.loaded()) << "the dialogue's Load closed the office in its own click";
        EXPECT_TRUE(isOpen(dialogues::TalkingToMayor()));
        EXPECT_EQ(dialogues::TalkingToMayor().DialogStep, 1);
        EXPECT_EQ(controlBox(), "");
        EXPECT_FALSE(isOpen(Con()));
        EXPECT_EQ(GameState.Mischief, 2);
        EXPECT_TRUE(boxes.shown.empty());
        settle();
        // "&Close" is disabled until the talk ends; back the way the player would come.
        dialogues::TalkingToMayor().unload();
        office.show();
        settle();
    }
}

TEST_F(OfficeScene, TheOutburstComesWithBothDeedsAndThePlansAndCountsTheThird) {
    // The outburst needs all three: he has talked before, the plans are hinted and the count
    // stands at 2. It then raises the count to 3.
    GameState.MayorTalked = 1;
    GameState.BarPlot = 1;
    GameState.Mischief = 2;
    choose(kTalk);
    boxes.whileShown = [&](const Box&) { EXPECT_EQ(GameState.Mischief, 3) << "set before the box"; };
    click(office.Picture2);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(lastBox().title, "Talking to Mayor");
    EXPECT_EQ(lastBox().style, 64);
    const std::string& t = lastBox().text;
    EXPECT_EQ(t.rfind("'Ha!  It's you!!' he shrieks.  '", 0), 0u);
    EXPECT_EQ(t.back(), '\'');
    EXPECT_EQ(t.size(), 568u);
    EXPECT_EQ(GameState.Mischief, 3);
    // Unlike the dialogue, the outburst leaves "Talk" in the box, so the click further down needs
    // no new choice.
    EXPECT_EQ(controlBox(), kTalk);
    EXPECT_FALSE(isOpen(Con()));
    EXPECT_TRUE(office.loaded());
    EXPECT_FALSE(dialogues::TalkingToMayor().loaded());

    // Right after it "Talk" still stands, and now he will not talk again.
    boxes.whileShown = nullptr;
    // The count is 3 by now and no longer 2, so the same click falls through to the refusal.
    click(office.Picture2);
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(lastBox().text, kNotAgain);
    EXPECT_EQ(lastBox().title, "Not Again!");
    EXPECT_EQ(lastBox().style, 48);
    EXPECT_EQ(GameState.Mischief, 3);
}

TEST_F(OfficeScene, NotAgainWhileThePlansOrTheDeedsAreMissing) {
    // Pairs of BarPlot and Mischief, all but the one that brings the outburst, 1 and 2. The pairs
    // with 1 and 3 on either side show that the count must be exactly 2, not at least 2.
    const std::pair<std::int16_t, std::int16_t> cases[] = {
        {0, 2}, {1, 0}, {1, 1}, {1, 3}, {0, 0}, {0, 3}, {1, -1},
    };
    for (const auto& [barPlot, mischief] : cases) {
        // Emptied in each round so that the check for exactly one box counts this click alone.
        boxes.shown.clear();
        GameState.MayorTalked = 1;
        GameState.BarPlot = barPlot;
        GameState.Mischief = mischief;
        choose(kTalk);
        click(office.Picture2);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(lastBox().text, kNotAgain) << barPlot << "," << mischief;
        EXPECT_EQ(lastBox().title, "Not Again!");
        EXPECT_EQ(lastBox().style, 48);
        // The refusal must not touch the record: neither the count nor the plans may move.
        EXPECT_EQ(GameState.Mischief, mischief);
        EXPECT_EQ(GameState.BarPlot, barPlot);
        EXPECT_EQ(controlBox(), kTalk);
        EXPECT_FALSE(isOpen(Con()));
        EXPECT_TRUE(isOpen(office));
        EXPECT_FALSE(dialogues::TalkingToMayor().loaded());
    }
}

TEST_F(OfficeScene, LeaveAndTheEnterKeyGoBackToTheTownSquare) {
    click(office.Command1);
    settle();
    EXPECT_FALSE(office.loaded());
    EXPECT_TRUE(isOpen(town::VivadEvizu()));

    // The square is closed again, or the second check would pass on the window left open by the
    // first.
    town::VivadEvizu().unload();
    office.show();
    pressEnter(office);
    settle();
    EXPECT_FALSE(office.loaded());
    EXPECT_TRUE(isOpen(town::VivadEvizu()));
}
