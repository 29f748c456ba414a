#pragma once
// The town bar: the room, the guy at a table (his dialogue), the bartender
// and the guy with a hat (the dice table), "&Show Control Box" and
// "Leave Bar".

#include "frame/control_box.h"
#include "runtime/form.h"

namespace town {

class Form5Form : public rt::Form {
public:
    Form5Form();
    rt::Image Image1{this, "Image1"};            // the room
    rt::PictureBox Picture1{this, "Picture1"};   // the guy at a table
    rt::PictureBox Picture2{this, "Picture2"};   // the bartender
    rt::PictureBox Picture3{this, "Picture3"};   // the guy with a hat
    rt::Button Command1{this, "Command1"};       // &Show Control Box
    rt::Button Command2{this, "Command2"};       // Leave Bar

protected:
    rt::FormDesign design() const override;
    void onLoad() override;

private:
    frame::AnswerTable room_, guyAtTable_, bartender_, guyWithHat_;
};

Form5Form& Form5();

}  // namespace town
