// The mailbox: its answers, putting the report card in and taking it out,
// the verse box, and the whole way of the card from the teacher's desk to
// the mailbox and back.
#include <algorithm>
#include <limits>

#include "frame/con.h"
#include "frame/inven.h"
#include "runtime/fonts.h"
#include "support/driver.h"
#include "town/mailbox.h"
#include "town/report_card.h"
#include "town/school.h"
#include "town/town_square.h"

using namespace drive;
using namespace frame;

namespace {

const std::string kPutIn = "You put the report card in the mailbox.";
const std::string kPutInChanged = "You put the changed report card in the mailbox.";
const std::string kGetAgain = "You get the report card again.";

struct Row {
    std::string keyword, answer;  // answer empty: no row, the box keeps its text
};

// The verse box: a heading, a blank line and ten lines of verse.
void expectVerse(const Box& box) {
    // ASSERT_EQ further down ends only this helper when the heading is wrong; the calling test
    // goes on with its own checks.
    EXPECT_EQ(box.title, "Heh Heh");
    EXPECT_EQ(box.style, 64);
    const std::string& t = box.text;
    const std::string heading = "You mutter to yourself...\n\n";
    // rfind with start 0 can match only at the very front, so a result of 0 means the text begins
    // with the heading. The check is fatal because substr below throws when the text is shorter
    // than the heading.
    ASSERT_EQ(t.rfind(heading, 0), 0u) << t;
    const std::string verse = t.substr(heading.size());
    EXPECT_EQ(verse.rfind("Oh, poor Dougy...you little geek\n", 0), 0u);
    // Ten lines have nine line feeds between them, as the last line ends without one.
    EXPECT_EQ(std::count(verse.begin(), verse.end(), '\n'), 9) << "ten lines";
    EXPECT_EQ(verse.find("\n\n"), std::string::npos) << "single line feeds";
    EXPECT_NE(verse.back(), '\n');
    // The length takes in the heading's 27 characters, which leaves 427 for the verse. It catches
    // a lost or added character in the lines that are not quoted here.
    EXPECT_EQ(t.size(), 454u);
}

}  // namespace

// Fixture for the mailbox tests. The form is held by reference, so each walkIn closes and reopens
// the same one, and what a visit shows has to come from the game record, not from the visit
// before.
class Mailbox : public GameTest {
protected:
    // Opens the mailbox as on a fresh visit with the given card state: 1 and 2 are the plain and
    // the changed card in the inventory, 3 and 4 the same two in the mailbox. Both forms are
    // unloaded first, since showing a loaded form would not run its Load again.
    void walkIn(std::int16_t card) {
        mailbox.unload();
        Inven().unload();
        settle();
        // The state has to be set before show(), because the Load reads it to decide whether
        // Image2 is visible.
        GameState.CardState = card;
        mailbox.show();
    }
    void expectRow(const rt::Control& spot, const Row& row, const std::string& where) {
        expectAnswer(spot, row.keyword, row.answer, where);
    }
    town::Form9Form& mailbox = town::Form9();
};

TEST_F(Mailbox, MailboxAnswers) {
    // The last four rows have no answer. "report card" shows that the match depends on upper and
    // lower case, and the last row clicks with the mailbox's own Look answer still in the box.
    const Row table[] = {
        {"Look", "It is the inside of Dougy's mailbox."},
        {"Hand", "It's made of...um...mailbox material."},
        {"Talk", "You talk to the mailbox. 'How's it going?' you say. 'Oh, just waiting around for some letters,' it "
                 "replies."},
        {"Report Card", kPutIn},
        {"Changed Report Card", kPutInChanged},
        {"Poison", "The mailbox is dead, and therefor cannot die."},
        {"Weighted Dice", "Why do you want to put your weighted dice in the mailbox?  Hmm?"},
        {"Go", ""},
        {"", ""},
        {"report card", ""},
        {"It is the inside of Dougy's mailbox.", ""},
    };
    for (const Row& row : table) {
        // Every row gets a new visit because the two card rows change the record. State 2 goes
        // with the changed card's keyword; the other rows start with the plain card.
        walkIn(row.keyword == "Changed Report Card" ? 2 : 1);
        GameState.Mischief = 0;
        expectRow(mailbox.Image1, row, "mailbox");
        const bool cardIn = row.keyword == "Report Card" || row.keyword == "Changed Report Card";
        EXPECT_EQ(mailbox.Image2.visible(), cardIn) << row.keyword;
        // The verse box is expected for the changed card and for no other row. Clearing the list
        // afterwards keeps that box from counting against the Poison row that follows.
        EXPECT_EQ(boxes.shown.empty(), row.keyword != "Changed Report Card") << row.keyword;
        boxes.shown.clear();
    }
}

