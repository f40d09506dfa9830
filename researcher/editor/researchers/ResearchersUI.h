#pragma once

#include "core/base/QVBehaviour.h"
#include "researcher/editor/StudyUIContext.h"
#include "researcher/editor/parts/Capsule.h"

namespace ResearcherUI {

class AddResearcherDialog;

/// Who may open the study. The set changes only when the backend has accepted the change.
class ResearchersUI : public QVBehaviour {
    Q_OBJECT
    QML_ELEMENT
public:
    using ResearcherItemAdapter = GenericCapsuleItem;

    void SetContext(const StudyUIContext& value);

protected:
    void OnCreate() override;

private:
    void Rerender();
    /// Adds one chip.
    void AddResearcher(const QString& rid);
    void Add(const QString& rid);
    void Remove(const QString& rid);

    StudyUIContext context;
    QQuickItem* content = nullptr;
    AddResearcherDialog* addResearcherDialog = nullptr;
};

} // namespace ResearcherUI
