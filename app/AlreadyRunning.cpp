#include "app/AlreadyRunning.h"

#include "app/Application.h"
#include "platform/device/Device.h"
#include "platform/scene/FrameDriver.h"
#include "platform/scene/Stage.h"
#include "platform/text/Localization.h"

#include <QGuiApplication>

void SayAlreadyRunning() {
    Application::LoadFonts();
    const Localization texts(":/texts");
    Log::Warning("Another run of Tolvane works in {0}: this one ends.", Device::Get().DataFolder());

    qputenv("QML_DISABLE_DISK_CACHE", "1"); // the cache may lie in the data folder too
    Stage stage;
    QObject::connect(&stage.Engine(), &QQmlEngine::quit, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    stage.AddScene("AlreadyRunning", QUrl("qrc:/qml/Tolvane/App/AlreadyRunning.qml"));
    stage.LoadScene("AlreadyRunning");
    stage.Step();
    QQuickWindow& window = stage.Window();
    window.setTitle("Tolvane");
    window.setColor(QColor(0xFAF6EF));
    window.resize(480, 360);
    const FrameDriver driver(stage);
    window.show();
    QGuiApplication::exec();
}
