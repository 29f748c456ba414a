// Saving and loading games through the path prompt.
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "dice/dice.h"
#include "frame/con.h"
#include "frame/inven.h"
#include "frame/saved_games.h"
#include "frame/title.h"
#include "support/comma_locale.h"
#include "support/deadline.h"
#include "support/driver.h"
#include "town/town_square.h"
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
    static constexpr const char* kFolderForChild = "KESTRUNE_TEST_FOLDER";
    void SetUp() override {
        GameTest::SetUp();
        dir = fs::temp_directory_path() / ("kestrune-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A death test's child plays in its parent's folder.
        if (const char* parents = std::getenv(kFolderForChild)) dir = parents;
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
        int number;
    };
    const Case cases[] = {
        {true, "", failure::CannotWrite},
        {true, dir / "no-such-folder" / "x.kst", failure::CannotWrite},
        {false, "", failure::CannotRead},
        {false, dir / "missing.kst", failure::CannotRead},
        {false, dir / "short.kst", failure::EndsEarly},
        {false, dir / "big.kst", failure::TooLarge},
        {false, dir / "money.kst", failure::TooLarge},
        {false, dir / "word.kst", failure::NoNumber},
        {false, dir / "empty.kst", failure::EndsEarly},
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
        EXPECT_EQ(lastBox().text.substr(feeds + 2), std::to_string(c.number)) << c.path;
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

// ---- paths that name no saved game, and saves that fail half way ----

namespace {

// What lies at a path, to tell that a failed try left it alone: its kind,
// and for a regular file its bytes. Pipes and devices are never opened.
std::string whatLiesAt(const fs::path& p) {
    struct stat st {};
    if (::lstat(p.c_str(), &st) != 0) return "nothing";
    if (S_ISLNK(st.st_mode)) return "link to " + fs::read_symlink(p).string();
    if (S_ISFIFO(st.st_mode)) return "pipe";
    if (S_ISSOCK(st.st_mode)) return "socket";
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return "device";
    if (S_ISDIR(st.st_mode)) return "folder of " + std::to_string(std::distance(fs::directory_iterator(p), {}));
    return "file: " + contentsOf(p);
}

std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string numberInTheBox(const std::string& text) {
    const size_t feeds = text.find("\n\n");
    return feeds == std::string::npos ? "<none>" : text.substr(feeds + 2);
}

void makeSocket(const fs::path& p) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(p.string().size(), sizeof address.sun_path);
    std::strcpy(address.sun_path, p.c_str());
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
}

const std::string kGoodLine = "\"Ann\",1,2,1,2,1,1,4,5,-40,31\r\n";

}  // namespace

// None of these may block or read without end: each try runs under a
// deadline, and each is answered by the error box with the game, the prompt
// and whatever lies at the path as they were.
TEST_F(SavedGames, BadPathsGetTheErrorBoxAtOnce) {
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    fs::create_symlink(dir / "pipe", dir / "to-pipe");
    fs::create_directories(dir / "folder");
    makeSocket(dir / "socket");
    writeFile(dir / "empty.kst", "");
    writeFile(dir / "long.kst", std::string(2 * 1024 * 1024, 'a'));
    struct Case {
        std::string what;
        bool save;
        fs::path path;
        int number;
    };
    std::vector<Case> cases = {
        {"a pipe nobody writes to", false, dir / "pipe", failure::CannotRead},
        {"a pipe nobody reads", true, dir / "pipe", failure::CannotWrite},
        {"a link to a pipe", false, dir / "to-pipe", failure::CannotRead},
        {"a link to a pipe", true, dir / "to-pipe", failure::CannotWrite},
        {"a device that never ends", false, "/dev/zero", failure::CannotRead},
        {"a folder", false, dir / "folder", failure::CannotRead},
        {"a folder", true, dir / "folder", failure::CannotWrite},
        {"a socket", false, dir / "socket", failure::CannotRead},
        {"a socket", true, dir / "socket", failure::CannotWrite},
        {"an empty file", false, dir / "empty.kst", failure::EndsEarly},
        {"2 MiB without a line end", false, dir / "long.kst", failure::LineTooLong},
    };
    // A good line cut at each of its bytes: before its line feed, every
    // field may look whole (a Mischief of 31 cut to 3), yet none may load.
    for (size_t length = 0; length < kGoodLine.size(); ++length) {
        const fs::path cut = dir / ("cut-" + std::to_string(length) + ".kst");
        writeFile(cut, kGoodLine.substr(0, length));
        cases.push_back({"the good line cut to " + std::to_string(length) + " bytes", false, cut, failure::EndsEarly});
    }
    const std::vector<std::string> names = namesIn(dir);
    for (const Case& c : cases) {
        const std::string where = (c.save ? "saving to " : "loading ") + c.what;
        const std::string before = whatLiesAt(c.path);
        GameState = GameRecord{"Kept", 9, 0, 0, 0, 0, 0, 0, 0, 6, 0, 1};
        town::Office().show();
        boxes.shown.clear();
        Con().show();
        pickMenu(c.save ? Con().mnuSave : Con().mnuOpen);
        const GameRecord kept = GameState;
        type(Form1().Text1, c.path.string());
        {
            Deadline deadline(where);
            click(Form1().Command1);
        }
        ASSERT_EQ(boxes.shown.size(), 1u) << where;
        EXPECT_EQ(lastBox().title, "Error") << where;
        EXPECT_EQ(numberInTheBox(lastBox().text), std::to_string(c.number)) << where;
        EXPECT_TRUE(GameState == kept) << where;
        EXPECT_TRUE(isOpen(Form1())) << where;
        EXPECT_EQ(Form1().Text1.text(), c.path.string()) << where;
        EXPECT_TRUE(isOpen(town::Office())) << where;
        EXPECT_EQ(whatLiesAt(c.path), before) << where;
        EXPECT_EQ(namesIn(dir), names) << where << ": nothing made, nothing left behind";
        Form1().unload();
    }
}

// The longest line the reader takes is the longest the writer writes: a name
// one byte longer is refused at the save, and nothing is written.
TEST_F(SavedGames, TheLongestLineSavesAndLoadsAndOneByteMoreIsRefused) {
    const size_t longestName = kLongestSavedLine - std::string("\"\",0,0,0,0,0,0,0,7,0,0\r\n").size();
    GameState = GameRecord{};
    GameState.Location = 7;
    GameState.PlayerName = std::string(longestName, 'n');
    saveTo(dir / "longest.kst");
    EXPECT_TRUE(boxes.shown.empty()) << lastBox().text;
    EXPECT_EQ(fs::file_size(dir / "longest.kst"), kLongestSavedLine);
    GameState.PlayerName = "other";
    loadFrom(dir / "longest.kst");
    EXPECT_TRUE(boxes.shown.empty()) << lastBox().text;
    EXPECT_EQ(GameState.PlayerName, std::string(longestName, 'n'));
    EXPECT_TRUE(isOpen(town::VivadEvizu()));

    writeFile(dir / "old.kst", kGoodLine);
    GameState.PlayerName = std::string(longestName + 1, 'n');
    for (const fs::path& p : {dir / "old.kst", dir / "new.kst"}) {
        boxes.shown.clear();
        saveTo(p);
        ASSERT_EQ(boxes.shown.size(), 1u) << p;
        EXPECT_EQ(numberInTheBox(lastBox().text), std::to_string(failure::LineTooLong)) << p;
        EXPECT_TRUE(isOpen(Form1()));
        Form1().unload();
    }
    EXPECT_EQ(contentsOf(dir / "old.kst"), kGoodLine);
    EXPECT_FALSE(fs::exists(dir / "new.kst"));

    // Ended by a lone LF, a line as long in the file holds one byte more.
    writeFile(dir / "lf.kst", "\"" + std::string(longestName + 1, 'n') + "\",0,0,0,0,0,0,0,7,0,0\n");
    ASSERT_EQ(fs::file_size(dir / "lf.kst"), kLongestSavedLine);
    GameState.PlayerName = "Kept";
    boxes.shown.clear();
    loadFrom(dir / "lf.kst");
    EXPECT_EQ(numberInTheBox(lastBox().text), std::to_string(failure::LineTooLong));
    EXPECT_EQ(GameState.PlayerName, "Kept");
}

// The writing of the new line stops part way (a file size limit far below
// it); the old save is untouched, nothing else is left in the folder, and the
// player gets the error box, also where the kernel's signal for it would end
// the program.
TEST_F(SavedGames, ASaveThatFailsWhileWritingLeavesTheOldSaveAsItWas) {
    GameState = GameRecord{"Ann", 25, 0, 0, 0, 0, 0, 0, 0, 7, 0, 0};
    saveTo(dir / "game.kst");
    const std::string good = contentsOf(dir / "game.kst");
    ASSERT_EQ(good, "\"Ann\",0,0,0,0,0,0,0,7,25,0\r\n");
    // The child is a fresh run of this test program: a fork of this one
    // could inherit Qt's worker threads only in name.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ::setenv(kFolderForChild, dir.c_str(), 1);
    for (const bool signalIgnored : {true, false}) {
        const std::string where = signalIgnored ? "SIGXFSZ ignored" : "SIGXFSZ as it comes";
        auto saveUnderALimit = [&] {
            rlimit limit{};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = 4096;
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) std::_Exit(10);
            if (signalIgnored) std::signal(SIGXFSZ, SIG_IGN);
            GameState.PlayerName = std::string(100000, 'n');
            boxes.shown.clear();
            saveTo(dir / "game.kst");
            if (boxes.shown.size() != 1) std::_Exit(11);
            if (numberInTheBox(lastBox().text) != std::to_string(failure::CannotWrite)) std::_Exit(12);
            if (!isOpen(Form1())) std::_Exit(13);
            std::_Exit(0);
        };
        {
            Deadline deadline("the save under a file size limit");
            EXPECT_EXIT(saveUnderALimit(), ::testing::ExitedWithCode(0), "") << where;
        }
        const std::string after = contentsOf(dir / "game.kst");
        EXPECT_TRUE(after == good) << where << ": the old save now holds " << after.size() << " bytes: "
                                   << after.substr(0, 40);
        EXPECT_EQ(namesIn(dir), std::vector<std::string>{"game.kst"}) << where;
    }
    ::unsetenv(kFolderForChild);
    GameState.PlayerName = "other";
    loadFrom(dir / "game.kst");
    EXPECT_EQ(GameState.PlayerName, "Ann");
}

