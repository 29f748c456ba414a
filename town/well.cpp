#include "town/well.h"

namespace town {

rt::FormDesign WellForm::design() const {
    rt::FormDesign d;
    d.caption = "Kestrune";
    d.place = {1200, 1200, 6000, 4000};
    return d;
}

WellForm::WellForm() : rt::Form("Well") {}

WellForm& Well() {
    static WellForm form;
    return form;
}

}  // namespace town
