// Random play: `monkey SEED ACTIONS` plays the game through the test driver
// with random input by every path there is to a window: clicks on what is
// on the screen, keys sent or posted to any window (late keys included),
// presses and edits through accessibility on any control of any window,
// menu commands, text of every kind, close requests, and saves and loads to
// paths in a folder of its own. Real message boxes come up and are answered
// after a while; until then every input goes on, and must change nothing.
//
// On an X server with the accessibility bus (tests/x11/session.sh) it
// plays as a screen reader's user would: the reader listens on the bus, so
// the game's bridge holds each key back until the bus has heard of it.
//
// It fails on a crash (and, in a sanitizer build, on any report), on a
// change of the game while a box is up, on a state with no window to go on
// from, and on a hang. It prints its seed first, and on a failure the last
// actions it took. The game's own dice follow the seed too, so a seed plays
// the same game again.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <set>
#include <sys/stat.h>
#include <thread>

#include "frame/con.h"
#include "frame/game_state.h"
#include "frame/new_game.h"
#include "frame/saved_games.h"
#include "frame/saved_line.h"
#include "frame/title.h"
#include "runtime/application.h"
#include "runtime/blocking.h"
#include "runtime/conversions.h"
#include "runtime/form_access.h"
#include "support/driver.h"
#include "support/quiet.h"
#include "support/real_boxes.h"
#include "x11/accessibility_bus.h"

using namespace drive;

namespace {

std::uint64_t seed = 1;
long actionsToTake = 1000;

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

// Checks, a beat at a time, that the event loop still turns.
class Watchdog {
public:
    explicit Watchdog(int seconds) : thread_([this, seconds] { watch(seconds); }) {}
    ~Watchdog() {
        stop_ = true;
        thread_.join();
    }
    void beat(const std::string& doing) {
        beats_++;
        std::lock_guard<std::mutex> lock(mutex_);
        doing_ = doing;
    }

private:
    void watch(int seconds) {
        long last = -1;
        auto since = std::chrono::steady_clock::now();
        while (!stop_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            if (beats_ != last) {
                last = beats_;
                since = std::chrono::steady_clock::now();
            } else if (std::chrono::steady_clock::now() - since > std::chrono::seconds(seconds)) {
                std::lock_guard<std::mutex> lock(mutex_);
                std::fprintf(stderr, "\nseed %llu: the game hangs (no turn of the event loop for %d s) after: %s\n",
                             static_cast<unsigned long long>(seed), seconds, doing_.c_str());
                std::fflush(stderr);
                std::_Exit(1);
            }
        }
    }
    std::atomic<long> beats_{0};
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::string doing_;
    std::thread thread_;
};

class RandomPlay : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        rt::setMessageBoxes(nullptr);  // real boxes
        rng_.seed(seed);
        dice_.seed(seed ^ 0x9E3779B97F4A7C15ULL);
        rt::setRandomSource([this] { return std::uniform_real_distribution<double>(0.0, 1.0)(dice_); });
        ASSERT_TRUE(folder_.isValid());
        makeFiles();
    }
    void TearDown() override {
        rt::setRandomSource({});
        GameTest::TearDown();
    }

    void play();

