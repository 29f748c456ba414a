// A message box blocks the whole game: while it waits for its answer, no
// other window takes input by any path, not even input that comes round
// Qt's own blocking (sent or posted straight to a widget, as a screen
// reader's bridge hands keys back, pressed through accessibility, or a menu
// command triggered), and when the box is answered the handler that showed
// it goes on as always. Real boxes throughout, on the screen.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QKeyEvent>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>
#include <QWindow>

#include "frame/con.h"
#include "frame/player_name.h"
#include "frame/saved_games.h"
#include "frame/title.h"
#include "runtime/form_access.h"
#include "support/driver.h"
#include "support/real_boxes.h"
#include "town/city_screen.h"
#include "town/well.h"

using namespace drive;
using namespace frame;

namespace {

QAccessibleInterface* accessibleOf(const rt::Control& c) { return QAccessible::queryAccessibleInterface(widgetOf(c)); }

// What a screen reader does when its user presses a button.
void pressThroughAccessibility(const rt::Control& c) {
    QAccessibleInterface* a = accessibleOf(c);
    ASSERT_TRUE(a && a->actionInterface()) << c.name();
    a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// A key that arrives late, posted straight to the widget.
void postKey(QWidget* to, Qt::Key key, const QString& text = {}) {
    QCoreApplication::postEvent(to, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
    QCoreApplication::postEvent(to, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, text));
}

}  // namespace

class BlockedUnderABox : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        rt::setMessageBoxes(nullptr);  // real boxes; the end of the test puts the scripted ones back
    }
    BoxWatch watch;
};

TEST_F(BlockedUnderABox, AScreenReadersPressOnTheTitleUnderTheStoryBoxDoesNothing) {
    Title().show();
    {
        WhileTheNextBoxIsUp during([&] { pressThroughAccessibility(Title().Command1); });  // New Game
        click(Title().Command2);  // Story
        ASSERT_TRUE(during.ran());
    }
    settle();
    letEventsRun(150);  // a press held back for later would come now
    EXPECT_EQ(watch.shown, std::vector<std::string>{"Story"});
    EXPECT_EQ(openWindows(), std::vector<std::string>{"Title"});
    // The game goes on: the same press, with no box up, starts a game.
    pressThroughAccessibility(Title().Command1);
    letEventsRun(20);
    settle();
    EXPECT_EQ(openWindows(), std::vector<std::string>{"PlayerNamebo"});
}

TEST_F(BlockedUnderABox, APressOnThePromptsCancelUnderItsErrorBoxLeavesThePromptUp) {
    Title().show();
    click(Title().Command5);  // Load Game
    ASSERT_TRUE(isOpen(Form1()));
    type(Form1().Text1, "/no/such/folder/game.kst");
    {
        WhileTheNextBoxIsUp during([&] { pressThroughAccessibility(Form1().Command2); });  // Cancel
        click(Form1().Command1);  // OK: the error box
        ASSERT_TRUE(during.ran());
    }
    settle();
    letEventsRun(150);
    EXPECT_EQ(watch.shown, std::vector<std::string>{"Error"});
    ASSERT_TRUE(isOpen(Form1()));
    EXPECT_EQ(Form1().Text1.text(), "/no/such/folder/game.kst");
    EXPECT_EQ(GameState.FileMode, 2);
    click(Form1().Command2);
    settle();
    EXPECT_FALSE(Form1().loaded());
}

TEST_F(BlockedUnderABox, AReturnThatArrivesLateAtTheNameBoxGivesNoSecondHello) {
    Title().show();
    click(Title().Command1);
    type(PlayerNamebo().Text1, "Ann");
    {
        WhileTheNextBoxIsUp during([&] { postKey(widgetOf(PlayerNamebo().Text1), Qt::Key_Return, "\r"); });
        click(PlayerNamebo().Command1);  // OK: "Hi!"
        ASSERT_TRUE(during.ran());
    }
    settle();
    EXPECT_EQ(watch.shown, std::vector<std::string>{"Hi!"});
    EXPECT_EQ(openWindows(), std::vector<std::string>{"CityScreen"});
    EXPECT_EQ(GameState.PlayerName, "Ann");
    EXPECT_EQ(GameState.Money, 25);
}

