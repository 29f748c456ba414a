// The inventory window: its labels built from the record, the answers of
// the items and of the money, held items, the report card view, "&Close"
// and "Inventory".
#include "frame/con.h"
#include "frame/control_box.h"
#include "frame/game_state.h"
#include "frame/inven.h"
#include "support/driver.h"
#include "town/report_card.h"

using namespace drive;
using namespace frame;

namespace {

using LabelOf = rt::Label InvenForm::*;

const std::string kTalkToMoney =
    "You explain to your money how you plan to spend it.  It nods in satisfaction (or so you think, you crazy "
    "person).";
const std::string kJingle = "You jingle your money around in an approprietly greedy manner.";
const std::string kNoMoney = "You don't have any money to jingle.";

// What a click on a label leaves in the Control box, with the poison, the
// dice and the (unchanged) card carried and 25 coins. A keyword that the
// label has no row for stays in the box.
struct Case {
    LabelOf label;
    std::string keyword;
    std::string box;
};

const Case kCases[] = {
    // The report card.
    {&InvenForm::Label4, "Hand", "Report Card"},
    {&InvenForm::Label4, "Talk",
     "Oh come on now, it's just a piece of paper!  But then again, I'm talking to you...hmm."},
    {&InvenForm::Label4, "Poison",
     "Yes, yes, you don't like other people getting good grades.  But poisoning the report card probably isn't the "
     "answer."},
    {&InvenForm::Label4, "Weighted Dice", "You put the report card over the dice, then take it off.  You're really bored."},
    {&InvenForm::Label4, "Report Card", "Report Card"},
    {&InvenForm::Label4, "Changed Report Card", "Changed Report Card"},
    {&InvenForm::Label4, "Go", "Go"},
    // The poison.
    {&InvenForm::Label2, "Look",
     "It is a small vial of poison.  It does not kill, but makes a person very sick.  At first they feel woozy, then "
     "they get very ill.  They will be sick for about two weeks."},
    {&InvenForm::Label2, "Hand", "Poison"},
    {&InvenForm::Label2, "Talk", "You murmer to it, 'Come on poison, do your job!  Yeah!  Yeah!'"},
    {&InvenForm::Label2, "Weighted Dice", "You want to gamble with the poison!?  No!  No!"},
    {&InvenForm::Label2, "Report Card", "I'm sure the poison is very interested in Dougy's report card."},
    {&InvenForm::Label2, "Changed Report Card", "I'm sure the poison is very interested in Dougy's report card."},
    {&InvenForm::Label2, "Poison", "Poison"},
    {&InvenForm::Label2, "Go", "Go"},
    // The weighted dice.
    {&InvenForm::Label3, "Look", "It is some weighted dice.  You roll it a couple of times, and it always lands on six."},
    {&InvenForm::Label3, "Hand", "Weighted Dice"},
    {&InvenForm::Label3, "Talk",
     "You tell the dice how happy you are to have them, and how they had better not let you down or you might take a "
     "club and smash them to bits."},
    {&InvenForm::Label3, "Poison", "You want to poison the dice?  Interesting idea...stupid, but interesting."},
    {&InvenForm::Label3, "Report Card", "You wrap the report card around the dice, then unwrap it.  Boy, that was fun!"},
    {&InvenForm::Label3, "Changed Report Card",
     "You wrap the report card around the dice, then unwrap it.  Boy, that was fun!"},
    {&InvenForm::Label3, "Weighted Dice", "Weighted Dice"},
    {&InvenForm::Label3, "Go", "Go"},
    // The amount.
    {&InvenForm::Mon, "Look", "It's your money."},
    {&InvenForm::Mon, "Hand", kJingle},
    {&InvenForm::Mon, "Talk", kTalkToMoney},
    {&InvenForm::Mon, "Poison", "You can't poison money."},
    {&InvenForm::Mon, "Weighted Dice", "You could use the weighted dice to get more money..."},
    {&InvenForm::Mon, "Report Card", "The money doesn't care about the report card."},
    {&InvenForm::Mon, "Changed Report Card", "The money doesn't care about the report card."},
    {&InvenForm::Mon, "Go", "Go"},
    // "Money:".
    {&InvenForm::Label1, "Look", "It is your money."},
    {&InvenForm::Label1, "Talk", kTalkToMoney},
    {&InvenForm::Label1, "Hand", kJingle},
    {&InvenForm::Label1, "Poison", "You can't poison money."},
    {&InvenForm::Label1, "Weighted Dice", "You could use the weighted dice to get more money..."},
    {&InvenForm::Label1, "Report Card", "The money doesn't care about the report card."},
    {&InvenForm::Label1, "Changed Report Card", "The money doesn't care about the report card."},
    {&InvenForm::Label1, "Go", "Go"},
};

}  // namespace

