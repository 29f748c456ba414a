#include "dice/dice.h"

#include <string>

#include "frame/control_box.h"
#include "frame/game_state.h"
#include "frame/inven.h"
#include "town/bar.h"

namespace dice {

using namespace frame;

rt::FormDesign DiceForm::design() const {
    const rt::Font f{"Copperplate Gothic Bold", 8.25, true};
    rt::FormDesign d;
    d.caption = "Dice";
    d.border = rt::Border::FixedDialog;
    d.place = {1200, 2805, 7410, 1470};
    d.back = 0x804000;
    d.font = {"MS Sans Serif", 8.25, true};
    d.controls = {
        rt::label("Label4", "Which Number Do You Think It Will Land On?", {120, 120, 2175, 375}).clear().withFont(f),
        rt::textBox("Text2", {2520, 330, 615, 255}).backColor(0xE0E0E0),
        rt::label("Label2", "You Have:", {120, 600, 975, 255}).clear().withFont(f),
        rt::label("Label3", "", {1200, 600, 1695, 255}).clear().withFont({"Copperplate Gothic Bold", 12, true}),
        rt::label("Label1", "Bet This Much:", {120, 960, 1455, 255}).clear().withFont(f),
        rt::textBox("Text1", {1680, 960, 1335, 255}).backColor(0xE0E0E0),
        rt::button("Command1", "Role Dice", {3240, 960, 1335, 255}).withFont(f).defaultButton(),
        rt::button("Command2", "How To Play", {4560, 960, 1335, 255}).withFont(f),
        rt::button("Command3", "Leave", {5880, 960, 1335, 255}).withFont(f),
        rt::button("Command4", "Show Control Box", {3240, 1200, 3975, 255}).withFont(f),
    };
    d.controls[1].border = false;
    d.controls[5].border = false;
    return d;
}

DiceForm::DiceForm() : rt::Form("Dice") {
    Command3.onClick([this] {
        clearControlBox();
        if (GameState.DiceState == 2) {
            GameState.DiceState = 1;
            Inven().Label3.setVisible(true);
        }
        town::Form5().show();
        unload();
    });
    Command4.onClick([] { showCon(); });
}

void DiceForm::onLoad() {
    clearControlBox();
    Label3.setCaption(std::to_string(GameState.Money));
    GameState.Location = scene::DiceTable;
}

DiceForm& Dice() {
    static DiceForm form;
    return form;
}

}  // namespace dice
