// Every caption is drawn at, or close to, the size its window names: the
// stand-in faces must not push a caption far below it. A caption that would
// not fit is drawn smaller, but never by more than a tenth.
#include "dialogues/dialogue_windows.h"
#include "dice/dice.h"
#include "frame/con.h"
#include "frame/control_box.h"
#include "frame/exit_box.h"
#include "frame/inven.h"
#include "frame/player_name.h"
#include "frame/saved_games.h"
#include "frame/title.h"
#include "runtime/caption_fit.h"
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

std::vector<rt::Form*> everyForm() {
    return {&Title(),          &PlayerNamebo(),         &Con(),          &Inven(),          &Form1(),
            &X(),              &town::CityScreen(),     &town::CityView(), &town::VivadEvizu(), &town::Form10(),
            &town::Well(),     &town::Office(),         &town::Form4(),  &town::Form5(),    &town::Form6(),
            &town::Form7(),    &town::Form8(),          &town::Form9(),  &dialogues::TalkingToMayor(),
            &dialogues::Form2(), &dialogues::Form3(),   &dice::Dice()};
}

// At least nine tenths of the named size, in whole pixels.
void expectNearItsSize(const rt::LabelFit& fit, const std::string& where) {
    EXPECT_GT(fit.namedSize, 0) << where;
    EXPECT_GE(fit.drawnSize * 10, fit.namedSize * 9)
        << where << " \"" << fit.caption << "\" in " << fit.font.name << ": " << fit.drawnSize << " px for "
        << fit.namedSize;
}

}  // namespace

class CaptionSizes : public GameTest {};

TEST_F(CaptionSizes, EveryLabelAsDesignedIsDrawnNearItsSize) {
    int labels = 0;
    for (rt::Form* f : everyForm()) {
        for (const rt::LabelFit& fit : rt::labelFits(*f)) {
            expectNearItsSize(fit, f->name() + "." + fit.label);
            ++labels;
        }
    }
    EXPECT_GE(labels, 35) << "every form walked";
}

TEST_F(CaptionSizes, CaptionsTheGameSetsAreDrawnNearTheirSize) {
    // The money at the dice table and in the alley, and in the inventory.
    GameState.Money = 300;
    dice::Dice().show();
    expectNearItsSize(rt::labelFit(dice::Dice(), "Label3", dice::Dice().Label3.caption()), "the dice table's money");
    Con().show();
    click(Con().Command4);
    expectNearItsSize(rt::labelFit(Inven(), "Mon", Inven().Mon.caption()), "the inventory's money");

    // The bad comment on the changed card.
    GameState.CardState = 1;
    town::Form8().show();
    choose("Hand");
    click(town::Form8().Label3);
    ASSERT_EQ(GameState.CardState, 2);
    expectNearItsSize(rt::labelFit(town::Form8(), "Label5", town::Form8().Label5.caption()), "the bad comment");

    // The longest answer the Control box gets: the other player cleaned out.
    const std::string cleanedOut =
        "'Well, I'm cleaned out,' the guy you're playing with says. 'I...um...think I'll stop now.' 'Okay,' you "
        "say. 'Good game.  We should play again sometime.' You pick up your dice and leave.";
    expectNearItsSize(rt::labelFit(Con(), "Label", cleanedOut), "the Control box");

    // The longest reply of the dialogues, the poison's, with the money it leaves.
    dialogues::Form2Form& guy = buyThePoison();
    ASSERT_EQ(GameState.HasPoison, 1);
    expectNearItsSize(rt::labelFit(guy, "Lab2", guy.Lab2.caption()), "the poison reply");
    expectNearItsSize(rt::labelFit(guy, "Label7", "100"), "the alley's money");
}