TEST_F(Mailbox, CardInTheMailboxAnswers) {
    const Row table[] = {
        {"Look", "It's the report card."},
        {"Hand", kGetAgain},
        {"Talk", "'Hey there report card,' you say.  For some reason, it doesn't respond."},
        {"Poison", "Too bad people don't eat report cards."},
        {"Weighted Dice", "How about no."},
        {"Report Card", ""},
        {"Changed Report Card", ""},
        {"Go", ""},
        {"", ""},
    };
    // The card in the mailbox has to answer alike whether it is plain (3) or changed (4).
    for (std::int16_t card : {3, 4})
        for (const Row& row : table) {
            walkIn(card);
            GameState.Mischief = 1;
            expectRow(mailbox.Image2, row, "card " + std::to_string(card));
            // Hand is left out because it takes the card out, which changes the state and hides
            // Image2; the tests further down follow that case.
            if (row.keyword != "Hand") {
                EXPECT_EQ(GameState.CardState, card);
                EXPECT_EQ(GameState.Mischief, 1);
                EXPECT_TRUE(mailbox.Image2.visible());
            }
        }
}

TEST_F(Mailbox, LoadShowsTheCardOnlyWhenItLiesInTheMailbox) {
    for (std::int16_t card : {0, 1, 2, 3, 4}) {
        // Location, the Control box and Con are put back before each visit, so values left by the
        // round before cannot pass the checks below.
        GameState.Location = 0;
        setControlBox("Look");
        Con().setVisible(false);
        walkIn(card);
        // States 0, 1 and 2 must hide the card, 3 and 4 must show it.
        EXPECT_EQ(mailbox.Image2.visible(), card >= 3) << card;
        EXPECT_EQ(GameState.Location, scene::Mailbox);
        EXPECT_EQ(controlBox(), "Look") << "the Load leaves the box alone";
        EXPECT_FALSE(isOpen(Con()));
    }
}

TEST_F(Mailbox, TheUnchangedCardInAndOutCountsNoDeed) {
    walkIn(1);
    GameState.Mischief = 1;
    // The inventory must be unloaded here, or the check after the click would not prove that
    // putting the card in loads it, hidden, to take its label away.
    ASSERT_FALSE(Inven().loaded());
    choose(kReportCard);
    click(mailbox.Image1);
    EXPECT_EQ(controlBox(), kPutIn);
    EXPECT_EQ(GameState.CardState, 3);
    EXPECT_EQ(GameState.Mischief, 1);
    EXPECT_TRUE(mailbox.Image2.visible());
    EXPECT_TRUE(Inven().loaded());
    EXPECT_FALSE(isOpen(Inven()));
    EXPECT_FALSE(Inven().Label4.visible());
    EXPECT_TRUE(boxes.shown.empty()) << "no verse";
    EXPECT_TRUE(isOpen(Con()));

    // Closing the inventory again makes the way out start like the way in: the label has to be
    // right although no inventory was open at the click.
    Inven().unload();
    settle();
    choose(kHand);
    click(mailbox.Image2);
    EXPECT_EQ(controlBox(), kGetAgain);
    EXPECT_EQ(GameState.CardState, 1);
    EXPECT_EQ(GameState.Mischief, 1);
    EXPECT_FALSE(mailbox.Image2.visible());
    EXPECT_TRUE(Inven().Label4.visible());
    EXPECT_EQ(Inven().Label4.caption(), "Report Card");
    EXPECT_TRUE(isOpen(Con()));
}

TEST_F(Mailbox, TheChangedCardGoesInBeforeTheVerseAndConAfterIt) {
    walkIn(2);
    GameState.Mischief = 1;
    // With the inventory open and its label showing, the callback below can see the label
    // disappear before the verse comes up.
    Inven().show();
    ASSERT_TRUE(Inven().Label4.visible());
    choose(kChangedReportCard);
    // Counts the callback's runs. Without it the checks inside could be skipped unnoticed if no
    // box came up.
    int seen = 0;
    // Runs while the verse box is still up, so it sees the state halfway through the click:
    // answer, count, card state, picture and label are all done, and Con is still to come.
    boxes.whileShown = [&](const Box&) {
        ++seen;
        EXPECT_EQ(controlBox(), kPutInChanged);
        EXPECT_EQ(GameState.Mischief, 2);
        EXPECT_EQ(GameState.CardState, 4);
        EXPECT_TRUE(mailbox.Image2.visible());
        EXPECT_FALSE(Inven().Label4.visible());
        EXPECT_FALSE(isOpen(Con())) << "Con comes forward only once the box is closed";
    };
    click(mailbox.Image1);
    EXPECT_EQ(seen, 1);
    ASSERT_EQ(boxes.shown.size(), 1u);
    expectVerse(boxes.shown[0]);
    EXPECT_TRUE(isOpen(Con()));
}

