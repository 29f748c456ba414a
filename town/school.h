#pragma once
// The school room and the close-up of the teacher's desk, where the report
// card lies. The school room stays loaded, its Leave greyed, while the
// close-up is open in front of it.

#include "frame/control_box.h"
#include "runtime/form.h"

namespace town {

class Form6Form : public rt::Form {
public:
    Form6Form();
    rt::Image Image1{this, "Image1"};      // the school room
    rt::Image Image2{this, "Image2"};      // the teacher's desk with the paper on it
    rt::Button Command1{this, "Command1"};  // &Leave
    rt::Button Command2{this, "Command2"};  // &Show Control Box

protected:
    rt::FormDesign design() const override;
    void onLoad() override;

private:
    frame::AnswerTable room_, desk_;
};

class Form7Form : public rt::Form {
public:
    Form7Form();
    rt::Image Image1{this, "Image1"};      // the desk close up
    rt::Image Image2{this, "Image2"};      // the paper: the report card
    rt::Button Command1{this, "Command1"};  // &Leave
    rt::Button Command2{this, "Command2"};  // Show Control Box

protected:
    rt::FormDesign design() const override;
    void onLoad() override;

private:
    frame::AnswerTable desk_, paper_;
};

Form6Form& Form6();
Form7Form& Form7();

}  // namespace town
