/*
 * Gives each assessment a type of its own whose constructor passes a fixed title to Assessment.
 * The types add no fields, so a group can hold them as plain Assessment pointers and nothing is
 * lost. The title constants come from Assessment.h or what it includes, so a new type needs its
 * constant there first.
 */
#pragma once

#include "core/model/Assessment.h"

// Assessments that come with their title, for schedules that are written in code.
namespace Model {

struct FaceOff : Assessment {
    FaceOff() : Assessment(FACEOFF) {}
};

struct FaceOffII : Assessment {
    FaceOffII() : Assessment(FACEOFFII) {}
};

struct GoGreen : Assessment {
    GoGreen() : Assessment(GOGREEN) {}
};

struct GoWait : Assessment {
    GoWait() : Assessment(GOWAIT) {}
};

struct GoWaitII : Assessment {
    GoWaitII() : Assessment(GOWAITII) {}
};

struct LionCage : Assessment {
    LionCage() : Assessment(LIONCAGE) {}
};

struct LostStar : Assessment {
    LostStar() : Assessment(LOSTSTAR) {}
};

struct LostStarII : Assessment {
    LostStarII() : Assessment(LOSTSTARII) {}
};

struct LuckyDoor : Assessment {
    LuckyDoor() : Assessment(LUCKYDOOR) {}
};

struct LuckyDoorII : Assessment {
    LuckyDoorII() : Assessment(LUCKYDOORII) {}
};

struct MiddleFish : Assessment {
    MiddleFish() : Assessment(MIDDLEFISH) {}
};

struct MiddleFishII : Assessment {
    MiddleFishII() : Assessment(MIDDLEFISHII) {}
};

struct Rest : Assessment {
    Rest() : Assessment(REST) {}
};

struct TwoTap : Assessment {
    TwoTap() : Assessment(TWOTAP) {}
};

} // namespace Model
