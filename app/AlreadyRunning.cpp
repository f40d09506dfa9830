#include "app/AlreadyRunning.h"

#include "app/Application.h"
#include "platform/device/DataFolderLock.h"
#include "platform/device/Device.h"
#include "platform/scene/FrameDriver.h"
#include "platform/scene/Stage.h"
#include "platform/text/Localization.h"

#include <QGuiApplication>
#include <QQmlContext>

void SayAlreadyRunning(const DataFolderLock& lock) {
    Application::LoadFonts();
    const Localization texts(":/texts");
    const QString& machine = lock.HoldingMachine();
    using enum DataFolderLock::Holder;
    const DataFolderLock::Holder holder = lock.HeldBy();
    if (holder == OtherMachine)
        Log::Warning(
            "Another run of Tolvane works in {0}, on the machine {1} by its lock {2}: this one ends.",
            Device::Get().DataFolder(), machine, lock.Path());
    else if (holder == LeftOver)
        Log::Warning("The lock {0} cannot be taken over: this run ends.", lock.Path());
    else
        Log::Warning("Another run of Tolvane works in {0}: this one ends.", Device::Get().DataFolder());

    qputenv("QML_DISABLE_DISK_CACHE", "1"); // the cache may lie in the data folder too
    Stage stage;
    stage.Engine().rootContext()->setContextProperty("lock",
                                                     QVariantMap{{"holder", holder == OtherMachine ? "machine"
                                                                            : holder == LeftOver ? "leftover"
                                                                                                 : "run"},
                                                                 {"machine", machine},
                                                                 {"file", lock.Path()}});
    QObject::connect(&stage.Engine(), &QQmlEngine::quit, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    stage.AddScene("AlreadyRunning", QUrl("qrc:/qml/Tolvane/App/AlreadyRunning.qml"));
    stage.LoadScene("AlreadyRunning");
    stage.Step();
    QQuickWindow& window = stage.Window();
    window.setTitle("Tolvane");
    window.setColor(QColor(0xFAF6EF));
    window.resize(480, 460); // room for the longest message, in either language
    const FrameDriver driver(stage);
    window.show();
    QGuiApplication::exec();
}
