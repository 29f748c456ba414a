// The control window: the verbs, the Control box protocol on Con itself,
// the menus, the playing, about and exit boxes, and New Game.
#include <QPushButton>

#include "frame/con.h"
#include "frame/exit_box.h"
#include "frame/inven.h"
#include "frame/player_name.h"
#include "frame/title.h"
#include "support/driver.h"

using namespace drive;
using namespace frame;

class ControlWindow : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Con().show();
    }
    ConForm& con = Con();
};

TEST_F(ControlWindow, VerbButtonsWriteTheirVerbOverWhateverTheBoxHeld) {
    // Command4 is left out because it opens the inventory and writes no verb into the box.
    const std::pair<rt::Button*, std::string> verbs[] = {
        {&con.Command1, "Look"}, {&con.Command2, "Hand"}, {&con.Command3, "Talk"}, {&con.Command5, "Go"}};
    for (const auto& [button, verb] : verbs) {
        // The starting texts are an empty box, an item, a verb and one of Con's own answers. With
        // "Look" under the Look button the text has to stay a single "Look", so appending or
        // toggling would be caught.
        for (const std::string before : {"", "Poison", "Look", "It's the control box."}) {
            setControlBox(before);
            click(*button);
            EXPECT_EQ(controlBox(), verb) << "after " << before;
        }
    }
}

// Con's own answer table, on the Control box itself and on the window's
// background: whole text, case-sensitive, and an answer ends the matching.
TEST_F(ControlWindow, AnswersOnTheBoxAndOnTheBackground) {
    const std::pair<std::string, std::string> table[] = {
        {"Look", "It's the control box."},
        {"Hand", "It feels like a control box, whatever that feels like."},
        {"Talk", "'Tell me all,' you say to the control box. 'No prob,' it says back."},
        {"Go", "The Control Box is in your tiny little brain.  It's really not something you can go to.  Get it?"},
        {"Weighted Dice", "You can't roll the dice on the control box."},
        {"Poison", "You can't poison the control box, I'm afraid."},
        {"Report Card", "It really doesn't care at all about the report card."},
        {"Changed Report Card", "It really doesn't care at all about the report card."},
    };
    for (const auto& [keyword, answer] : table) {
        // The text is set with setControlBox() and not with choose(), because choose() hides Con
        // and Con is the window clicked here.
        setControlBox(keyword);
        click(con.Label);
        EXPECT_EQ(controlBox(), answer) << keyword;
        click(con.Label);
        EXPECT_EQ(controlBox(), answer) << "an answer is no keyword";

        setControlBox(keyword);
        // The label ends at x 393 and the buttons begin at x 408, so x 400 falls into the gap
        // between them. The window is 80 pixels high, which puts y 78 just inside.
        clickAt(con, 400, 78);  // below the buttons, beside the label: the window itself
        EXPECT_EQ(controlBox(), answer) << keyword << " on the background";
    }
    // Wrong case, a space after or before the verb, and an empty box: matching must neither trim
    // nor fold the text, or some of these would be answered.
    for (const std::string nothing : {"look", "Look ", "", "Weighted dice", " Go"}) {
        setControlBox(nothing);
        click(con.Label);
        EXPECT_EQ(controlBox(), nothing);
    }
}

TEST_F(ControlWindow, ReadingTheBoxOfAnUnloadedConLoadsItHiddenAndEmpty) {
    setControlBox("Look");
    // The filled box and the hidden Go button mark the old load. If the unloaded window kept its
    // state, both marks would still be found below.
    con.Command5.setVisible(false);
    con.unload();
    settle();
    // This read is itself what loads Con again, so it has to come before the two checks on its
    // state that follow.
    EXPECT_EQ(controlBox(), "");
    EXPECT_TRUE(con.loaded());
    EXPECT_FALSE(isOpen(con));
    EXPECT_TRUE(con.Command5.visible()) << "every new load offers Go";
}

