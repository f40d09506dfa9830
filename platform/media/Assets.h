#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QUrl>

/// What is shipped under assets/, by resource path: the path without its extension, such as
/// "Backgrounds/bg7". A study can therefore replace a file with one of another format.
class Assets : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// The name to give `QFile`. Empty when there is no such resource.
    static QString FileName(const QString& path);
    /// The source to give a picture. Empty when there is no such resource.
    Q_INVOKABLE static QUrl Url(const QString& path);
    /// The resource paths in a folder, ordered by name.
    Q_INVOKABLE static QStringList List(const QString& folder);
};
