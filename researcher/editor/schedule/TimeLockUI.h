#pragma once

#include "core/base/QVBehaviour.h"
#include "core/model/TimeLock.h"
#include "platform/controls/Controls.h"
#include "ui/forms/ErrorPanel.h"

namespace ResearcherUI {

/// The hours and minutes of a time lock. A value out of range is flagged, and stored all the same.
class TimeLockUI : public QVBehaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ErrorPanel* errorPanel MEMBER errorPanel)
public:
    void SetTimelock(std::shared_ptr<Model::TimeLock> value);

protected:
    void OnCreate() override;

private:
    int Read(const QString& text, int highest, const QString& errorKey);

    TextInput hours, minutes;
    ErrorPanel* errorPanel = nullptr;
    std::shared_ptr<Model::TimeLock> timelock;
};

} // namespace ResearcherUI
