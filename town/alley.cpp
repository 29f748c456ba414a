/*
 * Runs the alley scene, where a click on the backdrop or on the man goes to that picture's own
 * answer table. Most entries are fixed text, but talking to the man calls a function that reads
 * GameState to choose between a refusal and the shop dialogue. Loading the form records the alley
 * as the current location, and leaving unloads it before the square is shown.
 */
#include "town/alley.h"

#include "dialogues/dialogue_windows.h"
#include "frame/game_state.h"
#include "town/town_square.h"

namespace town {

using namespace frame;

namespace {

const std::string kNothingMoreToGet = "You decide not to talk to him, since there's nothing else you can get.";

// Turns the player away only when both goods are accounted for. With HasPoison 0 and DiceState 1
// the first test fails and the shop still opens for the poison; dice lent at the table (DiceState
// 2) count as owned too.
void talkToTheShadyMan() {
    // Two separate tests against 0, not a bitwise and of the fields.
    if (GameState.HasPoison != 0 && GameState.DiceState != 0) {
        setControlBox(kNothingMoreToGet);
        showCon();
        return;
    }
    // A poisoned well ends the trade by itself: at WellPoison 2 the shop stays shut even with
    // DiceState 0, whatever HasPoison holds by then.
    if (GameState.WellPoison == 2) {
        setControlBox(kNothingMoreToGet);
        showCon();
        return;
    }
    // The dialogue's Load closes the alley while we are still in its click;
    // "Talk" stays in the box and nothing of the alley is touched again.
    dialogues::Form2().show();
}

}  // namespace

// The man is cut from the backdrop's own drawing at his place divided by 15: 5100, 2750 gives 340,
// 183, and 1695 by 2040 gives 113 by 136. Move one set of numbers and the other must follow, or he
// no longer lines up with the alley.
rt::FormDesign Form4Form::design() const {
    rt::FormDesign d;
    d.caption = "Kestrune";
    d.border = rt::Border::FixedDialog;
    d.place = {555, 960, 8850, 5715};
    d.font = {"Copperplate Gothic Bold", 8.25, true};
    d.controls = {
        rt::image("Image1", {0, 0, 9600, 6000}, rt::svg(":/assets/alley.svg")),
        rt::image("Image2", {5100, 2750, 1695, 2040}, rt::cutOut(":/assets/alley.svg", 340, 183, 113, 136)),
        rt::button("Command1", "&Leave", {2040, 5400, 2295, 255}),
        rt::button("Command2", "&Show Control Box", {4440, 5400, 2295, 255}),
    };
    return d;
}

Form4Form::Form4Form()
    : rt::Form("Form4"),
      alley_(ThenCon::Shown,
             {
                 say(kLook, "You are standing in the town alley."),
                 say(kHand, "You feel the alley.  It feels nice."),
                 say(kTalk, "You talk to the alley for a while.  For no reason whatsoever."),
                 // Nothing is used up.
                 say(kPoison, "You pour a little poison on the ground.  It does absolutely nothing."),
                 say(kWeightedDice, "You roll the dice on the nice green grass and they always land on six.  Just "
                                    "like they're supposed to."),
                 say(kEitherCard, "Look, you're getting silly.  The ground doesn't care about little Dougy's report "
                                  "card at all."),
             }),
      shadyMan_(ThenCon::Shown,
                {
                    say(kLook, "It is a shady looking character.  He eyes you strangely."),
                    say(kHand, "You think about it, and decide to play the coward, since he looked like he could "
                               "beat you up no prob."),
                    on(kTalk, talkToTheShadyMan),
                    say(kPoison, "You decide not to poison him.  Probably because if you tried he'd beat you up.  "
                                 "And you don't want that."),
                    say(kWeightedDice, "'Sorry,' he says, 'I don't want to buy them back.  They're yours.'"),
                    say(kEitherCard, "'Very interesting,' he says, 'but to tell the truth, I don't care.'"),
                }) {
    Image1.onClick([this] { alley_.click(); });
    Image2.onClick([this] { shadyMan_.click(); });
    Command1.onClick([this] {
        unload();
        VivadEvizu().show();
    });
    Command2.onClick([] { showCon(); });
}

// The text already in the control box is not cleared here, unlike on entering the bar.
void Form4Form::onLoad() {
    showCon();
    GameState.Location = scene::Alley;
}

Form4Form& Form4() {
    static Form4Form form;
    return form;
}

}  // namespace town
