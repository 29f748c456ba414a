// Starting a game: the title window, the name prompt and the hello box.
#include <QApplication>
#include <QClipboard>
#include <QFont>
#include <QLineEdit>
#include <QTest>

#include "frame/player_name.h"
#include "frame/title.h"
#include "support/driver.h"
#include "runtime/fonts.h"
#include "town/city_screen.h"

using namespace drive;
using frame::GameState;

class StartOfGame : public GameTest {
protected:
    void SetUp() override {
        // The base goes first, because it unloads every form and would close a title shown before
        // it.
        GameTest::SetUp();
        frame::Title().show();
    }
    frame::PlayerNameboForm& prompt = frame::PlayerNamebo();
};

TEST_F(StartOfGame, TitleShowsAtItsPlaceAndSetsNoMoney) {
    EXPECT_EQ(openWindows(), std::vector<std::string>{"Title"});
    EXPECT_EQ(windowOf(frame::Title())->windowTitle().toStdString(), "Kestrune");
    EXPECT_EQ(innerAreaOf(frame::Title())->size(), QSize(540, 394));
    EXPECT_EQ(GameState.Money, 0);
}

TEST_F(StartOfGame, NameAndEnterGreetAndOpenTheWelcomeWindowWith25Coins) {
    // The 7 is planted to tell setting from adding: the new game must end with 25 coins, not 32.
    GameState.Money = 7;
    click(frame::Title().Command1);
    EXPECT_EQ(openWindows(), std::vector<std::string>{"PlayerNamebo"});
    type(prompt.Text1, "Ann");
    // The check runs from inside the box's show call, the one moment when the prompt can be seen
    // beneath it.
    boxes.whileShown = [&](const Box&) { EXPECT_TRUE(isOpen(prompt)) << "the prompt stays up under the box"; };
    // Enter goes to the widget with the focus, here the name field, and must do what clicking
    // Command1 does.
    pressEnter(prompt);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(lastBox().text, "Why hello there, Ann!");
    EXPECT_EQ(lastBox().title, "Hi!");
    EXPECT_EQ(lastBox().style, 64);
    EXPECT_EQ(GameState.PlayerName, "Ann");
    EXPECT_EQ(GameState.Money, 25);
    EXPECT_EQ(openWindows(), std::vector<std::string>{"CityScreen"});
}

TEST_F(StartOfGame, EmptyNameAndBlanksAreKeptAsTyped) {
    for (const std::string name : {"", "  Bo b "}) {
        click(frame::Title().Command1);
        // Typing adds to what the field holds, so the second round passes only if the prompt opens
        // empty again.
        type(prompt.Text1, name);
        click(prompt.Command1);
        EXPECT_EQ(lastBox().text, "Why hello there, " + name + "!");
        EXPECT_EQ(GameState.PlayerName, name);
        // Puts the windows back as SetUp left them, so the next name can start from the title.
        town::CityScreen().unload();
        frame::Title().show();
    }
}

// The name box has no length limit: a name pasted in whole is kept whole.
TEST_F(StartOfGame, AHundredThousandLetterNameIsPastedAndKeptWhole) {
    std::string name;
    // Each round adds five letters, "Evil0" to "Evil9" in turn, so 20000 rounds make exactly
    // 100000. The changing digit makes a lost or shifted piece show up in the comparison.
    for (int i = 0; name.size() < 100000; ++i) name += "Evil" + std::to_string(i % 10);
    name.resize(100000);
    click(frame::Title().Command1);
    type(prompt.Text1, "x");
    auto* edit = static_cast<QLineEdit*>(widgetOf(prompt.Text1));
    edit->selectAll();
    QApplication::clipboard()->setText(QString::fromStdString(name));
    // The paste replaces the selected "x". Had the letter stayed, the length would be 100001.
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(prompt.Text1.text().size(), name.size());
    // One more letter after the paste shows that the field still takes typing beyond that length.
    type(prompt.Text1, "!");
    pressEnter(prompt);
    EXPECT_EQ(GameState.PlayerName.size(), name.size() + 1);
    EXPECT_EQ(GameState.PlayerName, name + "!");
    // The first exclamation mark is the typed one, the second belongs to the greeting.
    EXPECT_EQ(lastBox().text, "Why hello there, " + name + "!!");
}

// The box names its own font, which the window's small capitals (its
// stand-in for Copperplate) must not reach; the window's own label keeps them.
TEST_F(StartOfGame, TheNameBoxDrawsItsOwnFontWithoutTheWindowsSmallCapitals) {
    click(frame::Title().Command1);
    const QFont want = rt::qfont({"MS Sans Serif", 8.25, true});
    const QFont box = widgetOf(prompt.Text1)->font();
    EXPECT_EQ(box.families(), want.families());
    EXPECT_EQ(box.pixelSize(), want.pixelSize());
    EXPECT_TRUE(box.bold());
    EXPECT_EQ(box.capitalization(), QFont::MixedCase);
    // The label is compared with what rt::qfont gives for its own font description, so the test
    // holds whichever capitalization the runtime picks for it.
    EXPECT_EQ(widgetOf(prompt.Label1)->font().capitalization(),
              rt::qfont({"Copperplate Gothic Bold", 9.75, true}).capitalization());
    EXPECT_EQ(innerAreaOf(prompt)->font().capitalization(),
              rt::qfont({"Copperplate Gothic Bold", 8.25, true}).capitalization());
}

TEST_F(StartOfGame, CancelClearsTheNameAndTheTitleSetsMoneyBackToZero) {
    // An old name is planted so that an empty one afterwards proves Cancel wipes it, rather than
    // merely not storing "Zed".
    GameState.PlayerName = "Old";
    click(frame::Title().Command1);
    type(prompt.Text1, "Zed");
    click(prompt.Command2);
    EXPECT_EQ(GameState.PlayerName, "");
    EXPECT_EQ(GameState.Money, 0);
    EXPECT_EQ(openWindows(), std::vector<std::string>{"Title"});
    // The prompt opens empty again.
    click(frame::Title().Command1);
    EXPECT_EQ(prompt.Text1.text(), "");
    // An empty name is accepted as well, and the coins are given again after the cancelled try.
    click(prompt.Command1);
    EXPECT_EQ(GameState.Money, 25);
}

TEST_F(StartOfGame, StoryShowsItsBoxAndChangesNothing) {
    // The button is pressed twice to see that the box comes up each time.
    click(frame::Title().Command2);
    click(frame::Title().Command2);
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(lastBox().title, "Story");
    EXPECT_EQ(lastBox().style, 64);
    EXPECT_EQ(lastBox().text.rfind("As a child you were beaten and abused and therefore are evil.  ", 0), 0u);
    EXPECT_EQ(openWindows(), std::vector<std::string>{"Title"});
}
