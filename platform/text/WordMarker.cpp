/*
 * Formats a filter's finds in a text area's document. Switching the marking rehighlights the whole
 * document, and each block then gets its marks from the filter, or none while marking is off.
 */
#include "platform/text/WordMarker.h"

#include <QQuickTextDocument>

WordMarker::WordMarker(QQuickItem* textArea, const ProfanityFilter& filter, const QColor& color)
    : QSyntaxHighlighter(static_cast<QObject*>(nullptr)), filter(filter) {
    mark.setFontWeight(QFont::Bold);
    mark.setForeground(color);
    setDocument(textArea->property("textDocument").value<QQuickTextDocument*>()->textDocument());
}

void WordMarker::SetMarking(bool value) {
    // `exchange` returns the old value, so an unchanged setting costs no rehighlight.
    if (std::exchange(marking, value) != value)
        rehighlight();
}

void WordMarker::highlightBlock(const QString& text) {
    if (marking)
        for (const auto [start, length] : filter.Find(text))
            setFormat(int(start), int(length), mark);
}