TEST_F(ControlWindow, InventoryOpensTheInventoryAndOnlyRaisesItWhenOpen) {
    GameState.Money = 12;
    click(con.Command4);
    EXPECT_TRUE(isOpen(Inven()));
    EXPECT_EQ(Inven().Mon.caption(), "12");
    // The caption was filled when the inventory was loaded with 12 coins. The change to 99 is made
    // behind its back, so a rebuild on the second click would show 99.
    GameState.Money = 99;
    click(con.Command4);
    EXPECT_EQ(Inven().Mon.caption(), "12") << "not rebuilt";
    EXPECT_EQ(controlBox(), "");
}

TEST_F(ControlWindow, PlayingAndAboutLeaveTheBoxAlone) {
    setControlBox("Poison");
    pickMenu(con.mnuplaying);
    EXPECT_EQ(lastBox().title, "Playing Kestrune");
    EXPECT_EQ(lastBox().style, 64);
    EXPECT_EQ(lastBox().text.rfind("It's really pretty easy to play Kestrune.", 0), 0u);
    pickMenu(con.mnuabou);
    EXPECT_EQ(lastBox().title, "About Kestrune");
    EXPECT_EQ(controlBox(), "Poison");
    EXPECT_EQ(shortcutOf(con.mnuSave), "Ctrl+S");
    EXPECT_EQ(shortcutOf(con.MenuExit), "Ctrl+X");
}

TEST_F(ControlWindow, RendersWithItsControlsAtTheirPlaces) {
    const QImage shot = grab(con);
    EXPECT_EQ(shot.size(), QSize(491, 80));
    EXPECT_EQ(windowOf(con)->windowTitle().toStdString(), "Control");
    EXPECT_EQ(widgetOf(con.Label)->geometry(), QRect(0, 0, 393, 73));
    const rt::Button* buttons[] = {&con.Command1, &con.Command2, &con.Command3, &con.Command4, &con.Command5};
    const char* captions[] = {"Look", "Hand", "Talk", "Inventory", "Go"};
    for (int i = 0; i < 5; ++i) {
        // The buttons stand 16 pixels apart but are 17 high, so neighbours share one row. The last
        // one covers y 64 to 80, and its bottom row falls outside the 80-pixel picture.
        EXPECT_EQ(widgetOf(*buttons[i])->geometry(), QRect(408, 16 * i, 73, 17)) << captions[i];
        EXPECT_EQ(buttons[i]->caption(), captions[i]);
    }
    // The buttons lie above the picture of nothing: the label is drawn in the
    // window's own colour, and the buttons' faces stand out from it.
    EXPECT_NE(shot.pixelColor(440, 8), shot.pixelColor(200, 40));
}

// ---- about and exit ----

class AboutAndExit : public GameTest {};

TEST_F(AboutAndExit, AboutIsThirteenLinesTheSameFromTitleAndHelp) {
    Title().show();
    click(Title().Command4);
    // A copy is kept, because the About box opened from Con's menu becomes the last box before the
    // two texts are compared.
    const Box fromTitle = lastBox();
    Title().unload();
    Con().show();
    pickMenu(Con().mnuabou);
    EXPECT_EQ(lastBox().text, fromTitle.text);
    EXPECT_EQ(fromTitle.title, "About Kestrune");
    EXPECT_EQ(fromTitle.style, 64);
    const std::string& t = fromTitle.text;
    EXPECT_EQ(t.rfind("Kestrune: Velmorrow\nVersion 1.01\n", 0), 0u);
    EXPECT_NE(t.find("\n\nThank you for playing Kestrune."), std::string::npos);
    EXPECT_NE(t.find(":\n\n"), std::string::npos) << "the thanks end with a colon";
    EXPECT_NE(t.find("\n\nThank you very much!\n\nCredits:\nDesign and Programming: "), std::string::npos);
    EXPECT_NE(t.find("\nGraphics: "), std::string::npos);
    // Without a final line break, thirteen lines need 12 breaks between them, and four blank lines
    // add one each, 16 in all. The About box shown on the way out differs: it ends with two
    // breaks.
    EXPECT_NE(t.back(), '\n');
    // Thirteen lines, four of them followed by a blank line.
    EXPECT_EQ(std::count(t.begin(), t.end(), '\n'), 12 + 4);
}

