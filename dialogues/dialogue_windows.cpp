/*
 * Runs conversations as a step counter over a script: a click on a choice looks up the reply for
 * the current step and choice, and Acknowledged puts up the choices of the step reached. choose
 * locks the choices and moves DialogStep on; acknowledge frees them and leaves the step alone. A
 * reply that ends the talk disables Acknowledged and enables Close. The windows differ in script,
 * layout and the place they return to: onLoad sets step 1 and unloads that place, close shows it
 * again.
 */
#include "dialogues/dialogue_windows.h"

#include "frame/game_state.h"
#include "town/alley.h"
#include "town/bar.h"
#include "town/office.h"

namespace dialogues {

using namespace frame;

namespace {

const rt::Font kHeading{"Copperplate Gothic Bold", 8.25, true};

// The order is that of the screen columns, not of the numbers: the choices come first, then Label2
// and Lab2 with the reply. The initialisers below are positional, so in the mayor's list the fifth
// rectangle, {6600, 360, 1695, 255}, is Label2's. Swapped entries would still compile.
struct Places {
    rt::Rect label1, label3, label4, label5, label2, lab2, command1, command2;
};

// Without a third choice Label5 is left out and its rectangle is never read, so the caller may
// pass {}. Command2 starts disabled; choose enables it when a reply ends the talk.
std::vector<rt::ControlDesign> controlsAt(const Places& p, bool thirdChoice, bool acknowledgedIsDefault) {
    std::vector<rt::ControlDesign> c{
        rt::label("Label1", "Click on what you want to say.", p.label1).withFont(kHeading),
        rt::label("Label2", "He replies....", p.label2).withFont(kHeading),
        rt::label("Lab2", "", p.lab2),
        rt::label("Label3", "", p.label3),
        rt::label("Label4", "", p.label4),
    };
    if (thirdChoice) c.push_back(rt::label("Label5", "", p.label5));
    rt::ControlDesign ack = rt::button("Command1", "&Acknowledged", p.command1);
    ack.isDefault = acknowledgedIsDefault;
    c.push_back(std::move(ack));
    c.push_back(rt::button("Command2", "&Close", p.command2).withFont(kHeading).disabled());
    return c;
}

}  // namespace

DialogueWindow::DialogueWindow(std::string name, AnswerTable background)
    : rt::Form(std::move(name)), background_(std::move(background)) {
    Label3.onClick([this] { choose(3); });
    Label4.onClick([this] { choose(4); });
    Label5.onClick([this] { choose(5); });
    Command1.onClick([this] { acknowledge(); });
    Command2.onClick([this] { close(); });
    onBackgroundClick([this] { background_.click(); });
}

// Takes the first reply whose step and choice fit and whose condition, if it has one, holds. With
// 100 coins in the alley at step 3, choice 3 skips the refusal (100 < 100 is false) and takes the
// sale, leaving 0. If nothing fits, Lab2 keeps its text, but the step still moves and the choices
// are still locked.
void DialogueWindow::choose(int choice) {
    for (const Script::Reply& r : script().replies) {
        if (r.step != DialogStep || r.choice != choice || (r.condition && !r.condition())) continue;
        // The hooks have a fixed order: before runs ahead of the reply text, within only for an
        // ending and ahead of the button change, after when both are done.
        if (r.before) r.before();
        Lab2.setCaption(r.reply);
        if (r.end != Script::End::No) {
            // Other endings leave the choices readable, though they are disabled below like after
            // any click.
            if (r.end == Script::End::Cleared) {
                Label3.setCaption("");
                Label4.setCaption("");
                if (hasThirdChoice()) Label5.setCaption("");
            }
            if (r.within) r.within();
            Command1.setEnabled(false);
            Command2.setEnabled(true);
        }
        if (r.after) r.after();
        break;  // the step moves on only below: one branch a click
    }
    // Holds at 32767, the top of the 16-bit range, instead of wrapping to a negative step that no
    // script entry would fit.
    DialogStep = static_cast<std::int16_t>(DialogStep < 32767 ? DialogStep + 1 : DialogStep);
    Lab2.setEnabled(true);
    Label3.setEnabled(false);
    Label4.setEnabled(false);
    if (hasThirdChoice()) Label5.setEnabled(false);
    afterTail();
}

// Unlike choose, this does not stop at the first fit: several entries for one step all apply,
// later ones over earlier ones. A caption that an entry leaves unset keeps its old text, while an
// empty one blanks the label.
void DialogueWindow::acknowledge() {
    for (const Script::Offers& o : script().offers) {
        if (o.step != DialogStep) continue;
        if (o.label3) Label3.setCaption(*o.label3);
        if (o.label4) Label4.setCaption(*o.label4);
        if (o.label5 && hasThirdChoice()) Label5.setCaption(*o.label5);
        // Comes after the captions so that it can overrule them, as the alley script does for
        // Label4.
        if (o.also) o.also();
    }
    Lab2.setEnabled(false);
    Label3.setEnabled(true);
    Label4.setEnabled(true);
    if (hasThirdChoice()) Label5.setEnabled(true);
    afterTail();
}

// ---- the mayor ----

TalkingToMayorForm::TalkingToMayorForm()
    : DialogueWindow("TalkingToMayor",
                     AnswerTable(ThenCon::Shown,
                                 {
                                     say(kLook, "You're talking to the mayor."),
                                     say(kHand, "There's nothing here you really want to touch, all right?"),
                                     say(kTalk, "You are already talking to him."),
                                     say(kPoison, "He doesn't want the poison."),
                                     say(kWeightedDice, "You show him the weighted dice, and he doesn't do anything, "
                                                        "'cause y'see, he just doesn't care!"),
                                     say(kEitherCard, "He doesn't give a snarling chipmunk."),
                                 })) {}

rt::FormDesign TalkingToMayorForm::design() const {
    rt::FormDesign d;
    d.caption = "Talking to the Mayor";
    d.border = rt::Border::FixedDialog;
    d.place = {360, 1050, 8715, 5610};
    d.picture = rt::svg(":/assets/talk_mayor.svg");
    d.font = {"MS Sans Serif", 8.25, true};
    d.controls = controlsAt({{480, 240, 1695, 495}, {480, 840, 1695, 2295}, {480, 3240, 1695, 735},
                             {480, 4080, 1695, 855}, {6600, 360, 1695, 255}, {6600, 600, 1695, 4095},
                             {6720, 4800, 1455, 255}, {2520, 5280, 3855, 255}},
                            true, true);
    return d;
}

// Only Label3 needs text here, since the design gives the other choices empty captions and step 1
// has just the greeting to say.
void TalkingToMayorForm::onLoad() {
    town::Office().unload();
    DialogStep = 1;
    Label3.setCaption(script().greeting);
}

void TalkingToMayorForm::close() {
    town::Office().show();
    unload();
}

// ---- the guy in the alley ----

Form2Form::Form2Form()
    : DialogueWindow("Form2", AnswerTable(ThenCon::Shown,
                                          {
                                              say(kLook, "You're talking with the strange person."),
                                              say(kHand, "There 's nothing here you really want to touch, okay?"),
                                              say(kTalk, "You are already talking to him."),
                                              say(kPoison, "He doesn't want to buy it back."),
                                              say(kWeightedDice, "He doesn't want to buy them back."),
                                              say(kEitherCard, "He doesn't care about Dougy's report card."),
                                          })) {}

rt::FormDesign Form2Form::design() const {
    rt::FormDesign d;
    d.caption = "Talking to the Guy in the Alley";
    d.border = rt::Border::Sizable;
    d.place = {360, 945, 8700, 6000};
    d.picture = rt::svg(":/assets/talk_alley.svg");
    d.font = {"MS Sans Serif", 8.25, false};  // the system's default: this window names no font
    d.controls = controlsAt({{240, 360, 1695, 495}, {240, 840, 1695, 1575}, {240, 2520, 1695, 1215},
                             {240, 3840, 1695, 1095}, {6360, 360, 1695, 255}, {6360, 600, 1695, 4095},
                             {6480, 4800, 1455, 255}, {2280, 5400, 3855, 255}},
                            true, true);
    d.controls.push_back(rt::label("Label6", "Money:", {2520, 1920, 735, 255}).withFont(kHeading));
    d.controls.push_back(rt::label("Label7", "", {3480, 1920, 735, 255}).withFont(kHeading));
    return d;
}

void Form2Form::onLoad() {
    DialogStep = 1;
    Label3.setCaption(script().greeting);
    // Filled on each load, because the money may have changed since the last visit.
    Label7.setCaption(std::to_string(GameState.Money));
    town::Form4().unload();
}

// Called at the end of both choose and acknowledge, so a purchase shows at once: 110 coins less
// the poison's 100 read 10 as soon as the click is handled.
void Form2Form::afterTail() { Label7.setCaption(std::to_string(GameState.Money)); }

void Form2Form::close() {
    clearControlBox();
    town::Form4().show();
    unload();
}

// ---- the guy at the bar table ----

Form3Form::Form3Form()
    : DialogueWindow("Form3", AnswerTable(ThenCon::Shown,
                                          {
                                              say(kLook, "You are sitting at a table, talking to a guy.  Or maybe "
                                                         "you figured that out already."),
                                              say(kHand, "There's nothing here you really want to touch, y'know?"),
                                              say(kTalk, "You are already talking to him."),
                                              say(kPoison, "He doesn't want the poison."),
                                              say(kWeightedDice, "You show him the weighted dice, and he just nods, "
                                                                 "'cause see, he doesn't care!"),
                                              say(kEitherCard, "I don't think he cares that much."),
                                          })) {}

rt::FormDesign Form3Form::design() const {
    rt::FormDesign d;
    d.caption = "Talking to Guy at Table";
    d.border = rt::Border::FixedDialog;
    d.place = {825, 1275, 8235, 4905};
    d.picture = rt::svg(":/assets/talk_table.svg");
    d.font = {"MS Sans Serif", 8.25, true};
    // This talk has two choices at most, hence the empty fourth rectangle, and Acknowledged is not
    // made the default button here.
    d.controls = controlsAt({{120, 120, 1695, 495}, {120, 720, 1695, 2415}, {120, 3240, 1695, 1215}, {},
                             {3960, 120, 1695, 255}, {3960, 480, 1695, 3975}, {4080, 4560, 1455, 255},
                             {6000, 4560, 1935, 255}},
                            false, false);
    return d;
}

void Form3Form::onLoad() {
    DialogStep = 1;
    Label3.setCaption(script().greeting);
    town::Form5().unload();
}

void Form3Form::close() {
    unload();
    town::Form5().show();
}

// Each of these three functions builds its window on the first call and returns the same object
// from then on, so callers may keep the reference, and onLoad, not the constructor, must reset
// whatever belongs to one talk.
TalkingToMayorForm& TalkingToMayor() {
    static TalkingToMayorForm form;
    return form;
}
Form2Form& Form2() {
    static Form2Form form;
    return form;
}
Form3Form& Form3() {
    static Form3Form form;
    return form;
}

}  // namespace dialogues
