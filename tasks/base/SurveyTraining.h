#pragma once

#include "tasks/base/QVTraining.h"

class Toast;

/// A training that asks questions: no start button, trials or pause. Its scene is a `SurveyFrame`.
class SurveyTraining : public QVTraining {
    Q_OBJECT
    QML_ANONYMOUS
protected:
    static constexpr double TOAST_SECONDS = 2;

    void OnStart() override;
    void InitGame() override {}
    Routine StartGame(int startCode) override;
    void EndGame() override { FadeToStart(); }

    /// Shows the survey panel alone, sets `Survey` and uncovers the screen.
    void ShowSurvey(std::function<void()> uncovered = {});
    /// Sets `BlockEnd`. From here on Home does nothing: the portal has to see this session finish.
    void CloseSurvey();
    /// Shows the toast, unless something was lost, and gives a second to read it.
    Routine Confirm();
    /// Returns to the portal, once any report of lost data has been read.
    Routine Leave();

    QQuickItem* surveyPanel = nullptr;
    Toast* toast = nullptr;

private:
    bool IsReportingLostData() const { return IsActive(Child("LostData")); }

    Button home;
};
