#pragma once

#include "core/model/Training.h"

// Trainings that come with their title, for schedules that are written in code.
namespace Model {

struct Breathe : Training {
    Breathe() : Training("Breathe") {}
};

struct BreatheII : Training {
    BreatheII() : Training("Breathe II") {}
};

struct MindLog : Training {
    MindLog() : Training("Mind Log") {}
};

struct Relax : Training {
    Relax() : Training("Relax") {}
};

} // namespace Model
