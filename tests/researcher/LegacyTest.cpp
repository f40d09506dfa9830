/*
 * Types valid and invalid values into two older editor controls and checks that just the valid
 * ones reach their results.
 */
#include "core/model/NotificationItem.h"
#include "researcher/editor/legacy/AddNotificationItemDialog.h"
#include "researcher/editor/legacy/SessionDurationLineItemUI.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

using namespace ResearcherUI;

TEST(LegacyEditors, TakeOnlyValidValues) {
    TestApp app;
    app.Show(R"(Item {
        Column {
            objectName: "Duration"
            SessionDurationLineItemUI {}
            NumberField { objectName: "Sessions" }
            NumberField { objectName: "Minutes" }
        }
        InputDialogView {
            objectName: "Dialog"
            AddNotificationItemDialog {}
            InputField { objectName: "Sessions" }
        }
    })");
    auto* line = app.First<SessionDurationLineItemUI>();
    line->SetDuration({4, 10});
    app.Type("Duration/Sessions", "0");
    app.Type("Duration/Minutes", "2.5");
    // The 0 was refused and left the 4 in place, while a fraction of a minute is accepted.
    EXPECT_EQ(line->Duration().sessions, 4);
    EXPECT_EQ(line->Duration().minutes, 2.5);

    auto* dialog = app.First<AddNotificationItemDialog>();
    QStringList added;
    dialog->OnTapAdd = {dialog,
                        [&](const Model::NotificationItem& item) { added += item.notificationTimes.values; }};
    dialog->Show();
    // The first pair fails for its 0 sessions and the second for 9:00, which lacks a leading zero.
    // Just the third is added.
    for (const auto& [times, sessions] :
         {std::pair("08:00", "0"), {"08:00, 9:00", "2"}, {"08:00, 20:00", "2"}}) {
        app.Type("Dialog/DialogBg/Panel/InputSizer/Input", times);
        // The line break submits the dialog.
        app.Type("Dialog/DialogBg/Panel/Sessions", QString(sessions) + '\n');
    }
    EXPECT_EQ(added, QStringList({"08:00", "20:00"}));
}
