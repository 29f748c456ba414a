#pragma once
// The alley: the alley picture, the shady man over it (Talk opens his
// dialogue and shop, unless he has nothing more to sell), "&Leave" and
// "&Show Control Box".

#include "frame/control_box.h"
#include "runtime/form.h"

namespace town {

class Form4Form : public rt::Form {
public:
    Form4Form();
    rt::Image Image1{this, "Image1"};        // the alley
    rt::Image Image2{this, "Image2"};        // the shady man
    rt::Button Command1{this, "Command1"};   // &Leave
    rt::Button Command2{this, "Command2"};   // &Show Control Box

protected:
    rt::FormDesign design() const override;
    void onLoad() override;

private:
    frame::AnswerTable alley_, shadyMan_;
};

Form4Form& Form4();

}  // namespace town
