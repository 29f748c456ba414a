// What a screen reader reads of a text box, piece by piece: the character,
// word, sentence or line at an offset, and the one before or after it.
// Every reading answers at once, with a piece within the text and exactly
// its text, at every offset, the end and the cursor included.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QLineEdit>

#include "frame/player_name.h"
#include "frame/saved_games.h"
#include "support/deadline.h"
#include "support/driver.h"

using namespace drive;
using namespace frame;

namespace {

enum class Side { At, Before, After };

struct Reading {
    QString text;
    int start;
    int end;
};

Reading read(QAccessibleTextInterface* t, Side side, int offset, QAccessible::TextBoundaryType boundary) {
    Reading r{{}, -7, -7};
    switch (side) {
        case Side::At: r.text = t->textAtOffset(offset, boundary, &r.start, &r.end); break;
        case Side::Before: r.text = t->textBeforeOffset(offset, boundary, &r.start, &r.end); break;
        case Side::After: r.text = t->textAfterOffset(offset, boundary, &r.start, &r.end); break;
    }
    return r;
}

std::string describe(const QString& text, int offset, QAccessible::TextBoundaryType boundary) {
    std::string what = "\"";
    what += text.left(40).toStdString();
    what += "\" at " + std::to_string(offset) + " by boundary " + std::to_string(int(boundary));
    return what;
}

const char* sideName(Side s) { return s == Side::At ? "at" : s == Side::Before ? "before" : "after"; }

constexpr QAccessible::TextBoundaryType kChar = QAccessible::CharBoundary, kWord = QAccessible::WordBoundary,
                                        kSentence = QAccessible::SentenceBoundary,
                                        kLine = QAccessible::LineBoundary,
                                        kParagraph = QAccessible::ParagraphBoundary,
                                        kWhole = QAccessible::NoBoundary;
const QAccessible::TextBoundaryType kEveryBoundary[] = {kChar, kWord, kSentence, kLine, kParagraph, kWhole};

}  // namespace

class TextReadings : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        PlayerNamebo().show();
    }
    // The name box holding `text`, the cursor at its end, as the reader has it.
    QAccessibleTextInterface* nameBoxHolding(const QString& text) {
        auto* edit = qobject_cast<QLineEdit*>(widgetOf(PlayerNamebo().Text1));
        edit->setText(text);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(edit);
        return a ? a->textInterface() : nullptr;
    }
};

