#pragma once

#include <QString>
#include <nlohmann/json.hpp>

/// The marker codes of one stimulus in the upper and in the lower field.
struct StimCode {
    int up;
    int dn;
};

/// By stimulus name, in the order listed.
using StimCodes = nlohmann::ordered_map<QString, StimCode>;
