#pragma once

#include <QSet>
#include <QStringList>

/// Finds unwanted words in a text. It matches whole words, whatever their case and accents.
class ProfanityFilter {
public:
    struct Match {
        qsizetype start;
        qsizetype length;
    };

    /// `lists` names files of assets/WordLists: one word to a line, and "#" before a comment.
    explicit ProfanityFilter(const QStringList& lists);

    /// In the order of the text.
    QList<Match> Find(const QString& text) const;
    bool Contains(const QString& text) const { return !Find(text).isEmpty(); }

    /// Reads digits and signs as the letters that they resemble.
    bool replaceLeetSpeak = false;

private:
    bool IsListed(const QString& word) const;

    QSet<QString> words;
};
