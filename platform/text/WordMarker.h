#pragma once

#include "platform/text/ProfanityFilter.h"

#include <QColor>
#include <QQuickItem>
#include <QSyntaxHighlighter>

/// Shows a filter's finds in bold and in colour inside a text area, whose text stays plain and unchanged.
class WordMarker : public QSyntaxHighlighter {
public:
    WordMarker(QQuickItem* textArea, const ProfanityFilter& filter, const QColor& color);

    /// The marks follow the participant's edits until `Unmark`.
    void Mark() { SetMarking(true); }
    void Unmark() { SetMarking(false); }

private:
    void SetMarking(bool value);
    void highlightBlock(const QString& text) override;

    ProfanityFilter filter;
    QTextCharFormat mark;
    bool marking = false;
};
