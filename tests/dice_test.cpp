// The dice table: its Load, the round with its three checks and its error
// trap, winnings and losses, the faces, the lent weighted dice with the
// forced six and the cleaned-out end, the table's answers, "How To Play",
// "Leave" and "Show Control Box".
#include <deque>

#include "dice/dice.h"
#include "frame/con.h"
#include "frame/inven.h"
#include "runtime/conversions.h"
#include "support/comma_locale.h"
#include "support/driver.h"
#include "town/bar.h"

using namespace drive;
using namespace frame;

namespace {

const std::string kNoBet = "You didn't say how much you want to bet.";
const std::string kTooMuch = "You don't have enough money to bet that much.";
const std::string kWrongGuess = "Enter a number from 1 to 6 in the box where you think it will land on.";
const std::string kMessedUp = "Are you sure you entered everything correctly?";
const std::string kWon = "Wow!  You won!";
const std::string kLost = "You lost...sorry.  Oh well.  (Heh heh sucker)";
const std::string kCleanedOut =
    "'Well, I'm cleaned out,' the guy you're playing with says. 'I...um...think I'll stop now.' 'Okay,' you say. "
    "'Good game.  We should play again sometime.' You pick up your dice and leave.";
const std::string kLentAtTable =
    "'May I use my own dice?' you ask the guy at the table. 'Certainly,' he says. 'Everybody has their lucky dice.' "
    "'Thank you,' you say, grinning.";
const std::string kLentOnFace =
    "'May I use my own dice?' you ask the people sitting around the table. 'Certainly,' they say. 'Everybody has "
    "their lucky dice.' 'Thank you,' you say, grinning.";

}  // namespace

// The tests share the form that dice::Dice() returns and steer the roll through a queue that
// stands in for the random generator. The usual order is to set GameState, show the table, queue a
// value with willLandOn and then call play. GameState.Money has to be set before the show, because
// Load copies it into Label3. Tests that loop over cases unload the table and call settle() first,
// so that each case starts from the design state.
class DiceTable : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Each draw is counted, even when nothing is queued, so rolls == 0 proves that a round
        // ended before it asked for a number. An empty queue answers 0.0, the bottom of the range,
        // which keeps an unplanned draw repeatable.
        rt::setRandomSource([this] {
            ++rolls;
            if (draws.empty()) return 0.0;
            const double r = draws.front();
            draws.pop_front();
            return r;
        });
        // LastFace is a plain variable of the form and survives an unload, so a face from an
        // earlier test would otherwise still be remembered here.
        table.LastFace = 0;
        GameState.Money = 25;
    }
    void TearDown() override {
        // The source installed in SetUp captures this fixture, so it has to go before the fixture
        // is destroyed; a later draw would otherwise call into a dead object.
        rt::setRandomSource({});
        GameTest::TearDown();
    }

    // The generator's next value lands on `face`.
    void willLandOn(int face) { draws.push_back((face - 0.5) / 6); }

    // The field is emptied first because typing adds to what is there. An empty text only clears
    // the field and types nothing, so the focus is moved only by a text with characters in it.
    void enter(rt::TextBox& field, const std::string& text) {
        field.setText("");
        if (!text.empty()) type(field, text);
    }
    // One round as the player plays it, with Con hidden so that showing it shows.
    void play(const std::string& bet, const std::string& guess) {
        // The bet goes in before the guess, so after two texts that are not empty the focus rests
        // in the guess field.
        enter(table.Text1, bet);
        enter(table.Text2, guess);
        Con().setVisible(false);
        click(table.Command1);
    }
    // Returns the numbers of all visible faces in rising order. Comparing the whole list with a
    // single face therefore checks two things at once: that the right face shows and that no other
    // one stayed behind.
    std::vector<int> facesShown() {
        std::vector<int> shown;
        // The order matters: index n - 1 has to hold the picture of face n, since the loop reports
        // n and not the control.
        rt::PictureBox* faces[] = {&table.Picture1, &table.Picture2, &table.Picture3,
                                   &table.Picture4, &table.Picture5, &table.Picture6};
        for (int n = 1; n <= 6; ++n)
            if (faces[n - 1]->visible()) shown.push_back(n);
        return shown;
    }

    dice::DiceForm& table = dice::Dice();
    // Values still to be drawn, taken from the front, so several queued rounds land in the order
    // in which they were queued.
    std::deque<double> draws;
    // Draws since the fixture was built or since a test last set it to zero; a settled round with
    // fair dice takes one.
    int rolls = 0;
};

