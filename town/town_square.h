#pragma once
// The town square: the six place names on the picture of the square, travel
// by "Go", and the way out of town.

#include "frame/control_box.h"
#include "runtime/form.h"

namespace town {

class VivadEvizuForm : public rt::Form {
public:
    VivadEvizuForm();
    rt::PictureBox Picture3{this, "Picture3"};  // the square; holds the place names
    rt::Label Label1{this, "Label1"};           // " Town Hall"
    rt::Label Label2{this, "Label2"};           // "  Water Well"
    rt::Label Label3{this, "Label3"};           // "School"
    rt::Label Label5{this, "Label5"};           // "Alley"
    rt::Label Label6{this, "Label6"};           // "Bar"
    rt::Label Label7{this, "Label7"};           // "Mailbox of House"
    rt::Button Command1{this, "Command1"};      // Leave Vivadevizu

protected:
    rt::FormDesign design() const override;
    void onLoad() override;

private:
    void leave();
    frame::AnswerTable townHall_, well_, school_, alley_, bar_, mailbox_, square_;
};

VivadEvizuForm& VivadEvizu();

}  // namespace town
