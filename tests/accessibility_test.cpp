// What a screen reader learns of the windows: a window reads as a window by
// its title; every label reads its caption as a static text, also after the
// game changes it; a greyed label reads as disabled; pictures read as
// pictures; a button reads its caption and can be pressed, a text box reads
// and edits its text, and neither does anything while a box is up.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QWidget>

#include "dialogues/dialogue_windows.h"
#include "dice/dice.h"
#include "frame/con.h"
#include "frame/exit_box.h"
#include "frame/inven.h"
#include "frame/player_name.h"
#include "frame/saved_games.h"
#include "frame/saved_line.h"
#include "frame/title.h"
#include "runtime/form_access.h"
#include "support/driver.h"
#include "support/real_boxes.h"
#include "town/alley.h"
#include "town/bar.h"
#include "town/city_screen.h"
#include "town/city_view.h"
#include "town/ending.h"
#include "town/mailbox.h"
#include "town/office.h"
#include "town/report_card.h"
#include "town/school.h"
#include "town/town_square.h"
#include "town/well.h"

using namespace drive;
using namespace frame;

namespace {

QAccessibleInterface* accessibleOf(QWidget* w) { return w ? QAccessible::queryAccessibleInterface(w) : nullptr; }

std::string nameOf(QAccessibleInterface* a) { return a ? a->text(QAccessible::Name).toStdString() : "<none>"; }

std::vector<rt::Form*> everyWindow() {
    return {&Title(),          &PlayerNamebo(),     &Con(),          &Inven(),         &Form1(),
            &X(),              &town::CityScreen(), &town::CityView(), &town::VivadEvizu(), &town::Office(),
            &town::Form4(),    &town::Form5(),      &town::Form6(),  &town::Form7(),   &town::Form8(),
            &town::Form9(),    &town::Well(),       &town::Form10(), &dialogues::TalkingToMayor(),
            &dialogues::Form2(), &dialogues::Form3(), &dice::Dice()};
}

}  // namespace

class Accessibility : public GameTest {};

TEST_F(Accessibility, EveryControlOfEveryWindowSaysWhatItIsAndLabelsReadTheirCaptions) {
    int labels = 0, pictures = 0;
    for (rt::Form* f : everyWindow()) {
        f->load();
        ASSERT_TRUE(f->loaded()) << f->name();
        QAccessibleInterface* window = accessibleOf(windowOf(*f));
        EXPECT_EQ(window->role(), QAccessible::Window) << f->name();
        EXPECT_EQ(nameOf(window), f->caption()) << f->name();
        for (QWidget* w : innerAreaOf(*f)->findChildren<QWidget*>()) {
            const std::string control = w->objectName().toStdString();
            if (control.empty() || rt::FormAccess::widget(*f, control) != w) continue;  // Qt's own parts
            const std::string where = f->name() + "." + control;
            QAccessibleInterface* a = accessibleOf(w);
            ASSERT_TRUE(a) << where;
            // A plain widget would read as a nameless filler.
            EXPECT_NE(a->role(), QAccessible::Client) << where;
            if (a->role() == QAccessible::StaticText) {
                ++labels;
                EXPECT_EQ(nameOf(a), rt::Control(f, control).caption()) << where;
                EXPECT_EQ(a->state().disabled, !w->isEnabled()) << where;
            }
            if (a->role() == QAccessible::Graphic) ++pictures;
        }
        f->unload();
        settle();
    }
    // Some fifty labels and two dozen pictures make up the game's windows.
    EXPECT_GT(labels, 45);
    EXPECT_GT(pictures, 20);
}

TEST_F(Accessibility, TheTitleReadsItsNameAndTheControlBoxEachNewAnswer) {
    Title().show();
    EXPECT_EQ(nameOf(accessibleOf(widgetOf(Title().Label1))), "Kestrune");
    EXPECT_EQ(nameOf(accessibleOf(widgetOf(Title().Label2))), "Velmorrow");
    EXPECT_EQ(accessibleOf(widgetOf(Title().Label1))->role(), QAccessible::StaticText);

    town::Form6().show();
    // A screen reader keeps the handle it was given and asks it again.
    QAccessibleInterface* box = accessibleOf(widgetOf(Con().Label));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->role(), QAccessible::StaticText);
    choose("Look");
    EXPECT_EQ(nameOf(box), "Look");
    click(town::Form6().Image1);
    EXPECT_NE(controlBox(), "Look");
    EXPECT_EQ(nameOf(box), controlBox());
    EXPECT_EQ(box, accessibleOf(widgetOf(Con().Label)));
}

TEST_F(Accessibility, UsedDialogueChoicesReadAsDisabledAndTheReplyAsEnabled) {
    Con().show();
    dialogues::DialogueWindow& mayor = dialogues::TalkingToMayor();
    mayor.show();
    auto disabled = [](const rt::Control& c) { return accessibleOf(widgetOf(c))->state().disabled; };
    EXPECT_FALSE(disabled(mayor.Label3));
    click(mayor.Label3);
    EXPECT_TRUE(disabled(mayor.Label3));
    EXPECT_TRUE(disabled(mayor.Label4));
    EXPECT_FALSE(disabled(mayor.Lab2));
    EXPECT_EQ(nameOf(accessibleOf(widgetOf(mayor.Lab2))), mayor.Lab2.caption());
    click(mayor.Command1);
    EXPECT_FALSE(disabled(mayor.Label3));
    EXPECT_TRUE(disabled(mayor.Lab2));
}

