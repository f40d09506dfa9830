#include "app/AlreadyRunning.h"
#include "app/Application.h"
#include "core/api/BaseUrls.h"
#include "platform/base/BuildSettings.h"
#include "platform/base/Clock.h"
#include "platform/base/Random.h"
#include "platform/device/DataFolderLock.h"
#include "platform/device/QuitSignals.h"
#include "platform/device/SystemDevice.h"
#include "platform/media/SystemSpeaker.h"
#include "platform/scene/FrameDriver.h"

#include <QGuiApplication>
#include <QRandomGenerator>

int main(int argc, char** argv) try {
    // Qt would otherwise hold each frame back by 5 ms, and every onset marker with it.
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    const QGuiApplication qt(argc, argv);
    QGuiApplication::setApplicationName("Tolvane");
    const QuitSignals quitSignals;

    BuildSettings settings;
    SystemClock clock;
    SystemDevice device(API::BaseUrls::AreLocal());
    const DataFolderLock folderLock; // before anything is written there
    if (folderLock.IsHeldElsewhere()) {
        SayAlreadyRunning(folderLock);
        return EXIT_FAILURE;
    }
    Random random(QRandomGenerator::system()->generate64());
    SystemSpeaker speaker;

    Application application;
    FrameDriver driver(application.stage);
    QObject::connect(&application.stage, &Stage::SceneLoaded,
                     [](const QString& name) { Log::Info("Scene {0}", name); });
    application.stage.LoadScene(Application::FIRST_SCENE);
    application.stage.Step(); // the first frame then shows the first scene
    if (application.screenFit.cut)
        application.stage.Window().showMaximized();
    else
        application.stage.Window().show();
    const int code = QGuiApplication::exec();
    return code == 0 && device.HasRunFailed() ? EXIT_FAILURE : code;
} catch (const std::exception& error) {
    Log::Write(Log::Level::Fault, Format("Tolvane cannot start: {0}", error.what()));
    return EXIT_FAILURE;
}
