#pragma once

#include "tools/devbackend/Backend.h"

namespace DevBackend {

/// What a new backend holds, so that there is something to log in to.
struct Sample {
    /// Takes the researcher and the passwords from the build settings.
    Sample();

    /// Does nothing when the backend has the study already.
    void AddTo(Backend& backend) const;

    QString researcher;
    QString researcherPassword;
    QString participantPassword;
    /// Three sessions: Middle Fish II; after a lock of two minutes, Breathe and Reflect; then Gratitude.
    QString sid = "sample.study";
    QString site = "lab";
    /// The first two are a team.
    QStringList pids{"lab1@sample.study", "lab2@sample.study", "lab3@sample.study"};
};

/// A study's "schedules" that hold `schedule` alone.
Json AsDefault(const Json& schedule);

} // namespace DevBackend
