#pragma once

#include <QQuickItem>

/// One tab of a `TabGroup`.
class TabItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString caption MEMBER caption)
    Q_PROPERTY(QString iconName MEMBER iconName)
    Q_PROPERTY(QQuickItem* page MEMBER page)
public:
    QString caption; ///< a text's key
    QString iconName;
    QQuickItem* page = nullptr;
};
