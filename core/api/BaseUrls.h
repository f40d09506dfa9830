#pragma once

#include <array>

namespace API::BaseUrls {

/// The build settings that hold the base URL of each resource family.
inline constexpr std::array SETTINGS{"displaynamesUrl",
                                     "messagegroupsUrl",
                                     "messagegrouptopicsUrl",
                                     "participantbiosUrl",
                                     "participantprogressrecordsUrl",
                                     "participantsUrl",
                                     "researchersUrl",
                                     "studiesUrl",
                                     "syncUrl",
                                     "testutilsUrl"};

/// All of them point at this machine.
bool AreLocal();

} // namespace API::BaseUrls