class Inventory : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Con().show();
    }
    InvenForm& inven = Inven();

    void carryEverything() {
        GameState.Money = 25;
        GameState.HasPoison = 1;
        GameState.DiceState = 1;
        GameState.CardState = 1;
    }
    void openInventory() { click(Con().Command4); }
    // Which of the labels a fresh inventory shows.
    std::vector<std::string> shownLabels() {
        std::vector<std::string> names;
        for (const rt::Control* c : {&inven.Label1, &inven.Mon, &inven.Label2, &inven.Label3, &inven.Label4,
                                     &inven.Command1})
            if (widgetOf(*c)->isVisibleTo(windowOf(inven))) names.push_back(c->name());
        return names;
    }
};

TEST_F(Inventory, WindowAsDesigned) {
    openInventory();
    EXPECT_EQ(windowOf(inven)->windowTitle().toStdString(), "Inventory");
    EXPECT_EQ(windowOf(inven)->geometry().topLeft(), QPoint(220, 135));
    EXPECT_EQ(innerAreaOf(inven)->size(), QSize(153, 218));
    EXPECT_EQ(widgetOf(inven.Label1)->geometry(), QRect(16, 8, 49, 17));
    EXPECT_EQ(widgetOf(inven.Mon)->geometry(), QRect(72, 8, 33, 17));
    EXPECT_EQ(widgetOf(inven.Label2)->geometry(), QRect(16, 40, 57, 17));
    EXPECT_EQ(widgetOf(inven.Label3)->geometry(), QRect(16, 72, 65, 25));
    EXPECT_EQ(widgetOf(inven.Label4)->geometry(), QRect(16, 112, 57, 49));
    EXPECT_EQ(widgetOf(inven.Command1)->geometry(), QRect(40, 184, 73, 25));
    EXPECT_EQ(inven.Label1.caption(), "Money:");
    EXPECT_EQ(inven.Label2.caption(), "Poison");
    EXPECT_EQ(inven.Label3.caption(), "Weighted Dice");
    EXPECT_EQ(inven.Label4.caption(), "Report Card");
    EXPECT_EQ(inven.Command1.caption(), "&Close");
}

