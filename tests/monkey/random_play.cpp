#include "monkey/random_play.h"

#include <QApplication>
#include <QGuiApplication>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "frame/game_state.h"
#include "frame/new_game.h"
#include "frame/saved_line.h"
#include "frame/title.h"
#include "monkey/pending_input.h"
#include "runtime/application.h"
#include "runtime/blocking.h"
#include "runtime/conversions.h"
#include "runtime/form_access.h"
#include "support/real_boxes.h"
#include "x11/accessibility_bus.h"

using namespace drive;

namespace monkey {

Settings settings;

namespace {

// Far beyond what any action takes, even in the sanitizer build on a
// loaded machine.
constexpr int kHangSeconds = 10;

// The whole of what a player could see change, read without loading
// anything: the record, and every loaded window's caption, visibility and
// controls.
std::string snapshot() {
    std::string s = frame::savedLine(frame::GameState) + " mode " + std::to_string(frame::GameState.FileMode) + "\n";
    for (rt::Form* f : rt::Form::all()) {
        if (!f->loaded()) continue;
        s += f->name() + (isOpen(*f) ? " open" : " hidden") + " [" + f->caption() + "]\n";
        for (const rt::ControlDesign& c : rt::FormAccess::design(*f).controls) {
            const rt::Control control(f, c.name);
            s += "  " + c.name + (control.visible() ? "" : " hidden") + (control.enabled() ? "" : " greyed") + ": " +
                 control.caption() + "\n";
        }
    }
    return s;
}

}  // namespace

void RandomPlay::SetUp() {
    GameTest::SetUp();
    rt::setMessageBoxes(nullptr);  // real boxes
    rt::setRandomSource([this] { return std::uniform_real_distribution<double>(0.0, 1.0)(dice_); });
    ASSERT_TRUE(player_.ready());
}

void RandomPlay::TearDown() {
    rt::setRandomSource({});
    GameTest::TearDown();
}

void RandomPlay::say(const std::string& what) {
    if (watch_) watch_->beat();
    log_.add(taken_, what + (boxUp() ? " [box up]" : ""));
}

void RandomPlay::wait(int turns) {
    const bool outer = waiting_;
    const QPointer<QMessageBox> outerBox = boxAtWait_;
    waiting_ = true;
    boxAtWait_ = boxUp();
    letTurnsRun(turns);
    waiting_ = outer;
    boxAtWait_ = outerBox;
}

void RandomPlay::fail(const std::string& what) {
    if (failed_) return;
    failed_ = true;
    ADD_FAILURE() << "seed " << settings.seed << ", action " << taken_ << ": " << what << "\nthe last actions:\n"
                  << log_.recent();
    stopped_ = true;
    // Answer whatever box is up so that every wait comes back.
    QTimer::singleShot(0, [] {
        while (QMessageBox* b = boxUp()) b->reject();
    });
    QCoreApplication::exit(1);
}

void RandomPlay::startOver() {
    say("start over, as the program would after it ends");
    for (rt::Form* f : rt::Form::all()) f->unload();
    settle();
    frame::GameState = frame::GameRecord{};
    frame::Title().show();
}

void RandomPlay::step() {
    if (stopped_) return;
    // The next step is due at the next turn of whatever event loop runs,
    // a box's wait included.
    QTimer::singleShot(0, &ticks_, [this] { step(); });
    if (watch_) watch_->beat();
    // The only loop that runs inside a call is a box's.
    if (!player_.readersCall().empty()) {
        QMessageBox* box = boxUp();
        fail("a screen reader's call does not come back while \"" +
             (box ? box->windowTitle().toStdString() : std::string("a box")) + "\" is up: " + player_.readersCall());
        return;
    }
    // No step inside a wait of our own, and none while an answered box has
    // yet to come back from its wait: the step would come in on top of the
    // wait instead of after it. A box that comes up meanwhile is another
    // matter: nothing else would answer it.
    QMessageBox* box = boxUp();
    if (waiting_ && box == boxAtWait_) return;
    if (!box && box_ && !box_->isVisible()) return;
    if (inputStillPending()) return;
    if (box && box->isVisible()) {
        if (box != box_) {
            box_ = box;
            underTheBox_ = snapshot();
            boxesSeen_[box->windowTitle().toStdString()]++;
        } else if (const std::string now = snapshot(); now != underTheBox_) {
            fail("the game changed while \"" + box->windowTitle().toStdString() + "\" was up:\nbefore\n" +
                 underTheBox_ + "after\n" + now);
            return;
        }
        if (taken_ >= settings.actions || pick_.chance(0.3)) {
            player_.answerTheBox(*box);
            return;
        }
        ++taken_;
        player_.oneAction(true);
        return;
    }
    box_ = nullptr;
    if (programEnds.size() > endsSeen_) {
        endsSeen_ = programEnds.size();
        startOver();
        return;
    }
    const std::vector<rt::Form*> open = openForms();
    for (rt::Form* f : open) reached_.insert(f->name());
    if (open.empty()) {
        fail("no window is open and there is no way on");
        return;
    }
    if (taken_ >= settings.actions) {
        stopped_ = true;
        QCoreApplication::exit(0);
        return;
    }
    ++taken_;
    player_.keepThePathInOurFolder();
    player_.oneAction(false);
}

// On a desktop a screen reader must listen before the play begins: without
// it the game's bridge holds nothing back, and the run would prove nothing
// of what it is for. It listens until `reader` goes.
bool RandomPlay::readerListens(std::unique_ptr<ScreenReaderBus>& reader) {
    if (QGuiApplication::platformName() != "xcb") return true;
    const char* missing = nullptr;
    reader = std::make_unique<ScreenReaderBus>();
    if (!accessibilityOn()) missing = "the game never joined the accessibility bus";
    else if (!reader->connected()) missing = "no connection to the accessibility bus";
    else if (!reader->listenFor("object:state-changed")) missing = "the accessibility registry does not answer";
    else if (!ScreenReaderBus::keysHeldBack()) missing = "the game's bridge never held a key back";
    if (missing) {
        ADD_FAILURE() << "no screen reader can listen on the accessibility bus: " << missing;
        return false;
    }
    std::printf("a screen reader listens, and the game holds each key back for it\n");
    return true;
}

void RandomPlay::play() {
    std::printf("random play: seed %llu, %ld actions\n", static_cast<unsigned long long>(settings.seed),
                settings.actions);
    std::unique_ptr<ScreenReaderBus> reader;
    if (!readerListens(reader)) return;
    shortenTheTripleClick();
    HangWatch watch(kHangSeconds);
    watch_ = &watch;
    rt::prepareAheadOnceShown(frame::everyWindow);  // as the game's start does
    frame::Title().show();
    QTimer::singleShot(0, &ticks_, [this] { step(); });
    const int code = QApplication::exec();
    watch_ = nullptr;
    while (QMessageBox* b = boxUp()) b->reject();
    EXPECT_EQ(code, 0);
    report();
}

void RandomPlay::report() {
    std::string windows;
    for (const std::string& w : reached_) windows += " " + w;
    int boxes = 0;
    for (const auto& [title, n] : boxesSeen_) boxes += n;
    std::printf("seed %llu: %ld actions, %d boxes (%zu kinds), %zu program ends, %zu of %zu windows reached:%s; "
                "digest %s\n",
                static_cast<unsigned long long>(settings.seed), taken_, boxes, boxesSeen_.size(), endsSeen_,
                reached_.size(), rt::Form::all().size(), windows.c_str(), log_.digest().c_str());
}

TEST_F(RandomPlay, GoesOnWithoutFault) { play(); }

}  // namespace monkey
