#pragma once
// The dice table in the bar.

#include <cstdint>

#include "runtime/form.h"

namespace dice {

class DiceForm : public rt::Form {
public:
    DiceForm();
    rt::Label Label4{this, "Label4"};
    rt::TextBox Text2{this, "Text2"};   // the guess
    rt::Label Label2{this, "Label2"};
    rt::Label Label3{this, "Label3"};   // the table's money label
    rt::Label Label1{this, "Label1"};
    rt::TextBox Text1{this, "Text1"};   // the bet
    rt::Button Command1{this, "Command1"};  // Role Dice
    rt::Button Command2{this, "Command2"};  // How To Play
    rt::Button Command3{this, "Command3"};  // Leave
    rt::Button Command4{this, "Command4"};  // Show Control Box

    std::int16_t LastFace = 0;  // outlives the window

protected:
    rt::FormDesign design() const override;
    void onLoad() override;
};

DiceForm& Dice();

}  // namespace dice
