#pragma once

#include "core/api/APIDelegate.h"

/// A backend call or an upload, awaited by a routine: the first report that it has ended, with its failure if
/// any. A failed file is reported twice; only the first report counts.
struct Outcome {
    bool hasEnded = false;
    Failure error;

    void End(const Failure& failure) {
        if (!std::exchange(hasEnded, true))
            error = failure;
    }
};
