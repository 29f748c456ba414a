/*
 * Runs the town square: a picture with six place names, each answering the verb or item held in
 * the Control box, plus a button that leaves town. Each name owns an answer table built by
 * placeName(), in which "Go" calls depart() and every other entry is a fixed line of text.
 * depart() takes the square down, shows the arrival text and opens the scene; a scene such as the
 * well shows the square again when the player leaves it, and onLoad() restores what depart() hid.
 * The shared state is the Control box, Con's Command5 button and GameState, whose Mischief count
 * decides whether leave() lets the player out.
 */
#include "town/town_square.h"

#include <functional>

#include "frame/con.h"
#include "frame/game_state.h"
#include "runtime/message_box.h"
#include "town/alley.h"
#include "town/bar.h"
#include "town/ending.h"
#include "town/mailbox.h"
#include "town/office.h"
#include "town/school.h"
#include "town/well.h"

namespace town {

using namespace frame;

namespace {

// What a place name says to each verb and held item but "Go".
struct PlaceAnswers {
    // The tables below fill these by position, and all six are plain strings, so two swapped
    // answers still compile. For the well, the second string, "Um...go to it first, bud.", is
    // therefore the reply to the hand and the fourth, "You can't reach it.", the reply to the
    // poison.
    std::string look, hand, talk, poison, dice, card;
};

// Where "Go" on a place name leads: the arrival box, then the scene.
struct Arrival {
    // Text and title are also filled by position and share a type: the long sentence comes first,
    // the short box title second.
    std::string text;
    std::string title;
    // Held as a callable so that the scene's form is first touched when the player goes there, not
    // while the square's tables are being built.
    std::function<void()> showScene;
};

// Leaves the square for a place. The square is gone while the arrival box
// shows; the click goes on against an empty Control box, which nothing
// matches.
void depart(const Arrival& to) {
    // Hidden on the way out and shown again by VivadEvizuForm::onLoad(); the two calls belong
    // together.
    Con().Command5.setVisible(false);
    // Unloading closes the window but leaves the C++ object alone, since the form is a
    // function-local static. That matters here: the reference passed in points into a handler
    // stored in one of that form's tables, and it is still read for the box and the scene below.
    VivadEvizu().unload();
    clearControlBox();
    rt::msgBox(to.text, rt::kInformation, to.title);
    to.showScene();
}

// Builds the table for one place name. The arrival is moved into the "Go" handler, which then owns
// it for as long as the table lives, while the answers are only read during this call, so a
// temporary is fine for them. A new verb or item for the places needs a field in PlaceAnswers, an
// entry here and a string in all six calls.
AnswerTable placeName(Arrival to, const PlaceAnswers& a) {
    return AnswerTable(ThenCon::Shown, {
                                           on(kGo, [to = std::move(to)] { depart(to); }),
                                           say(kLook, a.look),
                                           say(kHand, a.hand),
                                           say(kTalk, a.talk),
                                           say(kPoison, a.poison),
                                           say(kWeightedDice, a.dice),
                                           say(kEitherCard, a.card),
                                       });
}

// design() copies these fonts into the labels, so it must not run before this file's
// namespace-scope constants have been initialised.
const rt::Font kSmallNames{"Copperplate Gothic Bold", 6.75, true};
const rt::Font kNames{"Copperplate Gothic Bold", 8.25, true};

// Puts a name inside Picture3 instead of directly on the form, so the picture has to be in the
// same design under exactly that name.
rt::ControlDesign placeLabel(std::string name, std::string caption, rt::Rect place, const rt::Font& font) {
    return rt::label(std::move(name), std::move(caption), place).in("Picture3").clear().upArrow().withFont(font);
}

}  // namespace

// The control names used here repeat the strings given to the members in the header; renaming a
// control means changing both places.
rt::FormDesign VivadEvizuForm::design() const {
    rt::FormDesign d;
    d.caption = "Vivadevizu";
    d.border = rt::Border::FixedDialog;
    d.place = {15, 960, 9570, 5370};
    d.font = {"MS Sans Serif", 8.25, true};
    d.controls = {
        // Its top 120 twips lie above the window; the window cuts it off at
        // the right and bottom.
        rt::pictureBox("Picture3", {0, -120, 9735, 5535}, rt::svg(":/assets/town_square.svg")),
        placeLabel("Label1", " Town Hall", {4080, 1680, 855, 255}, kSmallNames),
        placeLabel("Label2", "  Water Well", {4080, 4080, 1095, 255}, kSmallNames),
        placeLabel("Label3", "School", {8040, 4080, 735, 255}, kNames),
        placeLabel("Label5", "Alley", {720, 3960, 615, 375}, kNames),
        placeLabel("Label6", "Bar", {600, 4680, 735, 375}, kNames),
        placeLabel("Label7", "Mailbox of House", {6720, 3120, 975, 375}, kNames),
        rt::button("Command1", "Leave Vivadevizu", {3840, 5040, 2175, 255}).withFont(kNames),
    };
    return d;
}

// The six places go through placeName(), but square_ is written out by hand because its "Go" leads
// nowhere and only answers with text. The scene lambdas capture nothing and look up their form
// when called.
VivadEvizuForm::VivadEvizuForm()
    : rt::Form("VivadEvizu"),
      townHall_(placeName({"You walk into the Town Hall.  You are immediately greeted by a person who appears to be "
                           "the secretary.  'May I see the mayor?' you ask. 'Certainly,' the person says.  You are "
                           "guided to the mayor's office.",
                           "In the Town Hall", [] { Office().show(); }},
                          {"It is the town hall.  Inside is the mayor's office.", "It feels very nice.",
                           "You talk to it for a while, and tell it everything.  It seems very interested.",
                           "Can't do that.", "Sorry, the weighted dice don't like the town hall.",
                           "What would be the point of that?  Aha!  Got you stumped!"})),
      well_(placeName({"You walk up to the well.  You hear the nice, soft gurgle of water at the bottom.  This is the "
                       "well that all the townspeople drink from.",
                       "The Water Well", [] { Well().show(); }},
                      {"It is the water well.  The water is supposed to be very fresh and good.",
                       "Um...go to it first, bud.", "Go to it!  (Stupid)", "You can't reach it.",
                       "You just can't reach it.", "No, it would get all wet!"})),
      school_(placeName({"You enter the school.  There are childrens' desks and a teacher's desk.", " ",
                         [] { Form6().show(); }},
                        {"It is the school of Vivadevizu.", "It feels educational.",
                         "You talk to it, and it corrects your english.",
                         "You want to poison the school?  Oh, that's a stupid idea?  Never mind then.",
                         "School is no place for gambling.  At least not this school.",
                         "Well, it's SUPPOSED to go in here...."})),
      alley_(placeName({"You walk into the alley, and notice a shadowy looking man standing off to the side.",
                        "The Alley", [] { Form4().show(); }},
                       {"It is an alley way.  No one goes back there much, as there is no need.",
                        "So now you want to touch the alley way?  Hmmmm.",
                        "You talk to the alley.  It tells you how lonely it gets, with no one ever going to it.  You "
                        "don't feel sorry for it at all.",
                        "No, no, no!", "No, no, no, no!", "No, no, no, no, no!"})),
      bar_(placeName({"You walk into the bar, and a friendly, cheerful sight greets you.  You are disgusted.", "The Bar",
                      [] { Form5().show(); }},
                     {"It's the town bar.",
                      "You touch the bar.  It feels...hmm...you know, I don't know how it feels.",
                      "You tell the bar all your problems.  It suggests you buy a drink to relieve your worries.",
                      "I'm afraid I can't let you do that.", "Not out here!", "Why would the bar care!?"})),
      mailbox_(placeName({"You walk up to the mailbox.", "The Mailbox", [] { Form9().show(); }},
                         {"It's the mailbox of a house.", "It feels like it wants a letter.", "'I want a letter,' it says.",
                          "You can't poison mailboxes, no matter how hard you try.", "Nope, sorry.",
                          "You can't reach it."})),
      square_(ThenCon::Shown,
              {
                  say(kGo, "You're already in Vivadevizu.  Click on the name of a place to go there."),
                  say(kLook, "You are standing in the town square of Vivadevizu.  To look at something, click on the "
                             "name."),
                  say(kHand, "There's nothing here to touch.  If you want to touch a thing, click on the name."),
                  say(kTalk, "You say hi to the town, telling it how happy you are to be here to wreak mayhem.  If you "
                             "want to talk to a thing (I don't see why you'd want to, but if you do) click on the "
                             "name of it."),
                  say(kPoison, "What do you want to poison?"),
                  say(kWeightedDice, "Don't gamble out here."),
                  say(kEitherCard, "Not here!"),
              }) {
    // The handlers capture this and are wired once, in the constructor. The form is never copied
    // or rebuilt, so they stay valid through later unloads and loads.
    Label1.onClick([this] { townHall_.click(); });
    Label2.onClick([this] { well_.click(); });
    Label3.onClick([this] { school_.click(); });
    Label5.onClick([this] { alley_.click(); });
    Label6.onClick([this] { bar_.click(); });
    Label7.onClick([this] { mailbox_.click(); });
    // Clicks on the picture itself, away from the names, are answered by the square's own table.
    Picture3.onClick([this] { square_.click(); });
    Command1.onClick([this] { leave(); });
}

// The control window comes up with its "Go" button and an empty box.
void VivadEvizuForm::onLoad() {
    Con().setVisible(true);
    // Undoes the hiding in depart(), so "Go" is back whenever the square is loaded again.
    Con().Command5.setVisible(true);
    clearControlBox();
    GameState.Location = scene::TownSquare;
}

// "Leave Vivadevizu": the way out opens only once the mischief is done.
void VivadEvizuForm::leave() {
    // With Mischief at 2 the player gets the refusal and the square stays open; at 3 this test
    // fails and the one below opens the way out.
    if (GameState.Mischief < 3) {
        setControlBox("You want to leave!?  But you haven't caused all the mischief you can yet!  Stay!");
        showCon();
    }
    if (GameState.Mischief == 3) {
        unload();
        // Con is a window of its own that outlives the square, as depart() only hides its button,
        // so leaving town has to close it separately.
        Con().unload();
        Form10().show();
    }
}

// Created on the first call and kept until the program ends, so every caller reaches the same
// form, loaded or not.
VivadEvizuForm& VivadEvizu() {
    static VivadEvizuForm form;
    return form;
}

}  // namespace town
