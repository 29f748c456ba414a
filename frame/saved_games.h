#pragma once
// Saving and loading a game: the path prompt and the one-line file.

#include "frame/game_state.h"
#include "frame/saved_line.h"
#include "runtime/form.h"

namespace frame {

class Form1Form : public rt::Form {
public:
    Form1Form();
    rt::Label Label1{this, "Label1"};
    rt::TextBox Text1{this, "Text1"};
    rt::Button Command1{this, "Command1"};  // &OK
    rt::Button Command2{this, "Command2"};  // &Cancel

protected:
    rt::FormDesign design() const override;
    void onLoad() override;

private:
    void ok();
};

Form1Form& Form1();

// The three ways to the prompt.
void askToSave();
void askToLoad();

}  // namespace frame
