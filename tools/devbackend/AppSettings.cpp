/*
 * Fills the backend's options from the app's build settings, decrypting the sync account so that
 * logins can be compared in plain text.
 */
#include "tools/devbackend/AppSettings.h"

#include "core/util/CryptoExtensions.h"
#include "platform/base/BuildSettings.h"

#include <QUrl>

// A sync URL without a port yields 0, with which the listener takes any free port.
DevBackend::Options DevBackend::OptionsFromSettings(const QString& folder) {
    const BuildSettings& settings = BuildSettings::Get();
    return {.folder = folder,
            .port = quint16(QUrl(settings.Text("syncUrl")).port(0)),
            .syncUser = CryptoExtensions::Decrypt(settings.Text("syncUser")).value(),
            .syncPassword = CryptoExtensions::Decrypt(settings.Text("syncPass")).value(),
            .demoPid = settings.Text("demoParticipantId"),
            .encipher = [](const QString& text) { return CryptoExtensions::Encrypt(text).value(); }};
}