// The reverse of putting the changed card in: state 4 goes back to 2 and the count drops by one,
// here from 2 to 1. No box comes up on the way out.
TEST_F(Mailbox, TakingTheChangedCardOutUndoesTheDeed) {
    walkIn(4);
    GameState.Mischief = 2;
    choose(kHand);
    click(mailbox.Image2);
    EXPECT_EQ(controlBox(), kGetAgain);
    EXPECT_EQ(GameState.CardState, 2);
    EXPECT_EQ(GameState.Mischief, 1);
    EXPECT_FALSE(mailbox.Image2.visible());
    EXPECT_TRUE(Inven().Label4.visible());
    EXPECT_EQ(Inven().Label4.caption(), "Changed Report Card");
    EXPECT_TRUE(isOpen(Con()));
    EXPECT_TRUE(boxes.shown.empty());
}

// After the mayor's outburst (3) the card out gives 2 and back in 3; with a
// second outburst in between, back in gives 4.
TEST_F(Mailbox, DeedsCountOnAfterTheOutburst) {
    walkIn(4);
    GameState.Mischief = 3;
    choose(kHand);
    click(mailbox.Image2);
    EXPECT_EQ(GameState.Mischief, 2);
    choose(kChangedReportCard);
    click(mailbox.Image1);
    EXPECT_EQ(GameState.Mischief, 3);

    // Sets up the second case directly instead of playing the mayor's scene. The count would run
    // 3, card out 2, second outburst 3, and putting the card in then makes it 4.
    walkIn(2);
    GameState.Mischief = 3;
    choose(kChangedReportCard);
    click(mailbox.Image1);
    EXPECT_EQ(GameState.Mischief, 4);
}

// A loaded game can hold any 16-bit count: it stays at the bounds.
TEST_F(Mailbox, DeedCountStaysAtItsBounds) {
    walkIn(2);
    // At 32767 one more deed would not fit in 16 bits, so the count must stay where it is. The
    // same holds at -32768 when the card comes out.
    GameState.Mischief = std::numeric_limits<std::int16_t>::max();
    choose(kChangedReportCard);
    click(mailbox.Image1);
    EXPECT_EQ(GameState.Mischief, std::numeric_limits<std::int16_t>::max());
    GameState.Mischief = std::numeric_limits<std::int16_t>::min();
    choose(kHand);
    click(mailbox.Image2);
    EXPECT_EQ(GameState.Mischief, std::numeric_limits<std::int16_t>::min());
    // The card still moves when the count cannot: it went in at the upper bound and came out at
    // the lower one.
    EXPECT_EQ(GameState.CardState, 2);
}

TEST_F(Mailbox, LeaveGoesToTheSquareAndShowControlBoxOnlyShowsCon) {
    // State 3 is set once here. The second visit at the end uses show() instead of walkIn, so the
    // card it finds comes from the record left by the first.
    walkIn(3);
    choose("Talk");
    click(mailbox.Command2);
    EXPECT_TRUE(isOpen(Con()));
    EXPECT_EQ(controlBox(), "Talk");
    click(mailbox.Command1);
    settle();
    EXPECT_FALSE(mailbox.loaded());
    EXPECT_TRUE(isOpen(town::VivadEvizu()));
    // Coming back finds the card still in the mailbox.
    mailbox.show();
    EXPECT_TRUE(mailbox.Image2.visible());
}

TEST_F(Mailbox, WindowAtItsPlace) {
    walkIn(3);
    EXPECT_EQ(windowOf(mailbox)->windowTitle().toStdString(), "Kestrune");
    EXPECT_EQ(innerAreaOf(mailbox)->size(), QSize(613, 394));
    EXPECT_EQ(innerAreaOf(mailbox)->mapToGlobal(QPoint(0, 0)), QPoint(11, 58));
    // The picture starts 8 pixels left of the window and reaches to 632 across and 400 down, so it
    // covers the whole inner area of 613 by 394.
    EXPECT_EQ(widgetOf(mailbox.Image1)->geometry(), QRect(-8, 0, 640, 400));
    EXPECT_EQ(widgetOf(mailbox.Image2)->geometry(), QRect(151, 192, 63, 47));
    EXPECT_EQ(widgetOf(mailbox.Command2)->geometry(), QRect(184, 368, 129, 17));
    EXPECT_EQ(widgetOf(mailbox.Command1)->geometry(), QRect(320, 368, 89, 17));
    EXPECT_EQ(mailbox.Command2.caption(), "&Show Control Box");
    EXPECT_EQ(mailbox.Command1.caption(), "&Leave");
    const QFont copperplate = rt::qfont({"Copperplate Gothic Bold", 8.25, true});
    EXPECT_EQ(widgetOf(mailbox.Command1)->font().families(), copperplate.families());
    EXPECT_EQ(widgetOf(mailbox.Command2)->font().families(), copperplate.families());
    // A click beside the card reaches the mailbox.
    choose(kLook);
    // The card begins at 151 across and spans 192 to 238 down, so this point lies 11 pixels to its
    // left at the card's own height.
    clickAt(mailbox, 140, 215);
    EXPECT_EQ(controlBox(), "It is the inside of Dougy's mailbox.");
}

