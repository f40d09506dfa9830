#pragma once

#include "core/model/SerializableDictionary.h"
#include "core/progress/ParticipantProgressStats.h"
#include "participant/team/TeamProgressResource.h"

/// How far each member of the team has come through the study's default schedule.
class TeamProgressRecordStats : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TeamProgressResource* datapump MEMBER datapump)

public:
    /// By participant id, in the order of the records.
    using Members = Model::SerializableDictionary<QString, ProgressTracking::ParticipantProgressStats>;

    /// A member whose records cannot be replayed is left out.
    const Members& ProgressStats() const { return progressStats; }

    /// Sessions as they are shown: two decimals at most, halves to even.
    static QString SessionsText(double sessions);

signals:
    void OnChange(TeamProgressRecordStats* stats);

protected:
    void OnCreate() override;

private:
    void Compute(const QList<Model::ParticipantProgressRecord>& progressRecords);

    TeamProgressResource* datapump = nullptr;
    Members progressStats;
};
