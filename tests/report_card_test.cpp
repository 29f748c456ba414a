// The report card view: its answers on the card, on the F and on the
// background, the change of the card and the inventory's card label.
#include <QImage>

#include "frame/con.h"
#include "frame/inven.h"
#include "runtime/fonts.h"
#include "support/driver.h"
#include "town/report_card.h"

using namespace drive;
using namespace frame;

namespace {

const std::string kGood =
    "Little Dougy is the best student I have ever had!  He's smart, intelligent, bright, brilliant, a genius, etc., "
    "etc.!  I think that he will go very far in life!  He's my FAVORITE FAVORITE!!";
const std::string kBad =
    "Dougy is absolutly the worst student I have ever had.  His grades are extremely bad.  I recommend not letting "
    "him do anything, including playing outside, reading, talking, eating, etc.";
const std::string kTalkToPaper =
    "You talk to the piece of paper.  'How's it going?' You say. 'Fine,' it replies. 'I'm just waiting to be put in "
    "this student's mailbox.' 'Oh really?' you reply.";
const std::string kNotEaten = "Most people don't eat report cards, so it wouldn't work.";
const std::string kLikeEachOther = "They seem to like each other.";
const std::string kPutBack = "Do you really think you should put Dougy's report card back?  That's what I thought.";
const std::string kChanges = "You make a few very slight changes.";

// One click: the Control box and the card state before it, and the answer
// (empty: none, the box keeps its text) and whether Con comes forward.
struct Row {
    std::string keyword;
    std::int16_t card;
    std::string answer;
    bool conShown;
};

// The rows of the card labels; the background has them all too.
const std::vector<Row> kCardRows = {
    {"Look", 1, "It's Dougy Goodum's report card.  Duh.", true},
    {"Hand", 2, "It feels like...paper!", true},
    // A card in the mailbox gets no answer, but Con still comes forward.
    {"Hand", 3, "", true},
    {"Hand", 4, "", true},
    {"Hand", 0, "", true},
    {"Talk", 1, kTalkToPaper, true},
    {"Poison", 1, kNotEaten, true},
    {"Weighted Dice", 1, kLikeEachOther, true},
    {"Go", 1, "", false},
    {"", 1, "", false},
    {"It's Dougy Goodum's report card.  Duh.", 1, "", false},
};

// A point of the window's background: right of the grade, above the comment.
constexpr int kBackgroundX = 420, kBackgroundY = 100;

}  // namespace

class ReportCard : public GameTest {
protected:
    // The view as Look on the card opens it, with `card` in the record.
    void open(std::int16_t card) {
        view.unload();
        Inven().unload();
        settle();
        GameState.CardState = card;
        view.show();
    }
    // Clicks `spot` (or the background when null) as the row says, on a view
    // opened with the unchanged card, and checks the answer and Con.
    void expectRow(const rt::Control* spot, const Row& row, const std::string& where) {
        open(1);
        GameState.CardState = row.card;  // the view stays as it was opened
        choose(row.keyword);
        if (spot)
            click(*spot);
        else
            clickAt(view, kBackgroundX, kBackgroundY);
        const std::string what = where + ": " + row.keyword + " with card " + std::to_string(row.card);
        EXPECT_EQ(controlBox(), row.answer.empty() ? row.keyword : row.answer) << what;
        EXPECT_EQ(isOpen(Con()), row.conShown) << what;
        EXPECT_EQ(GameState.CardState, row.card) << what;
        EXPECT_FALSE(view.Label6.visible()) << what;
        EXPECT_EQ(view.Label5.caption(), kGood) << what;
    }
    town::Form8Form& view = town::Form8();
};

TEST_F(ReportCard, CardLabelsAnswerAlikeAndHaveNoRowForTheCard) {
    std::vector<Row> table = kCardRows;
    table.push_back({"Report Card", 1, "", false});
    table.push_back({"Changed Report Card", 2, "", false});
    const rt::Label* labels[] = {&view.Label1, &view.Label2, &view.Label3, &view.Label4, &view.Label5};
    for (const rt::Label* label : labels)
        for (const Row& row : table) expectRow(label, row, label->name());
}

TEST_F(ReportCard, BackgroundAnswersAsTheCardAndToTheCardNames) {
    std::vector<Row> table = kCardRows;
    table.push_back({"Report Card", 1, kPutBack, true});
    table.push_back({"Changed Report Card", 2, kPutBack, true});
    for (const Row& row : table) expectRow(nullptr, row, "background");
}