private:
    // ---- the folder the game saves in and loads from ----
    void makeFiles() {
        const QString d = folder_.path();
        QDir(d).mkdir("folder");
        // A saved game in each scene, some with the mischief nearly done.
        for (int scene = 1; scene <= 9; ++scene)
            writeFile(d + QString("/scene%1.kst").arg(scene),
                      QString("\"Ann\",%1,%2,%3,1,1,%1,%4,%5,%6,%7\r\n")
                          .arg(scene % 2)
                          .arg(scene % 3)
                          .arg(scene % 2 ? 1 : 0)
                          .arg(scene % 5)
                          .arg(scene)
                          .arg(scene * 60)
                          .arg(scene % 4)
                          .toUtf8());
        writeFile(d + "/junk.kst", "not a saved game at all");
        writeFile(d + "/cut.kst", "\"Ann\",0,0,1");
        writeFile(d + "/big.kst", QByteArray(1100 * 1024, 'x'));
        ::mkfifo((d + "/fifo").toLocal8Bit().constData(), 0600);
        QFile::link("/dev/zero", d + "/zero");
    }
    static void writeFile(const QString& path, const QByteArray& bytes) {
        QFile f(path);
        if (f.open(QIODevice::WriteOnly)) f.write(bytes);
    }
    std::string somePath() {
        static const char* const names[] = {"scene1.kst", "scene2.kst", "scene3.kst", "scene4.kst", "scene5.kst",
                                            "scene6.kst", "scene7.kst", "scene8.kst", "scene9.kst", "junk.kst",
                                            "cut.kst",    "big.kst",    "fifo",       "zero",       "folder",
                                            "new.kst",    "new2.kst",   "gone/x.kst", ""};
        return (folder_.path() + "/" + pick(names)).toStdString();
    }
    // The path box may only ever name a file in our folder: whatever the
    // random keys made of it is put right before anything could submit it.
    void keepThePathInOurFolder() {
        if (!frame::Form1().loaded()) return;
        auto* edit = qobject_cast<QLineEdit*>(widgetOf(frame::Form1().Text1));
        if (!edit) return;
        const QString prefix = folder_.path() + "/";
        const QString path = edit->text();
        const QString rest = path.mid(prefix.size());
        if (!path.startsWith(prefix) || rest.contains("..") || rest.count('/') > 1)
            edit->setText(QString::fromStdString(somePath()));
    }

    // ---- picking ----
    template <typename T, size_t N>
    const T& pick(const T (&items)[N]) {
        return items[std::uniform_int_distribution<size_t>(0, N - 1)(rng_)];
    }
    template <typename List>
    const auto& pick(const List& items) {
        return items[std::uniform_int_distribution<size_t>(0, size_t(items.size()) - 1)(rng_)];
    }
    int number(int from, int to) { return std::uniform_int_distribution<int>(from, to)(rng_); }
    bool chance(double p) { return std::bernoulli_distribution(p)(rng_); }

    std::vector<rt::Form*> loadedForms() {
        std::vector<rt::Form*> forms;
        for (rt::Form* f : rt::Form::all())
            if (f->loaded()) forms.push_back(f);
        return forms;
    }
    std::vector<rt::Form*> openForms() {
        std::vector<rt::Form*> forms;
        for (rt::Form* f : rt::Form::all())
            if (isOpen(*f)) forms.push_back(f);
        return forms;
    }
    std::vector<std::string> controlsOf(rt::Form& f, bool shownOnly) {
        std::vector<std::string> names;
        for (const rt::ControlDesign& c : rt::FormAccess::design(f).controls) {
            QWidget* w = rt::FormAccess::widget(f, c.name);
            if (w && (!shownOnly || w->isVisibleTo(windowOf(f)))) names.push_back(c.name);
        }
        return names;
    }
    std::vector<std::string> menuItemsOf(rt::Form& f) {
        std::vector<std::string> names;
        for (const rt::MenuDesign& m : rt::FormAccess::design(f).menus)
            if (!m.parent.empty()) names.push_back(m.name);
        return names;
    }
    // Any widget of any loaded window: a control, the inner area or the window.
    QWidget* anyWidget() {
        const std::vector<rt::Form*> forms = loadedForms();
        if (forms.empty()) return nullptr;
        rt::Form& f = *pick(forms);
        const std::vector<std::string> controls = controlsOf(f, false);
        switch (number(0, 3)) {
            case 0: return windowOf(f);
            case 1: return innerAreaOf(f);
            case 2: return windowOf(f)->focusWidget() ? windowOf(f)->focusWidget() : windowOf(f);
            default: return controls.empty() ? windowOf(f) : rt::FormAccess::widget(f, pick(controls));
        }
    }
    QString someText() {
        static const char* const texts[] = {
            "Ann", "", " ", "2.5", "1e3", "-0", "999999999999", " 6", "0x10", "6", "1", "3", "-5", "0", "2,5",
            "+4", "six", "\"quoted\"", "a,b,c", "line\nbreak", "Ünïcødé ☃ 漢字 🎲 עברית", "e\u0301\u0301\u0301",
            "\u202Eright to left", "%s%n%x", "C:\\games\\mygame.kst", "../../etc/passwd"};
        if (chance(0.05)) {
            QString longText;
            const int n = number(1000, 20000);
            for (int i = 0; i < n; ++i) longText += QChar(u'a' + number(0, 25));
            return longText;
        }
        return QString::fromUtf8(pick(texts));
    }

    // ---- the actions ----
    void clickSomething() {
        const std::vector<rt::Form*> forms = openForms();
        if (forms.empty()) return;
        rt::Form& f = *pick(forms);
        const std::vector<std::string> controls = controlsOf(f, true);
        if (controls.empty() || chance(0.15)) {
            const QSize area = innerAreaOf(f)->size();
            log("click " + f.name() + " at a point");
            clickAt(f, number(0, area.width() - 1), number(0, area.height() - 1));
            return;
        }
        const rt::Control c(&f, pick(controls));
        if (!chance(0.1)) {
            log("click " + f.name() + "." + c.name());
            click(c);
            return;
        }
        // As the window system sends one: press, release, double click, release.
        log("double click " + f.name() + "." + c.name());
        QPointer<QWidget> w = widgetOf(c);
        const QPoint at = w->rect().center();
        QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, at);
        if (w) QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, at);
        if (w) QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, at);
        if (w) QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, at);
    }
    // What a player mostly does: a verb (or Inventory) on Con, then a click
    // on something in another window.
    void verbAndSpot() {
        if (!isOpen(frame::Con())) {
            clickSomething();
            return;
        }
        const rt::Control* verbs[] = {&frame::Con().Command1, &frame::Con().Command2, &frame::Con().Command3,
                                      &frame::Con().Command4, &frame::Con().Command5};
        const rt::Control& verb = *pick(verbs);
        if (!widgetOf(verb) || !widgetOf(verb)->isVisibleTo(windowOf(frame::Con()))) return;
        log("click Con." + verb.name());
        click(verb);
        if (boxUp()) return;  // the click is still waiting on a box
        std::vector<rt::Form*> others;
        for (rt::Form* f : openForms())
            if (f != &frame::Con()) others.push_back(f);
        if (others.empty()) return;
        rt::Form& f = *pick(others);
        const std::vector<std::string> controls = controlsOf(f, true);
        if (controls.empty()) return;
        const rt::Control spot(&f, pick(controls));
        log("click " + f.name() + "." + spot.name());
        click(spot);
    }
    void keyToAnyWindow(bool late) {
        static const Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Space, Qt::Key_Tab,
                                       Qt::Key_Backspace, Qt::Key_Left, Qt::Key_Delete, Qt::Key_A, Qt::Key_N,
                                       Qt::Key_O, Qt::Key_S, Qt::Key_X, Qt::Key_C, Qt::Key_L, Qt::Key_7,
                                       Qt::Key_F10, Qt::Key_Menu, Qt::Key_F4};
        static const Qt::KeyboardModifiers mods[] = {Qt::NoModifier, Qt::NoModifier, Qt::NoModifier,
                                                     Qt::AltModifier, Qt::ControlModifier, Qt::ShiftModifier};
        QWidget* w = anyWidget();
        if (!w) return;
        const Qt::Key key = pick(keys);
        const Qt::KeyboardModifiers mod = pick(mods);
        const QString text = (key >= Qt::Key_A && key <= Qt::Key_Z && mod == Qt::NoModifier)
                                 ? QString(QChar(u'a' + (key - Qt::Key_A)))
                                 : key == Qt::Key_7 ? "7" : key == Qt::Key_Space ? " " : QString();
        log(std::string(late ? "late key " : "key ") + QKeySequence(key | mod).toString().toStdString() + " to " +
            w->metaObject()->className() + " " + w->objectName().toStdString());
        if (late) {
            QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyPress, key, mod, text));
            QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyRelease, key, mod, text));
        } else {
            QTest::keyClick(w, key, mod);
        }
    }
    void accessibleAction() {
        QWidget* w = anyWidget();
        if (!w) return;
        // Now and then one of the menu bar's items.
        if (auto* window = w->window(); chance(0.2) && window->findChild<QMenuBar*>())
            w = window->findChild<QMenuBar*>();
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        if (a && chance(0.5) && a->childCount() > 0) a = a->child(number(0, a->childCount() - 1));
        if (!a || !a->isValid()) return;
        if (QAccessibleEditableTextInterface* edit = a->editableTextInterface(); edit && chance(0.6)) {
            const bool pathBox = w == widgetOf(frame::Form1().Text1) && frame::Form1().loaded();
            const QString text = pathBox ? QString::fromStdString(somePath()) : someText();
            log("accessible edit of " + w->objectName().toStdString());
            if (chance(0.5)) a->setText(QAccessible::Value, text);
            else edit->insertText(number(0, a->textInterface()->characterCount()), pathBox ? "x" : text);
            return;
        }
        QAccessibleActionInterface* act = a->actionInterface();
        if (!act || act->actionNames().isEmpty()) return;
        const QString name = pick(act->actionNames());
        log("accessible " + name.toStdString() + " on " + a->text(QAccessible::Name).toStdString());
        act->doAction(name);
    }
    void menuCommand() {
        std::vector<std::pair<rt::Form*, std::string>> items;
        for (rt::Form* f : loadedForms())
            for (const std::string& m : menuItemsOf(*f)) items.emplace_back(f, m);
        if (items.empty()) return;
        const auto& [f, name] = pick(items);
        QAction* a = rt::FormAccess::action(*f, name);
        if (!a) return;
        log("menu " + f->name() + "." + name);
        a->trigger();
    }
    void typeText(bool underABox) {
        std::vector<std::pair<rt::Form*, std::string>> boxes;
        for (rt::Form* f : openForms())
            for (const std::string& c : controlsOf(*f, true))
                if (qobject_cast<QLineEdit*>(rt::FormAccess::widget(*f, c))) boxes.emplace_back(f, c);
        if (boxes.empty()) return;
        const auto& [f, name] = pick(boxes);
        auto* edit = qobject_cast<QLineEdit*>(rt::FormAccess::widget(*f, name));
        const bool pathBox = f == &frame::Form1();
        const QString text = pathBox ? QString::fromStdString(somePath()) : someText();
        log("type " + std::to_string(text.size()) + " characters into " + f->name() + "." + name);
        // Under a box only keys: anything else would be this program's own
        // change, not input.
        if (!underABox && chance(0.5)) edit->selectAll();
        if (!underABox && (text.size() > 200 || text.contains('\n')))
            edit->insert(text);  // as pasted
        else
            typeInto(edit, text.left(200));
    }
    // Each character as a key press that carries it, as the window system
    // sends a letter of any script.
    static void typeInto(QWidget* w, const QString& text) {
        w->setFocus();
        for (const QChar c : text) {
            if (c.unicode() >= 0x20 && c.unicode() < 0x7f)
                QTest::keyClick(w, char(c.unicode()));
            else
                QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
    void closeRequest() {
        const std::vector<rt::Form*> forms = loadedForms();
        if (forms.empty()) return;
        rt::Form& f = *pick(forms);
        log("close request to " + f.name());
        windowOf(f)->close();
    }
    // File > Save This Game or Open Old Game on Con, or the title's Load
    // Game, a path in our folder, and OK.
    void saveOrLoad() {
        const bool save = chance(0.5);
        if (QAction* a = isOpen(frame::Con()) ? rt::FormAccess::action(frame::Con(), save ? "mnuSave" : "mnuOpen")
                                              : nullptr) {
            log(save ? "File > Save This Game" : "File > Open Old Game");
            a->trigger();
        } else if (isOpen(frame::Title())) {
            log("Load Game");
            click(frame::Title().Command5);
        }
        if (!isOpen(frame::Form1())) return;
        auto* edit = qobject_cast<QLineEdit*>(widgetOf(frame::Form1().Text1));
        edit->setText(QString::fromStdString(somePath()));
        if (chance(0.8)) click(frame::Form1().Command1);
    }
    void answerTheBox(QMessageBox& box) {
        const QList<QAbstractButton*> buttons = box.buttons();
        log("answer \"" + box.windowTitle().toStdString() + "\"");
        switch (number(0, 3)) {
            case 0: QTest::keyClick(&box, Qt::Key_Escape); break;
            case 1: QTest::keyClick(box.focusWidget() ? box.focusWidget() : &box, Qt::Key_Return); break;
            default:
                if (!buttons.isEmpty()) QTest::mouseClick(pick(buttons), Qt::LeftButton);
                break;
        }
    }

    void step();
    void oneAction(bool underABox);
    void startOver();
    void fail(const std::string& what);
    void log(const std::string& what) {
        static const bool verbose = qEnvironmentVariableIsSet("MONKEY_VERBOSE");
        if (verbose) std::printf("%ld: %s%s%s\n", taken_, what.c_str(), rt::detail::boxOpen() ? " [box open]" : "", boxUp() ? " [box up]" : "");
        last_.push_back(std::to_string(taken_) + ": " + what);
        if (last_.size() > 25) last_.pop_front();
        if (watchdog_) watchdog_->beat(what);
    }

    std::mt19937_64 rng_;
    std::mt19937_64 dice_;
    QTemporaryDir folder_;
    QObject ticks_;  // the next step's timer belongs to it
    bool stopped_ = false;
    bool waiting_ = false;
    QPointer<QMessageBox> boxAtWait_;
    Watchdog* watchdog_ = nullptr;
    long taken_ = 0;
    bool failed_ = false;
    std::deque<std::string> last_;
    // While a box is up: which one, and how the game stood when it came.
    QPointer<QMessageBox> box_;
    std::string underTheBox_;
    // For the report.
    std::set<std::string> reached_;
    std::map<std::string, int> boxesSeen_;
    size_t endsSeen_ = 0;
};

void RandomPlay::fail(const std::string& what) {
    if (failed_) return;
    failed_ = true;
    std::string recent;
    for (const std::string& l : last_) recent += "  " + l + "\n";
    ADD_FAILURE() << "seed " << seed << ", action " << taken_ << ": " << what << "\nthe last actions:\n" << recent;
    stopped_ = true;
    // Answer whatever box is up so that every wait comes back.
    QTimer::singleShot(0, [] {
        while (QMessageBox* b = boxUp()) b->reject();
    });
    QCoreApplication::exit(1);
}

void RandomPlay::startOver() {
    log("start over, as the program would after it ends");
    for (rt::Form* f : rt::Form::all()) f->unload();
    settle();
    frame::GameState = frame::GameRecord{};
    frame::Title().show();
}

void RandomPlay::step() {
    if (stopped_) return;
    // The next step is due at the next turn of whatever event loop runs,
    // a box's wait included (a timer does not fire again inside its own
    // handler, a fresh one does).
    QTimer::singleShot(0, &ticks_, [this] { step(); });
    // No step inside a wait of our own, and none while an answered box has
    // yet to come back from its wait: the step would come in on top of the
    // wait instead of after it. A box that comes up meanwhile is another
    // matter: nothing else would answer it.
    QMessageBox* box = boxUp();
    if (waiting_ && box == boxAtWait_) return;
    if (!box && box_ && !box_->isVisible()) return;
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
        if (taken_ >= actionsToTake || chance(0.3)) {
            answerTheBox(*box);
            return;
        }
        ++taken_;
        oneAction(true);
        return;
    }
    box_ = nullptr;
    if (programEnds.size() > endsSeen_) {
        endsSeen_ = programEnds.size();
        startOver();
        return;
    }
    for (rt::Form* f : openForms()) reached_.insert(f->name());
    if (openForms().empty()) {
        fail("no window is open and there is no way on");
        return;
    }
    if (taken_ >= actionsToTake) {
        stopped_ = true;
        QCoreApplication::exit(0);
        return;
    }
    ++taken_;
    keepThePathInOurFolder();
    oneAction(false);
}

