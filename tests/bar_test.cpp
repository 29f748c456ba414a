// The bar: its Load, the four people and the room with their answers, the
// dialogue at the table, the guy with a hat's dice game, and the buttons.
#include "dialogues/dialogue_windows.h"
#include "dice/dice.h"
#include "frame/con.h"
#include "runtime/fonts.h"
#include "support/driver.h"
#include "town/bar.h"
#include "town/town_square.h"

using namespace drive;
using namespace frame;

namespace {

// The offer test compares this with the whole text of the message box, so spacing and quotation
// marks count as much as the words.
const std::string kDiceOffer = "'Hello,' you say. 'Hi,' he replies. 'Want to try your luck at the Dice game?";

}  // namespace

class BarScene : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        bar.show();
    }
    // The same form object is unloaded and shown again in several tests. The reference stays good
    // across those loads, while the widgets behind it belong to the current load.
    town::Form5Form& bar = town::Form5();
};

TEST_F(BarScene, LoadClearsTheBoxShowsConAndSetsSceneThree) {
    // The fixture has already shown the bar, so it is unloaded and settled first. Otherwise the
    // show() below would meet a loaded window and prove nothing about Load.
    bar.unload();
    settle();
    Con().show();
    // The box, Con and the location are each set to something Load has to change. Without these
    // three lines the checks could pass on values left over from the fixture's own load.
    setControlBox("Look");
    Con().setVisible(false);
    GameState.Location = scene::DiceTable;
    bar.show();
    EXPECT_EQ(controlBox(), "");
    EXPECT_TRUE(isOpen(Con()));
    EXPECT_EQ(GameState.Location, scene::Bar);

    EXPECT_EQ(windowOf(bar)->windowTitle().toStdString(), "Kestrune");
    // The inner area is smaller than the room's picture: 640 by 400 in 627 by 397 leaves 13 pixels
    // over on the right and 3 at the bottom.
    EXPECT_EQ(innerAreaOf(bar)->size(), QSize(627, 397));
    EXPECT_EQ(widgetOf(bar.Image1)->geometry(), QRect(0, 0, 640, 400));
    EXPECT_EQ(widgetOf(bar.Picture1)->geometry(), QRect(544, 195, 89, 105));
    EXPECT_EQ(widgetOf(bar.Picture2)->geometry(), QRect(208, 131, 89, 97));
    EXPECT_EQ(widgetOf(bar.Picture3)->geometry(), QRect(0, 120, 105, 161));
    EXPECT_EQ(widgetOf(bar.Command1)->geometry(), QRect(8, 376, 129, 17));
    EXPECT_EQ(widgetOf(bar.Command2)->geometry(), QRect(240, 376, 169, 17));
    EXPECT_EQ(bar.Command1.caption(), "&Show Control Box");
    EXPECT_EQ(bar.Command2.caption(), "Leave Bar");
    // Just the font families are compared here, so the size and the bold flag given to qfont() do
    // not take part in the check.
    const QFont copperplate = rt::qfont({"Copperplate Gothic Bold", 8.25, true});
    EXPECT_EQ(widgetOf(bar.Command2)->font().families(), copperplate.families());
}

