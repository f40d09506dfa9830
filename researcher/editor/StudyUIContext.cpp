/*
 * Gives the editor's sections their shared helpers: the names of the study's sites, the switch
 * between a section's content and its hint to save first, and the two notifications that carry
 * errors and toasts to their listeners.
 */
#include "researcher/editor/StudyUIContext.h"

#include "researcher/editor/parts/EditorHelpers.h"
#include "ui/toasts/Toast.h"
#include "ui/toasts/ToastMessage.h"

namespace ResearcherUI {

// Needs a loaded study, unlike `IsSaved`, which allows for null.
QStringList StudyUIContext::SiteNames() const {
    QStringList names;
    for (const Model::Site& site : std::as_const(study->siteSpec.sites))
        names << site.name;
    return names;
}

void StudyUIContext::ShowContentIfSaved(const Component* section) const {
    ShowOneOf(IsSaved(), section->Child("Content"), section->Child("SaveStudyToAccessSection"));
}

void StudyUIContext::Report(const QVException& error) const {
    notificationCenter->Notify(SyncManager::SyncExceptionNotification, error);
}

void StudyUIContext::PostToast(const QString& key, const QString& replacement) const {
    notificationCenter->Notify(Toast::ToastMessageNotification, ToastMessage{key, replacement});
}

} // namespace ResearcherUI
