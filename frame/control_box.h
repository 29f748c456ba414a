#pragma once
// The Control box: the caption of Con.Label, which carries the chosen verb or
// held item to the hot spots and takes their answers. Reading or writing it
// while the control window is not loaded loads that window hidden first.

#include <functional>
#include <string>
#include <vector>

namespace frame {

// The keywords.
inline const std::string kLook = "Look";
inline const std::string kHand = "Hand";
inline const std::string kTalk = "Talk";
inline const std::string kGo = "Go";
inline const std::string kPoison = "Poison";
inline const std::string kWeightedDice = "Weighted Dice";
inline const std::string kReportCard = "Report Card";
inline const std::string kChangedReportCard = "Changed Report Card";

std::string controlBox();
void setControlBox(const std::string& text);
void clearControlBox();
void showCon();

// One row of a hot spot's answer table: the keywords it compares the Control
// box with (one, or both card names), and what a match does.
struct AnswerRow {
    std::vector<std::string> keys;
    std::function<void()> act;
    bool plainAnswer = false;  // only writes its answer; the table's rule on Con applies
    bool endsClick = false;    // no later row is tried after a match
};

// Whether the table shows Con after each plain answer.
enum class ThenCon { Stays, Shown };

// A hot spot's answers, tried in order, each against the Control box as it
// reads at that moment: a match writes its answer, which is never a keyword,
// so later rows of the same click find nothing.
class AnswerTable {
public:
    AnswerTable(ThenCon then, std::vector<AnswerRow> rows) : then_(then), rows_(std::move(rows)) {}
    void click() const;

private:
    ThenCon then_;
    std::vector<AnswerRow> rows_;
};

// Rows.
inline const std::vector<std::string> kEitherCard{kReportCard, kChangedReportCard};
AnswerRow say(const std::string& key, std::string answer);
AnswerRow say(std::vector<std::string> keys, std::string answer);
AnswerRow on(const std::string& key, std::function<void()> act);
AnswerRow on(std::vector<std::string> keys, std::function<void()> act);
AnswerRow onThenEnd(const std::string& key, std::function<void()> act);

}  // namespace frame
