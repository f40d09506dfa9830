#pragma once

#include "platform/records/Record.h"

namespace Model {

/// One finished block of a task.
struct ParticipantProgressBlockEndItem {
    static constexpr auto RecordName = "Model.ParticipantProgressBlockEndItem";
    void Fields(Records::FieldList& field);
    /// Files written before `reflect` was always a text hold null there.
    void OnAfterDeserialize();

    ParticipantProgressBlockEndItem() = default;
    ParticipantProgressBlockEndItem(QString pid, QString assessmentGroup, QString task, int block, int level,
                                    int greaterThan80PercentAtThisLevel, QString completedAt,
                                    std::optional<QList<int>> secondaryPlayers = {}, QString reflect = {});

    bool operator==(const ParticipantProgressBlockEndItem&) const = default;
    QString ToString() const;

    QString pid;
    QString assessmentGroup;                 ///< empty for a training
    QString task;                            ///< the title without its spaces
    int block = 0;                           ///< 0 is the practice
    int level = 0;                           ///< -1 for a task without levels
    int greaterThan80PercentAtThisLevel = 0; ///< good rounds at this level; -1 for a task without levels
    std::optional<QList<int>> greaterThan80PercentAtThisLevelSecondaryPlayers;
    QString completedAt; ///< `TimeKeeper::Now`
    /// The Reflect question that was answered, if any. Stored as an empty text, never as null, as it is sent.
    QString reflect = NO_REFLECT;

    static inline const QString NO_REFLECT = QStringLiteral("");
};

/// In the order in which the blocks were finished.
using BlockEndItems = QList<ParticipantProgressBlockEndItem>;

} // namespace Model
