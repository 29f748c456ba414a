// What a screen reader learns of the windows: a window reads as a window by
// its title; every label reads its caption as a static text, also after the
// game changes it; a greyed label reads as disabled; pictures read as
// pictures. Qt's own controls speak for themselves.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QWidget>

#include "dialogues/dialogue_windows.h"
#include "dice/dice.h"
#include "frame/con.h"
#include "frame/exit_box.h"
#include "frame/inven.h"
#include "frame/player_name.h"
#include "frame/saved_games.h"
#include "frame/title.h"
#include "runtime/form_access.h"
#include "support/driver.h"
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
