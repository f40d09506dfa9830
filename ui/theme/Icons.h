#pragma once

#include <QColor>
#include <QQmlEngine>
#include <QUrl>

/// The line icons of assets/icons in any colour. Equal icons share one picture, and no shader is needed.
class Icons : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static Icons* create(QQmlEngine* engine, QJSEngine*);

    /// An image source for the icon `name`; empty for an empty name.
    Q_INVOKABLE QUrl Url(const QString& name, const QColor& color) const;

private:
    Icons() = default;
};
