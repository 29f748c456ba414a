#pragma once
// The inventory window: the money and the carried items, each a hot spot.

#include "frame/control_box.h"
#include "runtime/form.h"

namespace frame {

class InvenForm : public rt::Form {
public:
    InvenForm();
    rt::Label Label1{this, "Label1"};  // "Money:"
    rt::Label Mon{this, "Mon"};        // the amount
    rt::Label Label2{this, "Label2"};  // Poison
    rt::Label Label3{this, "Label3"};  // Weighted Dice
    rt::Label Label4{this, "Label4"};  // Report Card / Changed Report Card
    rt::Button Command1{this, "Command1"};  // &Close

protected:
    rt::FormDesign design() const override;
    void onLoad() override;

private:
    AnswerTable card_, poison_, dice_, amount_, moneyCaption_;
};

InvenForm& Inven();

}  // namespace frame
