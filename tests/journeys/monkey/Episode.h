#pragma once

#include "tests/journeys/monkey/RandomInput.h"
#include "tests/support/ParticipantSteps.h"
#include "tests/support/ResearcherSteps.h"

/// A new device and backend, a scene reached as a person would reach it, and random input from there on.
/// The seed decides all but the moment at which a slow backend call ends.
class Episode {
public:
    /// `scene` is where the input is to start.
    Episode(QString scene, unsigned seed);

    /// Throws for a scene to which it knows no road.
    void Arrive();
    void GiveInput(int count);
    /// Throws when there is no way out, or when a progress log no longer replays.
    void Check();

    /// The last inputs, one on each line.
    QString Story(int lines) const;

    TestApp app;
    TestBackend backend;
    /// The scenes that have had input.
    QSet<QString> visited;

private:
    bool OneIn(unsigned cases) { return luck() % cases == 0; }
    void AddStudy(const QString& firstTask);
    void SkipToLastBlock(const QString& title);
    void EnterAsParticipant(bool mayBeDemo);
    void ArriveInTask(const QString& title);
    void ArriveAsParticipant();
    void ArriveAsResearcher();
    void ReplayProgress() const;

    const QString scene;
    std::mt19937 luck;
    ParticipantSteps participant{app};
    ResearcherSteps researcher{app, backend};
    RandomInput input{app, backend, luck};
    QStringList pids;
};
