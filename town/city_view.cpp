#include "town/city_view.h"

namespace town {

rt::FormDesign CityViewForm::design() const {
    rt::FormDesign d;
    d.caption = "Kestrune";
    d.place = {1200, 1200, 6000, 4000};
    return d;
}

CityViewForm::CityViewForm() : rt::Form("CityView") {}

CityViewForm& CityView() {
    static CityViewForm form;
    return form;
}

}  // namespace town
