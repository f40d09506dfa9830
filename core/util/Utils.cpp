/*
 * Joins path parts and makes random filler text.
 */
#include "core/util/Utils.h"

#include "platform/base/Random.h"

#include <QDir>

namespace Utils {

QString PathCombine(const QStringList& parts) {
    QString path;
    for (const QString& part : parts) {
        // `QDir("")` stands for the current folder, so the first part that is not empty is taken
        // as it is: "", "a", "b" gives "a/b".
        if (!part.isEmpty())
            path = path.isEmpty() ? part : QDir(path).filePath(part);
    }
    return path;
}

QString LoremIpsum(int minWords, int maxWords, int minSentences, int maxSentences, int numParagraphs) {
    static const QStringList vocabulary = {"lorem",       "ipsum",      "dolor",  "sit",     "amet",
                                           "consectetur", "adipiscing", "elit",   "sed",     "do",
                                           "ut",          "enim",       "minim",  "eiusmod", "incididunt",
                                           "tempor",      "labore",     "dolore", "magna",   "aliqua"};
    Random& random = Random::Get();

    QStringList paragraphs;
    while (paragraphs.size() < numParagraphs) {
        // The upper bound of `Int` is exclusive, as the index into `vocabulary` below shows, hence
        // the + 1 to include the maximum. The list starts with that many empty strings, which the
        // loop fills in place.
        QStringList sentences(random.Int(minSentences, maxSentences + 1));
        for (QString& sentence : sentences) {
            QStringList words(random.Int(minWords, maxWords + 1));
            for (QString& word : words)
                word = vocabulary[random.Int(0, vocabulary.size())];
            sentence = words.join(' ') + '.';
        }
        paragraphs << sentences.join(' ');
    }
    return paragraphs.join('\n');
}

} // namespace Utils
