/*
 * Builds the control window, whose label is the Control box itself. The verb buttons write a
 * keyword into that label, and answer tables, this window's own included, read it back when
 * something is clicked. A written answer replaces the verb, so the player has to choose a verb
 * again for the next click. Inventory and the menu items call straight into other windows and
 * functions without setting a keyword.
 */
#include "frame/con.h"

#include "frame/exit_box.h"
#include "frame/inven.h"
#include "frame/new_game.h"
#include "frame/saved_games.h"
#include "frame/texts.h"
#include "runtime/message_box.h"

namespace frame {

namespace {
const rt::Font kVerbFont{"Copperplate Gothic Bold", 8.25, true};
}

rt::FormDesign ConForm::design() const {
    rt::FormDesign d;
    d.caption = "Control";
    d.border = rt::Border::FixedSingle;
    d.place = {1290, 5910, 7365, 1200};
    d.font = {"MS Sans Serif", 8.25, true};
    d.controls = {
        rt::label("Label", "", {0, 0, 5895, 1095}).withFont({"Arial", 6.75, true}),
        rt::button("Command1", "Look", {6120, 0, 1095, 255}).withFont(kVerbFont),
        rt::button("Command2", "Hand", {6120, 240, 1095, 255}).withFont(kVerbFont),
        rt::button("Command3", "Talk", {6120, 480, 1095, 255}).withFont(kVerbFont),
        rt::button("Command4", "Inventory", {6120, 720, 1095, 255}).withFont(kVerbFont),
        rt::button("Command5", "Go", {6120, 960, 1095, 255}).withFont(kVerbFont),
    };
    // Each entry gives name, caption, parent and shortcut; an empty parent puts it on the menu
    // bar.
    d.menus = {
        {"MenuFile", "&File", "", ""},
        {"mnuNew", "&New Game", "MenuFile", ""},
        {"mnuOpen", "&Open Old Game", "MenuFile", ""},
        {"mnuSave", "&Save This Game", "MenuFile", "Ctrl+S"},
        {"MenuExit", "E&xit", "MenuFile", "Ctrl+X"},
        {"MenuHelp", "&Help", "", ""},
        {"mnuplaying", "&Playing", "MenuHelp", ""},
        {"mnuabou", "&About", "MenuHelp", ""},
    };
    return d;
}

ConForm::ConForm()
    : rt::Form("Con"),
      answers_(ThenCon::Stays,
               {
                   say(kLook, "It's the control box."),
                   say(kHand, "It feels like a control box, whatever that feels like."),
                   say(kTalk, "'Tell me all,' you say to the control box. 'No prob,' it says back."),
                   say(kGo, "The Control Box is in your tiny little brain.  It's really not something you can go "
                            "to.  Get it?"),
                   say(kWeightedDice, "You can't roll the dice on the control box."),
                   say(kPoison, "You can't poison the control box, I'm afraid."),
                   say(kEitherCard, "It really doesn't care at all about the report card."),
               }) {
    // setControlBox() goes through Con(), whose static form is still being built here. That works
    // because the handlers run on a click; a direct call in this constructor would enter the
    // unfinished initialisation again.
    Command1.onClick([] { setControlBox(kLook); });
    Command2.onClick([] { setControlBox(kHand); });
    Command3.onClick([] { setControlBox(kTalk); });
    Command5.onClick([] { setControlBox(kGo); });
    Command4.onClick([] { Inven().show(); });
    // Label and background share one table: with Look in the box, a click on either answers, and a
    // second click finds no keyword left.
    Label.onClick([this] { answers_.click(); });
    onBackgroundClick([this] { answers_.click(); });
    mnuNew.onClick([] { startNewGame(); });
    mnuOpen.onClick([] { askToLoad(); });
    mnuSave.onClick([] { askToSave(); });
    MenuExit.onClick([] { X().show(); });
    mnuplaying.onClick([] { rt::msgBox(texts::Playing, rt::kInformation, "Playing Kestrune"); });
    mnuabou.onClick([] { showAboutBox(); });
}

ConForm& Con() {
    static ConForm form;
    return form;
}

}  // namespace frame