TEST_F(ReportCard, TheFAnswersOnTheChangedCard) {
    const Row table[] = {
        {"Look", 2, "You are looking at Dougy's report card.", true},
        {"Hand", 2, "It feels like...um...paper!", true},
        {"Hand", 1, "It feels like...um...paper!", true},  // the F does not test the card
        {"Talk", 2, "You tell the report card about your opinion on the matter.  It nods in agreement.", true},
        {"Poison", 2, kNotEaten, true},
        {"Weighted Dice", 2, kLikeEachOther, true},
        {"Report Card", 2, "", false},
        {"Changed Report Card", 2, "", false},
        {"Go", 2, "", false},
        {"", 2, "", false},
    };
    for (const Row& row : table) {
        open(2);
        GameState.CardState = row.card;
        choose(row.keyword);
        click(view.Label3);  // the grade: the F lies over it
        EXPECT_EQ(controlBox(), row.answer.empty() ? row.keyword : row.answer) << row.keyword << row.card;
        EXPECT_EQ(isOpen(Con()), row.conShown) << row.keyword;
        EXPECT_EQ(GameState.CardState, row.card);
        EXPECT_EQ(view.Label5.caption(), kBad);
    }
}

TEST_F(ReportCard, HandChangesTheCardOnceFromAnyPartOfIt) {
    const rt::Label* labels[] = {&view.Label1, &view.Label2, &view.Label3, &view.Label4, &view.Label5, nullptr};
    for (const rt::Label* label : labels) {
        const std::string where = label ? label->name() : "background";
        open(1);
        ASSERT_FALSE(Inven().loaded());
        choose(kHand);
        if (label)
            click(*label);
        else
            clickAt(view, kBackgroundX, kBackgroundY);
        EXPECT_EQ(controlBox(), kChanges) << where << ": the test for 2 came first";
        EXPECT_EQ(GameState.CardState, 2) << where;
        EXPECT_TRUE(view.Label6.visible()) << where;
        EXPECT_EQ(view.Label6.caption(), "F");
        EXPECT_EQ(view.Label5.caption(), kBad) << where;
        EXPECT_TRUE(isOpen(Con())) << where;
        // The inventory, closed, was loaded hidden and renamed the card.
        EXPECT_TRUE(Inven().loaded()) << where;
        EXPECT_FALSE(isOpen(Inven())) << where;
        EXPECT_TRUE(Inven().Label4.visible()) << where;
        EXPECT_EQ(Inven().Label4.caption(), "Changed Report Card") << where;

        // Once changed, the card only feels like paper.
        choose(kHand);
        click(view.Label1);
        EXPECT_EQ(controlBox(), "It feels like...paper!") << where;
        EXPECT_EQ(GameState.CardState, 2);
        // The grade now is the F.
        choose(kHand);
        click(view.Label3);
        EXPECT_EQ(controlBox(), "It feels like...um...paper!") << where;
    }
}

TEST_F(ReportCard, ChangeRenamesAnOpenInventoryInPlace) {
    GameState.CardState = 1;
    Con().show();
    click(Con().Command4);
    ASSERT_TRUE(isOpen(Inven()));
    EXPECT_EQ(Inven().Label4.caption(), "Report Card");
    // Look on the card opens the view and leaves "Look" for it.
    click(Con().Command1);
    click(Inven().Label4);
    ASSERT_TRUE(isOpen(view));
    EXPECT_EQ(controlBox(), "Look");
    click(view.Label3);
    EXPECT_EQ(controlBox(), "It's Dougy Goodum's report card.  Duh.");

    click(Con().Command2);
    click(view.Label5);
    EXPECT_TRUE(isOpen(Inven()));
    EXPECT_TRUE(Inven().Label4.visible());
    EXPECT_EQ(Inven().Label4.caption(), "Changed Report Card");
    // Hand on the renamed label holds the changed card.
    click(Con().Command2);
    click(Inven().Label4);
    EXPECT_EQ(controlBox(), "Changed Report Card");
}

