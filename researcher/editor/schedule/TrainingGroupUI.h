#pragma once

#include "core/model/Training.h"
#include "core/model/TrainingGroup.h"
#include "researcher/editor/parts/LazyRow.h"
#include "researcher/editor/schedule/TrainingUILineItem.h"

namespace ResearcherUI {

/// The row of one training session.
class TrainingGroupUI : public LazyRow {
    Q_OBJECT
    QML_ELEMENT
public:
    const std::shared_ptr<Model::TrainingGroup>& Group() const { return group; }
    /// Once, before the row is built.
    void SetGroup(std::shared_ptr<Model::TrainingGroup> value);
    void SetSession(int number);
    /// Ticked for the action list.
    bool IsSelected() const { return isSelected; }
    void Select();

    Callback<TrainingGroupUI*> OnDelete, OnDuplicate;

private:
    void SetupComponents() override;
    void RenderHeader();
    void SetupDropdown();
    TrainingUILineItem* AddTraining(const std::shared_ptr<Model::Training>& training);

    std::shared_ptr<Model::TrainingGroup> group;
    int session = 0;
    bool isSelected = false;
};

} // namespace ResearcherUI
