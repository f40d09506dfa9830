/*
 * Sends notifications over D-Bus without waiting for the service, and takes them back on demand.
 * `Show` makes the call and, when the answer brings an id, keeps it in `shown`; `ClearAll` empties
 * that list and asks the service to close each id in it.
 */
#include "platform/notifications/DesktopNotifier.h"

#include "platform/base/Log.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusPendingReply>
#include <QImageReader>

namespace {

constexpr auto SERVICE = "org.freedesktop.Notifications";
constexpr int ICON_SIZE = 64;

QDBusMessage Method(const QString& name, const QVariantList& arguments) {
    QDBusMessage message =
        QDBusMessage::createMethodCall(SERVICE, "/org/freedesktop/Notifications", SERVICE, name);
    message.setArguments(arguments);
    return message;
}

// A picture that cannot be read gives no hints, and the notification still goes out without it.
QVariantMap Hints(const Notification& notification) {
    QImageReader reader(":/assets/notifications/" + notification.largeIcon + ".svg");
    reader.setScaledSize({ICON_SIZE, ICON_SIZE});
    const QImage icon = reader.read().convertToFormat(QImage::Format_RGBA8888);
    if (icon.isNull())
        return {};

    constexpr int BITS_PER_SAMPLE = 8, CHANNELS = 4;
    QDBusArgument image;
    image.beginStructure();
    // The order and types form the fixed `image-data` layout, hence the cast of the line length to
    // `int`: 64 pixels of 4 bytes make 256.
    image << icon.width() << icon.height() << int(icon.bytesPerLine()) << icon.hasAlphaChannel()
          << BITS_PER_SAMPLE << CHANNELS
          << QByteArray(reinterpret_cast<const char*>(icon.constBits()), icon.sizeInBytes());
    image.endStructure();
    return {{"image-data", QVariant::fromValue(image)}};
}

} // namespace

void DesktopNotifier::Show(const Notification& notification) {
    constexpr uint REPLACES_NONE = 0;
    constexpr int UNTIL_DISMISSED = 0, USUAL_TIME = -1;
    // Each argument's C++ type decides its D-Bus type, so the constants must stay `uint` and
    // `int`. The text is escaped because a service may read markup in it.
    const QDBusMessage notify =
        Method("Notify", {QCoreApplication::applicationName(), REPLACES_NONE, QString(), notification.title,
                          notification.text.toHtmlEscaped(), QStringList(), Hints(notification),
                          notification.channel.isImportant ? UNTIL_DISMISSED : USUAL_TIME});

    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(notify), this);
    // The answer may come after `Show` has returned, so the text is captured as a copy.
    const auto answered = [this, watcher, text = notification.text] {
        watcher->deleteLater();
        if (const QDBusPendingReply<uint> id = *watcher; id.isValid())
            shown << id.value();
        else
            Log::Warning("No notification service showed \"{0}\"", text);
    };
    // A call on a bus that is not there has failed already, and will not say so again.
    if (bus.isConnected())
        connect(watcher, &QDBusPendingCallWatcher::finished, this, answered);
    else
        answered();
}

void DesktopNotifier::ClearAll() {
    for (const uint id : std::exchange(shown, {}))
        bus.send(Method("CloseNotification", {id}));
}
