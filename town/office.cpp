/*
 * Runs the mayor's office, where the room and the mayor each answer clicks from a table of their
 * own. Talking to the mayor is the one answer that depends on the game's progress: it opens his
 * dialogue, or, once MayorTalked is 1, puts up a message box. Leaving unloads the office and shows
 * the square.
 */
#include "town/office.h"

#include "dialogues/dialogue_windows.h"
#include "frame/game_state.h"
#include "runtime/message_box.h"
#include "town/town_square.h"

namespace town {

using namespace frame;

namespace {

// The mayor's shriek, once both deeds are done and the plans are out.
const std::string kOutburst =
    "'Ha!  It's you!!' he shrieks.  'I know all about the secret message you slipped into Dougy's family's "
    "mailbox!  Don't think I didn't see it!  They're in on it, the whole family, and so is that school teacher!  "
    "And the guy in the alley, and every last one of the people down at the bar!  Oh yes, and I know about the "
    "secret messages you've hidden down in the well, too!  You won't get away with this, do you hear me?  I'll "
    "beat you, I'll beat every one of you!  Now I am going to go and study my papers for a while, and when I'm "
    "done, you had better just wait and see!'";

// An answer of the mayor's that brings the Control box forward.
AnswerRow sayThenCon(std::vector<std::string> keys, std::string answer) {
    // The text is moved into the handler, which owns it from then on. The lambda is not mutable,
    // so each click passes the same text on and the answer can be given again and again.
    return on(std::move(keys), [answer = std::move(answer)] {
        setControlBox(answer);
        showCon();
    });
}

// Chooses between three outcomes. MayorTalked is only read here; while it is not 1, each talk
// opens the dialogue.
void talkToTheMayor() {
    if (GameState.MayorTalked == 1) {
        // He has thrown the player out before: a box, and "Talk" stays.
        if (GameState.BarPlot == 1 && GameState.Mischief == 2) {
            // Moving on from 2 keeps the outburst from repeating: with Mischief still at 3, the
            // next talk fails the test above and ends in "Not Again!".
            GameState.Mischief = 3;
            rt::msgBox(kOutburst, rt::kInformation, "Talking to Mayor");
            return;
        }
        rt::msgBox("You have already talked to him.  He doesn't want to talk to you again right now.",
                   rt::kExclamation, "Not Again!");
        return;
    }
    // The dialogue's Load closes this office while we are still in its click;
    // nothing of the office is touched after this.
    dialogues::TalkingToMayor().show();
    // Comes after the dialogue is shown and works on the Control box, not on the office, which may
    // be closed by now.
    clearControlBox();
}

}  // namespace

rt::FormDesign OfficeForm::design() const {
    rt::FormDesign d;
    d.caption = "Kestrune";
    d.border = rt::Border::FixedDialog;
    d.place = {1275, 795, 7410, 4380};
    d.back = 0x404040;
    // The mayor is a cutout of the room's own drawing, held inside Picture1. At 15 window units to
    // one drawing unit, his corner is 2880 / 15 = 192 across and 1800 / 15 = 120 down, so he
    // covers the same spot in the room.
    d.controls = {
        rt::pictureBox("Picture1", {0, 0, 7455, 4455}, rt::svg(":/assets/office.svg")).bordered(),
        rt::pictureBox("Picture2", {2880, 1800, 2655, 1815}, rt::cutOut(":/assets/office.svg", 192, 120, 178, 128))
            .in("Picture1"),
        rt::button("Command1", "&Leave", {2520, 4080, 2175, 255})
            .defaultButton()
            .withFont({"Copperplate Gothic Bold", 8.25, true}),
    };
    return d;
}

// The room's answers use say throughout, while three of the mayor's use sayThenCon to bring the
// Control box forward as well. Talk is a free function that captures no this, which suits a click
// during which the office itself gets closed.
OfficeForm::OfficeForm()
    : rt::Form("Office"),
      room_(ThenCon::Stays,
            {
                say(kLook, "You are in the Mayor's office."),
                say(kHand, "There's nothing in here to touch."),
                say(kTalk, "Oh come on, stop being silly."),
                say(kPoison, "Yeah, let's go poison the mayor's office!  That sounds like fun!"),
                say(kWeightedDice, "This isn't where you gamble.  At least not normally."),
                say(kEitherCard, "It doesn't go here.  (Silly.)"),
            }),
      mayor_(ThenCon::Stays,
             {
                 say(kLook, "It is the Mayor.  He appears to be hard at work and doesn't notice you."),
                 say(kHand, "I don't think you really want to touch him."),
                 on(kTalk, talkToTheMayor),
                 sayThenCon({kPoison}, "I think that's kind of obvious, is what I think."),
                 sayThenCon({kWeightedDice}, "He really doesn't approve of gambling.  Not publicly, anyway."),
                 sayThenCon(kEitherCard, "He just doesn't care."),
             }) {
    Picture1.onClick([this] { room_.click(); });
    Picture2.onClick([this] { mayor_.click(); });
    Command1.onClick([this] {
        unload();
        VivadEvizu().show();
    });
}

void OfficeForm::onLoad() { GameState.Location = scene::MayorsOffice; }

// This object outlives its window, so it still exists when the dialogue closes the office in the
// middle of the office's own click.
OfficeForm& Office() {
    static OfficeForm form;
    return form;
}

}  // namespace town
