#pragma once
// Random play: the game from its title on, driven by the random player
// (player.h) an action a turn of the event loop, while real message boxes
// come up and are answered after a few more actions, all of which must
// change nothing. It fails on a crash (and, in a sanitizer build, on any
// report), on a change of the game while a box is up, on a state with no
// window to go on from, on a screen reader's call that does not come back,
// and on a hang.
//
// The game's dice follow the seed, and nothing the player does depends on
// the clock, so offscreen a seed plays the same game again, and the digest
// at the end says so at a glance. On an X server with the accessibility bus
// (tests/x11/session.sh) a screen reader listens, and the game's bridge
// holds each key back until the bus has heard of it: that bus answers in
// its own time, so there two runs of a seed may part.

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "monkey/action_log.h"
#include "monkey/hang_watch.h"
#include "monkey/pick.h"
#include "monkey/player.h"
#include "support/driver.h"
#include "x11/accessibility_bus.h"

namespace monkey {

struct Settings {
    std::uint64_t seed = 1;
    long actions = 1000;
};
extern Settings settings;

class RandomPlay : public drive::GameTest {
protected:
    void SetUp() override;
    void TearDown() override;
    void play();

private:
    void step();
    void startOver();
    void wait(int turns);
    void say(const std::string& what);
    void fail(const std::string& what);
    bool readerListens(std::unique_ptr<drive::ScreenReaderBus>& reader);
    void report();

    Pick pick_{settings.seed};
    std::mt19937_64 dice_{settings.seed ^ 0x9E3779B97F4A7C15ULL};
    ActionLog log_;
    Player player_{pick_, [this](const std::string& what) { say(what); }, [this](int turns) { wait(turns); }};
    HangWatch* watch_ = nullptr;
    QObject ticks_;  // the next step's call belongs to it
    long taken_ = 0;
    bool stopped_ = false;
    bool failed_ = false;
    // Within a wait of ours, and the box that was up when it began.
    bool waiting_ = false;
    QPointer<QMessageBox> boxAtWait_;
    // While a box is up: which one, and how the game stood when it came.
    QPointer<QMessageBox> box_;
    std::string underTheBox_;
    // For the report.
    std::set<std::string> reached_;
    std::map<std::string, int> boxesSeen_;
    size_t endsSeen_ = 0;
};

}  // namespace monkey
