#include "town/school.h"

namespace town {

rt::FormDesign Form6Form::design() const {
    rt::FormDesign d;
    d.caption = "Kestrune";
    d.place = {1200, 1200, 6000, 4000};
    return d;
}

rt::FormDesign Form7Form::design() const {
    rt::FormDesign d;
    d.caption = "Kestrune";
    d.place = {1200, 1200, 6000, 4000};
    return d;
}

Form6Form::Form6Form() : rt::Form("Form6") {}
Form7Form::Form7Form() : rt::Form("Form7") {}

Form6Form& Form6() {
    static Form6Form form;
    return form;
}

Form7Form& Form7() {
    static Form7Form form;
    return form;
}

}  // namespace town
