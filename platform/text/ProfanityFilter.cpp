/*
 * Finds listed words in a text. The lists and the text pass through the same folding, so words
 * compare equal whatever their case or accents. Find cuts the text into words, and IsListed looks
 * each one up as it stands and then, if leet speak is read, with its signs turned into letters.
 */
#include "platform/text/ProfanityFilter.h"

#include "platform/media/Assets.h"
#include "platform/storage/Files.h"

#include <QRegularExpression>

namespace {

/// Lower case without accents. "ñ" is a letter of its own: it tells innocent words from listed ones.
QString Fold(const QString& word) {
    // Removes each mark except a tilde right after "n": "café" becomes "cafe", while "año" keeps
    // its tilde. Case is folded first, so "Ñ" is covered too.
    static const QRegularExpression accent(R"((?!(?<=n)\x{303})\p{M})");
    return word.normalized(QString::NormalizationForm_KD).toCaseFolded().remove(accent);
}

QString ReadLeet(QString word, QChar one) {
    static const QString signs = "034578@$!", letters = "oeastbasi";
    // The two strings pair up by position, so they must stay equally long: "3" gives "e". "1" may
    // be "i" or "l", and the caller tries both.
    for (qsizetype i = 0; i < signs.size(); ++i)
        word.replace(signs[i], letters[i]);
    return word.replace('1', one);
}

} // namespace

ProfanityFilter::ProfanityFilter(const QStringList& lists) {
    for (const QString& list : lists)
        for (const QString& line : Files::ReadText(Assets::FileName("WordLists/" + list)).split('\n'))
            if (const QString word = line.section('#', 0, 0).trimmed(); !word.isEmpty())
                words << Fold(word);
}

QList<ProfanityFilter::Match> ProfanityFilter::Find(const QString& text) const {
    // A sign may stand for a letter or be punctuation, so the widest reading of a word is tried first.
    static const QRegularExpression withSigns(R"([\p{L}\p{M}\p{N}@$]+(!+[\p{L}\p{M}\p{N}@$]+)*)");
    static const QRegularExpression withoutSigns(R"([\p{L}\p{M}\p{N}]+)");
    QList<Match> matches;
    for (const auto& wide : withSigns.globalMatch(text)) {
        if (IsListed(wide.captured())) {
            matches.append({wide.capturedStart(), wide.capturedLength()});
            continue;
        }
        // Positions in a part count from the start of the wide word. In "so a@b" the "b" is at 2
        // within "a@b", which starts at 3, so its match starts at 5.
        for (const auto& part : withoutSigns.globalMatch(wide.captured()))
            if (IsListed(part.captured()))
                matches.append({wide.capturedStart() + part.capturedStart(), part.capturedLength()});
    }
    return matches;
}

bool ProfanityFilter::IsListed(const QString& word) const {
    static const QRegularExpression quantity(R"(^\$?\d{2,}\p{L}?\$?$)"); // "455", "45s"
    const QString folded = Fold(word);
    if (words.contains(folded))
        return true;
    // Amounts are left alone, or "455" would be read as "ass".
    if (!replaceLeetSpeak || quantity.match(folded).hasMatch())
        return false;
    return words.contains(ReadLeet(folded, 'i')) || words.contains(ReadLeet(folded, 'l'));
}