TEST_F(DiceTable, LoadClearsTheBoxShowsTheMoneyAndSetsSceneOne) {
    Con().show();
    // The control box gets a text beforehand so that the empty box after the show proves that Load
    // cleared it.
    setControlBox("Look");
    // A negative purse is a legal state, since a won negative bet can lead to it, and the label
    // has to show it with its sign.
    GameState.Money = -7;
    table.show();
    EXPECT_EQ(controlBox(), "");
    EXPECT_EQ(table.Label3.caption(), "-7");
    EXPECT_EQ(GameState.Location, scene::DiceTable);
    EXPECT_EQ(table.Text1.text(), "");
    EXPECT_EQ(table.Text2.text(), "");
    EXPECT_TRUE(facesShown().empty());
    EXPECT_TRUE(table.Command1.enabled());
    EXPECT_EQ(windowOf(table)->windowTitle().toStdString(), "Dice");
    EXPECT_EQ(innerAreaOf(table)->size(), QSize(494, 98));
    EXPECT_EQ(table.Command1.caption(), "Role Dice");
    EXPECT_EQ(table.Command2.caption(), "How To Play");
    EXPECT_EQ(table.Command3.caption(), "Leave");
    EXPECT_EQ(table.Command4.caption(), "Show Control Box");
    EXPECT_EQ(table.Label1.caption(), "Bet This Much:");
    EXPECT_EQ(table.Label2.caption(), "You Have:");
    EXPECT_EQ(table.Label4.caption(), "Which Number Do You Think It Will Land On?");
    // The first and the last face stand for the stack: both have the same rectangle, so a face
    // that is not hidden could cover the next one.
    for (rt::PictureBox* f : {&table.Picture1, &table.Picture6})
        EXPECT_EQ(widgetOf(*f)->geometry(), QRect(296, 8, 41, 41));
}

// The three checks, in their order, and the error trap: one box each, the
// last face hidden, no roll, nothing else changed.
TEST_F(DiceTable, BadInputGetsItsBoxAndEndsTheRoundBeforeTheRoll) {
    struct Case {
        std::int32_t money;
        std::string bet, guess, text, title;
    };
    // Several rows break two rules at once to pin the order. An empty bet with the guess 'nine'
    // gets the missing bet box, and 100 with 'oops' gets the money box, so the guess is not looked
    // at until the bet has passed. The bet is compared unrounded: 25.5 is more than 25. With -1 in
    // the purse even a bet of 0 is too much. A single blank is not an empty bet, so it passes the
    // first check and fails as a number.
    const Case cases[] = {
        {25, "", "", kNoBet, "You gotta do that, bud...."},
        {25, "", "3", kNoBet, "You gotta do that, bud...."},
        {25, "", "nine", kNoBet, "You gotta do that, bud...."},
        {25, "26", "", kTooMuch, "Not Enough Money"},
        {25, "25.5", "3", kTooMuch, "Not Enough Money"},
        {25, "100", "oops", kTooMuch, "Not Enough Money"},
        {-1, "0", "3", kTooMuch, "Not Enough Money"},
        {25, "5", "0", kWrongGuess, "Enter A Number"},
        {25, "5", "-2", kWrongGuess, "Enter A Number"},
        {25, "5", "0.5", kWrongGuess, "Enter A Number"},
        {25, "5", "0.999", kWrongGuess, "Enter A Number"},
        {25, "5", "6.5", kWrongGuess, "Enter A Number"},
        {25, "5", "7", kWrongGuess, "Enter A Number"},
        {25, "5", "", kMessedUp, "I think you messed up...."},
        {25, "5", "six", kMessedUp, "I think you messed up...."},
        {25, "five", "3", kMessedUp, "I think you messed up...."},
        {25, " ", "3", kMessedUp, "I think you messed up...."},
        {25, "1e999", "3", kMessedUp, "I think you messed up...."},
        {25, "5", "1e999", kMessedUp, "I think you messed up...."},
    };
    for (const Case& c : cases) {
        const std::string where = "bet '" + c.bet + "' guess '" + c.guess + "' with " + std::to_string(c.money);
        table.unload();
        settle();
        // The purse is set before the show because Load writes it into Label3, which is compared
        // with the same value after the round.
        GameState.Money = c.money;
        table.show();
        // Stands in for a round that landed on four. The refused round has to hide that picture
        // yet keep the number, so both are set by hand after the show, which starts with no face
        // visible.
        table.LastFace = 4;
        table.Picture4.setVisible(true);  // the face of an earlier round
        boxes.shown.clear();
        rolls = 0;
        // This has to follow the show, as Load empties the control box; the text then proves that
        // a refused round writes no answer.
        setControlBox("Look");
        play(c.bet, c.guess);
        // An ASSERT, because the lines below read the last box, which has to exist.
        ASSERT_EQ(boxes.shown.size(), 1u) << where;
        EXPECT_EQ(lastBox().text, c.text) << where;
        EXPECT_EQ(lastBox().style, 48) << where;
        EXPECT_EQ(lastBox().title, c.title) << where;
        EXPECT_TRUE(facesShown().empty()) << where;
        EXPECT_EQ(rolls, 0) << where;
        EXPECT_EQ(table.LastFace, 4) << where;
        EXPECT_EQ(GameState.Money, c.money) << where;
        EXPECT_EQ(table.Label3.caption(), std::to_string(c.money)) << where;
        EXPECT_EQ(controlBox(), "Look") << where;
        EXPECT_FALSE(isOpen(Con())) << where;
        EXPECT_TRUE(isOpen(table)) << where;
        EXPECT_EQ(table.Text1.text(), c.bet) << where << ": the fields keep their texts";
    }
    // Asking loaded() does not load the form, so this shows that none of the refused rounds
    // touched a control of the inventory.
    EXPECT_FALSE(Inven().loaded());
}

