#include "town/city_screen.h"

namespace town {

rt::FormDesign CityScreenForm::design() const {
    rt::FormDesign d;
    d.caption = "Kestrune";
    d.place = {1200, 1200, 6000, 4000};
    return d;
}

CityScreenForm::CityScreenForm() : rt::Form("CityScreen") {}

CityScreenForm& CityScreen() {
    static CityScreenForm form;
    return form;
}

}  // namespace town
