/*
 * Asks before quitting: Yes shows the about message and then ends the program with code 0, while
 * No only unloads the window.
 */
#include "frame/exit_box.h"

#include "frame/texts.h"
#include "runtime/message_box.h"
#include "runtime/program.h"

namespace frame {

rt::FormDesign XForm::design() const {
    rt::FormDesign d;
    d.caption = "Are You Sure?";
    d.border = rt::Border::FixedDialog;
    d.place = {3360, 3345, 2235, 1095};
    d.font = {"MS Sans Serif", 8.25, true};
    // No is the default button, so pressing Enter keeps the game running.
    d.controls = {
        rt::label("Label1", "Are you sure you want to exit?", {120, 0, 1935, 375}),
        rt::button("Command1", "&Yes", {360, 600, 615, 375}),
        rt::button("Command2", "&No", {1200, 600, 615, 375}).defaultButton(),
    };
    return d;
}

XForm::XForm() : rt::Form("X") {
    Command1.onClick([] {
        // Comes before endProgram(), and passes true where showAboutBox() passes false.
        rt::msgBox(texts::AboutMessage(texts::AboutForm::About, true), rt::kInformation, "About Kestrune");
        rt::endProgram(0);
    });
    Command2.onClick([this] { unload(); });
}

XForm& X() {
    static XForm form;
    return form;
}

void showAboutBox() {
    rt::msgBox(texts::AboutMessage(texts::AboutForm::About, false), rt::kInformation, "About Kestrune");
}

}  // namespace frame