// The Load builds the labels from the record, whatever it held before.
TEST_F(Inventory, LoadShowsTheMoneyAndTheCarriedItemsFromTheRecord) {
    struct LoadCase {
        std::int32_t money;
        std::int16_t hasPoison, diceState, cardState;
        std::string mon;
        std::vector<std::string> shown;
        std::string card;
    };
    const std::vector<std::string> bare{"Label1", "Mon", "Command1"};
    const LoadCase cases[] = {
        {25, 0, 0, 0, "25", bare, "Report Card"},
        {0, 0, 0, 0, "0", bare, "Report Card"},
        {-15, 0, 0, 0, "-15", bare, "Report Card"},
        {2147483647, 0, 0, 0, "2147483647", bare, "Report Card"},
        {-2147483647 - 1, 0, 0, 0, "-2147483648", bare, "Report Card"},
        {90, 1, 0, 0, "90", {"Label1", "Mon", "Label2", "Command1"}, "Report Card"},
        {90, 0, 1, 0, "90", {"Label1", "Mon", "Label3", "Command1"}, "Report Card"},
        {90, 0, 2, 0, "90", bare, "Report Card"},  // lent to the dice table
        {90, 0, 0, 1, "90", {"Label1", "Mon", "Label4", "Command1"}, "Report Card"},
        {90, 0, 0, 2, "90", {"Label1", "Mon", "Label4", "Command1"}, "Changed Report Card"},
        {90, 0, 0, 3, "90", bare, "Report Card"},  // in the mailbox
        {90, 0, 0, 4, "90", bare, "Report Card"},
        {7, 1, 1, 2, "7", {"Label1", "Mon", "Label2", "Label3", "Label4", "Command1"}, "Changed Report Card"},
    };
    // A window left with everything shown and the card changed, so that
    // every load must start from the design.
    GameState.HasPoison = 1;
    GameState.DiceState = 1;
    GameState.CardState = 2;
    openInventory();
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.mon + " " + std::to_string(c.hasPoison) + std::to_string(c.diceState) +
                     std::to_string(c.cardState));
        click(inven.Command1);
        settle();
        GameState.Money = c.money;
        GameState.HasPoison = c.hasPoison;
        GameState.DiceState = c.diceState;
        GameState.CardState = c.cardState;
        openInventory();
        EXPECT_EQ(inven.Mon.caption(), c.mon);
        EXPECT_EQ(shownLabels(), c.shown);
        EXPECT_EQ(inven.Label4.caption(), c.card);
    }
}

// The money label is small: an amount too long for it is drawn smaller, and
// whole, never cut off at the label's edge. Two amounts that differ only in
// their last digit are drawn differently, and no ink reaches the last column.
TEST_F(Inventory, TheLongestAmountsShowWhole) {
    auto drawn = [this](std::int32_t money) {
        GameState.Money = money;
        openInventory();
        const QImage img = widgetOf(inven.Mon)->grab().toImage().convertToFormat(QImage::Format_RGB32);
        click(inven.Command1);
        settle();
        return img;
    };
    auto inkInLastColumn = [](const QImage& img) {
        const QRgb back = img.pixel(img.width() - 1, img.height() - 1);
        for (int y = 0; y < img.height(); ++y)
            if (img.pixel(img.width() - 1, y) != back) return true;
        return false;
    };
    const std::pair<std::int32_t, std::int32_t> pairs[] = {
        {25, 26}, {2147483647, 2147483646}, {-2147483647, -2147483646}, {-2147483647 - 1, -2147483647}};
    for (const auto& [money, neighbour] : pairs) {
        SCOPED_TRACE(money);
        const QImage one = drawn(money);
        EXPECT_NE(one, drawn(neighbour)) << "the last digit shows";
        EXPECT_FALSE(inkInLastColumn(one));
    }
}

// Every row of the five answer tables, and the keywords they have no row
// for; no answer shows Con.
TEST_F(Inventory, EveryLabelAnswersItsTable) {
    carryEverything();
    openInventory();
    for (const Case& c : kCases) {
        rt::Label& label = inven.*c.label;
        SCOPED_TRACE(label.name() + " with " + c.keyword);
        Con().setVisible(false);
        setControlBox(c.keyword);
        click(label);
        EXPECT_EQ(controlBox(), c.box);
        EXPECT_FALSE(isOpen(Con())) << "the inventory never shows Con";
        EXPECT_TRUE(isOpen(inven));
    }
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_FALSE(town::Form8().loaded()) << "only Look on the card opens the view";
    EXPECT_EQ(std::tie(GameState.Money, GameState.HasPoison, GameState.DiceState, GameState.CardState),
              std::make_tuple(std::int32_t(25), std::int16_t(1), std::int16_t(1), std::int16_t(1)));
}

