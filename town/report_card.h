#pragma once
// The report card view: Dougy's card close up, where the player changes it.

#include "frame/control_box.h"
#include "runtime/form.h"

namespace town {

class Form8Form : public rt::Form {
public:
    Form8Form();
    rt::Label Label1{this, "Label1"};      // the heading
    rt::Label Label2{this, "Label2"};      // the subjects
    rt::Label Label3{this, "Label3"};      // the grade "A+"
    rt::Label Label4{this, "Label4"};      // "Comments:"
    rt::Label Label5{this, "Label5"};      // the teacher's comment
    rt::Label Label6{this, "Label6"};      // the "F" over the grade, on the changed card
    rt::Button Command1{this, "Command1"};  // &Close

protected:
    rt::FormDesign design() const override;
    void onLoad() override;

private:
    frame::AnswerTable card_, bigF_, background_;
};

Form8Form& Form8();

}  // namespace town