TEST_F(Accessibility, PicturesAndAPictureBackgroundReadAsPicturesAndTheClipByItsFile) {
    struct Case {
        rt::Form* form;
        const rt::Control* control;  // nullptr: the window's inner area
        QAccessible::Role role;
    };
    const Case cases[] = {
        {&town::Form6(), &town::Form6().Image1, QAccessible::Graphic},   // an image
        {&town::Office(), &town::Office().Picture2, QAccessible::Graphic},  // a picture box
        {&Title(), nullptr, QAccessible::Graphic},                      // drawn on the window itself
        {&PlayerNamebo(), nullptr, QAccessible::Client},                // a plain background
        {&town::CityScreen(), &town::CityScreen().OLE1, QAccessible::Graphic},
    };
    for (const Case& c : cases) {
        c.form->load();
        QWidget* w = c.control ? widgetOf(*c.control) : innerAreaOf(*c.form);
        QAccessibleInterface* a = accessibleOf(w);
        ASSERT_TRUE(a) << c.form->name();
        EXPECT_EQ(a->role(), c.role) << c.form->name() << (c.control ? "." + c.control->name() : "");
    }
    EXPECT_EQ(nameOf(accessibleOf(widgetOf(town::CityScreen().OLE1))), "Virizaru.avi");
}

