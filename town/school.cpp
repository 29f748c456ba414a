/*
 * Runs the school room and the close-up of the teacher's desk, where the player picks up the
 * report card. The close-up opens on top of the room, which stays loaded with its leave button
 * disabled until the player steps back. Taking the paper moves CardState from 0 to 1, and both
 * windows hide their picture of it: at once when it is taken, and again on each load while the
 * state is not 0. Both also record their scene in GameState when they load.
 */
#include "town/school.h"

#include "frame/game_state.h"
#include "frame/inven.h"
#include "town/town_square.h"

namespace town {

using namespace frame;

namespace {

const rt::Font kButtonFont{"Copperplate Gothic Bold", 8.25, true};
// Neither window names a font of its own: the system's default.
const rt::Font kNoFont{"MS Sans Serif", 8.25, false};

// Answers Talk for both the room and the desk in the first window; the close-up has a reply of its
// own.
const std::string kTalkToDesks =
    "You talk to the desks, and tell them of your nostalgic school days, when you put newts in the teacher's "
    "water and tied peoples' shoe-laces together.  Oh happy days!";
// This text and the next two serve the desk in both windows, so an edit shows in the room and in
// the close-up alike.
const std::string kPoisonTheApple =
    "You want to poison the teacher's apple?  Not a bad idea, but not right for this situation.";
const std::string kRollOnTheDesk = "The table makes a good surface for roling the dice.  Surprised?";
const std::string kPutTheCardBack =
    "Do you really think you should put Dougy's report card back?  That's what I thought.";

}  // namespace

// ---- the school room ----

rt::FormDesign Form6Form::design() const {
    rt::FormDesign d;
    d.caption = "Kestrune";
    d.border = rt::Border::FixedDialog;
    d.place = {525, 810, 8865, 5955};
    d.font = kNoFont;
    d.showInTaskbar = false;
    // The cutout must match the control's place on the background, at 15 window units to one
    // drawing unit: 4695 / 15 = 313, 1110 / 15 = 74, 2175 / 15 = 145 and 1515 / 15 = 101.
    d.controls = {
        rt::image("Image1", {0, 0, 9600, 6000}, rt::svg(":/assets/school_room.svg")),
        rt::image("Image2", {4695, 1110, 2175, 1515},
                  rt::cutOut(":/assets/school_room.svg", 313, 74, 145, 101, {"opt-paper"})),
        rt::button("Command1", "&Leave", {4440, 5640, 1575, 255}).withFont(kButtonFont),
        rt::button("Command2", "&Show Control Box", {2280, 5640, 2055, 255}).withFont(kButtonFont),
    };
    return d;
}

// Two tables, one for the room and one for the desk, which is clicked through the picture of the
// paper on it. Handlers fetch the other windows when clicked, not while this one is being built,
// so the two forms never construct each other in a circle.
Form6Form::Form6Form()
    : rt::Form("Form6"),
      room_(ThenCon::Shown,
            {
                say(kLook, "You are in the school room, a place where happy, willing children come and get A's in "
                           "everything.  You think you're going to vomit."),
                say(kHand, "What do you want to touch?  Eh?"),
                say(kTalk, kTalkToDesks),
                say(kPoison, "I know you want to poison the school, but you just can't do that!"),
                say(kWeightedDice, "You roll the dice on the floor.  Woopee."),
                say(kEitherCard, "You really want the school to have the report card?  Hmm."),
            }),
      desk_(ThenCon::Shown,
            {
                say(kLook, "It's the teacher's desk.  There's a piece of paper on it."),
                on(kHand,
                   [this] {
                       // Up to the desk: the school room stays open behind the
                       // close-up, and cannot be left until the desk is.
                       setControlBox("You go up to the desk.");
                       // The close-up's own leave button is what enables this one again, so the
                       // two must be changed together.
                       Command1.setEnabled(false);
                       // Loading the close-up moves Location on to the desk.
                       Form7().show();
                       showCon();
                   }),
                say(kTalk, kTalkToDesks),
                say(kPoison, kPoisonTheApple),
                say(kWeightedDice, kRollOnTheDesk),
                say(kEitherCard, kPutTheCardBack),
            }) {
    Image1.onClick([this] { room_.click(); });
    Image2.onClick([this] { desk_.click(); });
    Command1.onClick([this] {
        unload();
        VivadEvizu().show();
    });
    Command2.onClick([] { showCon(); });
}

void Form6Form::onLoad() {
    // With this picture hidden, the clicks that lead to the close-up are gone too, so the desk is
    // visited only while the paper is there.
    if (GameState.CardState != 0) Image2.setVisible(false);  // the paper is taken
    GameState.Location = scene::SchoolRoom;
    // Drops whatever the last scene said. Anything that loads this window therefore also wipes the
    // current text.
    clearControlBox();
}

// ---- the teacher's desk close up ----

rt::FormDesign Form7Form::design() const {
    rt::FormDesign d;
    d.caption = "Kestrune";
    d.border = rt::Border::FixedDialog;
    d.place = {120, 900, 9300, 5970};
    d.font = kNoFont;
    d.showInTaskbar = false;
    // The same rule of 15 to 1 places the paper here: 2115 / 15 = 141, 2445 / 15 = 163, 2325 / 15
    // = 155 and 1785 / 15 = 119. The background is 9600 wide in a window of 9300, so its right
    // edge is cut off.
    d.controls = {
        rt::image("Image1", {0, 0, 9600, 6000}, rt::svg(":/assets/desk_closeup.svg")),
        rt::image("Image2", {2115, 2445, 2325, 1785},
                  rt::cutOut(":/assets/desk_closeup.svg", 141, 163, 155, 119, {"opt-paper"})),
        rt::button("Command1", "&Leave", {4800, 5640, 1815, 255}).withFont(kButtonFont),
        rt::button("Command2", "Show Control Box", {2760, 5640, 1935, 255}).withFont(kButtonFont),
    };
    return d;
}

// The paper's table has no row for either card: while the paper can be clicked, CardState is 0 and
// the card is not yet in the player's hands.
Form7Form::Form7Form()
    : rt::Form("Form7"),
      desk_(ThenCon::Shown,
            {
                say(kLook, "You are looking at the teacher's desk."),
                say(kHand, "What exactly do you want to touch?"),
                say(kTalk, "You talk to the desk. 'Hi,'  you say. 'Hi,' it says."),
                say(kPoison, kPoisonTheApple),
                say(kWeightedDice, kRollOnTheDesk),
                say(kEitherCard, kPutTheCardBack),
            }),
      paper_(ThenCon::Shown,
             {
                 say(kLook, "It seems to be someone's report card."),
                 on(kHand,
                    [this] {
                        // The paper is only there to click while the card
                        // still lies on the desk.
                        setControlBox("You get the paper.");
                        // Has to be set before Form6 is touched below. If that call loads the
                        // room, its Load reads the state, finds 1 and hides the paper there as
                        // well.
                        GameState.CardState = 1;
                        Inven().Label4.setVisible(true);
                        // Hidden by hand, because the test in onLoad runs only when the window
                        // loads.
                        Image2.setVisible(false);
                        // A school room left meanwhile (a game loaded at the
                        // desk) is loaded hidden here, and its Load clears the
                        // Control box.
                        Form6().Image2.setVisible(false);
                        showCon();
                    }),
                 say(kTalk, "You talk to the piece of paper.  'How's it going?' You say. 'Fine,' it replies. 'I'm "
                            "just waiting to be put in this student's mailbox.' 'Oh really?' you reply."),
                 say(kPoison, "Most people don't eat report cards, so it wouldn't work."),
                 say(kWeightedDice, "They seem to like each other."),
             }) {
    Image1.onClick([this] { desk_.click(); });
    Image2.onClick([this] { paper_.click(); });
    Command1.onClick([this] {
        // Back to the school room, which is still loaded and so does not run
        // its Load again: the scene number stays that of the desk.
        Form6().Command1.setEnabled(true);
        // The close-up goes before the room is shown, so its next visit loads it afresh and checks
        // CardState again.
        unload();
        Form6().show();
        // Done here because a room that is still loaded does not run the Load that would clear the
        // text.
        clearControlBox();
    });
    Command2.onClick([] { showCon(); });
}

void Form7Form::onLoad() {
    if (GameState.CardState != 0) Image2.setVisible(false);
    GameState.Location = scene::TeachersDesk;
}

// Both accessors return one lasting object each, which is how the close-up reaches the very room
// that opened it and can change its button and picture.
Form6Form& Form6() {
    static Form6Form form;
    return form;
}

Form7Form& Form7() {
    static Form7Form form;
    return form;
}

}  // namespace town
