#pragma once
// Mailbox.

#include "runtime/form.h"

namespace town {

class Form9Form : public rt::Form {
public:
    Form9Form();

protected:
    rt::FormDesign design() const override;
};

Form9Form& Form9();

}  // namespace town
