#pragma once
// The title window, which the program opens first.

#include "runtime/form.h"

namespace frame {

class TitleForm : public rt::Form {
public:
    TitleForm();
    rt::Label Label1{this, "Label1"};
    rt::Label Label2{this, "Label2"};
    rt::Button Command1{this, "Command1"};  // &New Game
    rt::Button Command5{this, "Command5"};  // &Load Game
    rt::Button Command2{this, "Command2"};  // &Story
    rt::Button Command4{this, "Command4"};  // &About
    rt::Button Command3{this, "Command3"};  // E&xit

protected:
    rt::FormDesign design() const override;
    void onLoad() override;
};

TitleForm& Title();

}  // namespace frame
