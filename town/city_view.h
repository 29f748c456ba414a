#pragma once
// The town view: the whole town from above, and the way back to the
// welcome window.

#include "runtime/form.h"

namespace town {

class CityViewForm : public rt::Form {
public:
    CityViewForm();
    rt::PictureBox Picture1{this, "Picture1"};  // the town from above
    rt::Button Command1{this, "Command1"};      // &Close

protected:
    rt::FormDesign design() const override;
};

CityViewForm& CityView();

}  // namespace town
