// The well: its answers, pouring the poison and its verse, throwing the
// dice away, and the way back to the town square.
#include <algorithm>
#include <limits>

#include "frame/con.h"
#include "frame/inven.h"
#include "runtime/fonts.h"
#include "support/driver.h"
#include "town/town_square.h"
#include "town/well.h"

using namespace drive;
using namespace frame;

namespace {

// The texts used by more than one test are kept here, so that the table of answers and the tests
// of pouring, drinking and throwing expect the same wording.
const std::string kPour =
    "You pour the entire contents of the vial into the well.  You hear a slight simmer as the poison and the water "
    "touch.";
const std::string kDrink = "You get some water out of it and drink it.  It's very fresh and good.";
const std::string kWontDrink =
    "You decide not to drink it, as you have already poisoned it with the poison that makes people sick.";
const std::string kThrow = "You throw the weighted dice in the well.  That was extremely dumb.  But oh well!";

}  // namespace

class WellScene : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        well.show();  // the well's Load leaves Con alone: Con is not open yet
    }
    // A fresh Control box holding `keyword`, with Con loaded but not shown.
    void choose(const std::string& keyword) {
        // Unloading Con discards its old state, and writing the box then loads it again without
        // showing it. A test can so tell whether the click brought Con forward. Tests that do not
        // look at Con's visibility call setControlBox directly.
        Con().unload();
        settle();
        setControlBox(keyword);
        ASSERT_FALSE(isOpen(Con()));
    }
    town::WellForm& well = town::Well();
};

TEST_F(WellScene, LoadsAtItsPlaceAsSceneEightWithoutTouchingCon) {
    EXPECT_EQ(GameState.Location, scene::Well);
    EXPECT_FALSE(Con().loaded());
    EXPECT_EQ(windowOf(well)->windowTitle().toStdString(), "The Well");
    EXPECT_EQ(innerAreaOf(well)->size(), QSize(331, 382));
    // The position is that of the inner area on the screen, so a title bar or frame does not enter
    // into it.
    EXPECT_EQ(innerAreaOf(well)->mapToGlobal(QPoint(0, 0)), QPoint(147, 57));
    EXPECT_EQ(widgetOf(well.Picture1)->geometry(), QRect(0, 0, 337, 385));
    EXPECT_EQ(widgetOf(well.Command1)->geometry(), QRect(96, 363, 153, 17));
    EXPECT_EQ(well.Command1.caption(), "&Leave");
    // The button is compared with the form's expected font, which it is meant to take over, by
    // family names and by pixel size.
    const QFont copperplate = rt::qfont({"Copperplate Gothic Bold", 8.25, true});
    EXPECT_EQ(widgetOf(well.Command1)->font().families(), copperplate.families()) << "the window's font";
    EXPECT_EQ(widgetOf(well.Command1)->font().pixelSize(), copperplate.pixelSize());
}

TEST_F(WellScene, EveryRowAnswersAndShowsCon) {
    struct Row {
        std::string keyword, answer;
    };
    const Row table[] = {
        {"Look", "It is a water well."},
        {"Hand", kDrink},
        {"Talk", "You talk to the well for a while.  Some passers-by look at you strangely."},
        {"Weighted Dice", kThrow},
        {"Poison", kPour},
        {"Report Card", "But it'll get all wet!"},
        {"Changed Report Card", "But it'll get all wet!"},
    };
    for (const Row& row : table) {
        // Some rows change the game: "Poison" empties the vial and poisons the well, "Weighted
        // Dice" loses the dice. A new record for each row keeps them independent of their order;
        // with a well still poisoned, "Hand" would give kWontDrink. The vial and the dice are then
        // put back.
        GameState = GameRecord{};
        GameState.HasPoison = 1;
        GameState.DiceState = 1;
        choose(row.keyword);
        click(well.Picture1);
        EXPECT_EQ(controlBox(), row.answer) << row.keyword;
        EXPECT_TRUE(isOpen(Con())) << row.keyword << " shows Con";
        click(well.Picture1);
        EXPECT_EQ(controlBox(), row.answer) << "an answer is no keyword";
    }
}

