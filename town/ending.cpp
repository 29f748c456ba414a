/*
 * Shows the closing scene of the town: a picture, the story of what became of the mayor, and a
 * song padded to fit its label. The window has a single way on, a button that says goodbye in a
 * message box and then ends the program instead of returning to the town.
 */
#include "town/ending.h"

#include "frame/texts.h"
#include "runtime/message_box.h"
#include "runtime/program.h"

namespace town {

namespace {

const std::string kNarrative =
    "As you are walking out of Vivadevizu, the mayor comes running out of his office, yelling and screaming, and "
    "jumps in the well you poisoned!  You chuckle softly to yourself.  Then you turn your back on the town and "
    "walk down the long road.  The sun is shining.  You wonder what other adventures you will have, and what "
    "other trouble you will make.  Well, one town is done, and there may be another one coming soon.  You start "
    "to hum a little tune as you go:";

// Ten lines in one caption: the blanks after each line fill its row, so the
// label's word wrap starts every line on a row of its own.
std::string song() {
    const char* lines[] = {
        "Mr. Mayor, we love you",
        "You are kind and true",
        "Nearly as good as dear old Mr. Brown",
        "The second best mayor in town",
        "You spy on us day and night",
        "You sniff out plots, what a sight",
        "Go on and jump into the poisoned well",
        "And sink down deep, oh fare thee well",
        "Down the Vivadevizu well you'll lie",
        "Mr. Mayor, we'll say goodbye",
    };
    // Paired with the lines by index, so both arrays need ten entries to match the loop. The first
    // line has 22 characters and gets 25 blanks, 47 in all; the third has 36 and needs only 1. The
    // last gets 0, as nothing follows it. A change to the wording, the font or the label's width
    // calls for new counts.
    const int blanks[] = {25, 25, 1, 13, 20, 17, 7, 7, 17, 0};
    std::string text;
    for (int i = 0; i < 10; ++i) text += lines[i] + std::string(blanks[i], ' ');
    return text;
}

}  // namespace

rt::FormDesign Form10Form::design() const {
    rt::FormDesign d;
    d.caption = "Leaving Vivadevizu";
    d.border = rt::Border::Sizable;
    d.place = {60, 930, 9480, 5985};
    d.picture = rt::svg(":/assets/ending.svg");
    d.font = {"MS Sans Serif", 8.25, false};
    // Both labels share one left edge and width. The story ends at 480 + 2415 = 2895, just above
    // the song's top at 3000.
    d.controls = {
        rt::label("Label1", kNarrative, {6000, 480, 3135, 2415}).backColor(0x008080).bordered(),
        rt::label("Label2", song(), {6000, 3000, 3135, 2055}).backColor(0x008080).bordered(),
        rt::button("Command1", "E&xit", {3360, 5400, 2055, 375}).withFont({"Copperplate Gothic Bold", 8.25, true}),
    };
    return d;
}

Form10Form::Form10Form() : rt::Form("Form10") {
    Command1.onClick([] {
        // The goodbye comes first, because once the program has ended nothing is left to show it.
        rt::msgBox(frame::texts::AboutMessage(frame::texts::AboutForm::Leaving, true), rt::kInformation,
                   "About Kestrune, and Goodbye!");
        rt::endProgram(0);
    });
}

Form10Form& Form10() {
    static Form10Form form;
    return form;
}

}  // namespace town
