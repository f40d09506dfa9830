#pragma once

#include "tools/devbackend/Options.h"

namespace DevBackend {

/// The options that suit the app as it was built: its port, its sync account, its demo and its cipher.
Options OptionsFromSettings(const QString& folder);

} // namespace DevBackend
