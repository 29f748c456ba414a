#pragma once
// School room and the teacher's desk close up.

#include "runtime/form.h"

namespace town {

class Form6Form : public rt::Form {
public:
    Form6Form();

protected:
    rt::FormDesign design() const override;
};

class Form7Form : public rt::Form {
public:
    Form7Form();

protected:
    rt::FormDesign design() const override;
};

Form6Form& Form6();
Form7Form& Form7();

}  // namespace town
