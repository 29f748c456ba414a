#include "town/alley.h"

namespace town {

rt::FormDesign Form4Form::design() const {
    rt::FormDesign d;
    d.caption = "Kestrune";
    d.place = {1200, 1200, 6000, 4000};
    return d;
}

Form4Form::Form4Form() : rt::Form("Form4") {}

Form4Form& Form4() {
    static Form4Form form;
    return form;
}

}  // namespace town
