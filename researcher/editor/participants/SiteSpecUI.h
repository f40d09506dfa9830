#pragma once

#include "core/api/APIDelegate.h"
#include "core/base/QVBehaviour.h"
#include "platform/controls/Controls.h"
#include "researcher/editor/StudyUIContext.h"
#include "ui/progress/QVActionButton.h"

namespace ResearcherUI {

class AddSiteDialog;

/// The site picker, whose last entry creates a site, and the export of the chosen site's biographies.
class SiteSpecUI : public QVBehaviour {
    Q_OBJECT
    QML_ELEMENT
public:
    void SetContext(const StudyUIContext& value);
    /// Empty while the study has no site.
    QString SelectedSite() const;

signals:
    void OnSiteListChanged();
    void OnSiteValueChanged(const QString& site);

protected:
    void OnCreate() override;

private:
    void Render();
    void OnSiteValueChange(int option);
    void CreateSite(const QString& name);
    void DidCreateSite(const Failure& error, const Json& answer);
    void OnDownloadBiosClick();
    Failure SaveBios(const Json& answer, const QString& siteName);

    StudyUIContext context;
    Dropdown site;
    int prevSiteValue = 0; ///< where the picker returns to from "+"
    AddSiteDialog* addSiteDialog = nullptr;
    QVActionButton* downloadProgressLink = nullptr;
};

} // namespace ResearcherUI
