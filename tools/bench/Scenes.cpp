// What the participant's scenes cost: to load, to load again and again, and at rest.
#include "core/catalogue/TaskRegistry.h"
#include "tools/bench/Bench.h"
#include "tools/bench/LiveApp.h"

namespace {

using namespace Bench;

const QStringList SCREENS{"LanguageChooser",     "ParticipantLogin", "ParticipantSignup", "ParticipantBio",
                          "ParticipantSettings", "AssessmentPortal", "TrainingPortal",    "SessionComplete"};

double Load(LiveApp& app, const QString& screenOrTask) {
    app.ChooseTask(SCREENS.contains(screenOrTask) ? "Rest" : screenOrTask);
    return app.Load(QString(screenOrTask).remove(' '));
}

double ProcessorSeconds() {
    return double(std::clock()) / CLOCKS_PER_SEC;
}

const bool added = AddGroup("scenes", [] {
    LiveApp app;
    app.Start();
    const QStringList scenes = SCREENS + TaskRegistry::Assessments() + TaskRegistry::Trainings();

    // The first load of each, which is its slowest.
    double slowest = 0;
    for (const QString& scene : scenes) {
        const double milliseconds = Load(app, scene);
        Detail(scene, milliseconds);
        slowest = std::max(slowest, milliseconds);
        Idle(0.2);
    }
    Print("scene_load_max_ms", slowest);

    Load(app, "ParticipantLogin");
    Idle(FullOrBrief(2.0, 0.5));
    const double before = ProcessorSeconds(), start = Now();
    Idle(FullOrBrief(10.0, 1.0));
    Print("idle_cpu_percent", 100 * (ProcessorSeconds() - before) / (Now() - start));
});

// A participant's round: portal, task, portal. The same scenes recur, so growth can only be a leak.
const bool addedGrowth = AddGroup("growth", [] {
    LiveApp app;
    app.Start();
    const QStringList round{"AssessmentPortal", "Middle Fish", "TrainingPortal", "Breathe",
                            "ParticipantLogin"};
    double atTwentieth = 0;
    for (int load = 1, loads = FullOrBrief(200, 25); load <= loads; ++load) {
        Load(app, round[(load - 1) % round.size()]);
        Idle(0.1);
        if (load == 20)
            atTwentieth = Megabytes("VmRSS");
    }
    Print("rss_growth_mb", Megabytes("VmRSS") - atTwentieth);
});

} // namespace
