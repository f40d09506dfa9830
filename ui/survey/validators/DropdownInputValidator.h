#pragma once

#include "platform/controls/Controls.h"
#include "ui/survey/validators/Validator.h"

/// The dropdown on its object has left its placeholder.
class DropdownInputValidator : public Validator {
    Q_OBJECT
    QML_ELEMENT
public:
    bool IsValid() override { return Mark(Dropdown(Item()).Value() != 0); }
};