void RandomPlay::oneAction(bool underABox) {
    if (QWidget* popup = QApplication::activePopupWidget(); popup && chance(0.5)) {
        log("escape from a menu");
        QTest::keyClick(popup, Qt::Key_Escape);
        return;
    }
    const int roll = number(0, 99);
    if (roll < 22) clickSomething();
    else if (roll < 34) verbAndSpot();
    else if (roll < 46) keyToAnyWindow(false);
    else if (roll < 52) keyToAnyWindow(true);
    else if (roll < 64) accessibleAction();
    else if (roll < 70) menuCommand();
    else if (roll < 80) typeText(underABox);
    else if (roll < 84) closeRequest();
    else if (roll < 89 && !underABox) saveOrLoad();
    else {
        log("wait");
        const bool outer = waiting_;
        const QPointer<QMessageBox> outerBox = boxAtWait_;
        waiting_ = true;
        boxAtWait_ = boxUp();
        letEventsRun(number(0, 30));
        waiting_ = outer;
        boxAtWait_ = outerBox;
    }
}

void RandomPlay::play() {
    std::printf("random play: seed %llu, %ld actions\n", static_cast<unsigned long long>(seed), actionsToTake);
    std::fflush(stdout);
    std::unique_ptr<ScreenReaderBus> reader;
    if (QGuiApplication::platformName() == "xcb" && accessibilityOn()) {
        reader = std::make_unique<ScreenReaderBus>();
        const bool listening = reader->connected() && reader->listenFor("object:state-changed") &&
                               ScreenReaderBus::keysHeldBack();
        std::printf("a screen reader %s on the accessibility bus\n",
                    listening ? "listens, and the game holds each key back for it," : "could not listen");
    }
    Watchdog watchdog(60);
    watchdog_ = &watchdog;
    rt::prepareAheadOnceShown(frame::everyWindow);  // as the game's start does
    frame::Title().show();
    QTimer::singleShot(0, &ticks_, [this] { step(); });
    const int code = QApplication::exec();
    watchdog_ = nullptr;
    while (QMessageBox* b = boxUp()) b->reject();
    EXPECT_EQ(code, 0);
    std::string windows;
    for (const std::string& w : reached_) windows += " " + w;
    int boxes = 0;
    for (const auto& [title, n] : boxesSeen_) boxes += n;
    std::printf("seed %llu: %ld actions, %d boxes (%zu kinds), %zu program ends, %zu of %zu windows reached:%s\n",
                static_cast<unsigned long long>(seed), taken_, boxes, boxesSeen_.size(), endsSeen_, reached_.size(),
                rt::Form::all().size(), windows.c_str());
}

TEST_F(RandomPlay, GoesOnWithoutFault) { play(); }

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);  // takes the --gtest flags out
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s SEED ACTIONS\n", argv[0]);
        return 2;
    }
    seed = std::strtoull(argv[1], nullptr, 10);
    actionsToTake = std::strtol(argv[2], nullptr, 10);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    quietOffscreenNotes();
    rt::setUpApplication(argc, argv);
    return RUN_ALL_TESTS();
}
