#pragma once
// The dice table in the bar: bet, guess a number, roll.

#include <cstdint>

#include "frame/control_box.h"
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
    rt::PictureBox Picture1{this, "Picture1"};
    rt::PictureBox Picture2{this, "Picture2"};
    rt::PictureBox Picture3{this, "Picture3"};
    rt::PictureBox Picture4{this, "Picture4"};
    rt::PictureBox Picture5{this, "Picture5"};
    rt::PictureBox Picture6{this, "Picture6"};

    // The face of the last roll, 6 after a forced six; 0 before the first.
    // It outlives the window.
    std::int16_t LastFace = 0;

protected:
    rt::FormDesign design() const override;
    void onLoad() override;

private:
    rt::PictureBox& face(int n);
    void roll();
    void cleanedOut();
    void leave();
    frame::AnswerTable table_, faceSix_;
};

DiceForm& Dice();

}  // namespace dice
