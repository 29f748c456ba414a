// Starting a game: the title window, the name prompt and the hello box.
#include "frame/player_name.h"
#include "frame/title.h"
#include "support/driver.h"
#include "town/city_screen.h"

using namespace drive;
using frame::GameState;

class StartOfGame : public GameTest {
protected:
    void SetUp() override {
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
    GameState.Money = 7;
    click(frame::Title().Command1);
    EXPECT_EQ(openWindows(), std::vector<std::string>{"PlayerNamebo"});
    type(prompt.Text1, "Ann");
    boxes.whileShown = [&](const Box&) { EXPECT_TRUE(isOpen(prompt)) << "the prompt stays up under the box"; };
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
        type(prompt.Text1, name);
        click(prompt.Command1);
        EXPECT_EQ(lastBox().text, "Why hello there, " + name + "!");
        EXPECT_EQ(GameState.PlayerName, name);
        town::CityScreen().unload();
        frame::Title().show();
    }
}

TEST_F(StartOfGame, CancelClearsTheNameAndTheTitleSetsMoneyBackToZero) {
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
    click(prompt.Command1);
    EXPECT_EQ(GameState.Money, 25);
}

TEST_F(StartOfGame, StoryShowsItsBoxAndChangesNothing) {
    click(frame::Title().Command2);
    click(frame::Title().Command2);
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(lastBox().title, "Story");
    EXPECT_EQ(lastBox().style, 64);
    EXPECT_EQ(lastBox().text.rfind("As a child you were beaten and abused and therefore are evil.  ", 0), 0u);
    EXPECT_EQ(openWindows(), std::vector<std::string>{"Title"});
}