TEST_F(BlockedUnderABox, KeysClicksAndEditsSentStraightToABlockedWindowChangeNothing) {
    Title().show();
    click(Title().Command5);  // the load prompt
    type(Form1().Text1, "/tmp/a.kst");
    auto* edit = qobject_cast<QLineEdit*>(widgetOf(Form1().Text1));
    ASSERT_TRUE(edit);
    {
        WhileTheNextBoxIsUp during([&] {
            QTest::keyClicks(edit, "xyz");
            QTest::keyClick(edit, Qt::Key_Backspace);
            QTest::keyClick(edit, Qt::Key_Return);
            postKey(edit, Qt::Key_A, "a");
            QTest::mouseClick(widgetOf(Form1().Command2), Qt::LeftButton);  // Cancel
            QTest::mouseClick(widgetOf(Title().Command1), Qt::LeftButton);  // New Game
            QAccessibleEditableTextInterface* typed = accessibleOf(Form1().Text1)->editableTextInterface();
            ASSERT_TRUE(typed);
            typed->insertText(0, "/etc");
            accessibleOf(Form1().Text1)->setText(QAccessible::Value, "/etc/passwd");
            QAccessibleTextInterface* text = accessibleOf(Form1().Text1)->textInterface();
            ASSERT_TRUE(text);
            text->setCursorPosition(0);
            windowOf(Form1())->close();  // a close request
        });
        click(Form1().Command1);  // OK: the file is not there
        ASSERT_TRUE(during.ran());
    }
    settle();
    EXPECT_EQ(watch.shown, std::vector<std::string>{"Error"});
    EXPECT_EQ(edit->text(), "/tmp/a.kst");
    EXPECT_EQ(edit->cursorPosition(), 10);
    EXPECT_TRUE(isOpen(Form1()));
    EXPECT_TRUE(isOpen(Title()));
    // The same input with no box up does what it always did.
    accessibleOf(Form1().Text1)->editableTextInterface()->insertText(0, "x");
    EXPECT_EQ(edit->text(), "x/tmp/a.kst");
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->text(), "x/tmp/a.ks");
}

TEST_F(BlockedUnderABox, ConsNewGameTriggeredUnderTheAboutBoxStartsNoNewGame) {
    GameState.PlayerName = "Ann";
    GameState.Money = 300;
    GameState.Location = 8;
    town::Well().show();
    Con().show();
    QAction* newGame = rt::FormAccess::action(Con(), "mnuNew");
    QAction* save = rt::FormAccess::action(Con(), "mnuSave");
    ASSERT_TRUE(newGame && save);
    {
        WhileTheNextBoxIsUp during([&] {
            newGame->trigger();  // as a screen reader's menu does
            QTest::keyClick(windowOf(Con()), Qt::Key_S, Qt::ControlModifier);  // Save, by its shortcut
            save->trigger();
        });
        pickMenu(Con().mnuabou);
        ASSERT_TRUE(during.ran());
    }
    settle();
    EXPECT_EQ(watch.shown, std::vector<std::string>{"About Kestrune"});
    EXPECT_TRUE(isOpen(Con()) && isOpen(town::Well()));
    EXPECT_EQ(openWindows().size(), 2u);
    EXPECT_EQ(GameState.PlayerName, "Ann");
    EXPECT_EQ(GameState.Money, 300);
    // After the box the menu works again.
    pickMenu(Con().mnuSave);
    EXPECT_TRUE(isOpen(Form1()));
    EXPECT_EQ(GameState.FileMode, 1);
}

TEST_F(BlockedUnderABox, AMenuAScreenReaderOpensUnderABoxClosesAtOnce) {
    Con().show();
    auto* bar = windowOf(Con())->findChild<QMenuBar*>();
    ASSERT_TRUE(bar);
    QAccessibleInterface* file = QAccessible::queryAccessibleInterface(bar)->child(0);
    ASSERT_TRUE(file && file->actionInterface());
    ASSERT_EQ(file->text(QAccessible::Name).toStdString(), "File");
    bool stillOpen = true;
    {
        WhileTheNextBoxIsUp during([&] {
            file->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
            letEventsRun(50);
            stillOpen = QApplication::activePopupWidget() != nullptr;
        });
        pickMenu(Con().mnuabou);
        ASSERT_TRUE(during.ran());
    }
    EXPECT_FALSE(stillOpen) << "a menu of a window under the box stayed open";
    // With no box up the same action opens the menu.
    file->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    letEventsRun(50);
    EXPECT_NE(QApplication::activePopupWidget(), nullptr);
    if (QWidget* menu = QApplication::activePopupWidget()) menu->close();
}

TEST_F(BlockedUnderABox, TheBoxOutlivesTheWindowItWasShownOver) {
    // The hello box comes up over the prompt, which its own handler unloads
    // once the box is answered; the box belongs to no window and is freed
    // with nothing else.
    Title().show();
    click(Title().Command1);
    letEventsRun(20);  // the window system makes the prompt the active window
    QWidget* prompt = windowOf(PlayerNamebo());
    bool over = false;
    {
        WhileTheNextBoxIsUp during([&] {
            QMessageBox* box = boxUp();
            over = box && box->parentWidget() == nullptr && box->windowHandle() &&
                   box->windowHandle()->transientParent() == prompt->windowHandle();
        });
        click(PlayerNamebo().Command1);
        ASSERT_TRUE(during.ran());
    }
    settle();
    EXPECT_TRUE(over) << "the box sits over the prompt without belonging to it";
    EXPECT_EQ(openWindows(), std::vector<std::string>{"CityScreen"});
}
