#pragma once
// The control window: the Control box, the verbs, Inventory, and the File
// and Help menus.

#include "frame/control_box.h"
#include "runtime/form.h"

namespace frame {

class ConForm : public rt::Form {
public:
    ConForm();

    rt::Label Label{this, "Label"};  // the Control box
    rt::Button Command1{this, "Command1"};  // Look
    rt::Button Command2{this, "Command2"};  // Hand
    rt::Button Command3{this, "Command3"};  // Talk
    rt::Button Command4{this, "Command4"};  // Inventory
    rt::Button Command5{this, "Command5"};  // Go
    rt::MenuItem mnuNew{this, "mnuNew"};
    rt::MenuItem mnuOpen{this, "mnuOpen"};
    rt::MenuItem mnuSave{this, "mnuSave"};
    rt::MenuItem MenuExit{this, "MenuExit"};
    rt::MenuItem mnuplaying{this, "mnuplaying"};
    rt::MenuItem mnuabou{this, "mnuabou"};

protected:
    rt::FormDesign design() const override;

private:
    AnswerTable answers_;
};

ConForm& Con();

}  // namespace frame
