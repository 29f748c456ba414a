#include "town/bar.h"

namespace town {

rt::FormDesign Form5Form::design() const {
    rt::FormDesign d;
    d.caption = "Kestrune";
    d.place = {1200, 1200, 6000, 4000};
    return d;
}

Form5Form::Form5Form() : rt::Form("Form5") {}

Form5Form& Form5() {
    static Form5Form form;
    return form;
}

}  // namespace town
