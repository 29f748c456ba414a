#pragma once
// The random player: one action at a time, by every path a player or a
// screen reader has to the game. Clicks on what is on the screen, keys to
// a window on the screen or arriving late at one that was, presses, edits
// and readings through accessibility of whatever a reader reaches (and
// nothing else), menu commands, text of every kind, close requests, saves
// and loads in a folder of its own, and waits.

#include <QAccessibleInterface>
#include <QMessageBox>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "monkey/pick.h"
#include "monkey/play_folder.h"

namespace rt {
class Form;
}

namespace monkey {

class Player {
public:
    // `say` logs an action before it is taken; `wait` lets the event loop
    // turn the number of times given.
    Player(Pick& pick, std::function<void(const std::string&)> say, std::function<void(int)> wait);
    bool ready() const { return folder_.isValid(); }

    // Under a box only what still reaches the game by some path: input,
    // not changes of this program's own.
    void oneAction(bool underABox);
    void answerTheBox(QMessageBox& box);
    // The path box may only ever name a file in our folder: whatever the
    // random keys made of it is put right before anything could submit it.
    void keepThePathInOurFolder();

    // The call a screen reader made that has not come back yet, if any.
    const std::string& readersCall() const { return readersCall_; }

private:
    void clickSomething();
    void verbAndSpot();
    void keyToAWindow(bool late);
    void accessibleAction();
    void accessibleEdit(QAccessibleInterface* a);
    void reading();
    void menuCommand();
    void typeText(bool underABox);
    void closeRequest();
    void saveOrLoad();
    QString someText();
    // Runs one call of a screen reader's, which must come back.
    void asReader(const std::string& what, const std::function<void()>& call);

    Pick& pick_;
    std::function<void(const std::string&)> say_;
    std::function<void(int)> wait_;
    PlayFolder folder_;
    std::string readersCall_;
};

// The game's windows on the screen, and those the window system has (on
// the screen now or before): only these take a player's input.
std::vector<rt::Form*> openForms();
std::vector<rt::Form*> formsOnTheWindowSystem();

}  // namespace monkey
