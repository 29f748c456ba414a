#pragma once
// Town square.

#include "runtime/form.h"

namespace town {

class VivadEvizuForm : public rt::Form {
public:
    VivadEvizuForm();

protected:
    rt::FormDesign design() const override;
};

VivadEvizuForm& VivadEvizu();

}  // namespace town
