// Saving and loading games through the path prompt.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "dice/dice.h"
#include "frame/con.h"
#include "frame/inven.h"
#include "frame/saved_games.h"
#include "frame/title.h"
#include "support/driver.h"
#include "town/bar.h"
#include "town/office.h"
#include "town/school.h"

using namespace drive;
using namespace frame;
namespace fs = std::filesystem;

namespace {

std::string contentsOf(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeFile(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary);
    out << text;
}

}  // namespace

class SavedGames : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        dir = fs::temp_directory_path() / ("kestrune-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    void TearDown() override {
        fs::remove_all(dir);
        GameTest::TearDown();
    }
    void saveTo(const fs::path& p) {
        Con().show();
        pickMenu(Con().mnuSave);
        type(Form1().Text1, p.string());
        pressEnter(Form1());
    }
    void loadFrom(const fs::path& p) {
        Con().show();
        pickMenu(Con().mnuOpen);
        type(Form1().Text1, p.string());
        click(Form1().Command1);
        settle();
    }
    fs::path dir;
};

TEST_F(SavedGames, SaveWritesOneLineInTheFileOrder) {
    GameState = GameRecord{"Ann", 25, 0, 0, 0, 0, 0, 0, 0, 7, 0, 0};
    saveTo(dir / "ann.kst");
    EXPECT_EQ(contentsOf(dir / "ann.kst"), "\"Ann\",0,0,0,0,0,0,0,7,25,0\r\n");
    EXPECT_FALSE(Form1().loaded()) << "a good save closes the prompt";
    EXPECT_TRUE(boxes.shown.empty());

    GameState = GameRecord{"", -40, 1, 2, 1, 2, 1, 1, 4, 5, 1, 3};
    saveTo(dir / "ann.kst");  // no extension is needed, and the old line goes
    EXPECT_EQ(contentsOf(dir / "ann.kst"), "\"\",1,2,1,2,1,1,4,5,-40,3\r\n");
}

TEST_F(SavedGames, PromptIsWordedByWhatWasChosenWhenItOpened) {
    Con().show();
    pickMenu(Con().mnuSave);
    EXPECT_EQ(windowOf(Form1())->windowTitle().toStdString(), "Saving Your Game");
    EXPECT_EQ(Form1().Label1.caption().rfind("Type in the path and the file name that you want to save it in.  ", 0),
              0u);
    pickMenu(Con().mnuOpen);  // already open: only FileMode changes
    EXPECT_EQ(windowOf(Form1())->windowTitle().toStdString(), "Saving Your Game");
    EXPECT_EQ(GameState.FileMode, 2);
    click(Form1().Command2);
    Title().show();
    click(Title().Command5);
    EXPECT_EQ(windowOf(Form1())->windowTitle().toStdString(), "Loading your game");
}

TEST_F(SavedGames, LoadRestoresTheRecordAndReopensTheScene) {
    writeFile(dir / "g.kst", "\"Bo, the bad \",1,2,1,2,1,1,2,3,240,2\r\n");
    GameState.FileMode = 0;
    Title().show();
    Inven().show();
    setControlBox("Look");
    Con().Command5.setVisible(false);
    loadFrom(dir / "g.kst");
    EXPECT_EQ(GameState.PlayerName, "Bo, the bad ");
    EXPECT_EQ(GameState.Money, 240);
    EXPECT_EQ(GameState.MayorTalked, 1);
    EXPECT_EQ(GameState.WellPoison, 2);
    EXPECT_EQ(GameState.CardState, 2);
    EXPECT_EQ(GameState.Mischief, 2);
    EXPECT_EQ(GameState.FileMode, 2);
    EXPECT_EQ(GameState.Location, 3);
    EXPECT_TRUE(isOpen(town::Form5()));
    EXPECT_TRUE(isOpen(Con()));
    EXPECT_FALSE(Title().loaded());
    EXPECT_FALSE(Inven().loaded());
    EXPECT_FALSE(Form1().loaded());
    EXPECT_EQ(controlBox(), "");
    EXPECT_TRUE(Con().Command5.visible());
}

