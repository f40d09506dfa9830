#include "core/catalogue/TaskRegistry.h"

#include "core/catalogue/ConfigUtils.h"
#include "platform/base/Error.h"
#include "platform/base/Format.h"

#include <QHash>

namespace TaskRegistry {

const QStringList& Assessments() {
    static const QStringList titles = {"Middle Fish",    "Lost Star",    "Two Tap",       "Lion Cage",
                                       "Go Green",       "Face Off",     "Rest",          "Lucky Door",
                                       "Middle Fish II", "Lost Star II", "Lucky Door II", "Face Off II",
                                       "Go Wait",        "Go Wait II"};
    return titles;
}

const QStringList& Trainings() {
    static const QStringList titles = {"Breathe",  "Breathe II", "Breathe Deep", "Two Tap Plus", "Relax",
                                       "Mind Log", "Mind Log I", "Reflect",      "Gratitude"};
    return titles;
}

int BlocksForScene(const QString& title) {
    static const auto blocks = [] {
        QHash<QString, int> counts;
        for (const QString& task : Assessments() + Trainings())
            counts[task] = ConfigUtils::GetInstanceForGame(task).BlockCount();
        return counts;
    }();
    if (!blocks.contains(title))
        throw Error(Format("There is no task titled \"{0}\".", title));
    return blocks[title];
}

} // namespace TaskRegistry
