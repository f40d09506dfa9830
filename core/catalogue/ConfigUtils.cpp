/*
 * Finds the configuration object for a class name or a game title. A title is first turned into a
 * class name through `TaskRegistry`, and the training lookup adds a type check on top. All three
 * functions return references to shared constant objects and throw an `Error` when nothing fits,
 * so callers need no null check.
 */
#include "core/catalogue/ConfigUtils.h"

#include "core/catalogue/BreatheConfig.h"
#include "core/catalogue/BreatheDeepConfig.h"
#include "core/catalogue/BreatheIIConfig.h"
#include "core/catalogue/FaceOffConfig.h"
#include "core/catalogue/FaceOffIIConfig.h"
#include "core/catalogue/GoGreenConfig.h"
#include "core/catalogue/GoWaitConfig.h"
#include "core/catalogue/GoWaitIIConfig.h"
#include "core/catalogue/GratitudeConfig.h"
#include "core/catalogue/LionCageConfig.h"
#include "core/catalogue/LostStarConfig.h"
#include "core/catalogue/LostStarIIConfig.h"
#include "core/catalogue/LuckyDoorConfig.h"
#include "core/catalogue/LuckyDoorIIConfig.h"
#include "core/catalogue/MiddleFishConfig.h"
#include "core/catalogue/MiddleFishIIConfig.h"
#include "core/catalogue/MindLogConfig.h"
#include "core/catalogue/MindLogIConfig.h"
#include "core/catalogue/ReflectConfig.h"
#include "core/catalogue/RelaxConfig.h"
#include "core/catalogue/RestConfig.h"
#include "core/catalogue/TaskRegistry.h"
#include "core/catalogue/TwoTapConfig.h"
#include "core/catalogue/TwoTapPlusConfig.h"
#include "platform/base/Error.h"
#include "platform/base/Format.h"

#include <QHash>

namespace ConfigUtils {
namespace {

// Each `Config` type gets its own copy of this function, and with it one object of its own.
template <typename Config>
const ITaskConfig* Instance() {
    // Being static, the object lives until the program ends, so references to it can be kept.
    static const Config config;
    return &config;
}

} // namespace

const ITaskConfig& GetInstance(const QString& className) {
    // Built once, at the first call. A new configuration needs its include above and a row here;
    // without the row the lookup throws, although the class compiles. Names must match exactly,
    // case included.
    static const QHash<QString, const ITaskConfig*> configs = {
        {"BreatheConfig", Instance<BreatheConfig>()},
        {"BreatheDeepConfig", Instance<BreatheDeepConfig>()},
        {"BreatheIIConfig", Instance<BreatheIIConfig>()},
        {"FaceOffConfig", Instance<FaceOffConfig>()},
        {"FaceOffIIConfig", Instance<FaceOffIIConfig>()},
        {"GoGreenConfig", Instance<GoGreenConfig>()},
        {"GoWaitConfig", Instance<GoWaitConfig>()},
        {"GoWaitIIConfig", Instance<GoWaitIIConfig>()},
        {"GratitudeConfig", Instance<GratitudeConfig>()},
        {"LionCageConfig", Instance<LionCageConfig>()},
        {"LostStarConfig", Instance<LostStarConfig>()},
        {"LostStarIIConfig", Instance<LostStarIIConfig>()},
        {"LuckyDoorConfig", Instance<LuckyDoorConfig>()},
        {"LuckyDoorIIConfig", Instance<LuckyDoorIIConfig>()},
        {"MiddleFishConfig", Instance<MiddleFishConfig>()},
        {"MiddleFishIIConfig", Instance<MiddleFishIIConfig>()},
        {"MindLogConfig", Instance<MindLogConfig>()},
        {"MindLogIConfig", Instance<MindLogIConfig>()},
        {"ReflectConfig", Instance<ReflectConfig>()},
        {"RelaxConfig", Instance<RelaxConfig>()},
        {"RestConfig", Instance<RestConfig>()},
        {"TwoTapConfig", Instance<TwoTapConfig>()},
        {"TwoTapPlusConfig", Instance<TwoTapPlusConfig>()},
    };
    // `value` gives a null pointer for an unknown name and, unlike `operator[]`, adds nothing to
    // the table.
    if (const ITaskConfig* config = configs.value(className))
        return *config;
    throw Error(Format("There is no task configuration named \"{0}\".", className));
}

// When `GameName` gives "GoWait" for a title, the object returned is the one listed as
// "GoWaitConfig". A game name without such a row ends in the error of `GetInstance`, which shows
// the composed class name and not the title.
const ITaskConfig& GetInstanceForGame(const QString& title) {
    return GetInstance(TaskRegistry::GameName(title) + "Config");
}

const ITrainingConfig& GetInstanceForTraining(const QString& title) {
    // Casting the pointer gives null for a task that is not a training, where casting the
    // reference would throw `std::bad_cast`. An unknown game never gets this far, because
    // `GetInstanceForGame` has thrown already.
    if (const auto* config = dynamic_cast<const ITrainingConfig*>(&GetInstanceForGame(title)))
        return *config;
    throw Error(Format("\"{0}\" is not a training.", title));
}

} // namespace ConfigUtils
