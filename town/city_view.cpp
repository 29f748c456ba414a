#include "town/city_view.h"

#include "town/city_screen.h"

namespace town {

rt::FormDesign CityViewForm::design() const {
    rt::FormDesign d;
    d.caption = "Kestrune";
    d.border = rt::Border::FixedDialog;
    d.place = {90, 945, 9435, 5475};
    d.font = {"Copperplate Gothic Bold", 8.25, true};
    d.controls = {
        // Larger than the window, which cuts it off at the right and bottom.
        rt::pictureBox("Picture1", {0, 0, 9615, 5535}, rt::svg(":/assets/town_view.svg")),
        rt::button("Command1", "&Close", {4320, 5040, 1695, 375}),
    };
    return d;
}

CityViewForm::CityViewForm() : rt::Form("CityView") {
    Command1.onClick([this] {
        unload();
        CityScreen().show();
    });
}

CityViewForm& CityView() {
    static CityViewForm form;
    return form;
}

}  // namespace town