// A settled round: the face, the answer, the sum rounded to 32 bits with a
// half going to the even neighbour, both money labels and Con.
TEST_F(DiceTable, ASettledRoundPaysOrTakesTheBet) {
    struct Case {
        std::int32_t money;
        std::string bet, guess;
        int face;
        bool won;
        std::int32_t after;
    };
    // The new sum is worked out with its fraction and rounded only once, at the end: 25 + 2.5 is
    // 27.5 and becomes 28, while 25 - 2.5 is 22.5 and becomes 22. Rounding the bet first would
    // give 27 and 23. In the last row 2147483647.4 rounds back to the largest 32-bit value, so it
    // still fits and the round settles.
    const Case cases[] = {
        {25, "2.5", "3", 3, true, 28},    // 27.5 goes up to 28
        {25, "2.5", "3", 4, false, 22},   // 22.5 goes down to 22
        {3, "0.5", "1", 1, true, 4},      // 3.5 -> 4
        {3, "0.5", "1", 2, false, 2},     // 2.5 -> 2
        {25, "0", "5", 5, true, 25},
        {25, "0", "5", 1, false, 25},
        {25, "25", "6", 6, true, 50},     // the whole purse, doubled
        {25, "25", "6", 2, false, 0},     // or gone
        {25, "-3", "2", 5, false, 28},    // a negative bet lost pays
        {25, "-3", "2", 2, true, 22},     // and won costs
        {2, "-10", "2", 2, true, -8},     // below zero
        {25, "5", "2.9", 2, true, 30},    // the fraction of the guess is dropped
        {25, "5", "2.9", 3, false, 20},
        {25, "5", "1", 1, true, 30},
        {25, "5", "6", 6, true, 30},
        {25, "5", "6", 1, false, 20},
        {2147483647, "0.4", "4", 4, true, 2147483647},
    };
    for (const Case& c : cases) {
        const std::string where = std::to_string(c.money) + " bet " + c.bet + " guess " + c.guess + " face " +
                                  std::to_string(c.face);
        table.unload();
        settle();
        GameState.Money = c.money;
        table.show();
        boxes.shown.clear();
        // The value is queued after the show and right before the round, so the draw made by this
        // click is the one that gets it.
        willLandOn(c.face);
        play(c.bet, c.guess);
        // The text after << is evaluated only when the expectation fails, so lastBox() is not
        // asked for while the list is empty.
        EXPECT_TRUE(boxes.shown.empty()) << where << ": " << lastBox().text;
        EXPECT_EQ(facesShown(), std::vector<int>{c.face}) << where;
        EXPECT_EQ(table.LastFace, c.face) << where;
        EXPECT_EQ(controlBox(), c.won ? kWon : kLost) << where;
        EXPECT_EQ(GameState.Money, c.after) << where;
        // Reading a caption loads the inventory hidden if it was not loaded yet. That does not
        // open its window, which is what the last check of this loop relies on.
        EXPECT_EQ(Inven().Mon.caption(), std::to_string(c.after)) << where;
        EXPECT_EQ(table.Label3.caption(), std::to_string(c.after)) << where;
        EXPECT_TRUE(isOpen(Con())) << where;
        EXPECT_FALSE(isOpen(Inven())) << where << ": the inventory is written, not opened";
    }
}

