#pragma once
// Real message boxes on the screen, for the tests that show what a box
// blocks: input sent to the game while a box waits, from inside the box's
// own wait, and the box answered as a player answers it.

#include <QMessageBox>
#include <QObject>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

namespace drive {

// The message box on the screen, if one is up.
QMessageBox* boxUp();

// Presses a box's button as the player would, with the mouse.
void answer(QMessageBox& box, QMessageBox::StandardButton button);

// Counts each real message box that shows (rt::setMessageBoxes(nullptr)
// puts them on the screen in place of the scripted ones). A
// box that shows while another is up is closed at once: that is a fault,
// and it shows as a count, not as a test waiting for ever.
class BoxWatch : public QObject {
public:
    BoxWatch();
    ~BoxWatch() override;
    std::vector<std::string> shown;  // the titles, in order

protected:
    bool eventFilter(QObject* object, QEvent* e) override;

private:
    int up_ = 0;
};

// Once the next box is up, and within its wait: runs `input`, lets what
// the input posted or queued arrive (a moment longer than a button's
// animated press), then answers the box with `button`. Nothing happens if
// no box comes up while this lives.
class WhileTheNextBoxIsUp {
public:
    WhileTheNextBoxIsUp(std::function<void()> input, QMessageBox::StandardButton button = QMessageBox::Ok);
    ~WhileTheNextBoxIsUp();
    WhileTheNextBoxIsUp(const WhileTheNextBoxIsUp&) = delete;
    WhileTheNextBoxIsUp& operator=(const WhileTheNextBoxIsUp&) = delete;
    bool ran() const { return ran_; }

private:
    void check();
    std::function<void()> input_;
    QMessageBox::StandardButton button_;
    QTimer poll_;
    bool ran_ = false;
};

// Lets posted events, queued presses and timers run for `ms` milliseconds.
void letEventsRun(int ms);

// Lets posted events, queued presses and the timers that are due run for
// `turns` turns of the event loop, however long each takes: the same turns
// on a fast machine and a loaded one.
void letTurnsRun(int turns);

}  // namespace drive
