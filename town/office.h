#pragma once
// The mayor's office: the room, the mayor at his desk inside it, and
// "&Leave" back to the town square. Talk on the mayor opens his dialogue,
// and once he has thrown the player out, his outburst or "Not Again!".

#include "frame/control_box.h"
#include "runtime/form.h"

namespace town {

class OfficeForm : public rt::Form {
public:
    OfficeForm();
    rt::PictureBox Picture1{this, "Picture1"};  // the room
    rt::PictureBox Picture2{this, "Picture2"};  // the mayor, held by Picture1
    rt::Button Command1{this, "Command1"};      // &Leave

protected:
    rt::FormDesign design() const override;
    void onLoad() override;

private:
    frame::AnswerTable room_, mayor_;
};

OfficeForm& Office();

}  // namespace town
