/*
 * Runs the scene at Dougy's mailbox, where the report card can be dropped in and taken out again.
 * CardState holds both which card it is and where: 1 and 2 are the plain and the changed card with
 * the player, 3 and 4 the same two in the mailbox. Each move updates that state, the card's
 * picture here and the card's label in the inventory together, and only the changed card touches
 * the mischief count.
 */
#include "town/mailbox.h"

#include "frame/game_state.h"
#include "frame/inven.h"
#include "runtime/message_box.h"
#include "town/town_square.h"

namespace town {

using namespace frame;

namespace {

const rt::Font kButtonFont{"Copperplate Gothic Bold", 8.25, true};

// What the player mutters when the changed card drops in.
const std::string kVerse =
    "You mutter to yourself...\n\n"
    "Oh, poor Dougy...you little geek\n"
    "Your mother will open this mailbox and shriek,\n"
    "For there lies your card, its grades so bleak,\n"
    "An F where the A+ once sat so neat.\n"
    "She'll grab her broom and chase you down the hall,\n"
    "Up to your room, where you'll cower by the wall,\n"
    "Then lock you in and throw away the key:\n"
    "No supper, no TV, no friends, no tea.\n"
    "Your life will be bad from now on, my lad...\n"
    "Boo hoo, poor Dougy, I feel so very sad!";

}  // namespace

rt::FormDesign Form9Form::design() const {
    rt::FormDesign d;
    d.caption = "Kestrune";
    d.border = rt::Border::Sizable;
    d.place = {165, 870, 9195, 5910};
    d.font = {"MS Sans Serif", 8.25, false};
    // The card's cutout is taken from the same drawing as the background, at 15 window units to
    // one drawing unit. As the background starts at -120, the card's left edge is (2260 + 120) /
    // 15, about 159; its top is 2880 / 15 = 192, and its size 945 / 15 = 63 by 705 / 15 = 47. Move
    // one of the two images and these numbers must follow.
    d.controls = {
        // Wider than the window: its left edge is cut off.
        rt::image("Image1", {-120, 0, 9600, 6000}, rt::svg(":/assets/mailbox.svg")),
        rt::image("Image2", {2260, 2880, 945, 705}, rt::cutOut(":/assets/mailbox.svg", 159, 192, 63, 47, {"opt-card"}))
            .hidden(),
        rt::button("Command2", "&Show Control Box", {2760, 5520, 1935, 255}).withFont(kButtonFont),
        rt::button("Command1", "&Leave", {4800, 5520, 1335, 255}).withFont(kButtonFont),
    };
    return d;
}

// The two answer tables split the scene: one for the mailbox itself, one for the card lying in it.
// The controls are declared before the tables, so they already exist when the handlers capture
// this.
Form9Form::Form9Form()
    : rt::Form("Form9"),
      mailbox_(ThenCon::Shown,
               {
                   say(kLook, "It is the inside of Dougy's mailbox."),
                   say(kHand, "It's made of...um...mailbox material."),
                   say(kTalk, "You talk to the mailbox. 'How's it going?' you say. 'Oh, just waiting around for some "
                              "letters,' it replies."),
                   on(kReportCard,
                      [this] {
                          setControlBox("You put the report card in the mailbox.");
                          // The plain card goes from 1 to 3 and leaves the mischief count alone,
                          // since delivering good grades is no deed.
                          GameState.CardState = 3;
                          Image2.setVisible(true);
                          Inven().Label4.setVisible(false);
                          showCon();
                      }),
                   on(kChangedReportCard,
                      [this] {
                          // The second deed.
                          setControlBox("You put the changed report card in the mailbox.");
                          // Counted here and taken off again when the changed card is removed, so
                          // dropping it in and taking it out leaves the count where it was.
                          addMischief(+1);
                          GameState.CardState = 4;
                          Image2.setVisible(true);
                          Inven().Label4.setVisible(false);
                          // The state, the picture and the inventory are all settled before the
                          // verse goes up.
                          rt::msgBox(kVerse, rt::kInformation, "Heh Heh");
                          showCon();
                      }),
                   say(kPoison, "The mailbox is dead, and therefor cannot die."),
                   say(kWeightedDice, "Why do you want to put your weighted dice in the mailbox?  Hmm?"),
               }),
      card_(ThenCon::Shown,
            {
                say(kLook, "It's the report card."),
                on(kHand,
                   [this] {
                       // Taking the changed card back undoes the deed.
                       setControlBox("You get the report card again.");
                       // Each mailed state goes back to its own card in hand: 3 becomes 1, 4
                       // becomes 2. The first test cannot set off the second, as it yields 1.
                       if (GameState.CardState == 3) GameState.CardState = 1;
                       if (GameState.CardState == 4) GameState.CardState = 2;
                       Image2.setVisible(false);
                       Inven().Label4.setVisible(true);
                       // Reads the state just written: 2 here means the card was the changed one,
                       // so its name goes back on the inventory label and the deed is uncounted.
                       if (GameState.CardState == 2) {
                           Inven().Label4.setCaption(kChangedReportCard);
                           addMischief(-1);
                       }
                       showCon();
                   }),
                say(kTalk, "'Hey there report card,' you say.  For some reason, it doesn't respond."),
                say(kPoison, "Too bad people don't eat report cards."),
                say(kWeightedDice, "How about no."),
            }) {
    Image1.onClick([this] { mailbox_.click(); });
    Image2.onClick([this] { card_.click(); });
    Command2.onClick([] { showCon(); });
    Command1.onClick([this] {
        unload();
        VivadEvizu().show();
    });
}

// The card lies in the mailbox while it is in either of its mailed states.
void Form9Form::onLoad() {
    // The design starts the picture hidden, so states 0, 1 and 2 need no branch.
    if (GameState.CardState == 3) Image2.setVisible(true);
    if (GameState.CardState == 4) Image2.setVisible(true);
    GameState.Location = scene::Mailbox;
}

Form9Form& Form9() {
    static Form9Form form;
    return form;
}

}  // namespace town
