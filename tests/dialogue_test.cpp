// The three dialogue windows: how a conversation opens from its scene, the
// step counter, choices and replies, "&Acknowledged" and "&Close", the
// background answers, the three scripts and the shop in the alley.
#include <QApplication>
#include <QEvent>
#include <QPalette>
#include <QPushButton>
#include <functional>
#include <optional>

#include "dialogues/dialogue_windows.h"
#include "frame/con.h"
#include "frame/inven.h"
#include "support/driver.h"
#include "town/alley.h"
#include "town/bar.h"
#include "town/office.h"

using namespace drive;
using namespace frame;
using dialogues::DialogueWindow;

namespace {

// Calls back whenever a widget turns enabled or disabled, in the middle of
// the handler that does it: that tells what a click had done by then.
class OnEnabledChange : public QObject {
public:
    // The filter is in place from construction, and Qt drops it when this object is destroyed, so
    // a local watcher ends with its scope. The callback may capture locals by reference, provided
    // they are declared before the watcher and so outlive it.
    OnEnabledChange(QWidget* w, std::function<void(bool)> f) : f_(std::move(f)) { w->installEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override {
        // Qt sends EnabledChange after the state has changed, so isEnabled() already gives the new
        // value. Returning false lets the event go on to the widget as usual; true would swallow
        // it.
        if (e->type() == QEvent::EnabledChange) f_(static_cast<QWidget*>(o)->isEnabled());
        return false;
    }

private:
    std::function<void(bool)> f_;
};

// How a choice leaves the talk. No keeps it running with "&Acknowledged" on; Cleared ends it and
// empties the choice labels; Kept ends it too but leaves the choices' captions standing on their
// greyed labels.
enum class End { No, Cleared, Kept };

const std::string kMayorGreeting = "Hello, Mr. Mayor.";
const std::string kAlleyGreeting = "Hello.  If I may ask, what are you doing, lurking here in this alley?";
const std::string kTableGreeting = "Hello.  Mind if I join you?";

const std::string kGetOut =
    "'Uh huh.  Whatever.  I'll have you know that I'm very good at espionage, and am known for uncovering plots "
    "against me.  Now get out.'";
const std::string kOurPlans =
    "'Our plans?  What?  I find you very confusing, sir.  Is this a joke?  I just don't get it!  Oh, you're "
    "leaving?  Um...goodbye.'";
// The poison costs 100 coins and the dice cost 10, and each refusal names its price. The shop
// tests take their limits from these two numbers: 99 and 100 for the poison, 9 and 10 for the
// dice.
const std::string kNoMoneyForPoison =
    "'But you don't have enough money.  I charge 100 gold coins for this spectacular solution.  Come back when you "
    "do if you want to buy this amazing poison.'";
const std::string kNoMoneyForDice =
    "'Ah, the weighted dice.  I happen to have some very excelent ones in stock.  But look, you don't have enough "
    "money.  They cost 10 gold coins.  Come back when you do, please.'";
const std::string kDiceSold =
    "'Hmm, weighted dice, you say?  I just happen to have some extras here.  There you are.  I have used them many "
    "times myself to win at the gambling tables.  I have another set, so I am not totally without them.  I hope "
    "they give you great profit.  Oh...that'll be 10 gold coins, please.'";
// Only the beginning of the poison reply is kept here. The purchase test checks its total length
// as well, so a change further on in the text that alters the length is still noticed.
const std::string kPoisonSoldBegins = "'Ah, you have bought this poison.";
const std::string kDiceOffer =
    "Something that has always fascinated me has been dice...and weights...and weighted dice....";

// Searching backwards from position 0 can match at the very start and nowhere else, so this is a
// plain prefix test. An empty prefix matches any text.
bool startsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

}  // namespace

class Dialogues : public GameTest {
protected:
    DialogueWindow& mayor = dialogues::TalkingToMayor();
    // This one keeps its own type because Label6 and Label7 are reached through it, while the
    // other two are held as the common base. That is why the lists of all three windows need a
    // cast: a braced list in a loop must have a single pointer type.
    dialogues::Form2Form& alleyGuy = dialogues::Form2();
    DialogueWindow& tableGuy = dialogues::Form3();

    // The keyword in the Control box, with Con hidden so that showing it shows.
    // Talk on the person in his scene, as the player opens each conversation.
    void talkTo(rt::Form& scene, const rt::Control& person) {
        // The scene goes first because its Load may empty the Control box, as the bar's does. Talk
        // is written by Con's own button after that, so it is still there when the person is
        // clicked.
        scene.show();
        Con().show();
        click(Con().Command3);
        click(person);
    }
    void openMayor() { talkTo(town::Office(), town::Office().Picture2); }
    void openAlley() { talkTo(town::Form4(), town::Form4().Image2); }
    void openTable() { talkTo(town::Form5(), town::Form5().Picture1); }

