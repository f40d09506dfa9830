/*
 * Judges durations by their minutes, not by the text that goes to the file. One validator checks a
 * single duration; the other compares two and moves an error message along with its outline.
 */
#pragma once

#include "ui/motion/ExpandInAnimation.h"
#include "ui/survey/answers/DurationDataPoint.h"
#include "ui/survey/validators/Validator.h"

/// The duration is complete, and longer than nothing.
class DurationInputValidator : public Validator {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(DurationDataPoint* duration MEMBER duration)
public:
    // An incomplete duration becomes 0 and fails just as a chosen length of 0 does.
    bool IsValid() override { return Mark(duration->TotalMinutes().value_or(0) != 0); }

private:
    DurationDataPoint* duration = nullptr;
};

/// `first` is at least as long as `second`; `errorMessage` says so when it is not.
class DurationGreaterThanOrEqualToComparisonValidator : public Validator {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(DurationDataPoint* first MEMBER first)
    Q_PROPERTY(DurationDataPoint* second MEMBER second)
    Q_PROPERTY(ExpandInAnimation* errorMessage MEMBER errorMessage)
public:
    bool IsValid() override {
        // An incomplete duration counts as 0 here, so an empty `second` passes, even when `first`
        // is empty too. Whether they are complete is for `DurationInputValidator` to tell.
        const bool valid = first->TotalMinutes().value_or(0) >= second->TotalMinutes().value_or(0);
        if (valid)
            errorMessage->ResetAnimation();
        else
            errorMessage->StartAnimation();
        return Mark(valid);
    }
    void OnSelect() override {
        // The message is this class's own, so it is withdrawn here; the base method then removes
        // the outline and emits the signal.
        errorMessage->ReverseAnimation();
        Validator::OnSelect();
    }

private:
    DurationDataPoint* first = nullptr;
    DurationDataPoint* second = nullptr;
    ExpandInAnimation* errorMessage = nullptr;
};
