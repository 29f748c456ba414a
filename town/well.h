#pragma once
// The town well: one picture that answers every keyword, where the poison
// is poured and the weighted dice can be thrown away, and "&Leave" back to
// the town square.

#include "frame/control_box.h"
#include "runtime/form.h"

namespace town {

class WellForm : public rt::Form {
public:
    WellForm();
    rt::PictureBox Picture1{this, "Picture1"};  // the well
    rt::Button Command1{this, "Command1"};      // &Leave

protected:
    rt::FormDesign design() const override;
    void onLoad() override;

private:
    frame::AnswerTable well_;
};

WellForm& Well();

}  // namespace town
