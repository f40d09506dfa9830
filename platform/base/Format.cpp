/*
 * Fills numbered placeholders and writes floating-point numbers independently of the locale.
 */
#include "platform/base/Format.h"

#include <QRegularExpression>
#include <array>
#include <charconv>

namespace {

QString Shortest(auto value) {
    // Fixed notation of a very small double runs to more than 320 characters, which this size
    // holds.
    std::array<char, 400> buffer;
    const char* end = std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::fixed).ptr;
    return QString::fromLatin1(buffer.data(), end - buffer.data());
}

} // namespace

QString FillPlaceholders(const QString& pattern, const QStringList& arguments) {
    if (arguments.isEmpty())
        return pattern;
    static const QRegularExpression placeholder(R"(\{(\d{1,3})\})");
    QString result;
    qsizetype done = 0;
    for (const auto& match : placeholder.globalMatch(pattern)) {
        result += QStringView(pattern).sliced(done, match.capturedStart() - done);
        // A number without an argument keeps its placeholder: "{0} of {5}" with the single
        // argument "3" gives "3 of {5}".
        result += arguments.value(match.captured(1).toInt(), match.captured());
        done = match.capturedEnd();
    }
    // Adds the text after the last placeholder, or the whole pattern if there was none.
    return result + pattern.sliced(done);
}

QString ToText(double value) {
    return Shortest(value);
}

QString ToText(float value) {
    return Shortest(value);
}