TEST_F(SavedGames, EachSceneNumberReopensItsWindows) {
    const std::pair<int, std::vector<std::string>> table[] = {
        {1, {"Form5", "Dice"}}, {2, {"Form4"}},  {3, {"Form5"}},      {4, {"Form6"}},
        {5, {"Form6", "Form7"}}, {6, {"Office"}}, {7, {"VivadEvizu"}}, {8, {"Well"}},
        {9, {"Form9"}},          {0, {}},         {12, {}},
    };
    for (const auto& [location, windows] : table) {
        writeFile(dir / "s.kst", "\"x\",0,0,0,0,0,0,0," + std::to_string(location) + ",25,0\r\n");
        loadFrom(dir / "s.kst");
        std::vector<std::string> expected = windows;
        expected.push_back("Con");
        std::vector<std::string> open = openWindows();
        std::sort(open.begin(), open.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(open, expected) << "Location " << location;
        EXPECT_EQ(GameState.Location, location) << "the last window's Load wrote it";
    }
    // At the desk, the school room under it is freshly loaded, its Leave enabled.
    writeFile(dir / "s.kst", "\"x\",0,0,0,0,0,0,1,5,25,0\r\n");
    loadFrom(dir / "s.kst");
    EXPECT_TRUE(town::Form6().Command1.enabled());
}

TEST_F(SavedGames, NamesRoundTripAsTyped) {
    for (const std::string name : {"", "  a, b  ", "Zoë"}) {
        GameState = GameRecord{};
        GameState.PlayerName = name;
        GameState.Location = 7;
        saveTo(dir / "n.kst");
        GameState.PlayerName = "other";
        loadFrom(dir / "n.kst");
        EXPECT_EQ(GameState.PlayerName, name);
    }
    // A quote or line break inside a name could not be read back: the file
    // holds a single quote and a blank in their place, and the rest reads.
    GameState = GameRecord{};
    GameState.PlayerName = "say \"hi\"\nnow";
    GameState.Money = 77;
    saveTo(dir / "q.kst");
    EXPECT_EQ(contentsOf(dir / "q.kst"), "\"say 'hi' now\",0,0,0,0,0,0,0,0,77,0\r\n");
    loadFrom(dir / "q.kst");
    EXPECT_EQ(GameState.PlayerName, "say 'hi' now");
    EXPECT_EQ(GameState.Money, 77);
}

// Every failure shows the one error box and leaves the prompt open for
// another try; a file that fails half way changes nothing.
TEST_F(SavedGames, FailuresShowTheErrorBoxAndChangeNothing) {
    writeFile(dir / "short.kst", "\"Ann\",1,2,1\r\n");
    writeFile(dir / "big.kst", "\"Ann\",1,2,1,1,1,1,1,7,25,40000\r\n");
    writeFile(dir / "money.kst", "\"Ann\",1,2,1,1,1,1,1,7,2147483648,1\r\n");
    writeFile(dir / "word.kst", "\"Ann\",1,two,1,1,1,1,1,7,25,1\r\n");
    writeFile(dir / "empty.kst", "");
    struct Case {
        bool save;
        fs::path path;
    };
    const Case cases[] = {
        {true, ""},
        {true, dir / "no-such-folder" / "x.kst"},
        {false, ""},
        {false, dir / "missing.kst"},
        {false, dir / "short.kst"},
        {false, dir / "big.kst"},
        {false, dir / "money.kst"},
        {false, dir / "word.kst"},
        {false, dir / "empty.kst"},
    };
    for (const Case& c : cases) {
        GameState = GameRecord{"Kept", 9, 0, 0, 0, 0, 0, 0, 0, 6, 0, 1};
        town::Office().show();
        boxes.shown.clear();
        Con().show();
        pickMenu(c.save ? Con().mnuSave : Con().mnuOpen);
        type(Form1().Text1, c.path.string());
        click(Form1().Command1);
        ASSERT_EQ(boxes.shown.size(), 1u) << c.path;
        EXPECT_EQ(lastBox().title, "Error");
        EXPECT_EQ(lastBox().style, 48);
        EXPECT_EQ(lastBox().text.rfind("Something went wrong.  You may have entered an invalid path, or something "
                                       "else.  ",
                                       0),
                  0u);
        const size_t feeds = lastBox().text.find("\n\n");
        ASSERT_NE(feeds, std::string::npos);
        EXPECT_GT(std::stoi(lastBox().text.substr(feeds + 2)), 0) << c.path;
        EXPECT_TRUE(isOpen(Form1())) << "the prompt stays, with its path";
        EXPECT_EQ(Form1().Text1.text(), c.path.string());
        EXPECT_EQ(GameState.PlayerName, "Kept") << c.path;
        EXPECT_EQ(GameState.Money, 9) << c.path;
        EXPECT_EQ(GameState.MayorTalked, 0) << c.path;
        EXPECT_TRUE(isOpen(town::Office())) << "the game's windows stay as they were";
        Form1().unload();
    }
    EXPECT_FALSE(fs::exists(dir / "no-such-folder"));
}

TEST_F(SavedGames, NewGameWhileThePromptIsOpenLeavesItDoingNothing) {
    Con().show();
    pickMenu(Con().mnuSave);
    pickMenu(Con().mnuNew);
    EXPECT_TRUE(isOpen(Form1()));
    EXPECT_EQ(GameState.FileMode, 0);
    type(Form1().Text1, (dir / "x.kst").string());
    click(Form1().Command1);
    EXPECT_EQ(lastBox().title, "Error");
    EXPECT_EQ(lastBox().text.substr(lastBox().text.size() - 3), "\n\n0");
    EXPECT_FALSE(fs::exists(dir / "x.kst"));
    EXPECT_TRUE(isOpen(Form1()));
}

// The prompt's close box does what "&Cancel" does; a window without one
// cannot be closed by the window manager at all.
TEST_F(SavedGames, TheCloseBoxCancelsThePromptOnly) {
    Title().show();
    click(Title().Command5);
    ASSERT_TRUE(isOpen(Form1()));
    windowOf(Form1())->close();
    EXPECT_FALSE(Form1().loaded());
    windowOf(Title())->close();
    EXPECT_TRUE(isOpen(Title()));
    EXPECT_EQ(GameState.FileMode, 2);
}
