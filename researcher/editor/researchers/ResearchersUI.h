#pragma once

#include "core/base/QVBehaviour.h"
#include "researcher/editor/StudyUIContext.h"

namespace ResearcherUI {

class AddResearcherDialog;

/// Who may open the study. The set changes only when the backend has accepted the change.
class ResearchersUI : public QVBehaviour {
    Q_OBJECT
    QML_ELEMENT
public:
    void SetContext(const StudyUIContext& value);

protected:
    void OnCreate() override;

private:
    void Rerender();
    void Add(const QString& rid);
    void Remove(const QString& rid);

    StudyUIContext context;
    QQuickItem* content = nullptr;
    AddResearcherDialog* addResearcherDialog = nullptr;
};

} // namespace ResearcherUI
