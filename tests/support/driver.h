#pragma once
// Drives the game as a player does: clicks where the player would click,
// types into fields, presses Enter, picks menu items, and answers message
// boxes from a script that also records every box shown.

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "frame/game_state.h"
#include "runtime/form.h"
#include "runtime/message_box.h"

class QWidget;

namespace dialogues {
class Form2Form;
}

namespace drive {

struct Box {
    std::string text;
    int style;
    std::string title;
};

class ScriptedBoxes : public rt::MessageBoxes {
public:
    std::deque<int> answers;  // taken in order; when empty, OK (or No for a question)
    std::vector<Box> shown;
    std::function<void(const Box&)> whileShown;  // runs while the box is up
    int show(const std::string& text, int style, const std::string& title) override;
};

// Every test starts from a fresh program: no window loaded, the record as at
// program start, boxes scripted, and the program's end and the desktop
// opener caught.
class GameTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    ScriptedBoxes boxes;
    std::vector<int> programEnds;      // exit codes asked for
    std::vector<std::string> opened;   // files handed to the desktop

    const Box& lastBox() const;
};

// Clicks the middle of a control, as the player would: the click goes to
// whatever lies uppermost at that point. Fails the test if the control's
// window is not on screen or the control is hidden.
void click(const rt::Control& c);
// Clicks a point of a window's inner area, in pixels.
void clickAt(rt::Form& f, int x, int y);
void doubleClick(const rt::Control& c);
void type(const rt::Control& textBox, const std::string& text);
void pressEnter(rt::Form& f);
void pickMenu(const rt::Control& menuItem);
std::string shortcutOf(const rt::Control& menuItem);

// Puts a verb or held item into the Control box and takes the control
// window off the screen, so that a hot spot's showing it can be seen.
void choose(const std::string& keyword);

// Chooses `keyword`, clicks `spot` and checks the answer row it fires: the
// answer stands in the Control box and Con is shown; an empty `answer`
// means no row matches, so the keyword stays and Con stays away.
void expectAnswer(const rt::Control& spot, const std::string& keyword, const std::string& answer,
                  const std::string& where);

// With 100 coins, goes to the shady man in the alley and buys his poison,
// as a player would; his dialogue window stays open on the poison's reply.
dialogues::Form2Form& buyThePoison();

// The forms whose windows are on screen, by name.
std::vector<std::string> openWindows();
bool isOpen(rt::Form& f);

// Lets freed windows go, as returning to the event loop would.
void settle();

// Widgets for checks of place, size, font and look.
QWidget* widgetOf(const rt::Control& c);
QWidget* windowOf(rt::Form& f);
QWidget* innerAreaOf(rt::Form& f);
QImage grab(rt::Form& f);  // the inner area as drawn
QImage grab(const rt::Control& c);  // the control's part of it
// The darkest grey level (0 black to 255 white) in a picture.
int darkest(const QImage& picture);

}  // namespace drive
