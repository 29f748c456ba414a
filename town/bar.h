#pragma once
// Bar.

#include "runtime/form.h"

namespace town {

class Form5Form : public rt::Form {
public:
    Form5Form();

protected:
    rt::FormDesign design() const override;
};

Form5Form& Form5();

}  // namespace town
