// A screen reader's calls over the accessibility bus answer at once: the
// word at the end of a name or at the start of a path, and a menu command
// whose box stays up until the player answers it.
#include <QAccessible>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QElapsedTimer>
#include <QMenuBar>

#include "frame/con.h"
#include "frame/player_name.h"
#include "frame/saved_games.h"
#include "frame/title.h"
#include "support/deadline.h"
#include "support/driver.h"
#include "support/real_boxes.h"
#include "x11/accessibility_bus.h"

using namespace drive;
using namespace frame;

namespace {

constexpr unsigned kWordStart = 1;  // ATSPI_TEXT_BOUNDARY_WORD_START

// Lets events run until `done` holds, for at most a few seconds.
template <typename Done>
void waitFor(Done done) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 8000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

}  // namespace

class ReaderCalls : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ASSERT_TRUE(accessibilityOn()) << "Qt did not join the accessibility bus (at-spi2-core)";
        ASSERT_TRUE(reader.connected());
        ASSERT_FALSE(reader.game().isEmpty()) << "the game is not on the accessibility bus";
        // As a screen reader does at its start; the bridge then holds each
        // key back until the bus has heard of it.
        ASSERT_TRUE(reader.listenFor("object:text-caret-moved"));
        ASSERT_TRUE(ScreenReaderBus::keysHeldBack()) << "the bridge does not hold keys back";
    }
    // Types as the player does, and waits for the keys the bridge held back.
    static void typeAndWait(const rt::Control& box, const std::string& text) {
        type(box, text);
        waitFor([&] { return box.text() == text; });
        ASSERT_EQ(box.text(), text);
    }
    // The piece of text the reader is told, with its ends.
    static std::tuple<std::string, int, int> pieceIn(const QDBusMessage& reply) {
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 3) return {"<no answer>", -9, -9};
        const QVariantList a = reply.arguments();
        return {a[0].toString().toStdString(), a[1].toInt(), a[2].toInt()};
    }
    ScreenReaderBus reader;
};

TEST_F(ReaderCalls, TheWordAtTheEndOfTheNameAnswersAndTheGameGoesOn) {
    Title().show();
    click(Title().Command1);
    typeAndWait(PlayerNamebo().Text1, "Bob");
    const QString nameBox = ScreenReaderBus::pathOf(widgetOf(PlayerNamebo().Text1));
    {
        Deadline deadline("the word at the end of the name, asked over the bus");
        const QDBusMessage atTheEnd = reader.call(nameBox, "org.a11y.atspi.Text", "GetTextAtOffset", {3, kWordStart});
        EXPECT_EQ(pieceIn(atTheEnd), std::make_tuple(std::string("Bob"), 0, 3));
        const QDBusMessage before = reader.call(nameBox, "org.a11y.atspi.Text", "GetTextBeforeOffset", {-1, kWordStart});
        EXPECT_EQ(pieceIn(before), std::make_tuple(std::string(), 0, 0));
    }
    click(PlayerNamebo().Command1);
    EXPECT_EQ(lastBox().title, "Hi!");
    EXPECT_EQ(openWindows(), std::vector<std::string>{"CityScreen"});
    EXPECT_EQ(GameState.PlayerName, "Bob");
}

TEST_F(ReaderCalls, TheWordAtTheStartOfAPathAnswers) {
    Con().show();
    pickMenu(Con().mnuSave);
    typeAndWait(Form1().Text1, "/tmp/a game.kst");
    Deadline deadline("the word at the start of the path, asked over the bus");
    const QDBusMessage atTheStart = reader.call(ScreenReaderBus::pathOf(widgetOf(Form1().Text1)),
                                                "org.a11y.atspi.Text", "GetTextAtOffset", {0, kWordStart});
    EXPECT_EQ(pieceIn(atTheStart), std::make_tuple(std::string("/"), 0, 1));
    EXPECT_TRUE(isOpen(Form1()));
}

// Help > About pressed over the bus: the reader has its answer while the
// about box is still up, and the box shows once.
TEST_F(ReaderCalls, APressOnHelpAboutAnswersWhileItsBoxIsUp) {
    rt::setMessageBoxes(nullptr);  // real boxes
    BoxWatch watch;
    Con().show();
    letEventsRun(50);
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(windowOf(Con())->findChild<QMenuBar*>());
    ASSERT_TRUE(bar && bar->childCount() == 2);
    QAccessibleInterface* help = bar->child(1)->child(0);
    ASSERT_TRUE(help && help->childCount() == 2);
    QAccessibleInterface* about = help->child(1);
    ASSERT_EQ(about->text(QAccessible::Name).toStdString(), "About");
    QDBusPendingCall press = reader.send(ScreenReaderBus::pathOf(about), "org.a11y.atspi.Action", "DoAction", {0});
    bool answeredUnderTheBox = false;
    {
        WhileTheNextBoxIsUp during([&] {
            waitFor([&] { return press.isFinished(); });
            answeredUnderTheBox = press.isFinished() && press.reply().type() == QDBusMessage::ReplyMessage;
        });
        waitFor([&] { return during.ran(); });
        ASSERT_TRUE(during.ran()) << "no box came up";
    }
    settle();
    EXPECT_TRUE(answeredUnderTheBox) << "the reader waited for the box to close";
    EXPECT_EQ(press.reply().type(), QDBusMessage::ReplyMessage) << press.reply().errorMessage().toStdString();
    EXPECT_EQ(watch.shown, std::vector<std::string>{"About Kestrune"});
    EXPECT_EQ(openWindows(), std::vector<std::string>{"Con"});
}
