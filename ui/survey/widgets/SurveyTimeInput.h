#pragma once

#include "platform/controls/Controls.h"
#include "ui/survey/widgets/TabButtonGroup.h"

/// A time of day from two dropdowns and an am/pm choice. `TimeField` is its look.
class SurveyTimeInput : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* hours MEMBER hours)
    Q_PROPERTY(QQuickItem* minutes MEMBER minutes)
    Q_PROPERTY(TabButtonGroup* ampm MEMBER ampm)
public:
    /// All three parts are chosen. Unlike a validator, it marks nothing.
    bool IsValid() const { return hours.Value() != 0 && minutes.Value() != 0 && !ampm->Value().isEmpty(); }

signals:
    void onValueChanged();

protected:
    void OnCreate() override {
        for (const Dropdown& part : {hours, minutes})
            part.OnValueChanged({this, [this](int) { emit onValueChanged(); }});
        connect(ampm, &TabButtonGroup::onValueChanged, this, &SurveyTimeInput::onValueChanged);
    }

private:
    Dropdown hours, minutes;
    TabButtonGroup* ampm = nullptr;
};
