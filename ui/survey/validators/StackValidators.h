#pragma once

#include "ui/survey/validators/Validator.h"
#include "ui/survey/widgets/TabButtonGroup.h"

// The validators of several answers. They rely on the marks of those they ask.

/// Every one is valid.
class InputStackValidator : public Validator {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<Validator> validators READ Validators)
public:
    bool IsValid() override { return AreAllValid(validators); }

protected:
    QQmlListProperty<Validator> Validators() { return {this, &validators}; }

    QList<Validator*> validators;
};

/// At least one is valid. The others may then stay empty, so they lose their marks.
class AnyInputStackValidator : public InputStackValidator {
    Q_OBJECT
    QML_ELEMENT
public:
    bool IsValid() override {
        if (std::ranges::none_of(validators, &Validator::IsValid))
            return false;
        std::ranges::for_each(validators, &Validator::RemoveErrorMarker);
        return true;
    }
};

/// Yes or no is chosen, and after a yes every one is valid.
class OptionalInputStackValidator : public InputStackValidator {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TabButtonGroup* yesNoButtons MEMBER yesNoButtons)
    Q_PROPERTY(QQuickItem* yes MEMBER yes)
public:
    bool IsValid() override {
        return yesNoButtons->IsValid() && (yesNoButtons->Selected() != yes || AreAllValid(validators));
    }

private:
    TabButtonGroup* yesNoButtons = nullptr;
    QQuickItem* yes = nullptr;
};

/// Yes or no is chosen, and every one of that branch is valid.
class BinaryInputStackValidator : public Validator {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TabButtonGroup* yesNoButtons MEMBER yesNoButtons)
    Q_PROPERTY(QQuickItem* yes MEMBER yes)
    Q_PROPERTY(QQmlListProperty<Validator> yesValidators READ YesValidators)
    Q_PROPERTY(QQmlListProperty<Validator> noValidators READ NoValidators)
public:
    bool IsValid() override {
        return yesNoButtons->IsValid() &&
               AreAllValid(yesNoButtons->Selected() == yes ? yesValidators : noValidators);
    }

private:
    QQmlListProperty<Validator> YesValidators() { return {this, &yesValidators}; }
    QQmlListProperty<Validator> NoValidators() { return {this, &noValidators}; }

    TabButtonGroup* yesNoButtons = nullptr;
    QQuickItem* yes = nullptr;
    QList<Validator*> yesValidators, noValidators;
};
