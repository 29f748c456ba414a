#include "town/report_card.h"

#include "frame/game_state.h"
#include "frame/inven.h"

namespace town {

using namespace frame;

namespace {

// Each subject begins a line of the narrow label; the long names run on.
const std::string kSubjects =
    "English: Maths:   History:   P.E.:       Advanced Quantum Geometry: Health:      French:    Spanish:   "
    "German:   Rare Language of Guocy:  Chemistry: Advanced Chemistry: Home Ec:";
const std::string kGoodComment =
    "Little Dougy is the best student I have ever had!  He's smart, intelligent, bright, brilliant, a genius, "
    "etc., etc.!  I think that he will go very far in life!  He's my FAVORITE FAVORITE!!";
const std::string kBadComment =
    "Dougy is absolutly the worst student I have ever had.  His grades are extremely bad.  I recommend not "
    "letting him do anything, including playing outside, reading, talking, eating, etc.";

const std::string kTalkToPaper =
    "You talk to the piece of paper.  'How's it going?' You say. 'Fine,' it replies. 'I'm just waiting to be put "
    "in this student's mailbox.' 'Oh really?' you reply.";
const std::string kNotEaten = "Most people don't eat report cards, so it wouldn't work.";
const std::string kLikeEachOther = "They seem to like each other.";

// Hand on the card: two plain tests, the changed card first, so the click
// that changes the card answers only with the change. A card already in the
// mailbox gets no answer at all. Con comes forward either way.
void handOnCard() {
    if (GameState.CardState == 2) setControlBox("It feels like...paper!");
    if (GameState.CardState == 1) {
        setControlBox("You make a few very slight changes.");
        Form8().Label6.setVisible(true);
        Form8().Label5.setCaption(kBadComment);
        Inven().Label4.setCaption(kChangedReportCard);
        GameState.CardState = 2;
    }
    showCon();
}

std::vector<AnswerRow> cardRows() {
    return {
        say(kLook, "It's Dougy Goodum's report card.  Duh."),
        on(kHand, handOnCard),
        say(kTalk, kTalkToPaper),
        say(kPoison, kNotEaten),
        say(kWeightedDice, kLikeEachOther),
    };
}

std::vector<AnswerRow> backgroundRows() {
    std::vector<AnswerRow> rows = cardRows();
    rows.push_back(say(kEitherCard,
                       "Do you really think you should put Dougy's report card back?  That's what I thought."));
    return rows;
}

}  // namespace

rt::FormDesign Form8Form::design() const {
    rt::FormDesign d;
    d.caption = "Looking at Report Card";
    d.border = rt::Border::Sizable;
    d.place = {1230, 615, 6645, 6465};
    d.font = {"MS Sans Serif", 8.25, false};  // the system's default, for the subjects and "Comments:"
    d.controls = {
        rt::label("Label1", "Report Card for Dougy Goodum", {0, 0, 3495, 375}).withFont({"Harrington", 12}),
        rt::label("Label2", kSubjects, {120, 720, 735, 3615}),
        rt::label("Label3", "A+", {2040, 600, 3375, 3735}).withFont({"Harrington", 150}),
        rt::label("Label4", "Comments:", {120, 4680, 855, 255}),
        rt::label("Label5", kGoodComment, {1200, 4560, 5175, 1335}).withFont({"Brush Script MT", 14.25, false, true}),
        // Over the grade, reaching a little beyond it on three sides.
        rt::label("Label6", "F", {1920, 480, 3495, 3975}).withFont({"BankGothic Md BT", 219.75}).hidden(),
        rt::button("Command1", "&Close", {2280, 6120, 2175, 255}).withFont({"Copperplate Gothic Bold", 8.25, true}),
    };
    return d;
}

Form8Form::Form8Form()
    : rt::Form("Form8"),
      card_(ThenCon::Shown, cardRows()),
      bigF_(ThenCon::Shown,
            {
                say(kLook, "You are looking at Dougy's report card."),
                say(kHand, "It feels like...um...paper!"),
                say(kTalk, "You tell the report card about your opinion on the matter.  It nods in agreement."),
                say(kPoison, kNotEaten),
                say(kWeightedDice, kLikeEachOther),
            }),
      background_(ThenCon::Shown, backgroundRows()) {
    for (rt::Label* l : {&Label1, &Label2, &Label3, &Label4, &Label5}) l->onClick([this] { card_.click(); });
    Label6.onClick([this] { bigF_.click(); });
    onBackgroundClick([this] { background_.click(); });
    Command1.onClick([this] { unload(); });
}

// The look follows the record: a changed card shows its F and the bad comment.
void Form8Form::onLoad() {
    if (GameState.CardState == 2) {
        Label6.setVisible(true);
        Label5.setCaption(kBadComment);
    }
}

Form8Form& Form8() {
    static Form8Form form;
    return form;
}

}  // namespace town
