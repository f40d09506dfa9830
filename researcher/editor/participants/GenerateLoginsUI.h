/*
 * Declares the section that pairs a site chooser with a dialog for the number of logins and tells
 * its owner when there are new ones.
 */
#pragma once

#include "core/base/QVBehaviour.h"
#include "researcher/editor/StudyUIContext.h"
#include "researcher/editor/participants/SiteSpecUI.h"

namespace ResearcherUI {

class GenerateLoginsDialog;

/// Has the backend make new logins at the chosen site.
class GenerateLoginsUI : public QVBehaviour {
    Q_OBJECT
    QML_ELEMENT
public:
    void SetContext(const StudyUIContext& value);

    SiteSpecUI* siteSpecUI = nullptr;

signals:
    // Emitted once the backend has answered without an error and the dialog is hidden.
    void OnCredentialsUpdate();

protected:
    void OnCreate() override;

private:
    void Render();
    void SetupGenerateLoginsDialog();
    void Generate(int count);

    StudyUIContext context;
    QQuickItem *addSiteDescription = nullptr, *addLoginDescription = nullptr, *addBtnPanel = nullptr;
    GenerateLoginsDialog* generateCredentialsDlg = nullptr;
};

} // namespace ResearcherUI