TEST_F(WellScene, NoKeywordWritesNothingAndLeavesConHidden) {
    // "Go" has an answer in the town square but none here. "Poison " with its trailing blank must
    // not pour, which the empty list of boxes confirms as well, since pouring shows the verse.
    for (const std::string other : {"", "Go", "look", "Poison ", "It is a water well."}) {
        choose(other);
        click(well.Picture1);
        EXPECT_EQ(controlBox(), other);
        EXPECT_FALSE(isOpen(Con())) << "'" << other << "'";
    }
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(WellScene, HandDrinksUntilTheWellIsPoisonedAndRefusesAfter) {
    GameState.HasPoison = 1;
    setControlBox(kHand);
    click(well.Picture1);
    EXPECT_EQ(controlBox(), kDrink);
    setControlBox(kPoison);
    click(well.Picture1);
    setControlBox(kHand);
    click(well.Picture1);
    EXPECT_EQ(controlBox(), kWontDrink) << "in the same visit";

    // And on any later visit.
    click(well.Command1);
    settle();
    // The first well was unloaded by leaving, so what makes "Hand" refuse now has to be kept in
    // the game record and not in the form.
    town::Well().show();
    setControlBox(kHand);
    click(well.Picture1);
    EXPECT_EQ(controlBox(), kWontDrink);
}

TEST_F(WellScene, PouringThePoisonIsADeedWithItsVerseBeforeConComesForward) {
    GameState.HasPoison = 1;
    GameState.DiceState = 1;
    GameState.DiceBought = 1;
    GameState.Mischief = 1;  // the changed card is already in the mailbox
    // The inventory is opened after the record is filled in, because its Load takes the visible
    // items from there. With the vial on display, the pour has something to hide.
    Inven().show();
    ASSERT_TRUE(Inven().Label2.visible());
    choose(kPoison);
    // The checks in the hook count for nothing if no box appears, so this flag proves that it ran.
    // They fix the order of a pour: record, inventory and answer are complete before the verse
    // shows, and Con follows once it is closed.
    bool sawBox = false;
    boxes.whileShown = [&](const Box&) {
        sawBox = true;
        EXPECT_FALSE(isOpen(Con())) << "Con comes forward only after the verse";
        EXPECT_EQ(controlBox(), kPour) << "the answer stands meanwhile";
        EXPECT_FALSE(Inven().Label2.visible());
        EXPECT_EQ(GameState.WellPoison, 2);
        EXPECT_EQ(GameState.HasPoison, 0);
        EXPECT_EQ(GameState.Mischief, 2);
    };
    click(well.Picture1);
    EXPECT_TRUE(sawBox);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(lastBox().title, "Heh Heh");
    EXPECT_EQ(lastBox().style, 64);
    EXPECT_TRUE(isOpen(Con()));
    EXPECT_EQ(controlBox(), kPour);
    EXPECT_EQ(GameState.Mischief, 2) << "what the mayor's outburst needs";
    // The dice are neither needed nor touched.
    EXPECT_EQ(GameState.DiceState, 1);
    EXPECT_EQ(GameState.DiceBought, 1);
    EXPECT_TRUE(Inven().Label3.visible());
}

TEST_F(WellScene, TheVerseIsAHeadingAndTenLines) {
    setControlBox(kPoison);
    click(well.Picture1);
    ASSERT_EQ(boxes.shown.size(), 1u);
    const std::string& t = lastBox().text;
    const std::string heading = "You whisper to yourself:\n\n";
    ASSERT_EQ(t.rfind(heading, 0), 0u);
    const std::string verse = t.substr(heading.size());
    // Nine line breaks make ten lines because the text does not end in one, and the search for
    // "\n\n" rules out empty lines among them. The heading takes 26 characters, which leaves 388
    // of the 414 for the verse.
    EXPECT_EQ(std::count(verse.begin(), verse.end(), '\n'), 9) << "ten lines";
    EXPECT_EQ(verse.find("\n\n"), std::string::npos);
    EXPECT_EQ(verse.substr(0, verse.find('\n')), "Farewell, poison, now go and sink");
    EXPECT_NE(t.back(), '\n');
    EXPECT_EQ(t.size(), 414u);
}

TEST_F(WellScene, PouringAtTheTopOfTheCountStaysThereAndDoesNotTestTheVial) {
    // A loaded game may hold the extreme value; the count must not wrap round.
    GameState.Mischief = std::numeric_limits<std::int16_t>::max();
    GameState.HasPoison = 0;  // the well pours whenever the box reads "Poison"
    setControlBox(kPoison);
    click(well.Picture1);
    EXPECT_EQ(GameState.Mischief, 32767);
    EXPECT_EQ(GameState.WellPoison, 2);
    EXPECT_EQ(controlBox(), kPour);
}

TEST_F(WellScene, PouringLoadsAnUnloadedInventoryAndStillHidesThePoison) {
    GameState.HasPoison = 1;
    ASSERT_FALSE(Inven().loaded());
    setControlBox(kPoison);
    click(well.Picture1);
    // Hiding the item reaches for the inventory and so loads it. As that Load may show the vial
    // again, the hiding has to come after it. Showing the window later must not bring the vial
    // back either.
    EXPECT_TRUE(Inven().loaded());
    EXPECT_FALSE(isOpen(Inven())) << "loaded hidden";
    EXPECT_FALSE(Inven().Label2.visible()) << "its Load saw the vial; the pour hid it again";
    Inven().show();
    EXPECT_FALSE(Inven().Label2.visible());
}

TEST_F(WellScene, ThrowingTheDiceLosesThemWhetherCarriedOrLent) {
    for (const std::int16_t state : {std::int16_t(1), std::int16_t(2)}) {
        GameState = GameRecord{};
        GameState.DiceState = state;
        GameState.DiceBought = 1;
        GameState.HasPoison = 1;
        // The round before left the inventory loaded. Unloading it makes the next one read the new
        // record.
        Inven().unload();
        settle();
        // Just the carried dice (1) appear in the inventory, so it is opened for them alone. For
        // the lent dice (2) it stays unloaded, and the throw has to load it.
        if (state == 1) {
            Inven().show();
            ASSERT_TRUE(Inven().Label3.visible());
        }
        choose(kWeightedDice);
        click(well.Picture1);
        EXPECT_EQ(controlBox(), kThrow);
        EXPECT_EQ(GameState.DiceState, 0) << "from " << state;
        EXPECT_EQ(GameState.DiceBought, 1);
        EXPECT_EQ(GameState.HasPoison, 1) << "the poison is not touched";
        EXPECT_EQ(GameState.WellPoison, 0);
        EXPECT_EQ(GameState.Mischief, 0);
        EXPECT_TRUE(Inven().loaded());
        EXPECT_FALSE(Inven().Label3.visible());
        // The vial was set in the record as a counterpart: it must stay visible, which shows that
        // the throw hides the dice and nothing else.
        EXPECT_TRUE(Inven().Label2.visible());
        EXPECT_TRUE(isOpen(Con()));
        EXPECT_TRUE(boxes.shown.empty());
    }
}

TEST_F(WellScene, LeaveUnloadsTheWellAndShowsTheTownSquare) {
    setControlBox("It is a water well.");
    click(well.Command1);
    settle();
    EXPECT_FALSE(well.loaded());
    EXPECT_TRUE(isOpen(town::VivadEvizu()));
}
