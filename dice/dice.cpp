/*
 * Plays a betting game with one die against the purse in GameState. A roll checks the bet, then
 * the guess, shows a face, and settles the bet into Money, the inventory and the table's own
 * label. Clicking the table while the Control box holds the weighted dice sets DiceState to 2,
 * which turns later rolls into sixes until the purse passes a limit or the player leaves. Both
 * ways out take lent dice back and return to the bar. A number that cannot be read or stored ends
 * the roll through one exception.
 */
#include "dice/dice.h"

#include <cmath>
#include <string>

#include "frame/game_state.h"
#include "frame/inven.h"
#include "runtime/conversions.h"
#include "runtime/message_box.h"
#include "town/bar.h"

namespace dice {

using namespace frame;

namespace {

const std::string kHowToPlay =
    "This is an utterly pointless and stupid game that the locals somehow enjoy.  Everybody puts their coins into a "
    "common pot, which nobody ever steals from, since this is such a nice town.  If you win, you get back double "
    "what you bet.  You win when the die lands on the number that you said it would land on.  The locals never bet "
    "more than a few coins, since the chance of winning is only one in six.  All in all, it is a truly idiotic "
    "little game.";

const std::string kLend =
    "'May I use my own dice?' you ask the guy at the table. 'Certainly,' he says. 'Everybody has their lucky "
    "dice.' 'Thank you,' you say, grinning.";

// Above this, the other player is cleaned out as soon as the dice are lent.
constexpr std::int32_t kCleanedOutAbove = 200;

// Anything a round cannot go on from: a field that holds no number, or a sum
// that no longer fits the purse.
struct MessedUp {};

double numberIn(const rt::TextBox& field) {
    auto n = rt::textToNumber(field.text());
    if (!n) throw MessedUp{};
    return *n;
}

// Runs before the assignment to Money, so a sum that does not fit throws and leaves the purse as
// it was.
std::int32_t settled(double sum) {
    auto n = rt::toInt32(sum);
    if (!n) throw MessedUp{};
    return *n;
}

void showMoney() { Inven().Mon.setCaption(std::to_string(GameState.Money)); }

}  // namespace

rt::FormDesign DiceForm::design() const {
    const rt::Font f{"Copperplate Gothic Bold", 8.25, true};
    rt::FormDesign d;
    d.caption = "Dice";
    d.border = rt::Border::FixedDialog;
    d.place = {1200, 2805, 7410, 1470};
    d.back = 0x804000;
    d.picture = rt::svg(":/assets/dice_bricks.svg");
    d.font = {"MS Sans Serif", 8.25, true};
    auto field = [](std::string name, rt::Rect r) {
        rt::ControlDesign c = rt::textBox(std::move(name), r).backColor(0xE0E0E0);
        c.border = false;
        return c;
    };
    d.controls = {
        rt::label("Label4", "Which Number Do You Think It Will Land On?", {120, 120, 2175, 375}).clear().withFont(f),
        field("Text2", {2520, 330, 615, 255}),
        rt::label("Label2", "You Have:", {120, 600, 975, 255}).clear().withFont(f),
        rt::label("Label3", "", {1200, 600, 1695, 255}).clear().withFont({"Copperplate Gothic Bold", 12, true}),
        rt::label("Label1", "Bet This Much:", {120, 960, 1455, 255}).clear().withFont(f),
        field("Text1", {1680, 960, 1335, 255}),
        rt::button("Command1", "Role Dice", {3240, 960, 1335, 255}).withFont(f).defaultButton(),
        rt::button("Command2", "How To Play", {4560, 960, 1335, 255}).withFont(f),
        rt::button("Command3", "Leave", {5880, 960, 1335, 255}).withFont(f),
        rt::button("Command4", "Show Control Box", {3240, 1200, 3975, 255}).withFont(f),
    };
    // All six faces lie on the same spot and start hidden, so a roll has to hide the old face
    // before it shows a new one.
    for (int n = 1; n <= 6; ++n)
        d.controls.push_back(rt::pictureBox("Picture" + std::to_string(n), {4440, 120, 615, 615},
                                            rt::svg(":/assets/die" + std::to_string(n) + ".svg"))
                                 .bordered()
                                 .hidden());
    return d;
}

DiceForm::DiceForm()
    : rt::Form("Dice"),
      table_(ThenCon::Stays,
             {
                 say(kLook, "It is the game playing table."),
                 say(kHand, "It feels nice and...um...tabley."),
                 say(kTalk, "The table, happy that someone talked to it, wishes you luck."),
                 on(kWeightedDice,
                    [] {
                        // The answer replaces the keyword, so the dice leave the player's hand as
                        // they are lent. Inven().Label3 is the inventory's dice entry; this
                        // window's own Label3 shows money.
                        setControlBox(kLend);
                        GameState.DiceState = 2;
                        Inven().Label3.setVisible(false);
                    }),
                 say(kPoison, "What do you want to do, poison the table?"),
                 say(kEitherCard, "The table is very interested in Dougy's report card.  Really."),
             }),
      faceSix_(ThenCon::Stays,
               {
                   // Lent through the face, the dice stay listed in an open inventory.
                   on(kWeightedDice,
                      [] {
                          setControlBox(
                              "'May I use my own dice?' you ask the people sitting around the table. 'Certainly,' "
                              "they say. 'Everybody has their lucky dice.' 'Thank you,' you say, grinning.");
                          GameState.DiceState = 2;
                      }),
               }) {
    Command1.onClick([this] { roll(); });
    Command2.onClick([] { rt::msgBox(kHowToPlay, rt::kExclamation, "How To Play"); });
    Command3.onClick([this] { leave(); });
    Command4.onClick([] { showCon(); });
    // The three captions share the background's answers, so a click on them counts as a click on
    // the table. The six has a table of its own, which answers to the dice alone.
    onBackgroundClick([this] { table_.click(); });
    Label1.onClick([this] { table_.click(); });
    Label2.onClick([this] { table_.click(); });
    Label4.onClick([this] { table_.click(); });
    Picture6.onClick([this] { faceSix_.click(); });
}

void DiceForm::onLoad() {
    clearControlBox();
    Label3.setCaption(std::to_string(GameState.Money));
    GameState.Location = scene::DiceTable;
}

// n must be 1 to 6, which maps to index 0 to 5. roll() tests LastFace before calling because it is
// 0 until the first roll.
rt::PictureBox& DiceForm::face(int n) {
    rt::PictureBox* faces[] = {&Picture1, &Picture2, &Picture3, &Picture4, &Picture5, &Picture6};
    return *faces[n - 1];
}

void DiceForm::roll() {
    try {
        rt::randomize();
        // The old face goes before any check, so a refused bet or guess leaves no face showing.
        if (LastFace >= 1 && LastFace <= 6) face(LastFace).setVisible(false);

        if (Text1.text().empty()) {
            rt::msgBox("You didn't say how much you want to bet.", rt::kExclamation, "You gotta do that, bud....");
            return;
        }
        const double bet = numberIn(Text1);
        if (bet > GameState.Money) {
            rt::msgBox("You don't have enough money to bet that much.", rt::kExclamation, "Not Enough Money");
            return;
        }
        const double guess = numberIn(Text2);
        const std::string wrongGuess = "Enter a number from 1 to 6 in the box where you think it will land on.";
        // Fractions inside the range pass: 3.7 counts as 3 when the result is compared, while 0.9
        // and 6.2 are refused here.
        if (guess < 1 || guess > 6) {
            rt::msgBox(wrongGuess, rt::kExclamation, "Enter A Number");
            return;
        }

        // For a random value from 0 up to but not including 1, the floor gives 0 to 5; 0.5 becomes
        // 3 + 1 = 4.
        LastFace = static_cast<std::int16_t>(std::floor(6 * rt::rnd()) + 1);
        face(LastFace).setVisible(true);
        if (GameState.DiceState == 2) {
            // Tested on the purse before this bet is settled. With 150 coins, a bet of 60 on six
            // wins and makes 210; the next accepted roll finds 210 above 200 and ends the game,
            // while exactly 200 plays on.
            if (GameState.Money > kCleanedOutAbove) {
                cleanedOut();
                return;
            }
            face(LastFace).setVisible(false);  // the weighted dice always land on six
            LastFace = 6;
            Picture6.setVisible(true);
        }

        const bool won = LastFace == static_cast<int>(std::trunc(guess));
        if (won) {
            // The stake was not taken beforehand, so a win adds it once: 50 coins and a bet of 20
            // make 70, or 30 on a loss. Adding as double keeps the sum from overflowing before
            // settled() tests it.
            setControlBox("Wow!  You won!");
            GameState.Money = settled(double(GameState.Money) + bet);
        } else {
            setControlBox("You lost...sorry.  Oh well.  (Heh heh sucker)");
            GameState.Money = settled(double(GameState.Money) - bet);
        }
        showMoney();
        Label3.setCaption(std::to_string(GameState.Money));
        showCon();
    } catch (const MessedUp&) {
        rt::msgBox("Are you sure you entered everything correctly?", rt::kExclamation, "I think you messed up....");
    }
}

// The other player runs out of money and stops; the bet is not settled.
void DiceForm::cleanedOut() {
    Command1.setEnabled(false);
    for (int n = 1; n <= 6; ++n) face(n).setVisible(false);
    // The dice go back to the player as in leave(), so the inventory has to list them again.
    GameState.DiceState = 1;
    Inven().Label3.setVisible(true);
    town::Form5().show();
    unload();
    // Written after the change of windows, so this is the last text the method puts in the Control
    // box.
    setControlBox("'Well, I'm cleaned out,' the guy you're playing with says. 'I...um...think I'll stop now.' "
                  "'Okay,' you say. 'Good game.  We should play again sometime.' You pick up your dice and leave.");
    showCon();
}

void DiceForm::leave() {
    clearControlBox();
    // With the state at 1 again, the next visit rolls at random until the dice are lent anew.
    if (GameState.DiceState == 2) {  // the lent dice come back
        GameState.DiceState = 1;
        Inven().Label3.setVisible(true);
    }
    town::Form5().show();
    unload();
}

DiceForm& Dice() {
    static DiceForm form;
    return form;
}

}  // namespace dice
