#pragma once
// Mayor's office.

#include "runtime/form.h"

namespace town {

class OfficeForm : public rt::Form {
public:
    OfficeForm();

protected:
    rt::FormDesign design() const override;
};

OfficeForm& Office();

}  // namespace town
