#pragma once

#include "core/model/Schedule.h"
#include "platform/text/Localization.h"
#include "researcher/editor/StudyUI.h"
#include "tests/support/ResearcherSteps.h"
#include "tests/support/TestApp.h"
#include "tests/support/TestBackend.h"

#include <gmock/gmock.h>

/// The study editor on a desktop, with the sample study's backend.
struct EditorTest : testing::Test {
    EditorTest() { app.Resize(TestApp::DESKTOP); }

    Model::Schedule& Edited() { return *app.First<ResearcherUI::StudyUI>()->Study()->DefaultSchedule(); }
    bool Shows(const QString& key, const QStringList& replacements = {}) {
        return app.ShowsText(Localization::Get().Text(key, replacements));
    }
    /// The names of a flow's chips, without the control that ends it.
    static QStringList Chips(QQuickItem* flow) {
        QStringList names;
        for (const QQuickItem* chip : ChildrenOf(flow))
            names << chip->objectName();
        names.removeLast();
        return names;
    }
    void TapIn(const QString& dialog, const QString& button) {
        app.Tap(dialog + "/DialogBg/Panel/" + button);
        researcher.Settle();
    }

    TestApp app;
    TestBackend backend;
    ResearcherSteps researcher{app, backend};
};