TEST_F(TextReadings, EachReadingGivesTheRightPiece) {
    struct Case {
        const char* text;
        Side side;
        int offset;
        QAccessible::TextBoundaryType boundary;
        const char* piece;
        int start, end;
    };
    const Case cases[] = {
        // The word at the cursor, at the end of the name: Orca's reading
        // after a move by words.
        {"Bob", Side::At, 3, kWord, "Bob", 0, 3},
        {"Bob", Side::At, -1, kWord, "Bob", 0, 3},
        {"Bob", Side::At, -2, kWord, "Bob", 0, 3},
        {"Bob", Side::At, 1, kWord, "Bob", 0, 3},
        {"Bob", Side::At, 3, kSentence, "Bob", 0, 3},
        {"Bob", Side::At, 3, kChar, "", 3, 3},
        {"Bob", Side::Before, 3, kChar, "b", 2, 3},
        {"Bob", Side::Before, 3, kWord, "", 0, 0},
        {"Bob", Side::After, 0, kWord, "", 3, 3},
        {"Bob", Side::At, 4, kWord, "", -1, -1},
        {"Bob", Side::At, -3, kChar, "", -1, -1},
        {"Bob ", Side::At, 4, kWord, "Bob ", 0, 4},
        // Inside the text a word is the word itself, the blanks between
        // words a piece of their own.
        {"Ann Lee Smith", Side::At, 5, kWord, "Lee", 4, 7},
        {"Ann Lee Smith", Side::At, 3, kWord, " ", 3, 4},
        {"Ann Lee Smith", Side::Before, 5, kWord, " ", 3, 4},
        {"Ann Lee Smith", Side::After, 5, kWord, " ", 7, 8},
        {"Ann Lee Smith", Side::At, 13, kWord, "Smith", 8, 13},
        {"Ann Lee Smith", Side::Before, 13, kWord, " ", 7, 8},
        {"Ann Lee Smith", Side::After, 13, kWord, "", 13, 13},
        {"Ann Lee Smith", Side::At, 6, kLine, "Ann Lee Smith", 0, 13},
        {"Ann Lee Smith", Side::At, 2, kWhole, "Ann Lee Smith", 0, 13},
        {"Ann Lee Smith", Side::Before, 2, kWhole, "", 0, 0},
        // A path starts with no word.
        {"/tmp/a game.kst", Side::At, 0, kWord, "/", 0, 1},
        {"/tmp/a game.kst", Side::Before, 0, kWord, "", 0, 0},
        {"/tmp/a game.kst", Side::Before, 1, kWord, "/", 0, 1},
        {"/tmp/a game.kst", Side::At, 1, kWord, "tmp", 1, 4},
        {"/tmp/a game.kst", Side::At, 15, kWord, "kst", 12, 15},
        {"/tmp/a game.kst", Side::At, 15, kSentence, "/tmp/a game.kst", 0, 15},
        // A sentence takes the blanks after it; so does a name that starts
        // with a blank.
        {" Bob. Hi there!  Yes", Side::At, 0, kWord, " ", 0, 1},
        {" Bob. Hi there!  Yes", Side::At, 15, kWord, "!  ", 14, 17},
        {" Bob. Hi there!  Yes", Side::At, 0, kSentence, " Bob. ", 0, 6},
        {" Bob. Hi there!  Yes", Side::After, 0, kSentence, "Hi there!  ", 6, 17},
        {" Bob. Hi there!  Yes", Side::At, 20, kSentence, "Yes", 17, 20},
        {" Bob. Hi there!  Yes", Side::Before, -1, kSentence, "Hi there!  ", 6, 17},
        // A letter with its mark is one character, and so is a sign
        // beyond the 16-bit range.
        {"e\u0301x \U0001F3B2y", Side::At, 1, kChar, "e\u0301", 0, 2},
        {"e\u0301x \U0001F3B2y", Side::At, 4, kChar, "\U0001F3B2", 4, 6},
        {"e\u0301x \U0001F3B2y", Side::After, 3, kChar, "\U0001F3B2", 4, 6},
        {"e\u0301x \U0001F3B2y", Side::At, 7, kWord, "y", 6, 7},
        {"\u05e2\u05d1\u05e8\u05d9\u05ea \u05e9\u05dc\u05d5\u05dd", Side::At, -1, kWord,
         "\u05e9\u05dc\u05d5\u05dd", 6, 10},
        // Lines end after their break.
        {"line\nbreak", Side::At, 2, kLine, "line\n", 0, 5},
        {"line\nbreak", Side::At, 10, kLine, "break", 5, 10},
        {"line\nbreak", Side::Before, 10, kParagraph, "line\n", 0, 5},
        {"line\nbreak", Side::After, 0, kLine, "break", 5, 10},
        {"line\n", Side::At, 5, kLine, "", 5, 5},
        // An empty box.
        {"", Side::At, 0, kWord, "", 0, 0},
        {"", Side::At, -1, kChar, "", 0, 0},
        {"", Side::After, -2, kLine, "", 0, 0},
        {"", Side::At, 1, kChar, "", -1, -1},
    };
    Deadline deadline("reading the pieces of the table");
    for (const Case& c : cases) {
        QAccessibleTextInterface* t = nameBoxHolding(QString::fromUtf8(c.text));
        ASSERT_TRUE(t);
        const Reading r = read(t, c.side, c.offset, c.boundary);
        const std::string what = describe(QString::fromUtf8(c.text), c.offset, c.boundary) + " " + sideName(c.side);
        EXPECT_EQ(r.text.toStdString(), c.piece) << what;
        EXPECT_EQ(std::make_pair(r.start, r.end), std::make_pair(c.start, c.end)) << what;
    }
}

