/*
 * Keeps the game's windows in two fixed lists, one handed to callers and one unloaded on the spot,
 * and resets the shared GameState for a fresh start. startNewGame unloads first, then clears the
 * record, then opens the name prompt. Loading a saved game goes through closeGameWindows too.
 */
#include "frame/new_game.h"

#include "frame/con.h"
#include "frame/exit_box.h"
#include "frame/game_state.h"
#include "frame/inven.h"
#include "frame/player_name.h"
#include "frame/saved_games.h"
#include "frame/title.h"
#include "dialogues/dialogue_windows.h"
#include "dice/dice.h"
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

namespace frame {

std::vector<rt::Form*> everyWindow() {
    return {
        &Title(),           &X(),               &Form1(),         &PlayerNamebo(),
        &town::CityScreen(), &town::CityView(), &town::VivadEvizu(), &Con(),
        &Inven(),           &town::Form4(),     &dialogues::Form2(), &town::Form5(),
        &dice::Dice(),      &dialogues::Form3(), &town::Well(),   &town::Form6(),
        &town::Form7(),     &town::Form8(),     &town::Form9(),   &town::Office(),
        &dialogues::TalkingToMayor(), &town::Form10(),
    };
}

void closeGameWindows() {
    // A window added to the game needs an entry here too, or it stays open across a new game or a
    // load.
    rt::Form* const windows[] = {
        &town::CityScreen(), &town::CityView(), &dice::Dice(),   &X(),
        &dialogues::Form2(), &dialogues::Form3(), &town::Form4(), &town::Form5(),
        &town::Form6(),      &town::Form7(),      &town::Form8(), &town::Form9(),
        &Con(),              &Inven(),            &town::Office(), &PlayerNamebo(),
        &town::VivadEvizu(), &dialogues::TalkingToMayor(), &Title(), &town::Well(),
    };
    for (rt::Form* w : windows) w->unload();
}

void startNewGame() {
    // Closing comes first because PlayerNamebo is in that list: shown any earlier, it would be
    // unloaded again.
    closeGameWindows();
    GameState.PlayerName.clear();
    GameState.MayorTalked = 0;
    GameState.WellPoison = 0;
    GameState.HasPoison = 0;
    GameState.DiceState = 0;
    GameState.DiceBought = 0;
    GameState.BarPlot = 0;
    GameState.CardState = 0;
    GameState.Location = 0;
    // With 0 the path prompt neither saves nor loads until askToSave or askToLoad picks 1 or 2.
    GameState.FileMode = 0;
    GameState.Mischief = 0;
    PlayerNamebo().show();
}

}  // namespace frame
