/*
 * Declares the single window that takes the player's name and leads on to the city screen or back
 * to the title.
 */
#pragma once
// The name prompt.

#include "runtime/form.h"

namespace frame {

class PlayerNameboForm : public rt::Form {
public:
    PlayerNameboForm();
    rt::Label Label1{this, "Label1"};
    rt::TextBox Text1{this, "Text1"};
    rt::Button Command1{this, "Command1"};  // &OK
    rt::Button Command2{this, "Command2"};  // &Cancel

protected:
    rt::FormDesign design() const override;
};

PlayerNameboForm& PlayerNamebo();

}  // namespace frame