TEST_F(Inventory, TextsThatAreNoKeywordChangeNothing) {
    carryEverything();
    openInventory();
    for (LabelOf l : {&InvenForm::Label1, &InvenForm::Mon, &InvenForm::Label2, &InvenForm::Label3, &InvenForm::Label4})
        for (const std::string text : {"", "look", "Hand ", "It's your money."}) {
            setControlBox(text);
            click(inven.*l);
            EXPECT_EQ(controlBox(), text) << (inven.*l).name();
        }
    EXPECT_FALSE(town::Form8().loaded());
}

// Hand on an item, as the player does it: the item's name is then held, and
// the next hot spot uses it.
TEST_F(Inventory, HandOnAnItemHoldsIt) {
    carryEverything();
    openInventory();
    const std::pair<LabelOf, std::string> items[] = {
        {&InvenForm::Label2, "Poison"}, {&InvenForm::Label3, "Weighted Dice"}, {&InvenForm::Label4, "Report Card"}};
    for (const auto& [label, held] : items) {
        click(Con().Command2);
        click(inven.*label);
        EXPECT_EQ(controlBox(), held);
        EXPECT_TRUE((inven.*label).visible()) << "holding an item does not take it away";
    }
    // Holding the poison, a click on the dice uses the poison on them.
    click(Con().Command2);
    click(inven.Label2);
    click(inven.Label3);
    EXPECT_EQ(controlBox(), "You want to poison the dice?  Interesting idea...stupid, but interesting.");
    // A verb drops the held item.
    click(Con().Command2);
    click(inven.Label3);
    click(Con().Command1);
    EXPECT_EQ(controlBox(), "Look");
}

TEST_F(Inventory, HandOnTheCardHoldsWhatTheRecordSaysNotWhatTheLabelReads) {
    GameState.CardState = 2;
    openInventory();
    EXPECT_EQ(inven.Label4.caption(), "Changed Report Card");
    click(Con().Command2);
    click(inven.Label4);
    EXPECT_EQ(controlBox(), "Changed Report Card");

    click(inven.Command1);
    GameState.CardState = 1;
    openInventory();
    GameState.CardState = 2;  // changed while the window stays as it was built
    click(Con().Command2);
    click(inven.Label4);
    EXPECT_EQ(controlBox(), "Changed Report Card");
    EXPECT_EQ(inven.Label4.caption(), "Report Card");
}

// Both money tables read `Money` at the moment of the click, not the label.
TEST_F(Inventory, HandOnTheMoneyJinglesOnlyWhatThereIs) {
    GameState.Money = 25;
    openInventory();
    ASSERT_EQ(inven.Mon.caption(), "25");
    const std::pair<std::int32_t, std::string> amounts[] = {
        {0, kNoMoney}, {1, kJingle}, {2147483647, kJingle}, {-1, "Hand"}, {-2147483647 - 1, "Hand"}, {25, kJingle}};
    for (LabelOf l : {&InvenForm::Mon, &InvenForm::Label1}) {
        for (const auto& [money, box] : amounts) {
            GameState.Money = money;
            Con().show();
            click(Con().Command2);
            Con().setVisible(false);
            click(inven.*l);
            EXPECT_EQ(controlBox(), box) << (inven.*l).name() << " with " << money;
            EXPECT_EQ(inven.Mon.caption(), "25") << "the label is not rewritten";
            EXPECT_FALSE(isOpen(Con()));
        }
    }
    // A debt that the label shows, with coins in the record again.
    Con().show();
    click(inven.Command1);
    GameState.Money = -3;
    openInventory();
    EXPECT_EQ(inven.Mon.caption(), "-3");
    GameState.Money = 7;
    click(Con().Command2);
    click(inven.Mon);
    EXPECT_EQ(controlBox(), kJingle);
}