// Every plain row of every hot spot: the answer, and Con shown after it.
TEST_F(BarScene, EveryHotSpotAnswersEveryKeywordAndShowsCon) {
    struct Row {
        const rt::Control* spot;
        std::string keyword, answer;
    };
    const std::string roomCard = "The floor doesn't give a rat's ptooy about Dougy's report card.";
    const std::string tableCard =
        "He might get suspicious of you if he sees you carrying Dougy's report card around.  So...no.";
    const std::string tenderCard = "'What are you doing with Dougy's report card?' he asks. 'Nothing,' you say. 'Oh "
                                   "okay, that's fine then,' he says.";
    const std::string hatCard = "'A report card, eh?' he says.";
    // Talk has no row for Picture1 and Picture3, because there it opens the dialogue or asks about
    // the dice game instead of writing an answer. Those two have tests of their own further down.
    const Row table[] = {
        {&bar.Image1, "Look",
         "You're in the town bar.  It's a very cheerful and friendly atmostphere, since it's such a cheerful and "
         "friendly town!"},
        {&bar.Image1, "Hand", "What exactly to you want to touch?"},
        {&bar.Image1, "Talk",
         "You talk to the bar.  Go on, say something to your computer screen!  That's what you wanted, wasn't it?"},
        {&bar.Image1, "Poison", "After some intense thought, you decide not to poison the floor."},
        {&bar.Image1, "Weighted Dice", "You roll the dice on the floor.  Oh boy."},
        {&bar.Image1, "Report Card", roomCard},
        {&bar.Image1, "Changed Report Card", roomCard},

        {&bar.Picture1, "Look", "It's a guy sitting at a table."},
        {&bar.Picture1, "Hand", "You feel his bald head.  He doesn't seem to mind, 'cause he's such a nice guy!"},
        {&bar.Picture1, "Poison",
         "Thinking that you might possible be suspected of something if you offered him poison, you decide not to."},
        {&bar.Picture1, "Weighted Dice", "Are you stupid or something?"},
        {&bar.Picture1, "Report Card", tableCard},
        {&bar.Picture1, "Changed Report Card", tableCard},

        {&bar.Picture2, "Look", "It's the bar tender guy."},
        {&bar.Picture2, "Hand", "How about not?"},
        {&bar.Picture2, "Talk",
         "'Hi,' you say. 'Hi,' he says. 'Want something to drink?' Thinking you don't want to spend the money, you "
         "say no."},
        {&bar.Picture2, "Poison",
         "What do you want to do, want him to poison the drinks?  Oh, you do?  Well, you can't."},
        {&bar.Picture2, "Weighted Dice", "'Nice dice,' he says. 'Thanks,' you say."},
        {&bar.Picture2, "Report Card", tenderCard},
        {&bar.Picture2, "Changed Report Card", tenderCard},

        {&bar.Picture3, "Look", "It's a guy sitting at a table.  Or is that obvious?"},
        {&bar.Picture3, "Hand", "Even though you're dying to try on that neat-o hat, you decide not to."},
        {&bar.Picture3, "Poison",
         "I don't think he would like being poisoned.  I know, that's no reason not to, but you can't."},
        {&bar.Picture3, "Weighted Dice", "'Nice dice,' he says. 'Maybe you'd be interested in playing my little game.'"},
        {&bar.Picture3, "Report Card", hatCard},
        {&bar.Picture3, "Changed Report Card", hatCard},
    };
    for (const Row& row : table) {
        // choose() also hides Con, so finding Con open after the click shows that this very row
        // opened it, not the row before.
        choose(row.keyword);
        click(*row.spot);
        EXPECT_EQ(controlBox(), row.answer) << row.spot->name() << " " << row.keyword;
        EXPECT_TRUE(isOpen(Con())) << row.spot->name() << " " << row.keyword;
    }
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(BarScene, NoKeywordOnAnyHotSpotDoesNothing) {
    // These are the empty box, a verb the bar has no answer to, a keyword in the wrong case, and
    // the bar tender's own answer to Hand. The last one shows that an answer left in the box does
    // not start another.
    for (const std::string other : {"", "Go", "look", "How about not?"}) {
        for (const rt::Control* spot : {&bar.Image1, &bar.Picture1, &bar.Picture2, &bar.Picture3}) {
            choose(other);
            click(*spot);
            EXPECT_EQ(controlBox(), other) << spot->name();
            EXPECT_FALSE(isOpen(Con())) << spot->name();
        }
    }
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(BarScene, APersonsPictureBeyondItsBoxIsTheRoom) {
    // The hat guy's cut-out is wider than his box: this point shows him but
    // lies beside the box.
    choose(kLook);
    // Picture3 is 105 pixels wide from x 0, so its last column is 104 and x 107 is just outside.
    // The height 200 is within its 120 to 280, and Image1 covers the point and takes the click.
    clickAt(bar, 107, 200);
    EXPECT_EQ(controlBox().rfind("You're in the town bar.", 0), 0u);
}

TEST_F(BarScene, TalkAtTheTableOpensTheDialogueUntilThePlansAreHinted) {
    // The second visit shows that opening the dialogue once does not use it up: while BarPlot is
    // 0, Talk leads there again.
    for (int visit = 0; visit < 2; ++visit) {
        choose(kTalk);
        click(bar.Picture1);
        EXPECT_FALSE(bar.loaded()) << "the dialogue's Load closed the bar in its own click";
        EXPECT_TRUE(isOpen(dialogues::Form3()));
        EXPECT_EQ(dialogues::Form3().DialogStep, 1) << "starting again at its first step";
        EXPECT_EQ(controlBox(), kTalk);
        EXPECT_FALSE(isOpen(Con()));
        // The checks above come before settle() on purpose, since they are about what the click
        // itself has done and not about work finished later.
        settle();
        // At the first step "&Close" is still disabled, so the dialogue is unloaded directly and
        // the bar is shown by hand.
        dialogues::Form3().unload();
        bar.show();
        settle();
    }

    GameState.BarPlot = 1;
    choose(kTalk);
    click(bar.Picture1);
    EXPECT_EQ(controlBox(),
              "You decide not to talk to him again.  Why?  Because it doesn't fit in with the game, of course!");
    EXPECT_TRUE(isOpen(Con()));
    EXPECT_TRUE(isOpen(bar));
    EXPECT_FALSE(dialogues::Form3().loaded());
}

TEST_F(BarScene, TheHatGuysOfferAnsweredNoLeavesTheBarAndTalk) {
    choose(kTalk);
    // No answer is queued for the box here, and the bar then behaves as it does after a no:
    // nothing is closed, cleared or moved.
    click(bar.Picture3);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(lastBox().text, kDiceOffer);
    EXPECT_EQ(lastBox().style, 292);
    EXPECT_EQ(lastBox().title, "Talking to guy");
    EXPECT_TRUE(isOpen(bar));
    EXPECT_EQ(controlBox(), kTalk);
    EXPECT_FALSE(isOpen(Con()));
    EXPECT_FALSE(dice::Dice().loaded());
    EXPECT_EQ(GameState.Location, scene::Bar);

    // Talk is still in the Control box after the refusal, so a second click asks again without
    // choosing the keyword anew.
    click(bar.Picture3);
    EXPECT_EQ(boxes.shown.size(), 2u) << "he asks again";
}

TEST_F(BarScene, TheHatGuysOfferAnsweredYesClosesTheBarAndOpensTheTable) {
    GameState.Money = 25;
    choose(kTalk);
    // The answer must be queued before the click, because the box opens and is answered inside it.
    // The callback on the next line runs while the box is up and shows that the bar closes after
    // the answer, not before the question.
    boxes.answers.push_back(rt::kYes);
    boxes.whileShown = [&](const Box&) { EXPECT_TRUE(isOpen(bar)); };
    click(bar.Picture3);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_FALSE(bar.loaded());
    EXPECT_TRUE(isOpen(dice::Dice()));
    EXPECT_EQ(dice::Dice().Label3.caption(), "25");
    EXPECT_EQ(controlBox(), "");
    EXPECT_EQ(GameState.Location, scene::DiceTable);
    EXPECT_FALSE(isOpen(Con()));
    settle();

    // The table's "Leave" brings the bar back, loaded anew.
    click(dice::Dice().Command3);
    settle();
    EXPECT_TRUE(isOpen(bar));
    EXPECT_FALSE(dice::Dice().loaded());
    // The location went from DiceTable back to Bar and Con is open again. Both are the work of the
    // bar's Load, which tells a new load from an old window merely shown again.
    EXPECT_EQ(GameState.Location, scene::Bar);
    EXPECT_TRUE(isOpen(Con()));
}

TEST_F(BarScene, ShowControlBoxOnlyShowsCon) {
    choose("Hand");
    click(bar.Command1);
    EXPECT_TRUE(isOpen(Con()));
    EXPECT_EQ(controlBox(), "Hand");
    EXPECT_TRUE(isOpen(bar));
}

TEST_F(BarScene, LeaveBarUnloadsTheBarAndShowsTheTownSquare) {
    click(bar.Command2);
    settle();
    EXPECT_FALSE(bar.loaded());
    EXPECT_TRUE(isOpen(town::VivadEvizu()));
}