// The card from the teacher's desk to the mailbox, changed on the way, and
// back out and in again, as the player does it.
TEST_F(Mailbox, TheCardsWholeWay) {
    ConForm& con = Con();
    // Takes the card in hand as a player would: open the inventory from Con, choose Hand, click
    // the card's label. The Control box then holds the card's name, which is the keyword the
    // mailbox answers to.
    auto hold = [&](const std::string& expected) {
        con.show();
        click(con.Command4);  // the inventory
        click(con.Command2);
        click(Inven().Label4);
        ASSERT_EQ(controlBox(), expected);
    };

    // Taken from the desk.
    town::Form6().show();
    con.show();
    click(con.Command2);
    click(town::Form6().Image2);
    click(con.Command2);
    click(town::Form7().Image2);
    EXPECT_EQ(GameState.CardState, 1);
    EXPECT_TRUE(Inven().Label4.visible());
    EXPECT_FALSE(town::Form6().Image2.visible());
    EXPECT_EQ(GameState.Location, scene::TeachersDesk);
    // The desk cannot be left while Form7 is open; closing Form7 gives its button back.
    EXPECT_FALSE(town::Form6().Command1.enabled());
    click(town::Form7().Command1);
    EXPECT_TRUE(town::Form6().Command1.enabled());
    EXPECT_EQ(controlBox(), "");

    // Changed in the report card view, opened by Look on the card.
    con.show();
    click(con.Command4);
    click(con.Command1);
    click(Inven().Label4);
    ASSERT_TRUE(isOpen(town::Form8()));
    click(con.Command2);
    click(town::Form8().Label3);
    EXPECT_EQ(GameState.CardState, 2);
    EXPECT_TRUE(town::Form8().Label6.visible());
    EXPECT_EQ(town::Form8().Label5.caption().rfind("Dougy is absolutly the worst student", 0), 0u);
    EXPECT_EQ(Inven().Label4.caption(), "Changed Report Card");
    click(town::Form8().Command1);
    click(town::Form6().Command1);
    settle();
    EXPECT_FALSE(town::Form6().loaded());

    // Into the mailbox, out again and in again.
    mailbox.show();
    EXPECT_FALSE(mailbox.Image2.visible());
    // The count is read, not assumed, so the checks below hold whatever the way here left in it.
    const std::int16_t before = GameState.Mischief;
    int verses = 0;
    boxes.whileShown = [&](const Box&) {
        ++verses;
        EXPECT_FALSE(isOpen(con)) << "the verse comes before Con";
    };
    for (int round = 0; round < 2; ++round) {
        hold("Changed Report Card");
        // hold leaves Con open. It is hidden here so that the callback can find it closed and the
        // check after the click can prove that the click brought it forward.
        con.setVisible(false);
        click(mailbox.Image1);
        EXPECT_EQ(verses, round + 1);
        expectVerse(lastBox());
        EXPECT_TRUE(isOpen(con));
        EXPECT_EQ(GameState.CardState, 4);
        // Also holds in the second round: taking the card out brought the count back to its start,
        // so putting it in twice counts one deed, not two.
        EXPECT_EQ(GameState.Mischief, before + 1);
        EXPECT_FALSE(Inven().Label4.visible());
        EXPECT_TRUE(mailbox.Image2.visible());
        // Stops with the card in the mailbox, after two times in and one time out. Only the way in
        // shows the verse, hence two boxes at the end.
        if (round == 1) break;

        click(con.Command2);
        click(mailbox.Image2);
        EXPECT_EQ(GameState.CardState, 2);
        EXPECT_EQ(GameState.Mischief, before);
        EXPECT_TRUE(Inven().Label4.visible());
        EXPECT_EQ(Inven().Label4.caption(), "Changed Report Card");
        EXPECT_FALSE(mailbox.Image2.visible());
    }
    EXPECT_EQ(boxes.shown.size(), 2u);
}
