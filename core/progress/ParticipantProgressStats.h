#pragma once

namespace ProgressTracking {

struct ParticipantProgressStats {
    double completionPercent() const { return maxSessions == 0 ? 0 : sessionsComplete / maxSessions * 100; }

    double sessionsComplete = 0; ///< with the finished share of the current session
    int maxSessions = 0;
};

} // namespace ProgressTracking
