/*
 * Asks for the player's name and turns the answer into the start of play or a return to the title.
 * The constructor wires both buttons; each handler writes GameState, unloads this window and shows
 * the next one. startNewGame and the title's New Game button lead here.
 */
#include "frame/player_name.h"

#include "frame/game_state.h"
#include "frame/title.h"
#include "runtime/message_box.h"
#include "town/city_screen.h"

namespace frame {

rt::FormDesign PlayerNameboForm::design() const {
    rt::FormDesign d;
    d.caption = "What is Your Name?";
    d.border = rt::Border::FixedDialog;
    d.place = {2775, 2775, 3645, 1995};
    d.back = 0x404040;
    d.font = {"Copperplate Gothic Bold", 8.25, true};
    d.controls = {
        rt::label("Label1", "What is your name, evil one?", {120, 120, 3255, 255})
            .backColor(0x404040).foreColor(0xFF0000).withFont({"Copperplate Gothic Bold", 9.75, true}),
        rt::textBox("Text1", {120, 480, 2895, 495})
            .backColor(0x404040).foreColor(0xFF8000).withFont({"MS Sans Serif", 8.25, true}),
        rt::button("Command1", "&OK", {600, 1200, 855, 495}).backColor(0x404040).defaultButton(),
        rt::button("Command2", "&Cancel", {1920, 1200, 975, 495}),
    };
    // Index 1 is Text1 by its place in the list above; a control put before it would lose its
    // border instead.
    d.controls[1].border = false;
    return d;
}

PlayerNameboForm::PlayerNameboForm() : rt::Form("PlayerNamebo") {
    Command1.onClick([this] {
        GameState.PlayerName = Text1.text();  // as typed: not trimmed, may be empty
        rt::msgBox("Why hello there, " + GameState.PlayerName + "!", rt::kInformation, "Hi!");
        unload();
        town::CityScreen().show();
        // startNewGame leaves Money alone, so the 25 coins a new player starts with come from
        // here.
        GameState.Money = 25;
    });
    Command2.onClick([this] {
        GameState.PlayerName.clear();
        unload();
        Title().show();
    });
}

PlayerNameboForm& PlayerNamebo() {
    static PlayerNameboForm form;
    return form;
}

}  // namespace frame
