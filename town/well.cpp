/*
 * Runs the well scene, where one picture answers every verb and item through a single table.
 * Looking, talking and the cards give fixed text, while the hand, the dice and the poison call
 * functions that read or change GameState and the inventory window. Pouring the poison changes
 * what the hand answers afterwards and adds to the mischief that the square's leave() checks.
 * Leaving unloads the well and shows the square again.
 */
#include "town/well.h"

#include "frame/game_state.h"
#include "frame/inven.h"
#include "runtime/message_box.h"
#include "town/town_square.h"

namespace town {

using namespace frame;

namespace {

// What the player whispers once the vial is empty.
const std::string kVerse =
    "You whisper to yourself:\n\n"
    "Farewell, poison, now go and sink\n"
    "Down deep where all the townsfolk drink.\n"
    "Spread through the water, cold and clear,\n"
    "Whilst I go sneaking off from here.\n"
    "At dawn they'll come to fill their pail\n"
    "And drink it down, and then turn pale;\n"
    "They'll stagger home and moan in bed,\n"
    "With tummies sore and a swimming head.\n"
    "\"Oh, why are we so sick?\" they'll cry,\n"
    "While I sit back and sip my beer nearby.";

// The two tests are opposites, so exactly one text is set. Any WellPoison other than 2 lets the
// player drink; after pourThePoison() has stored 2, the player declines.
void handOnTheWell() {
    if (GameState.WellPoison != 2)
        setControlBox("You get some water out of it and drink it.  It's very fresh and good.");
    if (GameState.WellPoison == 2)
        setControlBox("You decide not to drink it, as you have already poisoned it with the poison that makes "
                      "people sick.");
    showCon();
}

void throwTheDice() {
    setControlBox("You throw the weighted dice in the well.  That was extremely dumb.  But oh well!");
    // Cleared before Inven() is touched, because that call may load the inventory, which then has
    // to find the dice gone already. Hiding the label covers an inventory that was loaded earlier.
    GameState.DiceState = 0;
    Inven().Label3.setVisible(false);  // a fresh load of Inven already sees no dice
    showCon();
}

// One of the two deeds.
void pourThePoison() {
    // Touching the label of an unloaded inventory loads it, and its Load
    // still sees the vial; hiding comes after that.
    Inven().Label2.setVisible(false);
    setControlBox("You pour the entire contents of the vial into the well.  You hear a slight simmer as the poison "
                  "and the water touch.");
    // 2 is the value handOnTheWell() tests for.
    GameState.WellPoison = 2;
    GameState.HasPoison = 0;
    // Counts one towards the 3 that the square's leave() asks for. All state is written before the
    // verse box appears.
    addMischief(+1);
    rt::msgBox(kVerse, rt::kInformation, "Heh Heh");
    showCon();
}

}  // namespace

rt::FormDesign WellForm::design() const {
    rt::FormDesign d;
    d.caption = "The Well";
    d.border = rt::Border::FixedDialog;
    // The picture, 5055 by 5775, is larger than this 4965 by 5730 form and so fills it.
    d.place = {2205, 855, 4965, 5730};
    d.back = 0x404040;
    d.font = {"Copperplate Gothic Bold", 8.25, true};
    d.controls = {
        rt::pictureBox("Picture1", {0, 0, 5055, 5775}, rt::svg(":/assets/well.svg")),
        rt::button("Command1", "&Leave", {1440, 5445, 2295, 255}),
    };
    return d;
}

// The well's own order: the dice before the poison.
WellForm::WellForm()
    : rt::Form("Well"),
      well_(ThenCon::Shown,
            {
                say(kLook, "It is a water well."),
                on(kHand, handOnTheWell),
                say(kTalk, "You talk to the well for a while.  Some passers-by look at you strangely."),
                on(kWeightedDice, throwTheDice),
                on(kPoison, pourThePoison),
                say(kEitherCard, "But it'll get all wet!"),
            }) {
    Picture1.onClick([this] { well_.click(); });
    // Showing the square loads it afresh, and its onLoad() brings back the "Go" button and sets
    // Location to the square.
    Command1.onClick([this] {
        unload();
        VivadEvizu().show();
    });
}

void WellForm::onLoad() { GameState.Location = scene::Well; }

WellForm& Well() {
    static WellForm form;
    return form;
}

}  // namespace town
