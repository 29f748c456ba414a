#include "town/town_square.h"

namespace town {

rt::FormDesign VivadEvizuForm::design() const {
    rt::FormDesign d;
    d.caption = "Kestrune";
    d.place = {1200, 1200, 6000, 4000};
    return d;
}

VivadEvizuForm::VivadEvizuForm() : rt::Form("VivadEvizu") {}

VivadEvizuForm& VivadEvizu() {
    static VivadEvizuForm form;
    return form;
}

}  // namespace town