TEST_F(AboutAndExit, NoClosesTheConfirmationAndYesEndsTheProgramAfterTheAbout) {
    Title().show();
    click(Title().Command3);
    ASSERT_TRUE(isOpen(X()));
    EXPECT_EQ(windowOf(X())->windowTitle().toStdString(), "Are You Sure?");
    EXPECT_EQ(X().Label1.caption(), "Are you sure you want to exit?");
    click(X().Command2);
    EXPECT_FALSE(X().loaded());
    EXPECT_TRUE(programEnds.empty());

    Con().show();
    pickMenu(Con().MenuExit);
    ASSERT_TRUE(isOpen(X()));
    // The program's end is recorded in programEnds and does not stop the test process. The
    // callback looks at that record while the About box is up, when it must still be empty.
    boxes.whileShown = [&](const Box&) { EXPECT_TRUE(programEnds.empty()) << "the box comes first"; };
    click(X().Command1);
    EXPECT_EQ(lastBox().title, "About Kestrune");
    EXPECT_EQ(lastBox().text.substr(lastBox().text.size() - 2), "\n\n");
    EXPECT_EQ(programEnds, std::vector<int>{0});
}

TEST_F(AboutAndExit, FocusStartsOnYesWhichEnterThenPresses) {
    Title().show();
    click(Title().Command3);
    // Focus is on Yes while the default mark is on No. Enter has to press the focused button: if
    // it went to the default one, the window would close and no end would be recorded.
    EXPECT_EQ(windowOf(X())->focusWidget(), widgetOf(X().Command1));
    EXPECT_TRUE(static_cast<QPushButton*>(widgetOf(X().Command2))->isDefault());
    pressEnter(X());
    EXPECT_EQ(programEnds, std::vector<int>{0});
}

// ---- New Game ----

class NewGame : public GameTest {};

TEST_F(NewGame, ClosesTheGameClearsTheRecordButMoneyAndAsksForAName) {
    // The values go in by position, so the order of GameRecord's members matters here. The numbers
    // are all non-zero, so a field that New Game skips does not pass for a cleared one.
    GameState = GameRecord{"Ann", 321, 1, 2, 1, 2, 1, 1, 4, 9, 2, 3};
    Con().show();
    Inven().show();
    X().show();
    setControlBox("Look");
    Con().Command5.setVisible(false);
    pickMenu(Con().mnuNew);
    settle();
    EXPECT_EQ(openWindows(), std::vector<std::string>{"PlayerNamebo"});
    GameRecord expected;
    expected.Money = 321;
    EXPECT_EQ(GameState.PlayerName, "");
    EXPECT_EQ(GameState.Money, 321);
    // std::tie makes tuples of references, so ten fields are compared at once. The name and the
    // money stand apart above, since the money is the one value carried over.
    EXPECT_EQ(std::tie(GameState.MayorTalked, GameState.WellPoison, GameState.HasPoison, GameState.DiceState,
                       GameState.DiceBought, GameState.BarPlot, GameState.CardState, GameState.Location,
                       GameState.FileMode, GameState.Mischief),
              std::tie(expected.MayorTalked, expected.WellPoison, expected.HasPoison, expected.DiceState,
                       expected.DiceBought, expected.BarPlot, expected.CardState, expected.Location,
                       expected.FileMode, expected.Mischief));
    // The game starts again with 25 coins, and Con comes back fresh.
    click(PlayerNamebo().Command1);
    EXPECT_EQ(GameState.Money, 25);
    // The box held "Look" and Go was hidden before New Game. Both would still be so if Con had
    // only been hidden and not unloaded.
    EXPECT_EQ(controlBox(), "");
    EXPECT_TRUE(Con().Command5.visible());
}
