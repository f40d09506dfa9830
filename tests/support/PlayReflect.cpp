#include "tests/support/SimulatedParticipant.h"

namespace {

/// Answers when it can. After an error it skips, and where that is not allowed it goes home.
SimulatedParticipant::Turn Play(SimulatedParticipant& player) {
    return [&app = player.app, answer = Find("Survey/Answer"), submit = Find("Survey/Submit"),
            skip = Find("Survey/Skip"), home = Find("Survey/Home"), error = Find("Survey/Error")] {
        if (error->opacity() == 1) {
            if (QQuickItem* wayOut = app.IsShown(skip) ? skip : home; app.CanReach(wayOut))
                app.Tap(wayOut);
        } else if (!app.IsShown(error) && app.CanReach(answer)) {
            app.Type(answer, "A walk in the sun, with a friend");
            app.Tap(submit);
        }
    };
}

const bool taught = SimulatedParticipant::Teach({"Reflect"}, Play);

} // namespace
