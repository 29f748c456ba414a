#pragma once
// The mailbox of Dougy's family, where the report card is delivered.

#include <string>

#include "frame/control_box.h"
#include "runtime/form.h"

namespace town {

class Form9Form : public rt::Form {
public:
    Form9Form();
    rt::Image Image1{this, "Image1"};      // the inside of the mailbox
    rt::Image Image2{this, "Image2"};      // the card lying in it
    rt::Button Command2{this, "Command2"};  // &Show Control Box
    rt::Button Command1{this, "Command1"};  // &Leave

protected:
    rt::FormDesign design() const override;
    void onLoad() override;

private:
    frame::AnswerTable mailbox_, card_;
};

Form9Form& Form9();

}  // namespace town
