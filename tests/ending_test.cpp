// The ending window: the mayor's leap and the song, and "E&xit" with the
// leaving form of the about text before the program ends.
#include <sstream>

#include "frame/con.h"
#include "support/driver.h"
#include "town/ending.h"

using namespace drive;
using namespace frame;

namespace {

// Only the opening sentence of the story; the test checks the rest by its length and its last
// character.
const std::string kLeap =
    "As you are walking out of Vivadevizu, the mayor comes running out of his office, yelling and screaming, and "
    "jumps in the well you poisoned!";

// Splits at line feeds and keeps blank lines in between, so indexes match the lines of the box:
// 'a', a blank line and 'b' give three entries. A line feed at the very end adds no empty entry,
// and an empty text gives an empty list.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::stringstream in(text);
    for (std::string line; std::getline(in, line, '\n');) lines.push_back(line);
    return lines;
}

}  // namespace

class Ending : public GameTest {
protected:
    town::Form10Form& ending = town::Form10();
};

TEST_F(Ending, TheWindowTellsTheLeapAndShowsTheSong) {
    // A known scene is set first so that an unchanged value after the show proves the ending's
    // Load leaves it alone.
    GameState.Location = scene::TownSquare;
    ending.show();
    EXPECT_TRUE(isOpen(ending));
    EXPECT_EQ(windowOf(ending)->windowTitle().toStdString(), "Leaving Vivadevizu");
    EXPECT_EQ(innerAreaOf(ending)->size(), QSize(632, 399));
    EXPECT_EQ(GameState.Location, scene::TownSquare) << "the ending is no scene";

    const std::string story = ending.Label1.caption();
    EXPECT_EQ(story.rfind(kLeap + "  ", 0), 0u) << story;
    EXPECT_EQ(story.size(), 456u);
    EXPECT_EQ(story.back(), ':') << "he starts to hum";

    const std::string song = ending.Label2.caption();
    EXPECT_EQ(song.rfind("Mr. Mayor, we love you" + std::string(25, ' '), 0), 0u) << song;
    EXPECT_EQ(song.find('\n'), std::string::npos) << "one caption without line breaks";
    EXPECT_EQ(song.size(), 437u);

    EXPECT_EQ(ending.Command1.caption(), "E&xit");
    EXPECT_EQ(widgetOf(ending.Label1)->geometry(), QRect(400, 32, 209, 161));
    EXPECT_EQ(widgetOf(ending.Label2)->geometry(), QRect(400, 200, 209, 137));
    EXPECT_EQ(widgetOf(ending.Command1)->geometry(), QRect(224, 360, 137, 25));
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_TRUE(programEnds.empty());
}

TEST_F(Ending, ExitShowsTheLeavingFormOfTheAboutTextThenEndsTheProgram) {
    // The about box of the Help menu, to compare with.
    Con().show();
    // The about text is taken from the running program and not written out here, so the comparison
    // follows any change to it.
    pickMenu(Con().mnuabou);
    ASSERT_EQ(boxes.shown.size(), 1u);
    const std::string about = lastBox().text;
    Con().unload();
    settle();

    ending.show();
    // Starts as true so that the test also fails if the hook is never called, that is, if no box
    // comes up.
    bool endedWhileShown = true;
    boxes.whileShown = [&](const Box&) { endedWhileShown = !programEnds.empty(); };
    click(ending.Command1);
    // The first of the two is the about box from above.
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_FALSE(endedWhileShown) << "the program ends once the box is closed";
    // One end with exit code 0; a second request to end would show as another entry.
    EXPECT_EQ(programEnds, std::vector<int>{0});

    const Box& goodbye = lastBox();
    EXPECT_EQ(goodbye.title, "About Kestrune, and Goodbye!");
    EXPECT_EQ(goodbye.style, 64);
    const std::string& text = goodbye.text;
    // Guards the two reads below: with fewer than three characters, size() - 3 would wrap around
    // to a huge index.
    ASSERT_GE(text.size(), 3u);
    EXPECT_EQ(text.substr(text.size() - 2), "\n\n");
    EXPECT_NE(text[text.size() - 3], '\n') << "two line feeds, no more";

    // Line for line the about text, but for the paragraph of thanks.
    const std::vector<std::string> leaving = linesOf(text.substr(0, text.size() - 2));
    const std::vector<std::string> usual = linesOf(about);
    ASSERT_EQ(leaving.size(), usual.size());
    // The lines up to index 5 are read directly below, so a shorter text has to stop the test
    // here.
    ASSERT_GE(leaving.size(), 6u);
    EXPECT_EQ(leaving[0], "Kestrune: Velmorrow");
    EXPECT_EQ(leaving[1], "Version 1.01");
    EXPECT_EQ(leaving[4], "") << "a blank line before the paragraph";
    EXPECT_EQ(leaving[5].rfind("So now it's over.  Thank you for playing Kestrune.", 0), 0u) << leaving[5];
    EXPECT_EQ(leaving[5].back(), ':');
    EXPECT_EQ(leaving[5].size(), 293u);
    EXPECT_EQ(usual[5].rfind("Thank you for playing Kestrune.", 0), 0u) << usual[5];
    for (size_t i = 0; i < leaving.size(); ++i) {
        if (i != 5) {
            EXPECT_EQ(leaving[i], usual[i]) << "line " << i;
        }
    }
    // Its closing sentences are those of the usual paragraph.
    const std::string tail = leaving[5].substr(std::string("So now it's over.  Thank you for playing Kestrune.").size());
    EXPECT_GE(usual[5].size(), tail.size());
    EXPECT_EQ(usual[5].substr(usual[5].size() - tail.size()), tail);
}
