/*
 * Answers the device questions from Qt's view of the running system and passes notifications to a
 * desktop notifier. The constructor settles the data folder and whether reachability is tracked;
 * the network answers build on both that choice and the list of interfaces.
 */
#include "platform/device/SystemDevice.h"

#include "platform/storage/Files.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QNetworkInformation>
#include <QNetworkInterface>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>

SystemDevice::SystemDevice(bool backendIsLocal)
    : backendIsLocal(backendIsLocal),
      dataFolder(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)) {
    try {
        Files::MakeFolder(dataFolder);
    } catch (const Error&) {
        // The start-up screen names the folder that cannot be made.
    }
    // QNetworkInformation::instance() stays null until a backend is loaded. A local backend needs
    // none, since its answer does not depend on a network.
    if (!backendIsLocal)
        QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
}

// Chosen when the program is compiled, not when it runs.
Device::Kind SystemDevice::GetKind() const {
#if defined(Q_OS_ANDROID) || defined(Q_OS_IOS)
    return Kind::Phone;
#elif defined(Q_OS_WIN)
    return Kind::Windows;
#elif defined(Q_OS_MACOS)
    return Kind::MacOS;
#else
    return Kind::OtherDesktop;
#endif
}

QString SystemDevice::DesktopFolder() const {
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

QString SystemDevice::MachineName() const {
    return QSysInfo::machineHostName();
}

QString SystemDevice::UniqueId() const {
    return QSysInfo::machineUniqueId();
}

bool SystemDevice::IsNetworkAvailable() const {
    const auto isUp = [](const QNetworkInterface& interface) {
        const auto flags = interface.flags();
        // Loopback runs even on a machine that is cut off, so it does not count as a network.
        return flags.testFlag(QNetworkInterface::IsRunning) && !flags.testFlag(QNetworkInterface::IsLoopBack);
    };
    return backendIsLocal || std::ranges::any_of(QNetworkInterface::allInterfaces(), isUp);
}

bool SystemDevice::IsInternetReachable() const {
    const QNetworkInformation* network = QNetworkInformation::instance();
    // Only a definite Disconnected means no. An unknown state, or no information at all, leaves
    // the answer to the interface check, which is true at once for a local backend.
    if (network && network->reachability() == QNetworkInformation::Reachability::Disconnected)
        return false;
    return IsNetworkAvailable();
}

QString SystemDevice::ClipboardText() const {
    return QGuiApplication::clipboard()->text();
}

void SystemDevice::SetClipboardText(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

void SystemDevice::ShowNotification(const Notification& notification) {
    if (!notifier)
        notifier.emplace(QDBusConnection::sessionBus());
    notifier->Show(notification);
}

void SystemDevice::ClearNotifications() {
    // Without a notifier nothing has been shown through this object, so there is no reason to
    // connect to the bus.
    if (notifier)
        notifier->ClearAll();
}

bool SystemDevice::StartProgram(const QString& program, const QStringList& arguments) {
    // The started program runs on independently of this one; the result tells whether it started,
    // not how it ended.
    return QProcess::startDetached(program, arguments);
}

double SystemDevice::KeyboardHeightRatio() const {
    const QInputMethod* keyboard = QGuiApplication::inputMethod();
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen there is no height to divide by.
    if (!keyboard->isVisible() || !screen)
        return 0;
    // A keyboard 400 high on a screen of 1000 gives 0.4; the clamp holds odd rectangles within the
    // promised range.
    return std::clamp(keyboard->keyboardRectangle().height() / screen->size().height(), 0.0, 1.0);
}

void SystemDevice::Exit(int code) {
    // This asks the event loop to return, so the caller's next statements still run. It has no
    // effect while no loop is running.
    QCoreApplication::exit(code);
}
