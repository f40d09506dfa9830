#include "core/util/StringExtensions.h"

#include "platform/base/Error.h"
#include "platform/base/Format.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTime>

namespace StringExtensions {

bool IsValidDomain(const QString& text) {
    static const QRegularExpression pattern(R"(^[a-zA-Z0-9]{2,}\.[a-zA-Z0-9]{1,}\z)");
    return pattern.match(text).hasMatch();
}

QString ConvertFromToTime(const QString& time, const QString& inputFormat, const QString& outputFormat) {
    // The second reading takes what this function wrote itself, such as "PM" on a Spanish device.
    for (const QLocale& locale : {QLocale(), QLocale::c()}) {
        if (const QTime parsed = locale.toTime(time, inputFormat); parsed.isValid())
            return QLocale::c().toString(parsed, outputFormat);
    }
    throw Error(Format("\"{0}\" is not a time of the form {1}.", time, inputFormat));
}

} // namespace StringExtensions
