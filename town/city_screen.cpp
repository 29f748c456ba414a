/*
 * Lays out the town's welcome window and wires its buttons. Three of them lead away, to the
 * square, the town view or the title, and each of those unloads this window before showing the
 * next, so the player moves from one window to another instead of piling them up. The button for
 * the town's description only puts up a message box and leaves the window open.
 */
#include "town/city_screen.h"

#include "frame/saved_games.h"
#include "frame/title.h"
#include "runtime/message_box.h"
#include "town/city_view.h"
#include "town/town_square.h"

namespace town {

// The header's extern declaration makes this constant visible to other files; without it, a const
// at namespace scope would stay private to this one.
const std::string kTownDescription =
    "Ah, Vivadevizu.  It is a very nice place to live, and it is well known in the land for its fine schools.  "
    "The town has just elected a new mayor, who is famous for sniffing out every plot against him long before it "
    "can hatch.  Vivadevizu is also famous for its extremely fresh water, and the town's very name comes from that "
    "clear, cold water.  Almost nobody in town is displeased with anything at all, and everybody here has always "
    "lived a happy life.  The only trouble in the whole history of the town came when the people elected a very "
    "bad mayor, John Brown, who made them all work far too hard; they soon got rid of him, and life went back to "
    "being pleasant.  All this happiness is quite disgusting.  Maybe you could change some of it...";

rt::FormDesign CityScreenForm::design() const {
    const rt::Font plain{"MS Sans Serif", 8.25, true};
    rt::FormDesign d;
    d.caption = "Welcome To Vivadevizu";
    d.border = rt::Border::FixedDialog;
    d.place = {2115, 1545, 5325, 3150};
    d.font = plain;
    // Rectangles read left, top, width, height. The tall button on the left ends level with the
    // pair stacked beside it: 1680 + 735 = 2415, and the lower of the two ends at 2040 + 375 =
    // 2415.
    d.controls = {
        rt::label("Label1", "Hello there, and welcome to Vivadevizu.  Choose an option...now.", {720, 120, 3855, 495})
            .withFont({"Copperplate Gothic Bold", 8.25, true}),
        rt::label("Label2",
                  "If your computer can support avi movies, double click on the avi icon for the town to view the "
                  "avi movie.",
                  {720, 840, 3975, 615})
            .withFont(plain),
        rt::button("Command1", "Go  To Vivadevizu", {120, 1680, 1695, 735})
            .withFont({"Copperplate Gothic Bold", 9.75, true}),
        rt::button("Command2", "About This Town", {1920, 1680, 1575, 375}).withFont(plain),
        rt::button("Command5", "View This Town", {1920, 2040, 1575, 375}).withFont(plain),
        rt::button("Command3", "&Cancel", {2040, 2640, 1215, 375}).withFont({"Copperplate Gothic Bold", 8.25, true}),
        rt::mediaClip("OLE1", {4080, 1680, 615, 495}, "Virizaru.avi"),
        rt::label("Label3", "View AVI", {4080, 2280, 855, 255}).withFont(plain),
    };
    return d;
}

CityScreenForm::CityScreenForm() : rt::Form("CityScreen") {
    Command1.onClick([this] {
        frame::Form1().unload();  // the path prompt may still be open from "&Load Game"
        unload();
        VivadEvizu().show();
    });
    Command2.onClick([] { rt::msgBox(kTownDescription, rt::kInformation, "Vivadevizu"); });
    Command5.onClick([this] {
        unload();
        CityView().show();
    });
    Command3.onClick([this] {
        unload();
        frame::Title().show();
    });
}

// The one window object, built on the first call and kept until the program ends. Unloading the
// window does not destroy it, so a click handler can still run its next step after unload().
CityScreenForm& CityScreen() {
    static CityScreenForm form;
    return form;
}

}  // namespace town
