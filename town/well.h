#pragma once
// Well.

#include "runtime/form.h"

namespace town {

class WellForm : public rt::Form {
public:
    WellForm();

protected:
    rt::FormDesign design() const override;
};

WellForm& Well();

}  // namespace town
