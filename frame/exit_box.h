#pragma once
// The exit confirmation and the about box.

#include "runtime/form.h"

namespace frame {

class XForm : public rt::Form {
public:
    XForm();
    rt::Label Label1{this, "Label1"};
    rt::Button Command1{this, "Command1"};  // &Yes
    rt::Button Command2{this, "Command2"};  // &No

protected:
    rt::FormDesign design() const override;
};

XForm& X();

// "&About" on the title window and in Con's Help menu.
void showAboutBox();

}  // namespace frame
