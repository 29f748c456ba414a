#include "town/office.h"

namespace town {

rt::FormDesign OfficeForm::design() const {
    rt::FormDesign d;
    d.caption = "Kestrune";
    d.place = {1200, 1200, 6000, 4000};
    return d;
}

OfficeForm::OfficeForm() : rt::Form("Office") {}

OfficeForm& Office() {
    static OfficeForm form;
    return form;
}

}  // namespace town
