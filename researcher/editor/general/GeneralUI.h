/*
 * Declares the section that passes one study to the id field and the reminder list and shows what
 * the id check found.
 */
#pragma once

#include "core/base/QVBehaviour.h"
#include "core/model/Study.h"
#include "researcher/editor/general/NotificationsListUI.h"
#include "researcher/editor/general/StudyNameUI.h"
#include "ui/forms/ErrorPanel.h"

namespace ResearcherUI {

/// The editor's general section: the study's id and its reminders.
class GeneralUI : public QVBehaviour {
    Q_OBJECT
    QML_ELEMENT
public:
    void SetIsNewStudy(bool isNewStudy);
    void SetStudy(std::shared_ptr<Model::Study> value);

protected:
    void OnCreate() override;

private:
    void DidValidate(StudyNameUI::Result result);

    StudyNameUI* studyNameUI = nullptr;
    NotificationsListUI* notificationsListUI = nullptr;
    ErrorPanel* responseError = nullptr;
    // Null until `SetStudy`. It is shared with the caller, so an id typed here changes the
    // caller's study too.
    std::shared_ptr<Model::Study> study;
};

} // namespace ResearcherUI
