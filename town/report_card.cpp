#include "town/report_card.h"

namespace town {

rt::FormDesign Form8Form::design() const {
    rt::FormDesign d;
    d.caption = "Kestrune";
    d.place = {1200, 1200, 6000, 4000};
    return d;
}

Form8Form::Form8Form() : rt::Form("Form8") {}

Form8Form& Form8() {
    static Form8Form form;
    return form;
}

}  // namespace town