TEST_F(ReportCard, ChangedCardKeepsItsLookWhenOpenedAgain) {
    open(1);
    choose(kHand);
    click(view.Label2);
    choose("Poison");
    click(view.Command1);
    settle();
    EXPECT_FALSE(view.loaded());
    EXPECT_EQ(controlBox(), "Poison") << "Close leaves the box alone";

    view.show();
    EXPECT_TRUE(view.Label6.visible());
    EXPECT_EQ(view.Label5.caption(), kBad);
    // A fresh inventory reads the changed card from the record too.
    Inven().unload();
    settle();
    Inven().show();
    EXPECT_EQ(Inven().Label4.caption(), "Changed Report Card");
    EXPECT_TRUE(Inven().Label4.visible());

    // From the inventory, a first Look lands on the F.
    Con().show();
    click(Con().Command1);
    click(Inven().Label4);
    click(view.Label3);
    EXPECT_EQ(controlBox(), "You are looking at Dougy's report card.");
}

TEST_F(ReportCard, LoadLooksOnlyAtTheChangedState) {
    for (std::int16_t card : {0, 1, 3, 4}) {
        open(card);
        EXPECT_FALSE(view.Label6.visible()) << card;
        EXPECT_EQ(view.Label5.caption(), kGood) << card;
    }
    open(2);
    EXPECT_TRUE(view.Label6.visible());
    EXPECT_EQ(view.Label5.caption(), kBad);
}

TEST_F(ReportCard, IsNoSceneAndShowingItAgainRunsNoLoad) {
    GameState.Location = 7;
    open(1);
    EXPECT_EQ(GameState.Location, 7);
    EXPECT_FALSE(Con().loaded()) << "its Load leaves Con alone";
    GameState.CardState = 2;
    view.show();
    EXPECT_FALSE(view.Label6.visible()) << "only brought forward";
}

TEST_F(ReportCard, DesignAndLook) {
    open(1);
    EXPECT_EQ(windowOf(view)->windowTitle().toStdString(), "Looking at Report Card");
    EXPECT_EQ(innerAreaOf(view)->size(), QSize(443, 431));
    EXPECT_EQ(innerAreaOf(view)->mapToGlobal(QPoint(0, 0)), QPoint(82, 41));
    EXPECT_EQ(view.Label1.caption(), "Report Card for Dougy Goodum");
    EXPECT_EQ(view.Label2.caption().size(), 177u);
    EXPECT_EQ(view.Label2.caption().rfind("English: Maths:   History:   P.E.:       Advanced Quantum Geometry: ", 0), 0u);
    EXPECT_EQ(view.Label3.caption(), "A+");
    EXPECT_EQ(view.Label4.caption(), "Comments:");
    EXPECT_EQ(view.Command1.caption(), "&Close");
    EXPECT_EQ(widgetOf(view.Label1)->geometry(), QRect(0, 0, 233, 25));
    EXPECT_EQ(widgetOf(view.Label2)->geometry(), QRect(8, 48, 49, 241));
    EXPECT_EQ(widgetOf(view.Label3)->geometry(), QRect(136, 40, 225, 249));
    EXPECT_EQ(widgetOf(view.Label4)->geometry(), QRect(8, 312, 57, 17));
    EXPECT_EQ(widgetOf(view.Label5)->geometry(), QRect(80, 304, 345, 89));
    EXPECT_EQ(widgetOf(view.Label6)->geometry(), QRect(128, 32, 233, 265));
    EXPECT_EQ(widgetOf(view.Command1)->geometry(), QRect(152, 408, 145, 17));
    EXPECT_TRUE(widgetOf(view.Label6)->geometry().contains(widgetOf(view.Label3)->geometry()));

    EXPECT_EQ(widgetOf(view.Label3)->font().pixelSize(), rt::qfont({"Harrington", 150}).pixelSize());
    EXPECT_EQ(widgetOf(view.Label3)->font().families(), rt::qfont({"Harrington", 150}).families());
    EXPECT_EQ(widgetOf(view.Label6)->font().pixelSize(), rt::qfont({"BankGothic Md BT", 219.75}).pixelSize());
    EXPECT_TRUE(widgetOf(view.Label5)->font().italic());
    EXPECT_EQ(widgetOf(view.Label5)->font().families(), rt::qfont({"Brush Script MT", 14.25}).families());

    // The change shows in the grade's place.
    const QImage before = grab(view);
    choose(kHand);
    click(view.Label4);
    const QImage after = grab(view);
    EXPECT_NE(before.copy(128, 32, 233, 265), after.copy(128, 32, 233, 265));
    EXPECT_NE(before.copy(80, 304, 345, 89), after.copy(80, 304, 345, 89));
    EXPECT_EQ(before.copy(0, 0, 120, 25), after.copy(0, 0, 120, 25)) << "the heading stays";
}
