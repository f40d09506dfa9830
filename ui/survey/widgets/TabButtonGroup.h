#pragma once

#include "ui/inputs/LocalizationKey.h"
#include "ui/survey/validators/Validator.h"

/// Buttons of which one can be chosen: the objects below it that carry a `LocalizationKey`.
/// `ChoiceButton` is their look.
class TabButtonGroup : public Validator {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool invertTextColor MEMBER invertTextColor)
public:
    /// The chosen button's key; empty before a choice.
    QString Value() const { return selected ? selected->key : QString(); }
    QQuickItem* Selected() const { return selected ? selected->Item() : nullptr; }
    bool IsValid() override { return Mark(selected); }

signals:
    void onValueChanged(const QString& value);

protected:
    void OnCreate() override;

private:
    void DidTap(const LocalizationKey* button);

    bool invertTextColor = false;
    const LocalizationKey* selected = nullptr;
};
