/*
 * Advances the app step by step, tapping at each step the first reachable control in the order of
 * WAYS_OUT, until a home scene has been seen at three steps in a row. The biography is filled in
 * instead, and Escape is pressed when no such control is found.
 */
#include "tests/journeys/monkey/WayOut.h"

#include "platform/base/Error.h"
#include "tests/support/ParticipantSteps.h"

namespace {

/// The ends of the paths of the controls that lead out, the most direct first.
const QStringList WAYS_OUT = {"Main Menu",    "Home",       "LoginUser", "Participant/Picture",
                              "Panel/Cancel", "Panel/No",   "Panel/Ok",  "Panel/Close",
                              "Buttons/Ok",   "Buttons/No", "OkButton",  "PauseButton",
                              "Continue",     "Chrome/Menu"};

bool IsHome(const TestApp& app) {
    static const QStringList homes = {"AssessmentPortal", "TrainingPortal", "ParticipantLogin"};
    return homes.contains(app.Scene()) && app.CanReach(Find("Chrome/Menu"));
}

QQuickItem* NextControl(const TestApp& app) {
    QList<QQuickItem*> shown = TreeOf(Stage::Get().Root());
    shown.removeIf([](const QQuickItem* item) { return item->objectName().isEmpty() || !item->isVisible(); });
    for (const QString& way : WAYS_OUT) {
        for (QQuickItem* item : shown) {
            // The name is compared first, which spares most items the building of their path.
            if (way.endsWith(item->objectName()) && PathOf(item).endsWith(way) && app.CanReach(item))
                return item;
        }
    }
    return nullptr;
}

// The one form that cannot be skipped.
void FillInBiography(TestApp& app) {
    // Empties what earlier input may have left in these two fields.
    app.Type("InputFields/Email", "");
    app.Type("InputFields/Phone", "");
    ParticipantSteps(app).FillInBiography();
}

} // namespace

void FindTheWayOut(TestApp& app, TestApp::Duration limit) {
    constexpr auto PACE = 730ms; // in step with no task's trials
    int timesHome = 0;
    // Only the steps count as waiting, not time spent in taps: a limit of 10 s allows 14 steps,
    // since 14 * 730 ms is the first sum above it. Leaving home sets the count back to zero.
    for (auto waited = 0ms; timesHome < 3; waited += PACE) {
        if (waited > limit)
            throw Error(Format("There is no way out of \"{0}\".", app.Scene()));
        app.Advance(PACE);
        timesHome = IsHome(app) ? timesHome + 1 : 0;
        if (timesHome > 0)
            continue;
        if (app.Scene() == "ParticipantBio" && app.CanReach(Find("Save")))
            FillInBiography(app);
        else if (QQuickItem* control = NextControl(app))
            app.Tap(control);
        else
            app.Press(Qt::Key_Escape); // an open list of options
    }
}
