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
    // What "&Acknowledged" writes at a step: a label given no text keeps its
    // caption, an empty text clears it.
    struct Offers {
        int step = 0;
        std::optional<std::string> label3, label4, label5;
        std::function<void()> also;  // a caption that depends on the game

        Offers&& andThen(std::function<void()> f) && { also = std::move(f); return std::move(*this); }
    };
    enum class End { No, Cleared, Kept };
    // The reply to a choice at a step. Where two replies share a step and a
    // choice, their conditions tell them apart, tested in order.
    struct Reply {
        int step = 0;
        int choice = 0;  // 3, 4 or 5: the choice label clicked
        std::string reply;
        End end = End::No;
        std::function<bool()> condition;  // empty: always
        std::function<void()> before;     // before the reply is written
        std::function<void()> within;     // between clearing the captions and the buttons' change
        std::function<void()> after;      // after the end steps, before the tail

        Reply&& onlyIf(std::function<bool()> f) && { condition = std::move(f); return std::move(*this); }
        Reply&& doingFirst(std::function<void()> f) && { before = std::move(f); return std::move(*this); }
        Reply&& doingWithin(std::function<void()> f) && { within = std::move(f); return std::move(*this); }
        Reply&& doingAfter(std::function<void()> f) && { after = std::move(f); return std::move(*this); }
    };
    std::string greeting;
    std::vector<Offers> offers;
    std::vector<Reply> replies;
};

inline const std::optional<std::string> kKeep = std::nullopt;

inline Script::Offers offers(int step, std::optional<std::string> l3, std::optional<std::string> l4,
                             std::optional<std::string> l5 = kKeep) {
    Script::Offers o;
    o.step = step;
    o.label3 = std::move(l3);
    o.label4 = std::move(l4);
    o.label5 = std::move(l5);
    return o;
}

inline Script::Reply replies(int step, int choice, std::string text, Script::End end = Script::End::No) {
    Script::Reply r;
    r.step = step;
    r.choice = choice;
    r.reply = std::move(text);
    r.end = end;
    return r;
}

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
    virtual const Script& script() const = 0;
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
    const Script& script() const override;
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
    const Script& script() const override;
    void afterTail() override;
    void close() override;
};

class Form3Form : public DialogueWindow {
public:
    Form3Form();

protected:
    rt::FormDesign design() const override;
    void onLoad() override;
    const Script& script() const override;
    bool hasThirdChoice() const override { return false; }
    void close() override;
};

TalkingToMayorForm& TalkingToMayor();
Form2Form& Form2();
Form3Form& Form3();

}  // namespace dialogues
