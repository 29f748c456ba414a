#pragma once
// The ending window: the mayor's last leap, and the song on the road.

#include "runtime/form.h"

namespace town {

class Form10Form : public rt::Form {
public:
    Form10Form();
    rt::Label Label1{this, "Label1"};  // what happens
    rt::Label Label2{this, "Label2"};  // the song
    rt::Button Command1{this, "Command1"};  // E&xit

protected:
    rt::FormDesign design() const override;
};

Form10Form& Form10();

}  // namespace town
