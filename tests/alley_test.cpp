// The alley: the alley's and the shady man's answers, when he refuses to
// talk and when his dialogue opens, and the two buttons.
#include "dialogues/dialogue_windows.h"
#include "frame/con.h"
#include "frame/inven.h"
#include "runtime/fonts.h"
#include "support/driver.h"
#include "town/alley.h"
#include "town/town_square.h"

using namespace drive;
using namespace frame;

namespace {

const std::string kRefusal = "You decide not to talk to him, since there's nothing else you can get.";

}  // namespace

class AlleyScene : public GameTest {
protected:
    // Showing the alley also shows Con, so every test starts with both open. Tests that check
    // whether a click brings Con up rely on choose() to leave it hidden first.
    void SetUp() override {
        GameTest::SetUp();
        alley.show();
    }
    // The keyword in the Control box, with Con hidden so that showing it shows.
    town::Form4Form& alley = town::Form4();
};

TEST_F(AlleyScene, LoadShowsConAndSetsSceneTwoWithoutTouchingTheBox) {
    EXPECT_TRUE(isOpen(Con()));
    EXPECT_EQ(GameState.Location, scene::Alley);
    // The alley is unloaded so that the next show() runs its Load again. Con is hidden and the box
    // filled beforehand, since otherwise neither the showing nor the untouched text would prove
    // anything.
    alley.unload();
    settle();
    Con().setVisible(false);
    setControlBox("Look");
    alley.show();
    EXPECT_TRUE(isOpen(Con()));
    EXPECT_EQ(controlBox(), "Look");

    EXPECT_EQ(windowOf(alley)->windowTitle().toStdString(), "Kestrune");
    EXPECT_EQ(innerAreaOf(alley)->size(), QSize(590, 381));
    // The background image is larger than the inner area, 640 by 400 against 590 by 381, so the
    // window cuts it off at the right and bottom.
    EXPECT_EQ(widgetOf(alley.Image1)->geometry(), QRect(0, 0, 640, 400));
    EXPECT_EQ(widgetOf(alley.Image2)->geometry(), QRect(340, 183, 113, 136));
    EXPECT_EQ(widgetOf(alley.Command1)->geometry(), QRect(136, 360, 153, 17));
    EXPECT_EQ(widgetOf(alley.Command2)->geometry(), QRect(296, 360, 153, 17));
    EXPECT_EQ(alley.Command1.caption(), "&Leave");
    EXPECT_EQ(alley.Command2.caption(), "&Show Control Box");
    // The families are compared with what qfont() makes of the same name, not with the name
    // itself, so any substitute families it lists count as well.
    const QFont copperplate = rt::qfont({"Copperplate Gothic Bold", 8.25, true});
    EXPECT_EQ(widgetOf(alley.Command2)->font().families(), copperplate.families());
}

TEST_F(AlleyScene, TheAlleyAnswersEveryKeywordAndShowsCon) {
    // The comparison is exact, including the two blanks between sentences. Both report cards must
    // give the same answer here.
    const std::pair<std::string, std::string> table[] = {
        {"Look", "You are standing in the town alley."},
        {"Hand", "You feel the alley.  It feels nice."},
        {"Talk", "You talk to the alley for a while.  For no reason whatsoever."},
        {"Poison", "You pour a little poison on the ground.  It does absolutely nothing."},
        {"Weighted Dice",
         "You roll the dice on the nice green grass and they always land on six.  Just like they're supposed to."},
        {"Report Card",
         "Look, you're getting silly.  The ground doesn't care about little Dougy's report card at all."},
        {"Changed Report Card",
         "Look, you're getting silly.  The ground doesn't care about little Dougy's report card at all."},
    };
    // Each answer overwrites the keyword in the box, so the keyword has to be chosen again before
    // every click.
    for (const auto& [keyword, answer] : table) {
        choose(keyword);
        click(alley.Image1);
        EXPECT_EQ(controlBox(), answer) << keyword;
        EXPECT_TRUE(isOpen(Con())) << keyword;
    }
}

TEST_F(AlleyScene, PoisonOnTheGroundUsesNothingUp) {
    // The poison is given before Inven opens. Afterwards the count, Inven's Label2 and the well's
    // state must all be as if nothing had been poured.
    GameState.HasPoison = 1;
    Inven().show();
    choose(kPoison);
    click(alley.Image1);
    EXPECT_EQ(GameState.HasPoison, 1);
    EXPECT_TRUE(Inven().Label2.visible());
    EXPECT_EQ(GameState.WellPoison, 0);
}

