#pragma once
// Welcome window.

#include "runtime/form.h"

namespace town {

class CityScreenForm : public rt::Form {
public:
    CityScreenForm();

protected:
    rt::FormDesign design() const override;
};

CityScreenForm& CityScreen();

}  // namespace town
