#pragma once

#include "core/model/QVException.h"
#include "platform/base/Json.h"
#include "platform/scene/Callback.h"

#include <optional>

/// What went wrong, if anything did.
using Failure = std::optional<QVException>;

/// Hears how a backend call ended: a failure and null, or no failure and the answer.
/// `{this, [this](const Failure& error, const Json& answer) { ... }}`
using APIDelegate = Callback<const Failure&, const Json&>;
