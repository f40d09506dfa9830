/*
 * Formats the wall clock through the C locale and reads such stamps back.
 */
#include "core/util/TimeKeeper.h"

#include "platform/base/Clock.h"

#include <QLocale>

namespace TimeKeeper {
namespace {

constexpr QStringView stampFormat = u"yyyy-MM-dd'T'HH:mm:ss'Z'";

} // namespace

QString Now() {
    return QLocale::c().toString(Clock::Get().Wall(), stampFormat);
}

QString UTCNow() {
    return QLocale::c().toString(Clock::Get().Wall().toUTC(), stampFormat);
}

qint64 SecondsSinceEpoch() {
    return Clock::Get().Wall().toSecsSinceEpoch();
}

QString FileStamp() {
    return QLocale::c().toString(Clock::Get().Wall(), u"yyyyMMddHHmmss");
}

QDateTime Parse(const QString& stamp) {
    // Without a "Z", `Qt::ISODate` would accept the text as local time, so such stamps are turned
    // away as invalid.
    return stamp.endsWith('Z') ? QDateTime::fromString(stamp, Qt::ISODate) : QDateTime();
}

} // namespace TimeKeeper
