#pragma once

#include "platform/records/Record.h"

namespace Model {

struct Assessment {
    static constexpr auto RecordName = "Model.Assessment";
    void Fields(Records::FieldList& field) { field("title", title); }

    static constexpr auto FACEOFF = "Face Off";
    static constexpr auto FACEOFFII = "Face Off II";
    static constexpr auto GOGREEN = "Go Green";
    static constexpr auto GOWAIT = "Go Wait";
    static constexpr auto GOWAITII = "Go Wait II";
    static constexpr auto LIONCAGE = "Lion Cage";
    static constexpr auto LOSTSTAR = "Lost Star";
    static constexpr auto LOSTSTARII = "Lost Star II";
    static constexpr auto LUCKYDOOR = "Lucky Door";
    static constexpr auto LUCKYDOORII = "Lucky Door II";
    static constexpr auto MIDDLEFISH = "Middle Fish";
    static constexpr auto MIDDLEFISHII = "Middle Fish II";
    static constexpr auto REST = "Rest";
    static constexpr auto TWOTAP = "Two Tap";

    Assessment() = default;
    explicit Assessment(QString title) : title(std::move(title)) {}

    QString title;
};

} // namespace Model
