#pragma once

#include "core/catalogue/ITaskConfig.h"

/// Finds task configurations, which hold no state. Every look-up fails for a name it does not know.
namespace ConfigUtils {

/// By class name, such as "MiddleFishIIConfig".
const ITaskConfig& GetInstance(const QString& className);
/// By title, with or without its spaces.
const ITaskConfig& GetInstanceForGame(const QString& title);
/// Also fails for an assessment.
const ITrainingConfig& GetInstanceForTraining(const QString& title);

} // namespace ConfigUtils
