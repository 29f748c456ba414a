// The guy in the alley and his shop: the weighted dice for 10 gold coins,
// the poison for 100.
#include "dialogues/dialogue_windows.h"
#include "frame/game_state.h"
#include "frame/inven.h"

namespace dialogues {

using End = Script::End;
using frame::GameState;
using frame::Inven;

namespace {

// In whole coins. The refusal tests Money < price and the sale Money > price - 1, so exactly one
// of the two holds: 9 coins are refused, 10 buy. The replies spell the price out in their own
// text, so a new price needs new wording as well.
constexpr int kDicePrice = 10;
constexpr int kPoisonPrice = 100;

// Refreshes the inventory's figure only; Form2Form::afterTail refreshes the one in the talk window
// at the end of the click. It reads GameState.Money when called, so it must come after the
// subtraction.
void showMoneyInInventory() { Inven().Mon.setCaption(std::to_string(GameState.Money)); }

}  // namespace

// Built on the first call and shared by all later ones, so it holds no state of a single talk: its
// lambdas capture nothing and look at GameState when they run. One path through it: the greeting
// stands at step 1, choice 3 gives reply (1, 3) and moves to step 2, Acknowledged puts up the
// offers of step 2, choice 4 gives reply (2, 4), and step 3 offers the goods.
const Script& Form2Form::script() const {
    static const Script s{
        "Hello.  If I may ask, what are you doing, lurking here in this alley?",
        {
            offers(2, "Hmmm...well, I wouldn't want to have anything to do with that.  Goodbye.",
                   "Interesting...may I ask what?"),
            // The dice are offered only until they are bought once.
            offers(3, "Well, I've always been interested in poison....", "", "Never mind.  Maybe I'll come back later. ")
                .andThen([] {
                    // acknowledge runs this after it has set the captions of the step, so the text
                    // replaces the empty Label4; run earlier, it would be blanked again.
                    if (GameState.DiceBought == 0)
                        Form2().Label4.setCaption(
                            "Something that has always fascinated me has been dice...and weights...and weighted "
                            "dice....");
                }),
        },
        {
            replies(1, 3,
                    "'You may.  Actually I was just passing through.  But if I can make a profit off of this town, "
                    "then I will stay.  I sell things that...well, that you probably wouldn't find in a typical "
                    "general store.'"),
            replies(2, 3, "'Okay then.  Goodbye.  Be sure to come back if you're interested.'", End::Cleared),
            replies(2, 4,
                    "'But of course you may.  Tell me...what kinds of items are you interested in?' You think that "
                    "you could use either some very strong poison or some weighted dice.  Which one will you ask "
                    "about?"),
            replies(3, 3,
                    "'But you don't have enough money.  I charge 100 gold coins for this spectacular solution.  Come "
                    "back when you do if you want to buy this amazing poison.'",
                    End::Cleared)
                .onlyIf([] { return GameState.Money < kPoisonPrice; }),
            replies(3, 3,
                    "'Ah, you have bought this poison.  It is the most powerful poison I have ever seen.  It is made "
                    "for liquids: drop it into a drink and it dissolves, and nobody can taste it, smell it or see "
                    "it.  It is strong enough to make a whole town very very sick, but it will not kill, for not "
                    "even I like to kill.  That will be the 100 gold coins, please.  Thank you, and enjoy it.'",
                    End::Cleared)
                .onlyIf([] { return GameState.Money > kPoisonPrice - 1; })
                .doingFirst([] {
                    // The condition has already held, so the money can't fall below zero here: 130
                    // coins leave 30.
                    GameState.Money -= kPoisonPrice;
                    showMoneyInInventory();
                    GameState.HasPoison = 1;
                })
                .doingAfter([] { Inven().Label2.setVisible(true); }),
            replies(3, 4,
                    "'Ah, the weighted dice.  I happen to have some very excelent ones in stock.  But look, you "
                    "don't have enough money.  They cost 10 gold coins.  Come back when you do, please.'",
                    End::Cleared)
                .onlyIf([] { return GameState.Money < kDicePrice; }),
            replies(3, 4,
                    "'Hmm, weighted dice, you say?  I just happen to have some extras here.  There you are.  I have "
                    "used them many times myself to win at the gambling tables.  I have another set, so I am not "
                    "totally without them.  I hope they give you great profit.  Oh...that'll be 10 gold coins, "
                    "please.'",
                    End::Cleared)
                .onlyIf([] { return GameState.Money > kDicePrice - 1; })
                .doingFirst([] {
                    // Runs once per sale, since choose stops at the first reply that fits. The
                    // inventory's Label3 is shown later, by doingAfter, once the reply is up and
                    // the buttons have changed.
                    GameState.DiceBought = 1;
                    GameState.Money -= kDicePrice;
                    showMoneyInInventory();
                    GameState.DiceState = 1;
                })
                .doingAfter([] { Inven().Label3.setVisible(true); }),
            replies(3, 5, "'Of course, I understand.  Be sure to come back if you want to buy something.'",
                    End::Cleared),
        },
    };
    return s;
}

}  // namespace dialogues
