/*
 * Asks for a path and saves the game to it or loads one from it. askToSave and askToLoad put 1 or
 * 2 in GameState.FileMode before showing the window; onLoad picks the wording from that value and
 * ok() picks the work. savedLine and readSavedLine make and parse the text of the file, and a
 * failure ends in a message box with its number. After a load the old windows close and the scene
 * that Location names opens.
 */
#include "frame/saved_games.h"

#include "frame/con.h"
#include "frame/new_game.h"
#include "runtime/files.h"
#include "runtime/message_box.h"
#include "town/bar.h"
#include "town/alley.h"
#include "town/mailbox.h"
#include "town/office.h"
#include "town/school.h"
#include "town/town_square.h"
#include "town/well.h"
#include "dice/dice.h"

namespace frame {

namespace {

const std::string kErrorText =
    "Something went wrong.  You may have entered an invalid path, or something else.  The fact is there are so "
    "many things that could have gone wrong that I can't list them all here.  I recommend that you just try "
    "again.  If you don't know what went wrong, please copy down the number at the bottom of this box and e-mail "
    "it to me (bug@example.org).";

void showError(int number) { rt::msgBox(kErrorText + "\n\n" + std::to_string(number), rt::kExclamation, "Error"); }

// Opens the scene that Location names, each test reading it anew.
void reopenScene() {
    // The dice table and the teacher's desk need two windows each, Form5 before Dice and Form6
    // before Form7. readSavedLine checks only that Location fits its field, so a value that meets
    // none of these tests opens no scene.
    if (GameState.Location == scene::DiceTable) {
        town::Form5().show();
        dice::Dice().show();
    }
    if (GameState.Location == scene::Alley) town::Form4().show();
    if (GameState.Location == scene::Bar) town::Form5().show();
    if (GameState.Location == scene::SchoolRoom) town::Form6().show();
    if (GameState.Location == scene::TeachersDesk) {
        town::Form6().show();
        town::Form7().show();
    }
    if (GameState.Location == scene::MayorsOffice) town::Office().show();
    if (GameState.Location == scene::TownSquare) town::VivadEvizu().show();
    if (GameState.Location == scene::Well) town::Well().show();
    if (GameState.Location == scene::Mailbox) town::Form9().show();
}

}  // namespace

rt::FormDesign Form1Form::design() const {
    rt::FormDesign d;
    d.caption = "";
    d.border = rt::Border::Sizable;
    d.controlBox = true;
    d.minButton = true;
    d.maxButton = true;
    d.place = {2640, 2565, 3885, 2085};
    d.controls = {
        rt::label("Label1", "", {0, 120, 3855, 615}),
        rt::textBox("Text1", {0, 960, 3855, 285}),
        rt::button("Command1", "&OK", {600, 1440, 1215, 495}).defaultButton(),
        rt::button("Command2", "&Cancel", {2040, 1440, 1215, 495}),
    };
    return d;
}

Form1Form::Form1Form() : rt::Form("Form1") {
    Command1.onClick([this] { ok(); });
    Command2.onClick([this] { unload(); });
}

void Form1Form::onLoad() {
    if (GameState.FileMode == 1) {
        setCaption("Saving Your Game");
        Label1.setCaption("Type in the path and the file name that you want to save it in.  The name must end in "
                          ".kst.  For example: c:\\games\\mygame.kst");
    }
    if (GameState.FileMode == 2) {
        setCaption("Loading your game");
        Label1.setCaption("Type in the path that your game is in.  For instance, if you saved it in c:\\games and "
                          "called it mygame.kst you would type: c:\\games\\mygame.kst");
    }
}

// Each failure returns without unload(), so the window stays open for another try at the path.
void Form1Form::ok() {
    const std::string path = Text1.text();  // as typed
    if (GameState.FileMode == 1) {
        const std::string line = savedLine(GameState);
        // The limit is 1048576 bytes with CR LF: a line of exactly that size goes on to be
        // written, one of 1048577 gives error 59.
        if (line.size() > kLongestSavedLine) {
            showError(failure::LineTooLong);  // no game could read it back
            return;
        }
        if (!rt::replaceFile(path, line)) {
            showError(failure::CannotWrite);
            return;
        }
        unload();
        return;
    }
    if (GameState.FileMode == 2) {
        const rt::FileStart file = rt::readUpToLineEnd(path, kLongestSavedLine);
        if (file.status != rt::FileStart::Status::Read) {
            showError(file.status == rt::FileStart::Status::TooLong ? failure::LineTooLong : failure::CannotRead);
            return;
        }
        // A file that fails half way leaves the game as it was.
        if (auto failed = readSavedLine(file.text, GameState)) {
            showError(failed->number);
            return;
        }
        // GameState already holds the loaded values here, and reopenScene needs its Location.
        // Closing must come before reopening, or the new scene's windows would be unloaded again;
        // this prompt is not in that list and goes last.
        closeGameWindows();
        reopenScene();
        showCon();
        unload();
        return;
    }
    showError(failure::NothingChosen);
}

Form1Form& Form1() {
    static Form1Form form;
    return form;
}

void askToSave() {
    // Set before show(), because onLoad reads it to choose the caption and the instructions.
    GameState.FileMode = 1;
    Form1().show();
}

void askToLoad() {
    GameState.FileMode = 2;
    Form1().show();
}

}  // namespace frame
