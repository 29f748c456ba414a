#pragma once
// Report card view.

#include "runtime/form.h"

namespace town {

class Form8Form : public rt::Form {
public:
    Form8Form();

protected:
    rt::FormDesign design() const override;
};

Form8Form& Form8();

}  // namespace town
