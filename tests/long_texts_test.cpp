// Every long text of the game at its length, opened as the player opens it.
// A length counts every character of the text as it is shown: blanks, the
// blanks that pad a row of the song or of the subject list, and line feeds.
#include <cctype>
#include <functional>

#include "dialogues/dialogue_windows.h"
#include "dice/dice.h"
#include "frame/con.h"
#include "frame/saved_games.h"
#include "frame/title.h"
#include "support/driver.h"
#include "town/alley.h"
#include "town/city_screen.h"
#include "town/ending.h"
#include "town/mailbox.h"
#include "town/office.h"
#include "town/report_card.h"
#include "town/well.h"

using namespace drive;
using namespace frame;

namespace {

// The text of the last box shown; empty, and a failed test, when none was.
std::string shownText(const ScriptedBoxes& boxes) {
    // Calling back() on an empty list is undefined, so the empty case leaves first. ADD_FAILURE
    // marks the test failed without ending it, and the empty string then fails the caller's
    // comparisons too.
    if (boxes.shown.empty()) {
        ADD_FAILURE() << "no box was shown";
        return "";
    }
    return boxes.shown.back().text;
}

// The paragraph of thanks: line 5 of the about text, between its blank lines.
std::string paragraphOfThanks(const std::string& about) {
    // Takes what lies between the first two blank lines. For "A\n\nB C\n\nD", from is 1 and to is
    // 6, so 6 - 1 - 2 = 3 characters are taken from position 3: "B C". Without a second blank line
    // the text runs to the end.
    const size_t from = about.find("\n\n");
    if (from == std::string::npos) return "";
    const size_t to = about.find("\n\n", from + 2);
    return about.substr(from + 2, to == std::string::npos ? std::string::npos : to - from - 2);
}

// One row of the table: open performs the player's steps and returns the text, which must start
// with begins and have exactly length characters. The name labels the row in reports and, stripped
// to letters and digits, becomes part of the test's name.
struct LongText {
    const char* name;
    size_t length;
    std::string begins;
    std::function<std::string(ScriptedBoxes&)> open;
};

// GoogleTest finds this by argument lookup when it prints a parameter; without it a failure would
// show the raw bytes of the struct.
void PrintTo(const LongText& t, std::ostream* os) { *os << t.name; }

// The lambdas only run inside a test body, so building this table at program start opens no
// window. Texts shown in a message box are taken from boxes, while those that stand on a window
// are read from a label's caption.
const LongText kLongTexts[] = {
    {"the story", 573, "As a child you were beaten and abused and therefore are evil.  ",
     [](ScriptedBoxes& boxes) {
         Title().show();
         click(Title().Command2);
         return shownText(boxes);
     }},
    {"the playing text", 429, "It's really pretty easy to play Kestrune.  ",
     [](ScriptedBoxes& boxes) {
         Con().show();
         pickMenu(Con().mnuplaying);
         return shownText(boxes);
     }},
    {"the paragraph of thanks in the about box", 369, "Thank you for playing Kestrune.  ",
     [](ScriptedBoxes& boxes) {
         Con().show();
         pickMenu(Con().mnuabou);
         return paragraphOfThanks(shownText(boxes));
     }},
    {"the paragraph of thanks on leaving", 293, "So now it's over.  Thank you for playing Kestrune.  ",
     [](ScriptedBoxes& boxes) {
         town::Form10().show();
         click(town::Form10().Command1);
         // The same cut as for the about box serves here, as this text too has its thanks between
         // blank lines.
         return paragraphOfThanks(shownText(boxes));
     }},
    {"the error box up to its number", 344,
     "Something went wrong.  You may have entered an invalid path, or something else.  The fact is there are so "
     "many things that could have gone wrong that I can't list them all here.  I recommend that you just try "
     "again.  ",
     [](ScriptedBoxes& boxes) {
         Con().show();
         pickMenu(Con().mnuSave);
         click(Form1().Command1);
         const std::string t = shownText(boxes);
         // The cut at the first blank line leaves out the number that follows, so the expected
         // length does not depend on which error was raised.
         return t.substr(0, t.find("\n\n"));
     }},
    {"the town description", 741, "Ah, Vivadevizu.  ",
     [](ScriptedBoxes& boxes) {
         town::CityScreen().show();
         click(town::CityScreen().Command2);
         return shownText(boxes);
     }},
    {"the verse at the well", 414, "You whisper to yourself:\n\nFarewell, poison, now go and sink\n",
     [](ScriptedBoxes& boxes) {
         // The record is given the poison as well as the Control box its keyword, both before the
         // click.
         GameState.HasPoison = 1;
         town::Well().show();
         choose("Poison");
         click(town::Well().Picture1);
         return shownText(boxes);
     }},
    {"the mayor's outburst", 568, "'Ha!  It's you!!' he shrieks.  ",
     [](ScriptedBoxes& boxes) {
         // These three values are set before the window is shown, so both its load and the click
         // find them.
         GameState.MayorTalked = 1;
         GameState.BarPlot = 1;
         GameState.Mischief = 2;
         town::Office().show();
         choose("Talk");
         click(town::Office().Picture2);
         return shownText(boxes);
     }},
    {"the subject list", 177, "English: Maths:   History:   ",
     [](ScriptedBoxes&) {
         GameState.CardState = 1;
         town::Form8().show();
         return town::Form8().Label2.caption();
     }},
    {"the good comment", 188, "Little Dougy is the best student I have ever had!  ",
     [](ScriptedBoxes&) {
         GameState.CardState = 1;
         town::Form8().show();
         return town::Form8().Label5.caption();
     }},
    {"the bad comment", 184, "Dougy is absolutly the worst student I have ever had.  ",
     [](ScriptedBoxes&) {
         GameState.CardState = 1;
         town::Form8().show();
         // Starts just as the good comment's row does; the click on Label3 with Hand is what puts
         // the other text into the same Label5.
         choose("Hand");
         click(town::Form8().Label3);
         return town::Form8().Label5.caption();
     }},
    {"the verse at the mailbox", 454, "You mutter to yourself...\n\nOh, poor Dougy...you little geek\n",
     [](ScriptedBoxes& boxes) {
         GameState.CardState = 2;
         town::Form9().show();
         choose("Changed Report Card");
         click(town::Form9().Image1);
         return shownText(boxes);
     }},
    {"the ending's narrative", 456,
     "As you are walking out of Vivadevizu, the mayor comes running out of his office, yelling and screaming, and "
     "jumps in the well you poisoned!  ",
     [](ScriptedBoxes&) {
         town::Form10().show();
         return town::Form10().Label1.caption();
     }},
    {"the song", 437, "Mr. Mayor, we love you" + std::string(25, ' ') + "You are",
     [](ScriptedBoxes&) {
         // The expected beginning holds the row's padding: 22 characters of text, 25 blanks, then
         // "You are", 54 in all. A change in the padding therefore fails here as well as in the
         // total length.
         town::Form10().show();
         return town::Form10().Label2.caption();
     }},
    {"the poison reply", 370, "'Ah, you have bought this poison.  ",
     [](ScriptedBoxes&) { return buyThePoison().Lab2.caption(); }},
    {"how to play at the dice table", 447,
     "This is an utterly pointless and stupid game that the locals somehow enjoy.  ",
     [](ScriptedBoxes& boxes) {
         dice::Dice().show();
         click(dice::Dice().Command2);
         return shownText(boxes);
     }},
};

}  // namespace

