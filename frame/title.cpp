/*
 * Shows the opening window and sends the player on from it. The constructor ties each button to
 * one action: New Game replaces this window with the name prompt, while the other handlers do not
 * unload it. Loading the window also resets Money.
 */
#include "frame/title.h"

#include "frame/exit_box.h"
#include "frame/game_state.h"
#include "frame/player_name.h"
#include "frame/saved_games.h"
#include "frame/texts.h"
#include "runtime/message_box.h"

namespace frame {

rt::FormDesign TitleForm::design() const {
    const rt::Font buttons{"Copperplate Gothic Bold", 8.25, true};
    rt::FormDesign d;
    d.caption = "Kestrune";
    d.border = rt::Border::FixedSingle;
    d.place = {870, 915, 8100, 5910};
    d.back = 0xFFFFFF;
    d.picture = rt::svg(":/assets/title.svg");
    d.font = {"MS Sans Serif", 8.25, true};
    // The buttons step 1440 to the right but are 1455 wide, so neighbours overlap by 15: the first
    // ends at 360 + 1455 = 1815, the second starts at 1800.
    d.controls = {
        rt::label("Label1", "Kestrune", {2640, 360, 3615, 975}).clear().withFont({"Rockwell Condensed Bold", 48, true}),
        rt::label("Label2", "Velmorrow", {3120, 1440, 2535, 375}).clear().withFont({"Copperplate Gothic Bold", 15.75, true}),
        rt::button("Command1", "&New Game", {360, 5160, 1455, 495}).withFont(buttons).defaultButton(),
        rt::button("Command5", "&Load Game", {1800, 5160, 1455, 495}).withFont(buttons),
        rt::button("Command2", "&Story", {3240, 5160, 1455, 495}).withFont(buttons),
        rt::button("Command4", "&About", {4680, 5160, 1455, 495}).withFont(buttons),
        rt::button("Command3", "E&xit", {6120, 5160, 1455, 495}).withFont(buttons),
    };
    return d;
}

TitleForm::TitleForm() : rt::Form("Title") {
    Command1.onClick([this] {
        unload();
        PlayerNamebo().show();
    });
    // The title stays loaded behind the path prompt, so Cancel there leaves it in place; a
    // successful load unloads it through closeGameWindows.
    Command5.onClick([] { askToLoad(); });
    Command2.onClick([] { rt::msgBox(texts::Story, rt::kInformation, "Story"); });
    Command4.onClick([] { showAboutBox(); });
    Command3.onClick([] { X().show(); });
}

// A player who backs out of starting a game is back at 0 coins.
void TitleForm::onLoad() { GameState.Money = 0; }

TitleForm& Title() {
    static TitleForm form;
    return form;
}

}  // namespace frame
