#pragma once

#include <QString>
#include <functional>

namespace DevBackend {

struct Options {
    /// Holds the database, the stored files and the outbox.
    QString folder;
    /// On 127.0.0.1; 0 takes a free one.
    quint16 port = 0;
    QString syncUser;
    QString syncPassword;
    /// The one participant who exists in the app alone.
    QString demoPid;
    /// The app's string cipher, in which participants' passwords travel.
    std::function<QString(const QString&)> encipher;
    /// PBKDF2 rounds for researchers' passwords.
    int hashRounds = 600'000;
};

} // namespace DevBackend
