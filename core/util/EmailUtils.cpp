#include "core/util/EmailUtils.h"

#include <QRegularExpression>
#include <QUrl>

namespace {

/// The domain's ASCII form; empty when it has none.
QString DomainMapper(const QString& domain) {
    const bool isAscii = std::ranges::all_of(domain, [](QChar c) { return c.unicode() < 128; });
    if (!isAscii)
        return QUrl::toAce(domain);
    // `toAce` would refuse a bracketed address, so only its limit on labels is applied here.
    const auto isTooLong = [](const QString& label) { return label.size() > 63; };
    return std::ranges::any_of(domain.split('.'), isTooLong) ? QString() : domain;
}

} // namespace

bool EmailUtils::IsValidEmail(const QString& text) {
    static const QRegularExpression pattern(
        R"re(^(?(?=")(".+?(?<!\\)"@)|(([0-9a-z]((\.(?!\.))|[-!#\$%&'\*\+/=\?\^`\{\}\|~\w])*)(?<=[0-9a-z])@)))re"
        R"re((?(?=\[)(\[(\d{1,3}\.){3}\d{1,3}\])|(([0-9a-z][-0-9a-z]*\.)+[a-z0-9][\-a-z0-9]{0,22}[a-z0-9]))\z)re",
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);

    const qsizetype domainStart = text.indexOf('@') + 1;
    return domainStart > 0 &&
           pattern.match(text.first(domainStart) + DomainMapper(text.sliced(domainStart))).hasMatch();
}