// The ways of writing a bet that read as a number, and the near misses that
// do not: blanks around it, one sign, a point at either end, an exponent; a
// number too small for a double is zero, one too large is none.
TEST_F(DiceTable, TheBetReadsEveryPlainWayOfWritingANumber) {
    // Each bet is won on face 3, so the second value is 25 plus the bet, rounded: '20e-1' is 2 and
    // gives 27, and '.5' gives 25.5, which goes to the even 26. '007' is read as decimal 7 and
    // gives 32.
    const std::pair<std::string, std::int32_t> numbers[] = {
        {" 2 ", 27},   {"+2", 27},      {"2e0", 27},  {"0.2e1", 27},   {"2E+0", 27},
        {"20e-1", 27}, {"2.", 27},      {".5", 26},   {"+.5", 26},     {"-0", 25},
        {"1e-999", 25}, {"-1e-999", 25}, {"007", 32}, {"-1.5", 24},  // won: 23.5 goes to the even 24
    };
    for (const auto& [bet, after] : numbers) {
        table.unload();
        settle();
        GameState.Money = 25;
        table.show();
        boxes.shown.clear();
        willLandOn(3);
        play(bet, "3");
        EXPECT_TRUE(boxes.shown.empty()) << "'" << bet << "': " << lastBox().text;
        EXPECT_EQ(GameState.Money, after) << "'" << bet << "'";
    }
    // Each of these is refused as a whole; no leading part is used. '2e' is not read as 2, and
    // '0x2' is not read as 0. No face is queued, since the round ends before the roll.
    for (const std::string bet : {"+-2", "-+2", "++2", "--2", "2e", "2e+", "e2", ".", "+", "-", "2 2", "2..0",
                                  "0x2", "inf", "nan", "2,5", "1e400", "-1e400"}) {
        table.unload();
        settle();
        GameState.Money = 25;
        table.show();
        boxes.shown.clear();
        play(bet, "3");
        ASSERT_EQ(boxes.shown.size(), 1u) << "'" << bet << "'";
        EXPECT_EQ(lastBox().text, kMessedUp) << "'" << bet << "'";
        EXPECT_EQ(GameState.Money, 25) << "'" << bet << "'";
    }
}

TEST_F(DiceTable, ASumBeyondThePurseGetsTheErrorBoxAfterTheAnswer) {
    struct Case {
        std::int32_t money;
        std::string bet, guess;
        int face;
        std::string answer;
    };
    // These bets pass the money check and fail only when the new sum is stored. In the third row a
    // lost bet of -1 adds 1 to the largest value. In the last row the bet equals the purse, so it
    // is not too much, but winning it would give -4294967294, below the 32-bit range.
    const Case cases[] = {
        {2147483647, "2147483647", "3", 3, kWon},
        {2147483647, "0.5", "3", 3, kWon},  // 2147483647.5 goes to the even 2147483648
        {2147483647, "-1", "3", 5, kLost},
        {-2147483647, "-2147483647", "3", 3, kWon},
    };
    for (const Case& c : cases) {
        const std::string where = std::to_string(c.money) + " bet " + c.bet;
        table.unload();
        // The inventory is dropped and loaded again after the purse is set, so its money label
        // starts at this case's sum. The check after the round can then tell that the failed sum
        // was not written there.
        Inven().unload();
        settle();
        GameState.Money = c.money;
        Inven().load();
        table.show();
        boxes.shown.clear();
        willLandOn(c.face);
        play(c.bet, c.guess);
        ASSERT_EQ(boxes.shown.size(), 1u) << where;
        EXPECT_EQ(lastBox().text, kMessedUp) << where;
        EXPECT_EQ(lastBox().style, 48) << where;
        EXPECT_EQ(lastBox().title, "I think you messed up....") << where;
        EXPECT_EQ(facesShown(), std::vector<int>{c.face}) << where;
        // The answer and the face stay although the sum failed: both come before the sum is
        // stored, and the error trap does not take them back.
        EXPECT_EQ(controlBox(), c.answer) << where;
        EXPECT_EQ(GameState.Money, c.money) << where;
        EXPECT_EQ(Inven().Mon.caption(), std::to_string(c.money)) << where;
        EXPECT_EQ(table.Label3.caption(), std::to_string(c.money)) << where;
        // Showing Con belongs to the end of a round, which the error skips, so Con stays hidden as
        // play left it.
        EXPECT_FALSE(isOpen(Con())) << where;
    }
}