// The same on a disk that is really full: a small filesystem of its own,
// mounted where only the child sees it, holds a good save and is then filled
// to the last byte. Saving a long name over the good save fails with the
// error box; the old save is untouched, nothing is left beside it, and once
// there is room again it loads as before.
TEST_F(SavedGames, ASaveOnAFullDiskLeavesTheOldSaveAsItWas) {
    constexpr int kUnshareRefused = 20, kMountRefused = 21;
    const fs::path disk = dir / "small-disk";
    auto saveOnAFullDisk = [&] {
        auto fail = [](int code, const char* what) {
            std::fprintf(stderr, "%s (%s)\n", what, std::strerror(errno));
            std::_Exit(code);
        };
        auto refused = [] { return errno == EPERM || errno == EACCES; };
        // Our own copy of the mount tree, with nothing passed back to the host's.
        if (::unshare(CLONE_NEWNS) != 0) fail(refused() ? kUnshareRefused : 30, "unshare");
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            fail(refused() ? kMountRefused : 31, "making the mounts private");
        std::error_code error;
        fs::create_directories(disk, error);
        if (::mount("tmpfs", disk.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k,mode=0700") != 0)
            fail(refused() ? kMountRefused : 32, "mounting the small disk");

        const GameRecord saved{"Ann", 25, 0, 0, 1, 1, 1, 0, 1, 7, 0, 3};
        GameState = saved;
        saveTo(disk / "game.kst");
        if (!boxes.shown.empty() || isOpen(Form1())) fail(40, "the good save");
        const std::string good = contentsOf(disk / "game.kst");
        if (good != "\"Ann\",0,0,1,1,1,0,1,7,25,3\r\n") fail(41, "the good save's line");

        // Whatever the filesystem's unit of space, smaller writes take what
        // larger ones leave, down to a single byte.
        const int filler = ::open((disk / "filler").c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (filler < 0) fail(42, "creating the filler");
        const std::string chunk(4096, 'f');
        size_t filled = 0;
        for (size_t size = chunk.size(); size > 0;) {
            const ssize_t n = ::write(filler, chunk.data(), size);
            if (n > 0) {
                filled += static_cast<size_t>(n);
                if (filled > 16 * 1024 * 1024) fail(43, "the small disk takes far more than its size");
            } else if (n < 0 && errno == ENOSPC) {
                size /= 2;
            } else if (!(n < 0 && errno == EINTR)) {
                fail(44, "filling the small disk");
            }
        }
        ::close(filler);
        struct statvfs space {};
        if (::statvfs(disk.c_str(), &space) != 0 || space.f_bfree != 0) fail(45, "the small disk is not full");

        GameState.PlayerName = std::string(200 * 1024, 'n');
        boxes.shown.clear();
        saveTo(disk / "game.kst");
        if (boxes.shown.size() != 1) fail(50, "no error box for the save on the full disk");
        if (numberInTheBox(lastBox().text) != std::to_string(failure::CannotWrite)) fail(51, "the box's number");
        if (!isOpen(Form1())) fail(52, "the prompt closed");
        if (contentsOf(disk / "game.kst") != good) fail(53, "the old save changed");
        if (namesIn(disk) != std::vector<std::string>{"filler", "game.kst"}) fail(54, "something left beside it");

        Form1().unload();
        fs::remove(disk / "filler");
        boxes.shown.clear();
        loadFrom(disk / "game.kst");
        if (!boxes.shown.empty()) fail(60, "the old save does not load");
        GameRecord loaded = GameState;
        loaded.FileMode = saved.FileMode;  // the prompt's, not the game's
        if (!(loaded == saved)) fail(61, "the old save loads other than it was saved");
        if (!isOpen(town::VivadEvizu())) fail(62, "the old save's scene did not open");
        std::_Exit(0);
    };
    int childCode = -1;
    auto endedWell = [&childCode](int status) {
        childCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return childCode == 0 || childCode == kUnshareRefused || childCode == kMountRefused;
    };
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ::setenv(kFolderForChild, dir.c_str(), 1);
    {
        Deadline deadline("the save on a full disk");
        EXPECT_EXIT(saveOnAFullDisk(), endedWell, "");
    }
    ::unsetenv(kFolderForChild);
    if (childCode == kUnshareRefused)
        GTEST_SKIP() << "a mount namespace of its own is not permitted here (needs root or CAP_SYS_ADMIN)";
    if (childCode == kMountRefused)
        GTEST_SKIP() << "mounting a small tmpfs is not permitted here (needs root or CAP_SYS_ADMIN)";
    EXPECT_TRUE(fs::is_empty(disk)) << "the small disk was seen outside the child";
}

// A link to a saved game is the game: the save replaces the file it points
// to, and keeps that file's permissions. A new file gets the usual ones.
TEST_F(SavedGames, ALinkToASavedGameIsTheGame) {
    writeFile(dir / "real.kst", kGoodLine);
    fs::permissions(dir / "real.kst", fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink("real.kst", dir / "link.kst");
    loadFrom(dir / "link.kst");
    EXPECT_TRUE(boxes.shown.empty()) << lastBox().text;
    EXPECT_EQ(GameState.Mischief, 31);
    GameState.Money = 77;
    saveTo(dir / "link.kst");
    EXPECT_TRUE(boxes.shown.empty()) << lastBox().text;
    EXPECT_TRUE(fs::is_symlink(dir / "link.kst"));
    EXPECT_EQ(contentsOf(dir / "real.kst"), "\"Ann\",1,2,1,2,1,1,4,5,77,31\r\n");
    EXPECT_EQ(fs::status(dir / "real.kst").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(namesIn(dir), (std::vector<std::string>{"link.kst", "real.kst"}));

    const mode_t mask = ::umask(0);
    ::umask(mask);
    saveTo(dir / "new.kst");
    EXPECT_EQ(static_cast<mode_t>(fs::status(dir / "new.kst").permissions()), 0666 & ~mask);
}

// Whatever the writer writes reads back, ended by CR LF or by a lone LF, with
// blanks around the fields, and with anything after the line end.
TEST_F(SavedGames, TheReaderTakesEveryWayTheLineMayEnd) {
    const std::string lines[] = {
        "\"Ann\",1,2,1,2,1,1,4,5,-40,31\r\n",
        "\"Ann\",1,2,1,2,1,1,4,5,-40,31\n",
        "\"Ann\",1,2,1,2,1,1,4,5,-40,31\r\nmore\r\n",
        " \"Ann\" , 1,2 ,1,2,\t1,1,4,5,-40 ,31 \r\n",
        "\"Ann\",+1,2,1,2,1,1,4,5,-040,31\r\n",
    };
    for (const std::string& line : lines) {
        writeFile(dir / "g.kst", line);
        GameState = GameRecord{};
        loadFrom(dir / "g.kst");
        EXPECT_TRUE(boxes.shown.empty()) << line << lastBox().text;
        EXPECT_EQ(GameState.PlayerName, "Ann") << line;
        EXPECT_EQ(GameState.Money, -40) << line;
        EXPECT_EQ(GameState.Mischief, 31) << line;
        EXPECT_EQ(GameState.MayorTalked, 1) << line;
        EXPECT_EQ(GameState.Location, 5) << line;
        EXPECT_TRUE(isOpen(town::Form7())) << line;
    }
}

// ---- on a desktop that writes a decimal comma and groups digits ----

using SavedGamesOnACommaDesktop = OnACommaDesktop<SavedGames>;

TEST_F(SavedGamesOnACommaDesktop, TheLineIsTheSameAsOnEveryOtherDesktop) {
    GameState = GameRecord{"Ann", 1234567, 1, 2, 1, 2, 1, 1, 4, 5, 1, -2};
    saveTo(dir / "g.kst");
    EXPECT_EQ(contentsOf(dir / "g.kst"), "\"Ann\",1,2,1,2,1,1,4,5,1234567,-2\r\n");
    writeFile(dir / "h.kst", "\"Bo\",0,0,0,0,0,0,0,7,-2147483648,32767\r\n");
    loadFrom(dir / "h.kst");
    EXPECT_TRUE(boxes.shown.empty()) << lastBox().text;
    EXPECT_EQ(GameState.PlayerName, "Bo");
    EXPECT_EQ(GameState.Money, -2147483648);
    EXPECT_EQ(GameState.Mischief, 32767);
    EXPECT_TRUE(isOpen(town::VivadEvizu()));
}
