#include "town/mailbox.h"

namespace town {

rt::FormDesign Form9Form::design() const {
    rt::FormDesign d;
    d.caption = "Kestrune";
    d.place = {1200, 1200, 6000, 4000};
    return d;
}

Form9Form::Form9Form() : rt::Form("Form9") {}

Form9Form& Form9() {
    static Form9Form form;
    return form;
}

}  // namespace town