// The two money tables hold the same answers but for Look, and "Money:" tries
// "Talk" before "Hand"; since no answer is a keyword, one click fires one
// row either way, and both give every other keyword the same answer.
TEST_F(Inventory, TheTwoMoneyTablesDifferInLook) {
    openInventory();
    for (const std::string keyword :
         {"Look", "Talk", "Hand", "Poison", "Weighted Dice", "Report Card", "Changed Report Card", "Go"}) {
        setControlBox(keyword);
        click(inven.Mon);
        const std::string onAmount = controlBox();
        setControlBox(keyword);
        click(inven.Label1);
        if (keyword == "Look") {
            EXPECT_EQ(onAmount, "It's your money.");
            EXPECT_EQ(controlBox(), "It is your money.");
        } else {
            EXPECT_EQ(controlBox(), onAmount) << keyword;
        }
    }
}

TEST_F(Inventory, LookOnTheCardOpensTheReportCardViewAndLeavesLook) {
    GameState.CardState = 1;
    openInventory();
    click(Con().Command1);
    click(inven.Label4);
    EXPECT_TRUE(isOpen(town::Form8()));
    EXPECT_EQ(controlBox(), "Look") << "for the view's own hot spots";
    EXPECT_TRUE(isOpen(inven));
    EXPECT_TRUE(boxes.shown.empty());

    // The changed card opens the same view.
    town::Form8().unload();
    click(inven.Command1);
    GameState.CardState = 2;
    openInventory();
    click(Con().Command1);
    click(inven.Label4);
    EXPECT_TRUE(isOpen(town::Form8()));
    EXPECT_EQ(controlBox(), "Look");
}

TEST_F(Inventory, CloseUnloadsAndTheNextInventoryRebuildsFromTheRecord) {
    GameState.Money = 40;
    openInventory();
    setControlBox("Poison");
    click(inven.Command1);
    settle();
    EXPECT_FALSE(inven.loaded());
    EXPECT_EQ(controlBox(), "Poison");
    GameState.Money = 30;
    GameState.DiceState = 1;
    openInventory();
    EXPECT_EQ(inven.Mon.caption(), "30");
    EXPECT_TRUE(inven.Label3.visible());
}

TEST_F(Inventory, InventoryOnALoadedWindowOnlyBringsItForward) {
    GameState.Money = 12;
    openInventory();
    GameState.Money = 99;
    GameState.HasPoison = 1;
    GameState.CardState = 2;
    setControlBox("Talk");
    openInventory();
    EXPECT_TRUE(isOpen(inven));
    EXPECT_EQ(inven.Mon.caption(), "12");
    EXPECT_FALSE(inven.Label2.visible());
    EXPECT_FALSE(inven.Label4.visible());
    EXPECT_EQ(inven.Label4.caption(), "Report Card");
    EXPECT_EQ(controlBox(), "Talk");

    // Loaded hidden by a change to one of its labels, then shown: the
    // window keeps what it was built with and the change on top of it.
    click(inven.Command1);
    settle();
    GameState.Money = 5;
    GameState.HasPoison = 0;
    inven.Label2.setVisible(true);  // as buying the poison does
    EXPECT_FALSE(isOpen(inven));
    GameState.Money = 6;
    openInventory();
    EXPECT_EQ(inven.Mon.caption(), "5");
    EXPECT_TRUE(inven.Label2.visible());
}

// An inventory left open while the control window goes (leaving the town):
// its hot spots load Con hidden with an empty box, and nothing matches.
TEST_F(Inventory, WithTheControlWindowGoneNothingMatches) {
    carryEverything();
    openInventory();
    Con().unload();
    settle();
    for (LabelOf l : {&InvenForm::Label1, &InvenForm::Mon, &InvenForm::Label2, &InvenForm::Label3, &InvenForm::Label4}) {
        click(inven.*l);
        EXPECT_EQ(controlBox(), "");
        EXPECT_FALSE(isOpen(Con()));
    }
    EXPECT_FALSE(town::Form8().loaded());
}