TEST_F(DiceTable, EachRoundHidesTheLastFaceSoOneFaceShows) {
    table.show();
    // The repeated 5 covers the case where the face to hide is also the face to show: hiding has
    // to come first, or the second 5 would leave no face at all.
    const int faces[] = {3, 5, 5, 1, 6, 2};
    for (int face : faces) {
        willLandOn(face);
        play("1", "4");
        EXPECT_EQ(facesShown(), std::vector<int>{face});
        EXPECT_EQ(table.LastFace, face);
    }
    // Reopened: no face, but the last one is remembered.
    table.unload();
    settle();
    table.show();
    EXPECT_TRUE(facesShown().empty());
    // The number remembered is that of the last round, 2, although its picture went back to hidden
    // with the new load.
    EXPECT_EQ(table.LastFace, 2);
    willLandOn(4);
    play("1", "4");
    EXPECT_EQ(facesShown(), std::vector<int>{4});
    // Six rounds before the table was reopened and one after it, with one draw each; loading the
    // table draws nothing.
    EXPECT_EQ(rolls, 7);
}

TEST_F(DiceTable, EnterInEitherFieldPlaysARound) {
    table.show();
    willLandOn(2);
    // The order of the two calls decides where Enter is pressed, since typing moves the focus:
    // here it ends in the guess field.
    enter(table.Text1, "3");
    enter(table.Text2, "2");
    pressEnter(table);
    EXPECT_EQ(controlBox(), kWon);
    EXPECT_EQ(GameState.Money, 28);
    willLandOn(5);
    enter(table.Text2, "2");
    enter(table.Text1, "3");  // the focus is in the bet field now
    pressEnter(table);
    EXPECT_EQ(controlBox(), kLost);
    // The first round paid 3 on top of 25 and this one takes the 3 back, so the purse also shows
    // that each Enter played exactly one round.
    EXPECT_EQ(GameState.Money, 25);
    EXPECT_EQ(rolls, 2);
}

// ---- the table's answers and the lent dice ----

