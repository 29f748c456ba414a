#pragma once
// Town view.

#include "runtime/form.h"

namespace town {

class CityViewForm : public rt::Form {
public:
    CityViewForm();

protected:
    rt::FormDesign design() const override;
};

CityViewForm& CityView();

}  // namespace town
