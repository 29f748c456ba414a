#pragma once
// The three dialogue windows: the mayor, the guy in the alley, the guy at
// the bar table. One mechanism: choice labels on the left, the reply on the
// right, a step counter, "&Acknowledged" and "&Close".

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "frame/control_box.h"
#include "runtime/form.h"

namespace dialogues {

// What a conversation says, step by step.
struct Script {
    struct Offers {
        int step;
        std::optional<std::string> label3, label4, label5;  // empty: the label keeps its caption
    };
    enum class End { No, Cleared, Kept };
    struct Reply {
        int step;
        int choice;  // 3, 4 or 5: the choice label clicked
        std::string reply;
        End end = End::No;
        std::function<void()> effect;  // within the end steps, after the captions are cleared
    };
    std::string greeting;
    std::vector<Offers> offers;
    std::vector<Reply> replies;
};

class DialogueWindow : public rt::Form {
public:
    rt::Label Label1{this, "Label1"};
    rt::Label Label2{this, "Label2"};
    rt::Label Lab2{this, "Lab2"};      // the reply
    rt::Label Label3{this, "Label3"};  // the choices
    rt::Label Label4{this, "Label4"};
    rt::Label Label5{this, "Label5"};
    rt::Button Command1{this, "Command1"};  // &Acknowledged
    rt::Button Command2{this, "Command2"};  // &Close

    std::int16_t DialogStep = 0;

protected:
    DialogueWindow(std::string name, frame::AnswerTable background);
    virtual Script script() const = 0;
    virtual bool hasThirdChoice() const { return true; }
    virtual void afterTail() {}  // the alley's money label
    virtual void close() = 0;

private:
    void choose(int choice);
    void acknowledge();
    frame::AnswerTable background_;
};

class TalkingToMayorForm : public DialogueWindow {
public:
    TalkingToMayorForm();

protected:
    rt::FormDesign design() const override;
    void onLoad() override;
    Script script() const override;
    void close() override;
};

class Form2Form : public DialogueWindow {
public:
    Form2Form();
    rt::Label Label6{this, "Label6"};  // "Money:"
    rt::Label Label7{this, "Label7"};

protected:
    rt::FormDesign design() const override;
    void onLoad() override;
    Script script() const override;
    void afterTail() override;
    void close() override;
};

class Form3Form : public DialogueWindow {
public:
    Form3Form();

protected:
    rt::FormDesign design() const override;
    void onLoad() override;
    Script script() const override;
    bool hasThirdChoice() const override { return false; }
    void close() override;
};

TalkingToMayorForm& TalkingToMayor();
Form2Form& Form2();
Form3Form& Form3();

}  // namespace dialogues
