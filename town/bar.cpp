/*
 * Runs the bar scene, with one answer table for the room and one for each of the three people in
 * it. A click on a picture is passed to its table, which mostly answers with fixed text. Two Talk
 * entries call functions instead: one opens a dialogue unless GameState says that talk is over,
 * the other asks a yes or no question and may swap the bar for the dice table. Loading empties the
 * control box and records the location.
 */
#include "town/bar.h"

#include "dialogues/dialogue_windows.h"
#include "dice/dice.h"
#include "frame/game_state.h"
#include "runtime/message_box.h"
#include "town/town_square.h"

namespace town {

using namespace frame;

namespace {

// The room and the three people all come from this one drawing.
const std::string kBar = ":/assets/bar.svg";

// BarPlot turns 1 during the dialogue itself, as when its first choice is taken to the end. From
// then on this only answers in the control box; at any other value the dialogue opens.
void talkToTheGuyAtTable() {
    if (GameState.BarPlot == 1) {
        setControlBox("You decide not to talk to him again.  Why?  Because it doesn't fit in with the game, of "
                      "course!");
        showCon();
        return;
    }
    // The dialogue's Load closes the bar while we are still in its click;
    // "Talk" stays, and nothing of the bar is touched again.
    dialogues::Form3().show();
}

// The question holds up the click until it is answered. On Yes the bar is unloaded before the dice
// table is shown; any other answer leaves the bar open and the game state as it was.
void talkToTheGuyWithHat() {
    const int answer = rt::msgBox("'Hello,' you say. 'Hi,' he replies. 'Want to try your luck at the Dice game?",
                                  rt::kQuestion, "Talking to guy");
    if (answer == rt::kYes) {
        Form5().unload();
        dice::Dice().show();
    }
}

}  // namespace

// Each cut-out starts at its box's place divided by 15, so 8160, 2925 becomes 544, 195, and moving
// a box means changing both. The cut sizes are given separately and run a little over the box: 94
// by 111 for a box of 89 by 105. The font is set on the two buttons alone, where the alley sets it
// for the whole form.
rt::FormDesign Form5Form::design() const {
    const rt::Font buttons{"Copperplate Gothic Bold", 8.25, true};
    rt::FormDesign d;
    d.caption = "Kestrune";
    d.border = rt::Border::Sizable;
    d.place = {105, 795, 9405, 5955};
    d.back = 0x404040;
    d.controls = {
        rt::image("Image1", {0, 0, 9600, 6000}, rt::svg(kBar)),
        rt::pictureBox("Picture1", {8160, 2925, 1335, 1575}, rt::cutOut(kBar, 544, 195, 94, 111)),
        rt::pictureBox("Picture2", {3120, 1968, 1335, 1455}, rt::cutOut(kBar, 208, 131, 91, 104)),
        rt::pictureBox("Picture3", {0, 1800, 1575, 2415}, rt::cutOut(kBar, 0, 120, 110, 165)),
        rt::button("Command1", "&Show Control Box", {120, 5640, 1935, 255}).withFont(buttons),
        rt::button("Command2", "Leave Bar", {3600, 5640, 2535, 255}).withFont(buttons),
    };
    return d;
}

// Every table answers the same six choices, so a new choice needs an entry in all four. The man
// with the hat may have unloaded this form by the time his function returns; the tables still
// exist then, because they belong to the static object in Form5() and not to the window.
Form5Form::Form5Form()
    : rt::Form("Form5"),
      room_(ThenCon::Shown,
            {
                say(kLook, "You're in the town bar.  It's a very cheerful and friendly atmostphere, since it's such "
                           "a cheerful and friendly town!"),
                say(kHand, "What exactly to you want to touch?"),
                say(kTalk, "You talk to the bar.  Go on, say something to your computer screen!  That's what you "
                           "wanted, wasn't it?"),
                say(kPoison, "After some intense thought, you decide not to poison the floor."),
                say(kWeightedDice, "You roll the dice on the floor.  Oh boy."),
                say(kEitherCard, "The floor doesn't give a rat's ptooy about Dougy's report card."),
            }),
      guyAtTable_(ThenCon::Shown,
                  {
                      say(kLook, "It's a guy sitting at a table."),
                      say(kHand, "You feel his bald head.  He doesn't seem to mind, 'cause he's such a nice guy!"),
                      on(kTalk, talkToTheGuyAtTable),
                      say(kPoison, "Thinking that you might possible be suspected of something if you offered him "
                                   "poison, you decide not to."),
                      say(kWeightedDice, "Are you stupid or something?"),
                      say(kEitherCard, "He might get suspicious of you if he sees you carrying Dougy's report card "
                                       "around.  So...no."),
                  }),
      bartender_(ThenCon::Shown,
                 {
                     say(kLook, "It's the bar tender guy."),
                     say(kHand, "How about not?"),
                     say(kTalk, "'Hi,' you say. 'Hi,' he says. 'Want something to drink?' Thinking you don't want to "
                                "spend the money, you say no."),
                     say(kPoison, "What do you want to do, want him to poison the drinks?  Oh, you do?  Well, you "
                                  "can't."),
                     say(kWeightedDice, "'Nice dice,' he says. 'Thanks,' you say."),
                     say(kEitherCard, "'What are you doing with Dougy's report card?' he asks. 'Nothing,' you say. "
                                      "'Oh okay, that's fine then,' he says."),
                 }),
      guyWithHat_(ThenCon::Shown,
                  {
                      say(kLook, "It's a guy sitting at a table.  Or is that obvious?"),
                      say(kHand, "Even though you're dying to try on that neat-o hat, you decide not to."),
                      onThenEnd(kTalk, talkToTheGuyWithHat),
                      say(kPoison, "I don't think he would like being poisoned.  I know, that's no reason not to, but "
                                   "you can't."),
                      say(kWeightedDice, "'Nice dice,' he says. 'Maybe you'd be interested in playing my little "
                                         "game.'"),
                      say(kEitherCard, "'A report card, eh?' he says."),
                  }) {
    Image1.onClick([this] { room_.click(); });
    Picture1.onClick([this] { guyAtTable_.click(); });
    Picture2.onClick([this] { bartender_.click(); });
    Picture3.onClick([this] { guyWithHat_.click(); });
    Command1.onClick([] { showCon(); });
    // The handler can go on after unload() because the form object itself lives on; only then is
    // the square brought up.
    Command2.onClick([this] {
        unload();
        VivadEvizu().show();
    });
}

// The box is emptied before it is shown, so an answer from the last scene is not taken for one
// from the bar.
void Form5Form::onLoad() {
    clearControlBox();
    showCon();
    GameState.Location = scene::Bar;
}

// Built on the first call and kept until the program ends, so the reference stays good across
// unloading and showing again.
Form5Form& Form5() {
    static Form5Form form;
    return form;
}

}  // namespace town