// GameTest supplies the boxes that the rows read from, and WithParamInterface hands each test its
// row.
class LongTexts : public GameTest, public ::testing::WithParamInterface<LongText> {};

TEST_P(LongTexts, StandAtTheirLengthsAndBeginAsTold) {
    const LongText& t = GetParam();
    const std::string text = t.open(boxes);
    // Searching backwards from position 0 can match only at the very start, so the result is 0 for
    // a right beginning and npos for anything else. Both checks are EXPECT, so a wrong beginning
    // does not hide a wrong length.
    EXPECT_EQ(text.rfind(t.begins, 0), 0u) << text;
    EXPECT_EQ(text.size(), t.length) << text;
}

// Each row becomes a test of its own, so one wrong text does not keep the others from being
// checked.
INSTANTIATE_TEST_SUITE_P(EveryOne, LongTexts, ::testing::ValuesIn(kLongTexts),
                         [](const ::testing::TestParamInfo<LongText>& info) {
                             // GoogleTest accepts only letters, digits and underscores here, and
                             // the names must be unique. Dropping the rest turns "the story" into
                             // "thestory", so two rows must differ in more than blanks or
                             // punctuation.
                             std::string id;
                             // The cast is needed because isalnum is undefined for a negative
                             // char.
                             for (const char* c = info.param.name; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) id += *c;
                             return id;
                         });
