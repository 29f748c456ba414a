// A message box blocks the game on a desktop with a screen reader's bus:
// a press that comes over the bus for a window under the box does nothing,
// and a key that the bus hands back late does not press a button under it.
#include <QAccessible>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QTest>

#include "frame/player_name.h"
#include "frame/title.h"
#include "runtime/message_box.h"
#include "support/driver.h"
#include "support/real_boxes.h"
#include "town/city_screen.h"
#include "x11/accessibility_bus.h"

using namespace drive;
using namespace frame;

class BlockedOnTheDesktop : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ASSERT_TRUE(accessibilityOn()) << "Qt did not join the accessibility bus (at-spi2-core)";
        rt::setMessageBoxes(nullptr);  // real boxes
    }
    BoxWatch watch;
};

TEST_F(BlockedOnTheDesktop, AScreenReadersPressOnTheTitleUnderTheStoryBoxDoesNothing) {
    ScreenReaderBus reader;
    ASSERT_TRUE(reader.connected());
    ASSERT_FALSE(reader.game().isEmpty()) << "the game is not on the accessibility bus";
    Title().show();
    letEventsRun(50);
    const QString newGame = ScreenReaderBus::pathOf(widgetOf(Title().Command1));
    QDBusMessage name, press;
    {
        WhileTheNextBoxIsUp during([&] {
            name = reader.call(newGame, "org.freedesktop.DBus.Properties", "Get",
                               {"org.a11y.atspi.Accessible", "Name"});
            press = reader.call(newGame, "org.a11y.atspi.Action", "DoAction", {0});
        });
        click(Title().Command2);  // Story
        ASSERT_TRUE(during.ran());
    }
    settle();
    letEventsRun(150);
    // The press reached the button, which did nothing.
    ASSERT_EQ(name.type(), QDBusMessage::ReplyMessage) << name.errorMessage().toStdString();
    EXPECT_EQ(name.arguments().value(0).value<QDBusVariant>().variant().toString().toStdString(), "New Game");
    ASSERT_EQ(press.type(), QDBusMessage::ReplyMessage) << press.errorMessage().toStdString();
    EXPECT_EQ(watch.shown, std::vector<std::string>{"Story"});
    EXPECT_EQ(openWindows(), std::vector<std::string>{"Title"});
    // The game runs on: the same press with no box up starts a game.
    press = reader.call(newGame, "org.a11y.atspi.Action", "DoAction", {0});
    ASSERT_EQ(press.type(), QDBusMessage::ReplyMessage);
    letEventsRun(50);
    settle();
    EXPECT_EQ(openWindows(), std::vector<std::string>{"PlayerNamebo"});
}

// The bridge holds each key back until the bus has heard of it, and then
// hands it to the name box: by then OK has been clicked and "Hi!" is up.
TEST_F(BlockedOnTheDesktop, EnterAndAnImmediateClickOnOkGiveOneHelloAndTheWelcomeWindow) {
    ScreenReaderBus reader;
    ASSERT_TRUE(reader.connected());
    ASSERT_TRUE(reader.listenFor("object:state-changed"));
    ASSERT_TRUE(ScreenReaderBus::keysHeldBack()) << "the bridge does not hold keys back";
    Title().show();
    click(Title().Command1);
    letEventsRun(50);
    type(PlayerNamebo().Text1, "Ann");
    ASSERT_EQ(PlayerNamebo().Text1.text(), "") << "the bridge did not hold the keys back";
    letEventsRun(500);  // the typed keys arrive
    ASSERT_EQ(PlayerNamebo().Text1.text(), "Ann");
    {
        WhileTheNextBoxIsUp during([] {});
        QTest::keyClick(widgetOf(PlayerNamebo().Text1), Qt::Key_Return);
        click(PlayerNamebo().Command1);
        letEventsRun(300);
        ASSERT_TRUE(during.ran());
    }
    settle();
    letEventsRun(300);
    settle();
    EXPECT_EQ(watch.shown, std::vector<std::string>{"Hi!"});
    EXPECT_EQ(openWindows(), std::vector<std::string>{"CityScreen"});
    EXPECT_EQ(GameState.PlayerName, "Ann");
    EXPECT_EQ(GameState.Money, 25);
}
