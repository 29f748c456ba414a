#pragma once
// Alley.

#include "runtime/form.h"

namespace town {

class Form4Form : public rt::Form {
public:
    Form4Form();

protected:
    rt::FormDesign design() const override;
};

Form4Form& Form4();

}  // namespace town