TEST_F(Accessibility, AButtonReadsItsCaptionAndIsPressedAMomentLater) {
    Title().show();
    QAccessibleInterface* newGame = accessibleOf(widgetOf(Title().Command1));
    ASSERT_TRUE(newGame && newGame->actionInterface());
    EXPECT_EQ(newGame->role(), QAccessible::Button);
    EXPECT_EQ(nameOf(newGame), "New Game");
    EXPECT_TRUE(newGame->state().defaultButton);
    EXPECT_EQ(nameOf(accessibleOf(widgetOf(Title().Command3))), "Exit");
    EXPECT_EQ(accessibleOf(widgetOf(Title().Command3))->text(QAccessible::Accelerator), "Alt+X");
    EXPECT_TRUE(newGame->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    newGame->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(isOpen(Title())) << "the press comes once the screen reader has its answer";
    letEventsRun(20);
    settle();
    EXPECT_EQ(openWindows(), std::vector<std::string>{"PlayerNamebo"});
}

TEST_F(Accessibility, ATextBoxReadsAndEditsItsText) {
    PlayerNamebo().show();
    type(PlayerNamebo().Text1, "Ann");
    QAccessibleInterface* name = accessibleOf(widgetOf(PlayerNamebo().Text1));
    ASSERT_TRUE(name && name->textInterface() && name->editableTextInterface());
    EXPECT_EQ(name->role(), QAccessible::EditableText);
    EXPECT_TRUE(name->state().editable);
    EXPECT_EQ(name->text(QAccessible::Value).toStdString(), "Ann");
    EXPECT_EQ(name->textInterface()->characterCount(), 3);
    EXPECT_EQ(name->textInterface()->cursorPosition(), 3);
    EXPECT_EQ(name->textInterface()->text(1, 3).toStdString(), "nn");
    const QRect a = name->textInterface()->characterRect(0), n = name->textInterface()->characterRect(1);
    EXPECT_TRUE(a.isValid() && n.isValid());
    EXPECT_GT(n.left(), a.left());
    EXPECT_EQ(name->textInterface()->offsetAtPoint(n.center()), 1);
    name->editableTextInterface()->insertText(0, "J");
    name->editableTextInterface()->replaceText(1, 2, "a");
    name->editableTextInterface()->deleteText(3, 4);
    EXPECT_EQ(PlayerNamebo().Text1.text(), "Jan");
    name->textInterface()->setSelection(0, 1, 3);
    int start = -1, end = -1;
    name->textInterface()->selection(0, &start, &end);
    EXPECT_EQ(std::make_pair(start, end), std::make_pair(1, 3));
    name->setText(QAccessible::Value, "Bo");
    click(PlayerNamebo().Command1);
    EXPECT_EQ(GameState.PlayerName, "Bo");
}

// Under a box, assistive technology can press no button and edit no text
// box of any window; a press it asked for is not made later either.
TEST_F(Accessibility, UnderABoxNoButtonOrTextBoxOfAnyWindowDoesAnything) {
    std::vector<rt::Form*> windows;
    for (rt::Form* f : everyWindow()) f->load();
    for (rt::Form* f : everyWindow())
        if (f->loaded()) windows.push_back(f);  // some loads unload others
    GameState.Money = 500;
    const frame::GameRecord before = GameState;
    int buttons = 0, textBoxes = 0;
    boxes.whileShown = [&](const Box&) {
        for (rt::Form* f : windows) {
            for (QWidget* w : innerAreaOf(*f)->findChildren<QWidget*>()) {
                QAccessibleInterface* a = accessibleOf(w);
                if (!a || w->objectName().isEmpty()) continue;
                if (qobject_cast<QPushButton*>(w)) {
                    ++buttons;
                    a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
                    a->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
                }
                if (auto* edit = qobject_cast<QLineEdit*>(w)) {
                    ++textBoxes;
                    const QString was = edit->text();
                    a->editableTextInterface()->insertText(0, "x");
                    a->setText(QAccessible::Value, "y");
                    EXPECT_EQ(edit->text(), was) << f->name();
                }
            }
        }
    };
    Title().show();
    const std::vector<std::string> open = openWindows();
    click(Title().Command2);  // the story
    boxes.whileShown = nullptr;
    letEventsRun(150);
    settle();
    EXPECT_GT(buttons, 30);
    EXPECT_GE(textBoxes, 3);
    EXPECT_EQ(boxes.shown.size(), 1u) << "no press made a box";
    EXPECT_TRUE(savedLine(GameState) == savedLine(before) && GameState.FileMode == before.FileMode);
    for (rt::Form* f : windows) EXPECT_TRUE(f->loaded()) << f->name() << " was unloaded";
    EXPECT_EQ(openWindows(), open);
}

namespace {

// A menu bar's item, or an item of a menu, by the name a reader hears.
QAccessibleInterface* itemNamed(QAccessibleInterface* parent, const std::string& name) {
    for (int i = 0; parent && i < parent->childCount(); ++i)
        if (QAccessibleInterface* c = parent->child(i); nameOf(c) == name) return c;
    return nullptr;
}

// Con's menu command `menu` > `command` as a screen reader finds it.
QAccessibleInterface* conCommand(const std::string& menu, const std::string& command) {
    QAccessibleInterface* bar = accessibleOf(windowOf(Con())->findChild<QMenuBar*>());
    QAccessibleInterface* item = itemNamed(bar, menu);
    return item ? itemNamed(item->child(0), command) : nullptr;
}

void press(QAccessibleInterface* a, const QString& action = QAccessibleActionInterface::pressAction()) {
    ASSERT_TRUE(a && a->actionInterface());
    a->actionInterface()->doAction(action);
}

}  // namespace

// A screen reader that presses a menu command has its answer at once; the
// command runs a moment later, as a button's press does.
TEST_F(Accessibility, AMenuCommandPressedByAScreenReaderRunsAMomentLater) {
    Con().show();
    QAccessibleInterface* about = conCommand("Help", "About");
    ASSERT_TRUE(about);
    EXPECT_EQ(about->role(), QAccessible::MenuItem);
    EXPECT_EQ(about->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    EXPECT_EQ(nameOf(conCommand("File", "Save This Game")), "Save This Game");
    EXPECT_EQ(conCommand("File", "Save This Game")->text(QAccessible::Accelerator), "Ctrl+S");
    press(about);
    EXPECT_TRUE(boxes.shown.empty()) << "the command ran inside the screen reader's call";
    letEventsRun(20);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, "About Kestrune");
    // Under a box a press is refused, and not made later either.
    boxes.whileShown = [&](const Box&) { press(conCommand("File", "New Game")); };
    press(about);
    letEventsRun(20);
    boxes.whileShown = nullptr;
    letEventsRun(20);
    EXPECT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(openWindows(), std::vector<std::string>{"Con"});
}

// A press made before a box came up is refused when its turn comes.
TEST_F(Accessibility, AMenuCommandPressedJustBeforeABoxComesUpDoesNothing) {
    rt::setMessageBoxes(nullptr);  // real boxes
    BoxWatch watch;
    Con().show();
    press(conCommand("Help", "About"));
    {
        WhileTheNextBoxIsUp during([] {});
        pickMenu(Con().mnuplaying);  // its box is up before the press's turn
        ASSERT_TRUE(during.ran());
    }
    letEventsRun(50);
    EXPECT_EQ(watch.shown, std::vector<std::string>{"Playing Kestrune"});
}

// A menu opens through accessibility only from a window on the screen; a
// command pressed in the open menu closes it and runs.
TEST_F(Accessibility, AMenuOpensOnlyOverAWindowOnTheScreen) {
    Con().load();  // loaded, never shown
    QAccessibleInterface* file = itemNamed(accessibleOf(windowOf(Con())->findChild<QMenuBar*>()), "File");
    ASSERT_TRUE(file);
    press(file, QAccessibleActionInterface::showMenuAction());
    press(conCommand("File", "Save This Game"));
    letEventsRun(20);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(openWindows().empty());

    Con().show();
    press(file, QAccessibleActionInterface::showMenuAction());
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(file->child(0)->object(), QApplication::activePopupWidget());
    press(conCommand("File", "Save This Game"));
    letEventsRun(20);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(openWindows(), (std::vector<std::string>{"Con", "Form1"}));
    EXPECT_EQ(GameState.FileMode, 1);
}