TEST_F(DiceTable, TheFourTableHotSpotsAnswerAsTheTableWithoutShowingCon) {
    const std::pair<std::string, std::string> rows[] = {
        {"Look", "It is the game playing table."},
        {"Hand", "It feels nice and...um...tabley."},
        {"Talk", "The table, happy that someone talked to it, wishes you luck."},
        {"Weighted Dice", kLentAtTable},
        {"Poison", "What do you want to do, poison the table?"},
        {"Report Card", "The table is very interested in Dougy's report card.  Really."},
        {"Changed Report Card", "The table is very interested in Dougy's report card.  Really."},
    };
    table.show();
    // The background: a free spot, and the spot of the faces while none shows.
    const std::vector<std::pair<std::string, std::function<void()>>> spots = {
        {"Label1", [this] { click(table.Label1); }},
        {"Label2", [this] { click(table.Label2); }},
        {"Label4", [this] { click(table.Label4); }},
        {"background", [this] { clickAt(table, 420, 30); }},
        {"faces' spot", [this] { clickAt(table, 316, 28); }},
    };
    for (const auto& [spot, clickIt] : spots) {
        for (const auto& [keyword, answer] : rows) {
            // Lending changes both the state and the label, so both are put back before each
            // keyword; otherwise the rows after the dice would start with the dice already lent.
            GameState.DiceState = 1;
            Inven().Label3.setVisible(true);
            choose(keyword);
            clickIt();
            EXPECT_EQ(controlBox(), answer) << spot << " " << keyword;
            EXPECT_FALSE(isOpen(Con())) << spot << " " << keyword;
            const bool lends = keyword == "Weighted Dice";
            EXPECT_EQ(GameState.DiceState, lends ? 2 : 1) << spot << " " << keyword;
            EXPECT_EQ(Inven().Label3.visible(), !lends) << spot << " " << keyword;
            // By now the control box holds the answer and not the keyword. An answer is no
            // keyword, so a second click has to leave it as it is.
            clickIt();
            EXPECT_EQ(controlBox(), answer) << spot << " " << keyword;
        }
        // Texts that match no keyword stay untouched. 'look' shows that the match depends on upper
        // and lower case, and the last one is itself an answer of the table.
        for (const std::string other : {"", "Go", "look", "It is the game playing table."}) {
            choose(other);
            clickIt();
            EXPECT_EQ(controlBox(), other) << spot;
            EXPECT_FALSE(isOpen(Con())) << spot;
        }
    }
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(DiceTable, ControlsThatAreNoHotSpotsAnswerNothing) {
    table.show();
    const rt::Control* quiet[] = {&table.Label3, &table.Text1, &table.Text2};
    for (const rt::Control* c : quiet) {
        choose("Look");
        click(*c);
        EXPECT_EQ(controlBox(), "Look") << c->name();
    }
    // A face from one to five while it shows.
    for (int face = 1; face <= 5; ++face) {
        willLandOn(face);
        // A bet of 0 puts a face on the table without changing the purse, so the rounds of this
        // loop do not affect each other. The face then covers the background and takes the click
        // in its place.
        play("0", "3");
        for (const std::string keyword : {"Look", "Weighted Dice"}) {
            GameState.DiceState = 1;
            choose(keyword);
            clickAt(table, 316, 28);
            EXPECT_EQ(controlBox(), keyword) << face;
            EXPECT_EQ(GameState.DiceState, 1) << face;
        }
    }
}

TEST_F(DiceTable, HoldingTheDiceOverTheTableLendsThemAndHidesTheirLabel) {
    // The state is set before the inventory loads, so that the dice are listed there and their
    // label can be clicked.
    GameState.DiceState = 1;
    table.show();
    Con().show();
    click(Con().Command4);  // the inventory, with the dice in it
    ASSERT_TRUE(Inven().Label3.visible());
    // This goes the player's own way, through Con and then the item's label, to show that the
    // inventory puts the very keyword into the control box that the table looks for.
    click(Con().Command2);
    click(Inven().Label3);
    ASSERT_EQ(controlBox(), "Weighted Dice");
    click(table.Label2);
    EXPECT_EQ(controlBox(), kLentAtTable);
    EXPECT_EQ(GameState.DiceState, 2);
    EXPECT_FALSE(Inven().Label3.visible());
    // Lent again: the same answer, still lent.
    setControlBox("Weighted Dice");
    // The keyword had to be set anew before this click, because the first answer replaced it in
    // the control box.
    click(table.Label4);
    EXPECT_EQ(controlBox(), kLentAtTable);
    EXPECT_EQ(GameState.DiceState, 2);
}

TEST_F(DiceTable, TheTableLendsWithTheInventoryNeverOpened) {
    GameState.DiceState = 1;
    table.show();
    setControlBox("Weighted Dice");
    click(table.Label1);
    EXPECT_EQ(GameState.DiceState, 2);
    // This has to be asked before the label is read below: reading Label3 would load the inventory
    // itself, and the check would then prove nothing.
    EXPECT_TRUE(Inven().loaded());
    EXPECT_FALSE(isOpen(Inven()));
    EXPECT_FALSE(Inven().Label3.visible());
}

TEST_F(DiceTable, FaceSixAnswersOnlyTheDiceAndLeavesTheirLabelAlone) {
    GameState.DiceState = 1;
    table.show();
    Con().show();
    click(Con().Command4);
    ASSERT_TRUE(isOpen(Inven()));
    // The dice are held but not yet lent, so the queued value still decides and the six is an
    // ordinary roll.
    willLandOn(6);
    play("1", "2");
    ASSERT_TRUE(table.Picture6.visible());
    for (const std::string keyword : {"Look", "Hand", "Talk", "Poison", "Report Card", "Changed Report Card", "Go"}) {
        // Each keyword is put in again although the click should not change it, so one wrong
        // answer does not spoil the rows after it.
        choose(keyword);
        click(table.Picture6);
        EXPECT_EQ(controlBox(), keyword);
        EXPECT_EQ(GameState.DiceState, 1);
    }
    // Con was hidden by play, so it is shown again to pick the dice, then hidden once more so that
    // the click on the face could be seen to open it.
    Con().show();
    click(Con().Command2);
    click(Inven().Label3);
    Con().setVisible(false);
    click(table.Picture6);
    EXPECT_EQ(controlBox(), kLentOnFace);
    EXPECT_EQ(GameState.DiceState, 2);
    EXPECT_TRUE(Inven().Label3.visible()) << "the open inventory still lists the dice";
    EXPECT_FALSE(isOpen(Con()));
    // Held again and lent over the table: now the label goes.
    Con().show();
    click(Con().Command2);
    click(Inven().Label3);
    click(table.Label1);
    EXPECT_EQ(controlBox(), kLentAtTable);
    EXPECT_FALSE(Inven().Label3.visible());
    EXPECT_EQ(GameState.DiceState, 2);
}

TEST_F(DiceTable, LentDiceAlwaysLandOnSixWhileTheMoneyIsAtMostTwoHundred) {
    GameState.DiceState = 2;
    GameState.Money = 190;
    table.show();
    // Whatever the generator is told to give, the face has to be six; 2 and 1 would lose the bet
    // of 5 on fair dice.
    const int rolled[] = {2, 6, 1};
    std::int32_t money = 190;
    for (int face : rolled) {
        willLandOn(face);
        play("5", "6");
        EXPECT_EQ(facesShown(), std::vector<int>{6}) << face;
        EXPECT_EQ(table.LastFace, 6);
        EXPECT_EQ(controlBox(), kWon);
        money += 5;
        EXPECT_EQ(GameState.Money, money);
    }
    // The limit is tested against the purse before the round, not after it. The third round starts
    // at exactly 200, is played, and ends at 205; only a following round would find the other
    // player cleaned out.
    EXPECT_EQ(GameState.Money, 205);
    // Exactly 200 still plays: a guess other than six loses.
    GameState.Money = 200;
    // Both the queued face and the guess are 3, so fair dice would win here. The forced six turns
    // it into a loss, 200 - 10 = 190.
    willLandOn(3);
    play("10", "3");
    EXPECT_EQ(facesShown(), std::vector<int>{6});
    EXPECT_EQ(controlBox(), kLost);
    EXPECT_EQ(GameState.Money, 190);
    GameState.Money = 200;
    willLandOn(1);
    play("10", "6");
    EXPECT_EQ(controlBox(), kWon);
    EXPECT_EQ(GameState.Money, 210);
    EXPECT_EQ(GameState.DiceState, 2);
    EXPECT_TRUE(isOpen(table));
}

TEST_F(DiceTable, AboveTwoHundredWithLentDiceTheOtherPlayerIsCleanedOut) {
    GameState.DiceState = 1;
    // One above the limit, the smallest purse that brings the end.
    GameState.Money = 201;
    // Loaded after the state and the purse are set, so the dice's label and the money label start
    // from them and later changes can be told.
    Inven().load();
    table.show();
    setControlBox("Weighted Dice");
    click(table.Label2);  // lent: the dice's label goes
    ASSERT_FALSE(Inven().Label3.visible());
    // A bad field answers first, and the table stays.
    play("", "6");
    EXPECT_EQ(lastBox().text, kNoBet);
    EXPECT_TRUE(isOpen(table));
    EXPECT_EQ(GameState.DiceState, 2);
    boxes.shown.clear();
    willLandOn(6);
    // On the forced six this bet would have won and given 206; the purse stays at 201 because the
    // end comes in place of the settling.
    play("5", "6");
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_FALSE(table.loaded());
    EXPECT_TRUE(isOpen(town::Form5()));
    EXPECT_EQ(GameState.Location, scene::Bar) << "the bar loaded anew";
    EXPECT_EQ(GameState.DiceState, 1);
    EXPECT_TRUE(Inven().Label3.visible());
    EXPECT_EQ(controlBox(), kCleanedOut);
    EXPECT_TRUE(isOpen(Con()));
    EXPECT_EQ(GameState.Money, 201) << "the bet is not settled";
    EXPECT_EQ(Inven().Mon.caption(), "201");
    // Lets the unload from inside the button's own handler finish before the same form is shown
    // again.
    settle();
    // Back at the table: the round is enabled again, no face shows.
    table.show();
    EXPECT_TRUE(table.Command1.enabled());
    EXPECT_TRUE(facesShown().empty());
}

// ---- leaving ----

TEST_F(DiceTable, LeaveClearsTheBoxTakesLentDiceBackAndShowsTheBar) {
    for (std::int16_t state : {0, 1, 2}) {
        table.unload();
        // The bar has to be unloaded so that leaving runs its Load, which sets the scene and shows
        // Con. While it stays loaded, neither happens.
        town::Form5().unload();
        Inven().unload();
        settle();
        // Only state 2, lent, is turned back to 1 on leaving. The states 0 and 1 have to come
        // through unchanged.
        GameState.DiceState = state;
        table.show();
        setControlBox("Look");
        Con().setVisible(false);
        click(table.Command3);
        EXPECT_FALSE(table.loaded()) << state;
        EXPECT_TRUE(isOpen(town::Form5())) << state;
        EXPECT_EQ(GameState.Location, scene::Bar) << state;
        EXPECT_EQ(controlBox(), "") << state;
        EXPECT_TRUE(isOpen(Con())) << state << ": the bar's Load shows Con";
        EXPECT_EQ(GameState.DiceState, state == 2 ? 1 : state) << state;
        if (state == 2) {
            EXPECT_TRUE(Inven().Label3.visible());
        } else {
            // Label3 must not be read in this branch, since the read alone would load the
            // inventory; loaded() answers without doing so.
            EXPECT_FALSE(Inven().loaded()) << state << ": no dice put into the inventory";
        }
    }
}

TEST_F(DiceTable, OverABarThatStayedLoadedLeaveOnlyBringsTheBarForward) {
    // As a loaded game reopens scene 1: the bar, then the table over it.
    town::Form5().show();
    table.show();
    ASSERT_EQ(GameState.Location, scene::DiceTable);
    setControlBox("Look");
    Con().setVisible(false);
    click(table.Command3);
    EXPECT_FALSE(table.loaded());
    EXPECT_TRUE(isOpen(town::Form5()));
    EXPECT_EQ(GameState.Location, scene::DiceTable) << "the bar's Load did not run";
    EXPECT_EQ(controlBox(), "");
    EXPECT_FALSE(isOpen(Con()));
}

TEST_F(DiceTable, OverABarThatStayedLoadedTheCleanedOutEndOnlyBringsTheBarForward) {
    town::Form5().show();
    GameState.DiceState = 2;
    GameState.Money = 300;
    table.show();
    willLandOn(2);
    play("5", "2");
    EXPECT_FALSE(table.loaded());
    EXPECT_TRUE(isOpen(town::Form5()));
    EXPECT_EQ(GameState.Location, scene::DiceTable);
    EXPECT_EQ(controlBox(), kCleanedOut);
    // The bar's Load did not run, so this end shows Con itself. Leave does not: over a loaded bar
    // it keeps Con hidden.
    EXPECT_TRUE(isOpen(Con()));
    EXPECT_EQ(GameState.Money, 300);
    EXPECT_EQ(GameState.DiceState, 1);
}

TEST_F(DiceTable, HowToPlayAndShowControlBoxChangeNothingElse) {
    table.show();
    choose("Hand");
    click(table.Command2);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(lastBox().title, "How To Play");
    EXPECT_EQ(lastBox().style, 48);
    const std::string& rules = lastBox().text;
    // Searching backwards from position 0 can only match at the very start, so this tests for a
    // prefix. The size below then pins the length of the rest without repeating the rules here.
    EXPECT_EQ(rules.rfind("This is an utterly pointless and stupid game that the locals somehow enjoy.  ", 0), 0u)
        << rules;
    EXPECT_EQ(rules.size(), 447u);
    EXPECT_EQ(controlBox(), "Hand");
    EXPECT_FALSE(isOpen(Con()));
    EXPECT_EQ(rolls, 0);
    click(table.Command4);
    EXPECT_TRUE(isOpen(Con()));
    EXPECT_EQ(controlBox(), "Hand");
    // Still the one box from the rules: showing Con opens no second one.
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(GameState.Money, 25);
}

// ---- on a desktop that writes a decimal comma ----

// The bet and the guess read a point as the decimal point whatever the
// desktop's locale, and a comma is no number anywhere.
using DiceTableOnACommaDesktop = OnACommaDesktop<DiceTable>;

TEST_F(DiceTableOnACommaDesktop, BetsAndGuessesReadAsOnEveryOtherDesktop) {
    struct Case {
        std::string bet, guess, box;  // no box: a settled round
        std::int32_t after;
    };
    // The rows tell the two readings apart. '1.000' has to be one and give 26; read as a thousand
    // it would be more than the purse. '2,5' has to fail as a whole and not be cut to 2, which
    // would settle at 27.
    const Case cases[] = {
        {"2.5", "6", "", 28},  // the lent dice land on six; 27.5 goes to 28
        {"5", "6.5", kWrongGuess, 25},
        {"5", "0.5", kWrongGuess, 25},
        {"1e1", "6", "", 35},
        {"2,5", "6", kMessedUp, 25},
        {"5", "6,0", kMessedUp, 25},
        {"1.000", "6", "", 26},  // no digit grouping either
    };
    for (const Case& c : cases) {
        const std::string where = "bet " + c.bet + " guess " + c.guess;
        table.unload();
        settle();
        GameState.Money = 25;
        GameState.DiceState = 2;
        table.show();
        boxes.shown.clear();
        // A refused round leaves its value in the queue, so later draws may get an older one. That
        // does no harm here, because lent dice turn every roll into a six.
        willLandOn(3);
        play(c.bet, c.guess);
        if (c.box.empty()) {
            EXPECT_TRUE(boxes.shown.empty()) << where << ": " << lastBox().text;
            EXPECT_EQ(controlBox(), kWon) << where;
            EXPECT_EQ(facesShown(), std::vector<int>{6}) << where;
        } else {
            ASSERT_EQ(boxes.shown.size(), 1u) << where;
            EXPECT_EQ(lastBox().text, c.box) << where;
        }
        EXPECT_EQ(GameState.Money, c.after) << where;
        EXPECT_EQ(table.Label3.caption(), std::to_string(c.after)) << where;
    }
}
