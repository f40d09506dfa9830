/*
 * Builds, stores and prints the record of one finished block. A block can come from the
 * constructor or from a stored record, and both ways replace a null `reflect` with `NO_REFLECT`,
 * so that later code meets one form of "no question answered".
 */
#include "core/model/ParticipantProgressBlockEndItem.h"

#include "core/util/LinqExtensions.h"

namespace Model {

// Leaving out `reflect` passes a null text, which the last initializer replaces; a text that is
// not null is kept as given. Inside the initializers the name means the parameter, not the member.
ParticipantProgressBlockEndItem::ParticipantProgressBlockEndItem(QString pid, QString assessmentGroup,
                                                                 QString task, int block, int level,
                                                                 int greaterThan80PercentAtThisLevel,
                                                                 QString completedAt,
                                                                 std::optional<QList<int>> secondaryPlayers,
                                                                 QString reflect)
    : pid(std::move(pid)), assessmentGroup(std::move(assessmentGroup)), task(std::move(task)), block(block),
      level(level), greaterThan80PercentAtThisLevel(greaterThan80PercentAtThisLevel),
      greaterThan80PercentAtThisLevelSecondaryPlayers(std::move(secondaryPlayers)),
      completedAt(std::move(completedAt)), reflect(reflect.isNull() ? NO_REFLECT : std::move(reflect)) {}

// Reading fills a default-constructed record field by field, so a stored null can overwrite the
// member's initial value and has to be replaced afterwards.
void ParticipantProgressBlockEndItem::OnAfterDeserialize() {
    if (reflect.isNull())
        reflect = NO_REFLECT;
}

void ParticipantProgressBlockEndItem::Fields(Records::FieldList& field) {
    field("pid", pid);
    field("assessmentGroup", assessmentGroup);
    field("task", task);
    field("block", block);
    field("level", level);
    field("greaterThan80PercentAtThisLevel", greaterThan80PercentAtThisLevel);
    field("greaterThan80PercentAtThisLevelSecondaryPlayers", greaterThan80PercentAtThisLevelSecondaryPlayers);
    field("completedAt", completedAt);
    field("reflect", reflect);
}

QString ParticipantProgressBlockEndItem::ToString() const {
    // The list is optional and is tested before it is dereferenced; an absent one prints as "[]".
    const auto& others = greaterThan80PercentAtThisLevelSecondaryPlayers;
    return Format(
        "ParticipantProgressBlockEndItem(pid:{0}, assessmentGroup:{1}, task:{2}, block:{3}, level:{4}, "
        "greaterThan80PercentAtThisLevel:{5}, greaterThan80PercentAtThisLevelSecondaryPlayers:{6}, "
        "reflect: {7}, completedAt:{8})",
        pid, assessmentGroup, task, block, level, greaterThan80PercentAtThisLevel,
        others ? LinqExtensions::ToLongString(*others) : "[]", reflect, completedAt);
}

} // namespace Model