// Every offset, the cursor and the end included, by every boundary: the
// piece lies within the text and is exactly the text between its ends, the
// piece at an offset holds it, and the pieces before and after it touch it.
TEST_F(TextReadings, EveryReadingAtEveryOffsetAnswersWithAPieceOfTheText) {
    const QString texts[] = {
        "", " ", "   ", "!!!", "Bob", "Bob.", " Bob", "Ann Lee Smith", "/tmp/a game.kst", "C:\\games\\mygame.kst",
        "2.5", "a,b,c", "\"quoted\"", "line\nbreak\n", "cr\r\nlf", QString::fromUtf8("Ünïcødé ☃ 漢字 🎲 עברית"),
        QString::fromUtf8("e\u0301\u0301\u0301"), QString::fromUtf8("\u202Eright to left"), "%s%n%x",
        QString(300, u'a') + " " + QString(300, u'b')};
    Deadline deadline("reading every piece of every text");
    int readings = 0;
    for (const QString& text : texts) {
        QAccessibleTextInterface* t = nameBoxHolding(text);
        ASSERT_TRUE(t);
        const int length = int(text.size());
        for (int offset = -3; offset <= length + 2; ++offset) {
            for (QAccessible::TextBoundaryType boundary : kEveryBoundary) {
                const Reading at = read(t, Side::At, offset, boundary);
                const std::string what = describe(text, offset, boundary);
                const int place = offset == -1 || offset == -2 ? length : offset;  // the cursor stands at the end
                if (offset < -2 || offset > length) {
                    EXPECT_TRUE(at.text.isEmpty() && at.start == -1 && at.end == -1) << what;
                    continue;
                }
                for (Side side : {Side::At, Side::Before, Side::After}) {
                    const Reading r = read(t, side, offset, boundary);
                    ++readings;
                    ASSERT_TRUE(0 <= r.start && r.start <= r.end && r.end <= length) << what << " " << sideName(side);
                    EXPECT_EQ(r.text, text.mid(r.start, r.end - r.start)) << what << " " << sideName(side);
                    if (side == Side::Before) {
                        EXPECT_EQ(r.end, r.start == r.end ? 0 : at.start) << what;
                    } else if (side == Side::After) {
                        EXPECT_EQ(r.start, r.start == r.end ? length : at.end) << what;
                    }
                }
                if (place < length) {
                    EXPECT_TRUE(at.start <= place && place < at.end) << what;
                } else {
                    EXPECT_EQ(at.end, length) << what;
                }
            }
        }
    }
    EXPECT_GT(readings, 10000);
}

// The path prompt reads the same way: the word at its start, where a path
// begins with a sign and no word.
TEST_F(TextReadings, ThePathPromptReadsTheWordAtItsStart) {
    Form1().show();
    auto* edit = qobject_cast<QLineEdit*>(widgetOf(Form1().Text1));
    edit->setText("/tmp/a game.kst");
    edit->setCursorPosition(0);
    QAccessibleTextInterface* t = QAccessible::queryAccessibleInterface(edit)->textInterface();
    ASSERT_TRUE(t);
    Deadline deadline("reading the path prompt");
    int start = -1, end = -1;
    EXPECT_EQ(t->textAtOffset(-2, QAccessible::WordBoundary, &start, &end).toStdString(), "/");
    EXPECT_EQ(std::make_pair(start, end), std::make_pair(0, 1));
    EXPECT_EQ(t->textAfterOffset(-2, QAccessible::WordBoundary, &start, &end).toStdString(), "tmp");
    EXPECT_EQ(t->textAtOffset(0, QAccessible::LineBoundary, &start, &end).toStdString(), "/tmp/a game.kst");
}

// An edit whose range a reader gives end first, or past the text, changes
// the part of the text it covers and nothing else.
TEST_F(TextReadings, AnEditOfARangeEndFirstOrPastTheTextChangesWhatItCovers) {
    struct Case {
        int start, end;
        const char* result;
    };
    const Case cases[] = {
        {5, 2, "Hex world"}, {2, 5, "Hex world"}, {-4, 2, "xllo world"}, {8, 100, "Hello wox"},
        {20, 30, "Hello worldx"}, {3, -1, "Helx"}, {0, 11, "x"},
    };
    for (const Case& c : cases) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(widgetOf(PlayerNamebo().Text1));
        nameBoxHolding("Hello world");
        a->editableTextInterface()->replaceText(c.start, c.end, "x");
        EXPECT_EQ(PlayerNamebo().Text1.text(), c.result) << c.start << " to " << c.end;
    }
}