TEST_F(AlleyScene, TheShadyManAnswersEveryKeywordButTalkAndShowsCon) {
    // Talk is left out because its outcome depends on the game state; it has a table of its own
    // below.
    const std::pair<std::string, std::string> table[] = {
        {"Look", "It is a shady looking character.  He eyes you strangely."},
        {"Hand",
         "You think about it, and decide to play the coward, since he looked like he could beat you up no prob."},
        {"Poison",
         "You decide not to poison him.  Probably because if you tried he'd beat you up.  And you don't want that."},
        {"Weighted Dice", "'Sorry,' he says, 'I don't want to buy them back.  They're yours.'"},
        {"Report Card", "'Very interesting,' he says, 'but to tell the truth, I don't care.'"},
        {"Changed Report Card", "'Very interesting,' he says, 'but to tell the truth, I don't care.'"},
    };
    for (const auto& [keyword, answer] : table) {
        choose(keyword);
        click(alley.Image2);
        EXPECT_EQ(controlBox(), answer) << keyword;
        EXPECT_TRUE(isOpen(Con())) << keyword;
    }
}

TEST_F(AlleyScene, NoKeywordOnEitherPictureDoesNothing) {
    // Four kinds of text that are no keyword: an empty box, an unknown word, a keyword in the
    // wrong case, and an answer left by an earlier click. The last means that clicking twice does
    // not repeat an action.
    for (const std::string other : {"", "Go", "talk", "You feel the alley.  It feels nice."}) {
        for (const rt::Image* spot : {&alley.Image1, &alley.Image2}) {
            choose(other);
            click(*spot);
            EXPECT_EQ(controlBox(), other);
            EXPECT_FALSE(isOpen(Con()));
            EXPECT_TRUE(isOpen(alley));
        }
    }
}

// Talk on the shady man: he refuses once the player carries the poison and
// has dice (carried or lent), and always once the well is poisoned.
TEST_F(AlleyScene, TalkRefusesOrOpensTheShopByPoisonDiceAndWell) {
    struct Case {
        std::int16_t hasPoison, diceState, wellPoison;
        bool refuses;
    };
    // With the well at 0, both other values must be nonzero for a refusal: {0, 2, 0} has dice
    // alone and opens the dialogue, {1, 2, 0} has both and is refused. With the well at 2 the
    // others no longer matter, as {0, 0, 2} shows.
    const Case cases[] = {
        {0, 0, 0, false}, {1, 0, 0, false}, {0, 1, 0, false}, {0, 2, 0, false},
        {1, 1, 0, true},  {1, 2, 0, true},  // not a bitwise and: 1 & 2 is 0
        {0, 0, 2, true},  {1, 0, 2, true},  {0, 1, 2, true}, {1, 1, 2, true},
    };
    for (const Case& c : cases) {
        const std::string state =
            std::to_string(c.hasPoison) + "," + std::to_string(c.diceState) + "," + std::to_string(c.wellPoison);
        // An accepted row leaves the dialogue open and the alley unloaded. Both are put back here,
        // or the next row would find Form2 still loaded and have no picture to click.
        dialogues::Form2().unload();
        settle();
        alley.show();
        // The values are set after the windows are reset, so the click meets exactly the row's
        // state.
        GameState.HasPoison = c.hasPoison;
        GameState.DiceState = c.diceState;
        GameState.WellPoison = c.wellPoison;
        // A distinctive amount: finding 42 in Label7 shows that the dialogue read the money when
        // it opened.
        GameState.Money = 42;
        choose(kTalk);
        click(alley.Image2);
        if (c.refuses) {
            EXPECT_EQ(controlBox(), kRefusal) << state;
            EXPECT_TRUE(isOpen(Con())) << state;
            EXPECT_TRUE(isOpen(alley)) << state;
            EXPECT_FALSE(dialogues::Form2().loaded()) << state;
        } else {
            // Tested before settle(), so an unload put off until the event loop runs would fail
            // here.
            EXPECT_FALSE(alley.loaded()) << state << ": the dialogue's Load closed the alley in its own click";
            EXPECT_TRUE(isOpen(dialogues::Form2())) << state;
            EXPECT_EQ(dialogues::Form2().Label7.caption(), "42");
            EXPECT_EQ(controlBox(), kTalk) << state;
            EXPECT_FALSE(isOpen(Con())) << state << ": Con is not brought forward";
        }
        settle();
        // Neither a refusal nor an opened dialogue may use up the poison or change the dice.
        EXPECT_EQ(GameState.HasPoison, c.hasPoison);
        EXPECT_EQ(GameState.DiceState, c.diceState);
    }
}

TEST_F(AlleyScene, ShowControlBoxOnlyShowsCon) {
    // The chosen keyword doubles as a marker: the button must bring Con up without altering the
    // box or closing the alley.
    choose("Look");
    click(alley.Command2);
    EXPECT_TRUE(isOpen(Con()));
    EXPECT_EQ(controlBox(), "Look");
    EXPECT_TRUE(isOpen(alley));
}

TEST_F(AlleyScene, LeaveUnloadsTheAlleyAndShowsTheTownSquare) {
    click(alley.Command1);
    // The handler unloads the window its own button sits in, so pending events are run before the
    // result is checked.
    settle();
    EXPECT_FALSE(alley.loaded());
    EXPECT_TRUE(isOpen(town::VivadEvizu()));
}