    // Opens a dialogue straight away, without its scene or a keyword. All three windows are
    // unloaded first, so show() is a fresh load with step 1 and the design captions whatever the
    // previous case left behind.
    void reopen(DialogueWindow& w) {
        for (DialogueWindow* d : {&mayor, static_cast<DialogueWindow*>(&alleyGuy), &tableGuy}) d->unload();
        settle();
        w.show();
    }
    // Tells the windows apart by address. The table's window has a Label5 member but no widget for
    // it, so code that touches Label5 has to ask here first.
    static bool hasLabel5(DialogueWindow& w) { return &w != &dialogues::Form3(); }
    // The order is Label3, Label4, Label5, with the last one left out at the table. The pointers
    // lead to members of the window and are not owned by the caller.
    std::vector<rt::Control*> choices(DialogueWindow& w) {
        std::vector<rt::Control*> c{&w.Label3, &w.Label4};
        if (hasLabel5(w)) c.push_back(&w.Label5);
        return c;
    }
    // The state after "&Acknowledged": the choices are live and the reply is greyed. A freshly
    // opened window does not fit it, because its empty reply label is still enabled.
    void expectOffered(DialogueWindow& w, const std::string& where) {
        for (const rt::Control* c : choices(w)) EXPECT_TRUE(c->enabled()) << where << " " << c->name();
        EXPECT_FALSE(w.Lab2.enabled()) << where;
    }
    // The mirror image, after a choice has been clicked: the reply is live and the choices are
    // greyed until "&Acknowledged" turns them on again, or for good if the talk has ended.
    void expectReplied(DialogueWindow& w, const std::string& where) {
        for (const rt::Control* c : choices(w)) EXPECT_FALSE(c->enabled()) << where << " " << c->name();
        EXPECT_TRUE(w.Lab2.enabled()) << where;
    }
    // Exactly one of the two buttons is enabled at a time. While the talk runs the player can
    // acknowledge but not close, and once it has ended he can close but not acknowledge.
    void expectEnded(DialogueWindow& w, bool ended, const std::string& where) {
        EXPECT_EQ(w.Command1.enabled(), !ended) << where << ": &Acknowledged";
        EXPECT_EQ(w.Command2.enabled(), ended) << where << ": &Close";
    }
};

// ---- opening ----

TEST_F(Dialogues, TalkOnTheMayorOpensHisWindowClosesTheOfficeAndClearsTheBox) {
    openMayor();
    EXPECT_TRUE(isOpen(mayor));
    EXPECT_FALSE(town::Office().loaded());
    EXPECT_EQ(controlBox(), "");
    EXPECT_EQ(mayor.DialogStep, 1);
    EXPECT_EQ(windowOf(mayor)->windowTitle().toStdString(), "Talking to the Mayor");
    // The box is empty, so the background answers nothing yet.
    Con().setVisible(false);
    // This point lies in the free space between the choices on the left and the reply on the
    // right. It does so in all three windows, so the tests below use it too.
    clickAt(mayor, 200, 30);
    EXPECT_EQ(controlBox(), "");
    EXPECT_FALSE(isOpen(Con()));
}

TEST_F(Dialogues, TalkOnTheGuysOpensTheirWindowsAndLeavesTalkForTheBackground) {
    struct Case {
        // Opening is kept as a function and not run while the table is built, because each talk
        // must start in its own turn of the loop, after the previous window has been unloaded.
        std::function<void()> open;
        DialogueWindow* window;
        rt::Form* scene;
        std::string title;
    };
    GameState.Money = 37;
    const Case cases[] = {
        {[this] { openAlley(); }, &alleyGuy, &town::Form4(), "Talking to the Guy in the Alley"},
        {[this] { openTable(); }, &tableGuy, &town::Form5(), "Talking to Guy at Table"},
    };
    for (const Case& c : cases) {
        c.open();
        EXPECT_TRUE(isOpen(*c.window)) << c.title;
        EXPECT_FALSE(c.scene->loaded()) << c.title;
        EXPECT_EQ(windowOf(*c.window)->windowTitle().toStdString(), c.title);
        EXPECT_EQ(c.window->DialogStep, 1);
        EXPECT_EQ(controlBox(), "Talk") << c.title;
        // Con is open at this point, since its Talk button was just pressed. It is hidden so that
        // finding it open after the background click means something.
        Con().setVisible(false);
        clickAt(*c.window, 200, 30);
        EXPECT_EQ(controlBox(), "You are already talking to him.") << c.title;
        EXPECT_TRUE(isOpen(Con())) << c.title;
        c.window->unload();
        settle();
    }
    // Opening the two talks and clicking their backgrounds must cost nothing. The odd sum of 37
    // makes any change to the money visible.
    EXPECT_EQ(GameState.Money, 37);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(Dialogues, EachWindowOpensWithTheDesignCaptionsAndStates) {
    struct Case {
        DialogueWindow* window;
        std::string greeting;
        bool acknowledgedIsDefault;
    };
    // A debt makes sure that the money label is written with its sign and not cut off at zero.
    GameState.Money = -12;
    const Case cases[] = {{&mayor, kMayorGreeting, true},
                          {&alleyGuy, kAlleyGreeting, true},
                          {&tableGuy, kTableGreeting, false}};
    for (const Case& c : cases) {
        DialogueWindow& w = *c.window;
        reopen(w);
        const std::string name = w.name();
        EXPECT_EQ(w.Label1.caption(), "Click on what you want to say.") << name;
        EXPECT_EQ(w.Label2.caption(), "He replies....") << name;
        EXPECT_EQ(w.Label3.caption(), c.greeting) << name;
        EXPECT_EQ(w.Label4.caption(), "") << name;
        if (hasLabel5(w)) {
            EXPECT_EQ(w.Label5.caption(), "") << name;
        }
        // Where there is no Label5 the lookup must give no widget at all. This keeps the helper
        // hasLabel5() in step with the real windows.
        EXPECT_EQ(widgetOf(w.Label5) != nullptr, hasLabel5(w)) << name;
        EXPECT_EQ(w.Lab2.caption(), "") << name;
        for (const rt::Control* l : choices(w)) EXPECT_TRUE(l->enabled()) << name;
        // The reply label starts out enabled although it is empty. The first press of
        // "&Acknowledged" greys it, which a later test follows.
        EXPECT_TRUE(w.Lab2.enabled()) << name;
        EXPECT_EQ(w.Command1.caption(), "&Acknowledged");
        EXPECT_EQ(w.Command2.caption(), "&Close");
        expectEnded(w, false, name);
        // The default mark differs between the windows: the mayor's and the alley's have it on
        // "&Acknowledged", the table's does not.
        EXPECT_EQ(static_cast<QPushButton*>(widgetOf(w.Command1))->isDefault(), c.acknowledgedIsDefault) << name;
        // The mayor's and the table's windows name a bold font; the alley's names none.
        EXPECT_EQ(widgetOf(w.Label3)->font().bold(), &w != &alleyGuy) << name;
        EXPECT_EQ(widgetOf(w.Lab2)->font().bold(), &w != &alleyGuy) << name;
        EXPECT_TRUE(widgetOf(w.Command2)->font().bold()) << name;
    }
    EXPECT_EQ(alleyGuy.Label6.caption(), "Money:");
    EXPECT_EQ(alleyGuy.Label7.caption(), "-12");
}

TEST_F(Dialogues, WindowsAndControlsLieWhereTheyAreDrawn) {
    using R = rt::Rect;
    struct Case {
        DialogueWindow* window;
        // Each rectangle is left, top, width and height. Of inner just the width and height are
        // compared, so its first two numbers are not checked here. The table's empty label5 stands
        // for the label it lacks.
        R inner, label1, label3, label4, label5, label2, lab2, command1, command2;
    };
    const Case cases[] = {
        {&mayor, {360, 1050, 8715, 5610}, {480, 240, 1695, 495}, {480, 840, 1695, 2295}, {480, 3240, 1695, 735},
         {480, 4080, 1695, 855}, {6600, 360, 1695, 255}, {6600, 600, 1695, 4095}, {6720, 4800, 1455, 255},
         {2520, 5280, 3855, 255}},
        {&alleyGuy, {360, 945, 8700, 6000}, {240, 360, 1695, 495}, {240, 840, 1695, 1575}, {240, 2520, 1695, 1215},
         {240, 3840, 1695, 1095}, {6360, 360, 1695, 255}, {6360, 600, 1695, 4095}, {6480, 4800, 1455, 255},
         {2280, 5400, 3855, 255}},
        {&tableGuy, {825, 1275, 8235, 4905}, {120, 120, 1695, 495}, {120, 720, 1695, 2415}, {120, 3240, 1695, 1215},
         {}, {3960, 120, 1695, 255}, {3960, 480, 1695, 3975}, {4080, 4560, 1455, 255}, {6000, 4560, 1935, 255}},
    };
    // The four numbers are converted one by one. A width is therefore rounded by itself, not as
    // the distance between two rounded edges, and the expected values must be built the same way.
    auto pixels = [](const R& r) { return QRect(rt::px(r.left), rt::px(r.top), rt::px(r.width), rt::px(r.height)); };
    for (const Case& c : cases) {
        DialogueWindow& w = *c.window;
        reopen(w);
        const std::string name = w.name();
        EXPECT_EQ(innerAreaOf(w)->size(), QSize(rt::px(c.inner.width), rt::px(c.inner.height))) << name;
        EXPECT_EQ(widgetOf(w.Label1)->geometry(), pixels(c.label1)) << name;
        EXPECT_EQ(widgetOf(w.Label3)->geometry(), pixels(c.label3)) << name;
        EXPECT_EQ(widgetOf(w.Label4)->geometry(), pixels(c.label4)) << name;
        if (hasLabel5(w)) {
            EXPECT_EQ(widgetOf(w.Label5)->geometry(), pixels(c.label5)) << name;
        }
        EXPECT_EQ(widgetOf(w.Label2)->geometry(), pixels(c.label2)) << name;
        EXPECT_EQ(widgetOf(w.Lab2)->geometry(), pixels(c.lab2)) << name;
        EXPECT_EQ(widgetOf(w.Command1)->geometry(), pixels(c.command1)) << name;
        EXPECT_EQ(widgetOf(w.Command2)->geometry(), pixels(c.command2)) << name;
    }
    // The last turn of the loop left just the table's window loaded, so the alley's has to be
    // opened again before its money labels can be measured.
    reopen(alleyGuy);
    EXPECT_EQ(widgetOf(alleyGuy.Label6)->geometry(), pixels({2520, 1920, 735, 255}));
    EXPECT_EQ(widgetOf(alleyGuy.Label7)->geometry(), pixels({3480, 1920, 735, 255}));
}

// ---- the background ----

TEST_F(Dialogues, EachBackgroundAnswersItsTableAndShowsCon) {
    struct Row {
        DialogueWindow* window;
        std::string keyword, answer;
    };
    // The windows answer some keywords almost alike, as with the endings "all right?", "okay?" and
    // "y'know?" for Hand. The texts are compared whole, so a mix-up between two windows shows.
    const Row table[] = {
        {&mayor, "Look", "You're talking to the mayor."},
        {&mayor, "Hand", "There's nothing here you really want to touch, all right?"},
        {&mayor, "Talk", "You are already talking to him."},
        {&mayor, "Poison", "He doesn't want the poison."},
        {&mayor, "Weighted Dice",
         "You show him the weighted dice, and he doesn't do anything, 'cause y'see, he just doesn't care!"},
        {&mayor, "Report Card", "He doesn't give a snarling chipmunk."},
        {&mayor, "Changed Report Card", "He doesn't give a snarling chipmunk."},
        {&alleyGuy, "Look", "You're talking with the strange person."},
        {&alleyGuy, "Hand", "There 's nothing here you really want to touch, okay?"},
        {&alleyGuy, "Talk", "You are already talking to him."},
        {&alleyGuy, "Poison", "He doesn't want to buy it back."},
        {&alleyGuy, "Weighted Dice", "He doesn't want to buy them back."},
        {&alleyGuy, "Report Card", "He doesn't care about Dougy's report card."},
        {&alleyGuy, "Changed Report Card", "He doesn't care about Dougy's report card."},
        {&tableGuy, "Look", "You are sitting at a table, talking to a guy.  Or maybe you figured that out already."},
        {&tableGuy, "Hand", "There's nothing here you really want to touch, y'know?"},
        {&tableGuy, "Talk", "You are already talking to him."},
        {&tableGuy, "Poison", "He doesn't want the poison."},
        {&tableGuy, "Weighted Dice", "You show him the weighted dice, and he just nods, 'cause see, he doesn't care!"},
        {&tableGuy, "Report Card", "I don't think he cares that much."},
        {&tableGuy, "Changed Report Card", "I don't think he cares that much."},
    };
    for (const Row& row : table) {
        // The window is opened before the keyword is chosen, so that nothing its opening does to
        // the box or to Con can disturb the row.
        reopen(*row.window);
        const std::string where = row.window->name() + " " + row.keyword;
        choose(row.keyword);
        clickAt(*row.window, 200, 30);
        EXPECT_EQ(controlBox(), row.answer) << where;
        EXPECT_TRUE(isOpen(Con())) << where;
        // The answer is no keyword: a second click does nothing.
        Con().setVisible(false);
        clickAt(*row.window, 200, 30);
        EXPECT_EQ(controlBox(), row.answer) << where;
        EXPECT_FALSE(isOpen(Con())) << where;
        // Background clicks are no part of the conversation: after two of them the step counter
        // still stands where the window opened.
        EXPECT_EQ(row.window->DialogStep, 1) << where;
    }
    for (DialogueWindow* w : {&mayor, static_cast<DialogueWindow*>(&alleyGuy), &tableGuy}) {
        // No text here is a keyword: empty, a verb without an answer, wrong case, a space too
        // many, and a sentence that two of the windows give as an answer themselves.
        for (const std::string other : {"", "Go", "look", "Talk ", "He doesn't want the poison."}) {
            reopen(*w);
            choose(other);
            clickAt(*w, 200, 30);
            EXPECT_EQ(controlBox(), other) << w->name();
            EXPECT_FALSE(isOpen(Con())) << w->name() << " '" << other << "'";
        }
    }
    EXPECT_TRUE(boxes.shown.empty());
}

// ---- the offers of "&Acknowledged" ----

// What "&Acknowledged" writes at each step: nullopt where a label keeps its
// caption (here the marks "one", "two", "three" put there beforehand).
TEST_F(Dialogues, AcknowledgedWritesTheOffersOfTheStepAndOnlyThose) {
    using O = std::optional<std::string>;
    // An empty optional, meaning that the label is left alone; value_or() then puts the mark in
    // its place. It differs from an empty string, which means that the label is blanked.
    const O keep;
    struct Row {
        DialogueWindow* window;
        int step;
        // It matters at one step: at the alley's third, a value of 1 blanks Label4 where the dice
        // offer would otherwise stand.
        std::int16_t diceBought;
        O label3, label4, label5;
    };
    // At step 3 the mayor's Label5 goes from "three" to blank, while at step 4 it keeps "three"
    // because nothing is written there. The rows beyond the last scripted step expect all marks to
    // stay.
    const Row table[] = {
        {&mayor, 1, 0, keep, keep, keep},
        {&mayor, 2, 0, "Oh, I was just dropping in to say hi.", "I have some important news.", "Never mind.  Goodbye."},
        {&mayor, 3, 0, "I have to warn you, your days as mayor are numbered.", "Um, never mind.  Goodbye.", ""},
        {&mayor, 4, 0,
         "I mean that there are those who would rather not see you as mayor, and they are prepared to...shall we "
         "say...do away with you if necessary.",
         "Heh heh!  I was just joking!  Goodbye!", keep},
        {&mayor, 5, 0,
         "Maybe, maybe not.  Anyway, I'm just here to warn you that you're up against some pretty tough espionage, "
         "and that it would be wise to resign right now.",
         "Forget it.  I was just joking.  See ya.", keep},
        {&mayor, 6, 0, keep, keep, keep},
        {&mayor, 7, 0, keep, keep, keep},
        {&alleyGuy, 1, 0, keep, keep, keep},
        {&alleyGuy, 2, 0, "Hmmm...well, I wouldn't want to have anything to do with that.  Goodbye.",
         "Interesting...may I ask what?", keep},
        {&alleyGuy, 3, 0, "Well, I've always been interested in poison....", kDiceOffer,
         "Never mind.  Maybe I'll come back later. "},
        {&alleyGuy, 3, 1, "Well, I've always been interested in poison....", "",
         "Never mind.  Maybe I'll come back later. "},
        {&alleyGuy, 4, 0, keep, keep, keep},
        {&tableGuy, 1, 0, keep, keep, keep},
        {&tableGuy, 2, 0, "So...what do you think of our mayor?", "Oh...I have to go...goodbye.", keep},
        {&tableGuy, 3, 0, "Good--keep talking like that...we don't want them to get on to us....",
         "Well, be seeing you.  Bye.", keep},
        {&tableGuy, 4, 0,
         "That's the way...seems like the walls have ears sometimes, eh?  Well, listen.  I'll meet you later and "
         "we'll talk about our...plans.  Goodbye.",
         "Never mind, I was just joking.  Goodbye!", keep},
        {&tableGuy, 5, 0, keep, keep, keep},
    };
    for (const Row& row : table) {
        DialogueWindow& w = *row.window;
        reopen(w);
        GameState.DiceBought = row.diceBought;
        // The money changes after the window has been loaded, so the 64 looked for in the alley's
        // Label7 below can only come from the press of "&Acknowledged".
        GameState.Money = 64;
        // The step is set by hand rather than reached by clicks, so each row stands alone and
        // steps past the script can be tried as well.
        w.DialogStep = static_cast<std::int16_t>(row.step);
        w.Label3.setCaption("one");
        w.Label4.setCaption("two");
        if (hasLabel5(w)) w.Label5.setCaption("three");
        w.Lab2.setCaption("the last reply");
        // A real choice would have greyed these labels. Doing it here makes expectOffered() prove
        // that the press turns them on, where enabled labels would pass without any effect.
        for (rt::Control* l : choices(w)) l->setEnabled(false);
        const std::string where = w.name() + " step " + std::to_string(row.step);
        for (int press = 0; press < 2; ++press) {  // twice at one step: the same again
            click(w.Command1);
            EXPECT_EQ(w.Label3.caption(), row.label3.value_or("one")) << where;
            EXPECT_EQ(w.Label4.caption(), row.label4.value_or("two")) << where;
            if (hasLabel5(w)) {
                EXPECT_EQ(w.Label5.caption(), row.label5.value_or("three")) << where;
            }
            EXPECT_EQ(w.Lab2.caption(), "the last reply") << where;
            expectOffered(w, where);
            expectEnded(w, false, where);
            // "&Acknowledged" does not move the counter; a choice does. That is why the second
            // press finds the same step and writes the same offers again.
            EXPECT_EQ(w.DialogStep, row.step) << where;
        }
        if (&w == &alleyGuy) {
            EXPECT_EQ(alleyGuy.Label7.caption(), "64") << where;
        }
    }
}

TEST_F(Dialogues, AcknowledgedBeforeAnyChoiceWritesNothingAndGreysTheEmptyReply) {
    for (DialogueWindow* w : {&mayor, static_cast<DialogueWindow*>(&alleyGuy), &tableGuy}) {
        reopen(*w);
        const std::string greeting = w->Label3.caption();
        // At step 1 there is nothing to write, so the greeting and the blank labels stay. The
        // visible effect is on the reply label, which was enabled and now is not.
        click(w->Command1);
        EXPECT_EQ(w->Label3.caption(), greeting);
        EXPECT_EQ(w->Label4.caption(), "");
        EXPECT_EQ(w->Lab2.caption(), "");
        expectOffered(*w, w->name());
        EXPECT_EQ(w->DialogStep, 1);
    }
}

// ---- the replies of a choice ----

// Every choice label at every step up to two beyond the script: the reply
// (nullopt where the click advances silently), the END kind and the flag it
// sets. The choice labels carry the marks "one", "two", "three" and the
// reply label "the last reply" before the click.
TEST_F(Dialogues, EveryChoiceAtEveryStepRepliesEndsOrAdvancesSilently) {
    // The label is given by the number in its name: 3, 4 or 5. A pair of step and label without a
    // row is one that advances silently, such as the blank Label4 at step 1.
    struct Row {
        int step, label;
        std::string reply;
        End end;
    };
    const std::vector<Row> mayorScript = {
        {1, 3, "'Oh.  Hello.  Who are you?'", End::No},
        {2, 3,
         "'Oh, okay, you happy citizen!  Glad to see you're...um...happy!  Well, I'm awfully busy right now, so see "
         "you later!'",
         End::Cleared},
        {2, 4, "He looks intrigued. 'Oh really?' he says. 'And what would that be?'", End::No},
        {2, 5, "'Okay, glad you could drop by.  See you later.'", End::Cleared},
        {3, 3, "The Mayor's face lights up. 'Oh really?' he says. 'Please elaborate.'", End::No},
        {3, 4, "'Oh!  Well, okay.  See you later!  Goodbye!'", End::Cleared},
        {4, 3, "The Mayor frowns. 'Hmmm,' he says. 'And are you planning to aid whoever is planning to do this?'",
         End::No},
        {4, 4, "'Well, okay, you scurvy little person.'", End::Cleared},
        {5, 3, kGetOut, End::Cleared},
        {5, 4, "'All right, whatever.  You don't scare me.  Goodbye.' He bends back down over his papers.'",
         End::Cleared},
    };
    // With 7 coins both prices are out of reach, so the two purchases end in their refusals here.
    // The sales themselves are tested in the shop tests.
    const std::vector<Row> alleyScript = {
        {1, 3,
         "'You may.  Actually I was just passing through.  But if I can make a profit off of this town, then I will "
         "stay.  I sell things that...well, that you probably wouldn't find in a typical general store.'",
         End::No},
        {2, 3, "'Okay then.  Goodbye.  Be sure to come back if you're interested.'", End::Cleared},
        {2, 4,
         "'But of course you may.  Tell me...what kinds of items are you interested in?' You think that you could "
         "use either some very strong poison or some weighted dice.  Which one will you ask about?",
         End::No},
        {3, 3, kNoMoneyForPoison, End::Cleared},  // with 7 coins
        {3, 4, kNoMoneyForDice, End::Cleared},
        {3, 5, "'Of course, I understand.  Be sure to come back if you want to buy something.'", End::Cleared},
    };
    // The table has both ways of ending. Leaving at step 2 with Label4 and hinting at step 4 with
    // Label3 keep the offers on show, while the other two endings clear them.
    const std::vector<Row> tableScript = {
        {1, 3, "'Certainly, good sir.  Sit down!  Have a drink!'", End::No},
        {2, 3, "'I think he's a very good mayor, and I like him!'", End::No},
        {2, 4, "'Oh, okay.  Goodbye friend!' He says in a cheerful voice.  You scowl at him.", End::Kept},
        {3, 3,
         "'What?  What are you talking about?  I don't know what you're talking about.' You notice the bar tender "
         "paying attention to your conversation. You smile.",
         End::No},
        {3, 4, "'Um...well, okay...goodbye.'", End::Cleared},
        {4, 3, kOurPlans, End::Kept},
        {4, 4, "'Oh...ha ha...um, okay.  Goodbye.'", End::Cleared},
    };
    struct Window {
        DialogueWindow* window;
        const std::vector<Row>* script;
        int lastStep;
    };
    // The last steps are two past the scripts: 5 + 2 for the mayor, 3 + 2 for the alley and 4 + 2
    // for the table.
    const Window windows[] = {{&mayor, &mayorScript, 7}, {&alleyGuy, &alleyScript, 5}, {&tableGuy, &tableScript, 6}};
    for (const Window& win : windows) {
        DialogueWindow& w = *win.window;
        for (int step = 1; step <= win.lastStep; ++step) {
            for (const rt::Control* label : choices(w)) {
                const int n = label == &w.Label3 ? 3 : label == &w.Label4 ? 4 : 5;
                // This stays null when the script has no row for the pair, and the checks below
                // read null as a silent advance with the old reply left in place.
                const Row* row = nullptr;
                for (const Row& r : *win.script)
                    if (r.step == step && r.label == n) row = &r;
                const std::string where = w.name() + " step " + std::to_string(step) + " Label" + std::to_string(n);

                reopen(w);
                // Every combination starts from a fresh record. Without it, a flag set by one
                // choice, such as MayorTalked, would still be set for the next ones and spoil
                // their checks.
                GameState = GameRecord{};
                GameState.Money = 7;
                w.DialogStep = static_cast<std::int16_t>(step);
                w.Label3.setCaption("one");
                w.Label4.setCaption("two");
                if (hasLabel5(w)) w.Label5.setCaption("three");
                w.Lab2.setCaption("the last reply");
                click(*label);

                const End end = row ? row->end : End::No;
                EXPECT_EQ(w.Lab2.caption(), row ? row->reply : "the last reply") << where;
                // The counter rises by one with each choice, also when the choice ends the talk or
                // lies beyond the script.
                EXPECT_EQ(w.DialogStep, step + 1) << where;
                expectReplied(w, where);
                expectEnded(w, end != End::No, where);
                const bool cleared = end == End::Cleared;
                EXPECT_EQ(w.Label3.caption(), cleared ? "" : "one") << where;
                EXPECT_EQ(w.Label4.caption(), cleared ? "" : "two") << where;
                if (hasLabel5(w)) {
                    EXPECT_EQ(w.Label5.caption(), cleared ? "" : "three") << where;
                }
                // Two combinations of the whole walk set a flag: the mayor's step 5 with Label3
                // and the table's step 4 with Label3. Everywhere else both flags must stay 0.
                const bool throwsOut = &w == &mayor && step == 5 && n == 3;
                const bool hintsPlans = &w == &tableGuy && step == 4 && n == 3;
                EXPECT_EQ(GameState.MayorTalked, throwsOut ? 1 : 0) << where;
                EXPECT_EQ(GameState.BarPlot, hintsPlans ? 1 : 0) << where;
                EXPECT_EQ(GameState.Money, 7) << where;
                EXPECT_EQ(GameState.HasPoison + GameState.DiceBought + GameState.DiceState, 0) << where;
                if (&w == &alleyGuy) {
                    EXPECT_EQ(alleyGuy.Label7.caption(), "7") << where;
                }
            }
        }
    }
    // A purchase loads the inventory even when the player has not opened it. Finding it unloaded
    // after the whole walk shows that no choice got as far as a sale.
    EXPECT_FALSE(Inven().loaded()) << "no purchase touched the inventory";
    EXPECT_TRUE(boxes.shown.empty());
}

// A used choice and a reply already acknowledged are drawn in the system's
// grey for disabled text, never darker; a live one is drawn darker than that.
TEST_F(Dialogues, UsedChoicesAndAnAcknowledgedReplyAreDrawnGrey) {
    // The limit comes from the palette in use and not from a fixed number, so the test follows the
    // platform's own grey. A lower grey value is a darker one.
    const int grey = qGray(QApplication::palette().color(QPalette::Disabled, QPalette::WindowText).rgb());
    for (DialogueWindow* w : {&mayor, static_cast<DialogueWindow*>(&alleyGuy), &tableGuy}) {
        reopen(*w);
        const std::string name = w->name();
        // The darkest pixel stands for the colour of the text, since the edges of letters are
        // blended with the background. Live text must be strictly darker than the grey; used text
        // may equal it.
        EXPECT_LT(darkest(grab(w->Label3)), grey) << name << ": the greeting on offer";
        click(w->Label3);
        ASSERT_FALSE(w->Label3.enabled()) << name;
        // An empty label would have no dark pixel and pass the next check without showing
        // anything, so the caption must be known to be there.
        ASSERT_NE(w->Label3.caption(), "") << name;
        EXPECT_GE(darkest(grab(w->Label3)), grey) << name << ": the greeting, used";
        EXPECT_LT(darkest(grab(w->Lab2)), grey) << name << ": the reply";
        click(w->Command1);
        ASSERT_FALSE(w->Lab2.enabled()) << name;
        EXPECT_GE(darkest(grab(w->Lab2)), grey) << name << ": the acknowledged reply";
        // Blank choices are passed over because they draw no text to measure. The alley's Label5
        // is such a one here: step 2 writes nothing to it.
        for (const rt::Control* c : choices(*w))
            if (!c->caption().empty()) {
                EXPECT_LT(darkest(grab(*c)), grey) << name << ": " << c->name() << " on offer";
            }
    }
}

TEST_F(Dialogues, GreyedChoicesTakeNoClicksAndAnEndedTalkTakesNoMore) {
    for (DialogueWindow* w : {&mayor, static_cast<DialogueWindow*>(&alleyGuy), &tableGuy}) {
        reopen(*w);
        setControlBox("");
        click(w->Label3);
        const std::string reply = w->Lab2.caption();
        // The first choice has already taken the counter to 2. If any of these greyed labels still
        // took a click, the counter would go past 2.
        for (const rt::Control* l : choices(*w)) click(*l);
        EXPECT_EQ(w->DialogStep, 2) << w->name();
        EXPECT_EQ(w->Lab2.caption(), reply) << w->name();
    }
    // Ended: "&Acknowledged" cannot be pressed and nothing turns it on again.
    reopen(mayor);
    // Step 2 is set by hand because Label3 ends the talk there. That choice brings the counter to
    // 3, and the two dead clicks after it must leave it at 3.
    mayor.DialogStep = 2;
    click(mayor.Label3);
    click(mayor.Command1);
    click(mayor.Label4);
    EXPECT_EQ(mayor.DialogStep, 3);
    expectEnded(mayor, true, "after the end");
    expectReplied(mayor, "after the end");
}

TEST_F(Dialogues, BlankLabelsAtTheFirstStepSkipTheFirstReply) {
    struct Case {
        DialogueWindow* window;
        const rt::Control* blank;
        std::string offer3;
    };
    // The table has no Label5, which makes five cases. In each the empty click counts as a choice,
    // so the person never answers the greeting, yet the offers of step 2 follow as usual.
    const Case cases[] = {
        {&mayor, &mayor.Label4, "Oh, I was just dropping in to say hi."},
        {&mayor, &mayor.Label5, "Oh, I was just dropping in to say hi."},
        {&alleyGuy, &alleyGuy.Label4, "Hmmm...well, I wouldn't want to have anything to do with that.  Goodbye."},
        {&alleyGuy, &alleyGuy.Label5, "Hmmm...well, I wouldn't want to have anything to do with that.  Goodbye."},
        {&tableGuy, &tableGuy.Label4, "So...what do you think of our mayor?"},
    };
    for (const Case& c : cases) {
        reopen(*c.window);
        click(*c.blank);
        EXPECT_EQ(c.window->Lab2.caption(), "");
        EXPECT_EQ(c.window->DialogStep, 2);
        expectReplied(*c.window, c.window->name());
        click(c.window->Command1);
        EXPECT_EQ(c.window->Label3.caption(), c.offer3) << c.window->name();
        expectOffered(*c.window, c.window->name());
    }
}

// ---- "&Close" ----

TEST_F(Dialogues, ClosingTheMayorsWindowReopensTheOfficeAndLeavesTheBox) {
    openMayor();
    click(mayor.Command1);
    click(mayor.Label5);  // "Never mind.  Goodbye." is not offered yet: advances silently
    click(mayor.Command1);
    click(mayor.Label5);  // "Never mind.  Goodbye."
    // A disabled "&Close" would ignore the click below and the later checks would fail for the
    // wrong reason, so the test stops here if the talk has not ended.
    ASSERT_TRUE(mayor.Command2.enabled());
    // A false location is planted here. Only a new load of the office can turn it into
    // MayorsOffice again.
    GameState.Location = scene::Bar;
    // Look is written after the talk has ended and must survive "&Close". The alley and the bar
    // behave otherwise: there the box comes back empty and Con is shown.
    click(Con().Command1);
    Con().setVisible(false);
    click(mayor.Command2);
    EXPECT_FALSE(mayor.loaded());
    EXPECT_TRUE(isOpen(town::Office()));
    EXPECT_EQ(GameState.Location, scene::MayorsOffice) << "the office loaded anew";
    EXPECT_EQ(controlBox(), "Look");
    EXPECT_FALSE(isOpen(Con()));
    settle();
    // The next talk starts over with the design captions.
    Con().show();
    click(Con().Command3);
    click(town::Office().Picture2);
    ASSERT_TRUE(isOpen(mayor));
    EXPECT_EQ(mayor.DialogStep, 1);
    EXPECT_EQ(mayor.Label3.caption(), kMayorGreeting);
    EXPECT_EQ(mayor.Lab2.caption(), "");
    expectEnded(mayor, false, "again");
}

TEST_F(Dialogues, ClosingTheAlleyGuysWindowClearsTheBoxAndReopensTheAlley) {
    GameState.Money = 5;
    openAlley();
    click(alleyGuy.Label3);
    click(alleyGuy.Command1);
    click(alleyGuy.Label3);  // "Hmmm...well, ... Goodbye."
    ASSERT_TRUE(alleyGuy.Command2.enabled());
    // Hand is put into the box after the talk has ended, so the empty box found later is the
    // result of closing and not left over from the opening.
    click(Con().Command2);
    Con().setVisible(false);
    click(alleyGuy.Command2);
    EXPECT_FALSE(alleyGuy.loaded());
    EXPECT_TRUE(isOpen(town::Form4()));
    EXPECT_EQ(GameState.Location, scene::Alley);
    EXPECT_EQ(controlBox(), "");
    EXPECT_TRUE(isOpen(Con())) << "the alley's Load shows Con";
    settle();
    // No show() is needed before this click, because the alley's Load has already brought Con
    // back.
    click(Con().Command3);
    click(town::Form4().Image2);
    ASSERT_TRUE(isOpen(alleyGuy));
    EXPECT_EQ(alleyGuy.DialogStep, 1);
    EXPECT_EQ(alleyGuy.Label3.caption(), kAlleyGreeting);
}

TEST_F(Dialogues, ClosingTheTableGuysWindowReopensTheBarWhichClearsTheBox) {
    openTable();
    click(tableGuy.Label3);
    click(tableGuy.Command1);
    click(tableGuy.Label4);  // "Oh...I have to go...goodbye."
    ASSERT_TRUE(tableGuy.Command2.enabled());
    // The bar's Load is what empties the box on the way back, so Look is planted to give it
    // something to remove.
    click(Con().Command1);
    Con().setVisible(false);
    click(tableGuy.Command2);
    EXPECT_FALSE(tableGuy.loaded());
    EXPECT_TRUE(isOpen(town::Form5()));
    EXPECT_EQ(GameState.Location, scene::Bar);
    EXPECT_EQ(controlBox(), "");
    EXPECT_TRUE(isOpen(Con()));
    // Leaving early does not count as hinting the plans. BarPlot stays 0, and that is what lets
    // the next Talk open the dialogue again.
    EXPECT_EQ(GameState.BarPlot, 0);
    settle();
    click(Con().Command3);
    click(town::Form5().Picture1);
    ASSERT_TRUE(isOpen(tableGuy)) << "the plans were not hinted: he talks again";
    EXPECT_EQ(tableGuy.DialogStep, 1);
    EXPECT_EQ(tableGuy.Label3.caption(), kTableGreeting);
}

// ---- whole conversations ----

TEST_F(Dialogues, WarningTheMayorToTheEndGetsThePlayerThrownOut) {
    openMayor();
    struct Turn {
        const rt::Control* choice;
        std::string reply;
        std::string offered;  // Label3 after "&Acknowledged"
    };
    // These four turns lead from step 1 to step 5. The last offer is the resignation speech, whose
    // click is left out here because it is watched on its own below.
    const Turn turns[] = {
        {&mayor.Label3, "'Oh.  Hello.  Who are you?'", "Oh, I was just dropping in to say hi."},
        {&mayor.Label4, "He looks intrigued. 'Oh really?' he says. 'And what would that be?'",
         "I have to warn you, your days as mayor are numbered."},
        {&mayor.Label3, "The Mayor's face lights up. 'Oh really?' he says. 'Please elaborate.'",
         "I mean that there are those who would rather not see you as mayor, and they are prepared to...shall we "
         "say...do away with you if necessary."},
        {&mayor.Label3,
         "The Mayor frowns. 'Hmmm,' he says. 'And are you planning to aid whoever is planning to do this?'",
         "Maybe, maybe not.  Anyway, I'm just here to warn you that you're up against some pretty tough espionage, "
         "and that it would be wise to resign right now."},
    };
    int step = 1;
    for (const Turn& t : turns) {
        click(*t.choice);
        EXPECT_EQ(mayor.Lab2.caption(), t.reply);
        // The expected step is raised before it is compared, giving 2, 3, 4 and 5 over the four
        // turns.
        EXPECT_EQ(mayor.DialogStep, ++step);
        expectEnded(mayor, false, t.reply);
        click(mayor.Command1);
        EXPECT_EQ(mayor.Label3.caption(), t.offered);
        // Step 2 is the one that offers a third choice. Step 3 writes an empty text over it, and
        // the later steps leave it blank.
        EXPECT_EQ(mayor.Label5.caption(), step == 2 ? "Never mind.  Goodbye." : "");
        EXPECT_EQ(GameState.MayorTalked, 0);
    }
    // He is thrown out within the end steps: after the choices are cleared,
    // before "&Acknowledged" is turned off.
    std::optional<int> talkedWhenAcknowledgedWentOff;
    // The starting text can never equal the empty string expected below, and the empty optional
    // above cannot equal 1. If the watcher never fires, both checks fail.
    std::string choicesThen = "<not seen>";
    // The handler sets the flag and blanks the choices before it disables this button, so both can
    // be read at the moment of the change. Turning on is of no interest and is skipped.
    OnEnabledChange watch(widgetOf(mayor.Command1), [&](bool on) {
        if (on) return;
        talkedWhenAcknowledgedWentOff = GameState.MayorTalked;
        choicesThen = mayor.Label3.caption() + mayor.Label4.caption() + mayor.Label5.caption();
    });
    click(mayor.Label3);
    EXPECT_EQ(talkedWhenAcknowledgedWentOff, 1);
    EXPECT_EQ(choicesThen, "");
    EXPECT_EQ(mayor.Lab2.caption(), kGetOut);
    EXPECT_EQ(GameState.MayorTalked, 1);
    EXPECT_EQ(mayor.DialogStep, 6);
    expectEnded(mayor, true, "thrown out");
    expectReplied(mayor, "thrown out");
    click(mayor.Command2);
    EXPECT_TRUE(isOpen(town::Office()));
    EXPECT_FALSE(mayor.loaded());
    // Being thrown out is recorded in MayorTalked alone; the Mischief value is not touched by it.
    EXPECT_EQ(GameState.Mischief, 0);
}

TEST_F(Dialogues, TheBlankChoiceAtStepFiveLeadsToATalkThatCannotEnd) {
    openMayor();
    click(mayor.Label3);
    click(mayor.Command1);
    click(mayor.Label4);
    click(mayor.Command1);
    click(mayor.Label5);  // blank at step 3: silently on
    EXPECT_EQ(mayor.Lab2.caption(), "He looks intrigued. 'Oh really?' he says. 'And what would that be?'");
    click(mayor.Command1);
    click(mayor.Label5);  // blank at step 4: silently on
    click(mayor.Command1);
    const std::string step5 = mayor.Label3.caption();
    EXPECT_TRUE(startsWith(step5, "Maybe, maybe not."));
    click(mayor.Label5);  // blank at step 5: on to step 6
    EXPECT_EQ(mayor.DialogStep, 6);
    // From step 6 on no choice has a reply or an ending. The three rounds try Label3, Label4 and
    // Label5 in turn, and the counter goes 7, 8, 9 while "&Close" stays disabled.
    for (int round = 0; round < 3; ++round) {
        click(mayor.Command1);
        EXPECT_EQ(mayor.Label3.caption(), step5);
        EXPECT_EQ(mayor.Label4.caption(), "Forget it.  I was just joking.  See ya.");
        EXPECT_EQ(mayor.Label5.caption(), "");
        expectOffered(mayor, "dead end");
        click(round == 0 ? mayor.Label3 : round == 1 ? mayor.Label4 : mayor.Label5);
        expectReplied(mayor, "dead end");
        expectEnded(mayor, false, "dead end");
        // This is the answer of step 2. The blank choices since then wrote nothing, so it is still
        // the last thing the mayor has said.
        EXPECT_EQ(mayor.Lab2.caption(), "He looks intrigued. 'Oh really?' he says. 'And what would that be?'");
    }
    EXPECT_EQ(mayor.DialogStep, 9);
    EXPECT_EQ(GameState.MayorTalked, 0);
    EXPECT_FALSE(town::Office().loaded());
}

TEST_F(Dialogues, HintingThePlansAtTheTableSetsBarPlotAfterTheEndSteps) {
    openTable();
    // Label3 is the choice in all three turns. Each pair holds the reply to it and the text that
    // "&Acknowledged" then puts on the same label.
    const std::pair<std::string, std::string> turns[] = {
        {"'Certainly, good sir.  Sit down!  Have a drink!'", "So...what do you think of our mayor?"},
        {"'I think he's a very good mayor, and I like him!'",
         "Good--keep talking like that...we don't want them to get on to us...."},
        {"'What?  What are you talking about?  I don't know what you're talking about.' You notice the bar tender "
         "paying attention to your conversation. You smile.",
         "That's the way...seems like the walls have ears sometimes, eh?  Well, listen.  I'll meet you later and "
         "we'll talk about our...plans.  Goodbye."},
    };
    for (const auto& [reply, offer] : turns) {
        click(tableGuy.Label3);
        EXPECT_EQ(tableGuy.Lab2.caption(), reply);
        expectEnded(tableGuy, false, reply);
        click(tableGuy.Command1);
        EXPECT_EQ(tableGuy.Label3.caption(), offer);
    }
    const std::string lastOffer = tableGuy.Label3.caption();
    std::optional<int> plotWhenCloseCameOn, plotWhenChoicesWentOff;
    // Two watchers bracket the moment the flag is set: "&Close" turning on comes before it, the
    // choices turning off come after it. With the mayor the flag is already set when
    // "&Acknowledged" goes off.
    OnEnabledChange closeOn(widgetOf(tableGuy.Command2), [&](bool on) {
        if (on) plotWhenCloseCameOn = GameState.BarPlot;
    });
    OnEnabledChange choiceOff(widgetOf(tableGuy.Label3), [&](bool on) {
        if (!on) plotWhenChoicesWentOff = GameState.BarPlot;
    });
    click(tableGuy.Label3);
    EXPECT_EQ(plotWhenCloseCameOn, 0) << "set after the end steps";
    EXPECT_EQ(plotWhenChoicesWentOff, 1) << "set before the choice tail";
    EXPECT_EQ(tableGuy.Lab2.caption(), kOurPlans);
    EXPECT_EQ(GameState.BarPlot, 1);
    // This ending is of the kind that keeps its captions, unlike most of the others, so the copy
    // taken before the click must still match.
    EXPECT_EQ(tableGuy.Label3.caption(), lastOffer) << "the offers stay on the greyed labels";
    EXPECT_EQ(tableGuy.Label4.caption(), "Never mind, I was just joking.  Goodbye!");
    EXPECT_EQ(tableGuy.DialogStep, 5);
    expectEnded(tableGuy, true, "plans");
    expectReplied(tableGuy, "plans");
    click(tableGuy.Command2);
    settle();
    ASSERT_TRUE(isOpen(town::Form5()));
    // The bar has shown Con again by itself. With BarPlot at 1, Talk on the same man gives a
    // written answer and no window.
    click(Con().Command3);
    click(town::Form5().Picture1);
    EXPECT_FALSE(tableGuy.loaded()) << "he will not talk again";
}

// ---- the shop ----

class Shop : public Dialogues {
protected:
    // Opens the shop with `money` coins and takes it to its third step.
    void toTheShop(std::int32_t money) {
        // The money is set before the window opens, so the label shows it from the start. Other
        // fields are left as they are, which lets a test give the player poison or dice
        // beforehand.
        GameState.Money = money;
        openAlley();
        click(alleyGuy.Label3);
        EXPECT_EQ(alleyGuy.Label7.caption(), std::to_string(money));
        click(alleyGuy.Command1);
        click(alleyGuy.Label4);  // "Interesting...may I ask what?"
        click(alleyGuy.Command1);
        EXPECT_EQ(alleyGuy.Label3.caption(), "Well, I've always been interested in poison....");
    }
};

TEST_F(Shop, OneHundredCoinsBuyThePoisonInThisOrder) {
    toTheShop(100);
    // The inventory must be unloaded at the start, since the end of this test is about the
    // purchase loading it without showing it.
    ASSERT_FALSE(Inven().loaded());
    // At the end steps the money is paid and shown and the poison is held,
    // but its label is shown only after them, and the money label of this
    // window last of all.
    struct Seen {
        // The starting values are ones a sale does not produce, such as -1 coins. A snapshot that
        // was never taken therefore fails on its money, even where poisonLabel happens to have the
        // expected value.
        std::int32_t money = -1;
        std::string mon, reply, label7;
        int hasPoison = -1;
        bool poisonLabel = true;
    };
    Seen atClose, atTail;
    auto look = [&](Seen& s) {
        s.money = GameState.Money;
        s.mon = Inven().Mon.caption();
        s.hasPoison = GameState.HasPoison;
        s.poisonLabel = Inven().Label2.visible();
        s.reply = alleyGuy.Lab2.caption();
        s.label7 = alleyGuy.Label7.caption();
    };
    // The first watcher fires in the end steps and the second when the choices are greyed. The
    // poison label must be hidden in the first snapshot and visible in the second, which places
    // its showing between them.
    OnEnabledChange closeOn(widgetOf(alleyGuy.Command2), [&](bool on) { if (on) look(atClose); });
    OnEnabledChange choiceOff(widgetOf(alleyGuy.Label3), [&](bool on) { if (!on) look(atTail); });
    click(alleyGuy.Label3);

    EXPECT_EQ(atClose.money, 0);
    EXPECT_EQ(atClose.mon, "0");
    EXPECT_EQ(atClose.hasPoison, 1);
    EXPECT_FALSE(atClose.poisonLabel);
    EXPECT_TRUE(startsWith(atClose.reply, kPoisonSoldBegins));
    EXPECT_EQ(atTail.money, 0);
    EXPECT_TRUE(atTail.poisonLabel);
    // The window's own label still shows the old sum although the money is already gone. It is
    // brought up to date after the choices are greyed, and reads 0 once the click is over.
    EXPECT_EQ(atTail.label7, "100");

    const std::string reply = alleyGuy.Lab2.caption();
    EXPECT_TRUE(startsWith(reply, kPoisonSoldBegins)) << reply;
    // The size counts bytes. Together with the prefix it guards the reply without the whole text
    // being repeated here.
    EXPECT_EQ(reply.size(), 370u) << reply;
    EXPECT_EQ(GameState.Money, 0);
    EXPECT_EQ(GameState.HasPoison, 1);
    EXPECT_EQ(GameState.DiceBought, 0);
    EXPECT_EQ(GameState.DiceState, 0);
    EXPECT_EQ(alleyGuy.Label7.caption(), "0");
    // The three captions joined are empty only if each of them is, so one check covers all the
    // choices.
    EXPECT_EQ(alleyGuy.Label3.caption() + alleyGuy.Label4.caption() + alleyGuy.Label5.caption(), "");
    expectEnded(alleyGuy, true, "poison");
    // The inventory was never opened: it is loaded, hidden, and shows the
    // purchase once opened.
    EXPECT_TRUE(Inven().loaded());
    EXPECT_FALSE(isOpen(Inven()));
    click(Con().Command4);
    EXPECT_TRUE(isOpen(Inven()));
    EXPECT_EQ(Inven().Mon.caption(), "0");
    EXPECT_TRUE(Inven().Label2.visible());
    // Label2 belongs to the poison and Label3 to the dice. Buying one must not bring up the
    // other's label.
    EXPECT_FALSE(Inven().Label3.visible());
}

TEST_F(Shop, TenCoinsBuyTheDiceInThisOrder) {
    // Ten coins are exactly the price, so this is the lowest sum that buys the dice. It must leave
    // 0.
    toTheShop(10);
    EXPECT_EQ(alleyGuy.Label4.caption(), kDiceOffer);
    struct Seen {
        std::int32_t money = -1;
        std::string mon, label7;
        int bought = -1, state = -1;
        bool diceLabel = true;
    };
    Seen atClose, atTail;
    auto look = [&](Seen& s) {
        s.money = GameState.Money;
        s.mon = Inven().Mon.caption();
        s.bought = GameState.DiceBought;
        s.state = GameState.DiceState;
        s.diceLabel = Inven().Label3.visible();
        s.label7 = alleyGuy.Label7.caption();
    };
    // The order is the same as for the poison: payment, DiceBought and DiceState come before
    // "&Close" turns on, the inventory's dice label after it, and this window's money label last.
    OnEnabledChange closeOn(widgetOf(alleyGuy.Command2), [&](bool on) { if (on) look(atClose); });
    OnEnabledChange choiceOff(widgetOf(alleyGuy.Label3), [&](bool on) { if (!on) look(atTail); });
    click(alleyGuy.Label4);

    EXPECT_EQ(atClose.money, 0);
    EXPECT_EQ(atClose.mon, "0");
    EXPECT_EQ(atClose.bought, 1);
    EXPECT_EQ(atClose.state, 1);
    EXPECT_FALSE(atClose.diceLabel);
    EXPECT_EQ(atTail.money, 0);
    EXPECT_TRUE(atTail.diceLabel);
    EXPECT_EQ(atTail.label7, "10");

    EXPECT_EQ(alleyGuy.Lab2.caption(), kDiceSold);
    EXPECT_EQ(GameState.Money, 0);
    EXPECT_EQ(GameState.DiceBought, 1);
    EXPECT_EQ(GameState.DiceState, 1);
    EXPECT_EQ(GameState.HasPoison, 0);
    EXPECT_EQ(alleyGuy.Label7.caption(), "0");
    expectEnded(alleyGuy, true, "dice");
    EXPECT_FALSE(isOpen(Inven()));
    click(Con().Command4);
    EXPECT_EQ(Inven().Mon.caption(), "0");
    EXPECT_TRUE(Inven().Label3.visible());
    EXPECT_FALSE(Inven().Label2.visible());
}

TEST_F(Shop, TooLittleMoneyGetsTheRefusalOfEachItem) {
    struct Case {
        std::int32_t money;
        bool poison;  // Label3, else the dice on Label4
        std::string reply;
    };
    // 99 and 9 are one coin short of the two prices. The debts and the empty purse make sure that
    // low sums are refused in the same way and are not changed.
    const Case cases[] = {
        {99, true, kNoMoneyForPoison}, {-5, true, kNoMoneyForPoison}, {9, false, kNoMoneyForDice},
        {-5, false, kNoMoneyForDice},  {0, false, kNoMoneyForDice},
    };
    for (const Case& c : cases) {
        alleyGuy.unload();
        settle();
        // The record is renewed for each case, so the zero flags checked below cannot be hidden or
        // caused by an earlier one. toTheShop() then sets the money.
        GameState = GameRecord{};
        toTheShop(c.money);
        click(c.poison ? alleyGuy.Label3 : alleyGuy.Label4);
        const std::string where = std::to_string(c.money) + (c.poison ? " poison" : " dice");
        EXPECT_EQ(alleyGuy.Lab2.caption(), c.reply) << where;
        EXPECT_EQ(GameState.Money, c.money) << where;
        EXPECT_EQ(GameState.HasPoison + GameState.DiceBought + GameState.DiceState, 0) << where;
        EXPECT_EQ(alleyGuy.Label7.caption(), std::to_string(c.money)) << where;
        EXPECT_EQ(alleyGuy.Label3.caption() + alleyGuy.Label4.caption() + alleyGuy.Label5.caption(), "") << where;
        expectEnded(alleyGuy, true, where);
        EXPECT_FALSE(Inven().loaded()) << where;
    }
}

TEST_F(Shop, ThePoisonIsSoldAgainWhileHeld) {
    // The poison is already held, which does not stop the sale. HasPoison stays 1 after two more
    // purchases, so it is a flag and not a count.
    GameState.HasPoison = 1;
    toTheShop(250);
    click(alleyGuy.Label3);
    EXPECT_EQ(GameState.Money, 150);
    // The first talk has ended, and its window takes no more choices. It is unloaded so that Talk
    // in the alley starts a new one, which goes from 150 coins to 50.
    alleyGuy.unload();
    settle();
    toTheShop(GameState.Money);
    click(alleyGuy.Label3);
    EXPECT_TRUE(startsWith(alleyGuy.Lab2.caption(), kPoisonSoldBegins));
    EXPECT_EQ(GameState.Money, 50);
    EXPECT_EQ(GameState.HasPoison, 1);
    EXPECT_EQ(Inven().Mon.caption(), "50");
    EXPECT_EQ(alleyGuy.Label7.caption(), "50");
}

TEST_F(Shop, OnceBoughtTheDiceOfferIsMissingButTheEmptyLabelStillSells) {
    struct Case {
        std::int32_t money;
        std::int16_t diceState;
        std::string reply;
        std::int32_t moneyAfter;
    };
    // A sale sets DiceState to 1 whether it was 0, 1 or 2 before. The refusal with 9 coins leaves
    // both the money and the 2 untouched.
    const Case cases[] = {{30, 0, kDiceSold, 20}, {30, 2, kDiceSold, 20}, {10, 1, kDiceSold, 0}, {9, 2, kNoMoneyForDice, 9}};
    for (const Case& c : cases) {
        alleyGuy.unload();
        settle();
        GameState = GameRecord{};
        GameState.DiceBought = 1;
        GameState.DiceState = c.diceState;
        toTheShop(c.money);
        const std::string where = std::to_string(c.money) + "/" + std::to_string(c.diceState);
        // With DiceBought at 1 the offer is blank, but the label itself stays enabled. The click
        // still counts as asking for the dice, and 30 coins become 20.
        EXPECT_EQ(alleyGuy.Label4.caption(), "") << where;
        EXPECT_EQ(alleyGuy.Label5.caption(), "Never mind.  Maybe I'll come back later. ") << where;
        click(alleyGuy.Label4);
        EXPECT_EQ(alleyGuy.Lab2.caption(), c.reply) << where;
        EXPECT_EQ(GameState.Money, c.moneyAfter) << where;
        EXPECT_EQ(GameState.DiceState, c.reply == kDiceSold ? 1 : c.diceState) << where;
        EXPECT_EQ(GameState.DiceBought, 1) << where;
        EXPECT_EQ(alleyGuy.Label7.caption(), std::to_string(c.moneyAfter)) << where;
    }
}

TEST_F(Shop, TheBlankThirdChoiceAtStepTwoGoesStraightToTheShop) {
    GameState.Money = 120;
    openAlley();
    click(alleyGuy.Label3);
    click(alleyGuy.Command1);
    const std::string firstReply = alleyGuy.Lab2.caption();
    // The alley's step 2 writes two offers, so Label5 is still blank. Clicking it advances to step
    // 3 with the earlier reply left standing.
    click(alleyGuy.Label5);
    EXPECT_EQ(alleyGuy.Lab2.caption(), firstReply);
    EXPECT_EQ(alleyGuy.DialogStep, 3);
    click(alleyGuy.Command1);
    EXPECT_EQ(alleyGuy.Label3.caption(), "Well, I've always been interested in poison....");
    EXPECT_EQ(alleyGuy.Label4.caption(), kDiceOffer);
    // The same label now carries the polite refusal and ends the talk. The 120 coins would have
    // been enough for either item, so the unchanged sum shows that nothing was sold.
    click(alleyGuy.Label5);
    EXPECT_EQ(alleyGuy.Lab2.caption(),
              "'Of course, I understand.  Be sure to come back if you want to buy something.'");
    EXPECT_EQ(GameState.Money, 120);
    expectEnded(alleyGuy, true, "never mind");
}

TEST_F(Shop, TheMoneyLabelFollowsTheMoneyAfterEveryClick) {
    GameState.Money = 40;
    openAlley();
    EXPECT_EQ(alleyGuy.Label7.caption(), "40");
    GameState.Money = 41;  // won elsewhere while the window is open
    click(alleyGuy.Label3);
    EXPECT_EQ(alleyGuy.Label7.caption(), "41");
    // The label is not tied to the money; it is rewritten by the next click in the window. A new
    // sum before each click shows that a choice and "&Acknowledged" both do this.
    GameState.Money = 42;
    click(alleyGuy.Command1);
    EXPECT_EQ(alleyGuy.Label7.caption(), "42");
    click(alleyGuy.Label4);
    click(alleyGuy.Command1);
    // This is the purchase at step 3: 42 coins less the 10 for the dice leave 32, and the
    // inventory's money agrees with the window's.
    click(alleyGuy.Label4);
    EXPECT_EQ(alleyGuy.Label7.caption(), "32");
    EXPECT_EQ(Inven().Mon.caption(), "32");
}
