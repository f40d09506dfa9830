#pragma once

#include "app/Application.h"
#include "platform/base/BuildSettings.h"
#include "platform/base/Clock.h"
#include "platform/base/Random.h"
#include "platform/device/SystemDevice.h"
#include "platform/media/SystemSpeaker.h"
#include "platform/scene/FrameDriver.h"

/// The application in a real window, on the real clock. scripts/bench gives it an empty data folder.
struct LiveApp {
    explicit LiveApp(std::unique_ptr<Clock> clock = std::make_unique<SystemClock>())
        : clock(std::move(clock)) {}

    /// Shows the window and starts the loop. Connections made to the window before this are served first.
    void Start();
    /// Runs `change`, and gives the milliseconds from its start to the swap of a frame that shows it.
    double TimeToScreen(const std::function<void()>& change);
    /// Loads a scene, and gives the milliseconds to its first frame.
    double Load(const QString& scene);
    /// Readies the session for a task, as the demo participant's tile would.
    void ChooseTask(const QString& title);

    BuildSettings settings;
    std::unique_ptr<Clock> clock;
    SystemDevice device{/*backendIsLocal*/ true};
    Random random{1};
    SystemSpeaker speaker;
    Application application;
    Stage& stage = application.stage;
    std::optional<FrameDriver> driver;
};
