/*
 * Lists what the player carries and lets each thing be clicked with a verb or another item.
 * Loading the window reads the record and reveals the labels of the items held; clicks go through
 * one answer table per label. Hand on an item puts its keyword in the Control box, which is how it
 * is carried to a hot spot in another window. The dice table writes to the money and dice labels
 * directly, so a change to those labels affects it too.
 */
#include "frame/inven.h"

#include "frame/game_state.h"
#include "town/report_card.h"

namespace frame {

namespace {

// Hand on the money jingles it; a debt gives no answer at all.
void handOnMoney() {
    // With a debt, say -5, neither test holds and the box still reads Hand, so the verb stays
    // ready for the next click.
    if (GameState.Money == 0) setControlBox("You don't have any money to jingle.");
    if (GameState.Money > 0) setControlBox("You jingle your money around in an approprietly greedy manner.");
}

const std::string kTalkToMoney =
    "You explain to your money how you plan to spend it.  It nods in satisfaction (or so you think, you crazy "
    "person).";

}  // namespace

rt::FormDesign InvenForm::design() const {
    rt::FormDesign d;
    d.caption = "Inventory";
    d.border = rt::Border::FixedDialog;
    d.place = {3300, 2025, 2295, 3270};
    d.font = {"Copperplate Gothic Bold", 8.25, true};
    // The three items start hidden because onLoad() shows those held and hides none.
    d.controls = {
        rt::label("Label1", "Money:", {240, 120, 735, 255}),
        rt::label("Mon", "", {1080, 120, 495, 255}).withFont({"MS Sans Serif", 8.25, true}),
        rt::label("Label2", "Poison", {240, 600, 855, 255}).hidden(),
        rt::label("Label3", "Weighted Dice", {240, 1080, 975, 375}).hidden(),
        rt::label("Label4", "Report Card", {240, 1680, 855, 735}).hidden(),
        rt::button("Command1", "&Close", {600, 2760, 1095, 375}),
    };
    return d;
}

// Hand on an item writes a keyword, and the rows below are still compared with the box. No item's
// table has a row for its own keyword; if one stood below Hand, the same click would pick the item
// up and at once replace it with an answer.
InvenForm::InvenForm()
    : rt::Form("Inven"),
      card_(ThenCon::Stays,
            {
                on(kLook, [] { town::Form8().show(); }),
                on(kHand,
                   [] {
                       // From the record, not from the label's caption.
                       if (GameState.CardState == 1) setControlBox(kReportCard);
                       // The first test changes the box, not CardState, so at most one of the two
                       // writes. In states 0, 3 and 4 the box keeps Hand.
                       if (GameState.CardState == 2) setControlBox(kChangedReportCard);
                   }),
                say(kTalk, "Oh come on now, it's just a piece of paper!  But then again, I'm talking to you...hmm."),
                say(kPoison, "Yes, yes, you don't like other people getting good grades.  But poisoning the report "
                             "card probably isn't the answer."),
                say(kWeightedDice, "You put the report card over the dice, then take it off.  You're really bored."),
            }),
      poison_(ThenCon::Stays,
              {
                  say(kLook, "It is a small vial of poison.  It does not kill, but makes a person very sick.  At "
                             "first they feel woozy, then they get very ill.  They will be sick for about two weeks."),
                  say(kHand, kPoison),
                  say(kTalk, "You murmer to it, 'Come on poison, do your job!  Yeah!  Yeah!'"),
                  say(kWeightedDice, "You want to gamble with the poison!?  No!  No!"),
                  say(kEitherCard, "I'm sure the poison is very interested in Dougy's report card."),
              }),
      dice_(ThenCon::Stays,
            {
                say(kLook, "It is some weighted dice.  You roll it a couple of times, and it always lands on six."),
                say(kHand, kWeightedDice),
                say(kTalk, "You tell the dice how happy you are to have them, and how they had better not let you "
                           "down or you might take a club and smash them to bits."),
                say(kPoison, "You want to poison the dice?  Interesting idea...stupid, but interesting."),
                say(kEitherCard, "You wrap the report card around the dice, then unwrap it.  Boy, that was fun!"),
            }),
      amount_(ThenCon::Stays,
              {
                  say(kLook, "It's your money."),
                  on(kHand, handOnMoney),
                  say(kTalk, kTalkToMoney),
                  say(kPoison, "You can't poison money."),
                  say(kWeightedDice, "You could use the weighted dice to get more money..."),
                  say(kEitherCard, "The money doesn't care about the report card."),
              }),
      moneyCaption_(ThenCon::Stays,
                    {
                        say(kLook, "It is your money."),
                        say(kTalk, kTalkToMoney),
                        on(kHand, handOnMoney),
                        say(kPoison, "You can't poison money."),
                        say(kWeightedDice, "You could use the weighted dice to get more money..."),
                        say(kEitherCard, "The money doesn't care about the report card."),
                    }) {
    Label4.onClick([this] { card_.click(); });
    Label2.onClick([this] { poison_.click(); });
    Label3.onClick([this] { dice_.click(); });
    Mon.onClick([this] { amount_.click(); });
    // The caption's table differs from the amount's in its Look answer and its row order; the
    // order has no effect, as each key occurs once and no answer is a keyword.
    Label1.onClick([this] { moneyCaption_.click(); });
    Command1.onClick([this] { unload(); });
}

void InvenForm::onLoad() {
    Mon.setCaption(std::to_string(GameState.Money));
    if (GameState.HasPoison == 1) Label2.setVisible(true);
    // In state 2 the dice lie on the dice table, so they are not listed until they come back.
    if (GameState.DiceState == 1) Label3.setVisible(true);
    if (GameState.CardState == 1) Label4.setVisible(true);
    // The changed card reuses the same label under its new name; a mailed card, state 3 or 4,
    // reveals nothing.
    if (GameState.CardState == 2) {
        Label4.setCaption(kChangedReportCard);
        Label4.setVisible(true);
    }
}

InvenForm& Inven() {
    static InvenForm form;
    return form;
}

}  // namespace frame
