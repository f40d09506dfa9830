#pragma once

#include "platform/base/Installed.h"
#include "platform/scene/Callback.h"

#include <QHash>
#include <QQmlEngine>

/// The interface's texts by key, from every folder's texts.json, in the selected language.
class Localization : public QObject, public Installed<Localization> {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString locale READ SelectedLocale NOTIFY LocaleChanged)
public:
    struct Locale {
        QString code; ///< "en"
        QString name; ///< in its own language
    };
    static inline const QString PREFERENCE_KEY = "selected-locale";

    /// Loads every texts.json under `folder`, and selects the remembered locale or else the first.
    explicit Localization(const QString& folder);
    static Localization* create(QQmlEngine*, QJSEngine*);

    static const QList<Locale>& AvailableLocales();
    bool IsInitialized() const { return !entries.isEmpty(); }
    QString SelectedLocale() const { return selected; }
    /// Switches the language and remembers it for later runs.
    void SelectLocale(const QString& code);
    /// Switches the language without remembering it.
    void PreviewLocale(const QString& code);

    /// A key that no table holds shows as itself.
    Q_INVOKABLE QString Text(const QString& key, const QStringList& arguments = {}) const;
    Q_INVOKABLE bool Has(const QString& key) const { return entries.contains(key); }
    /// Reports the key's text at once, and again after every change of language.
    QMetaObject::Connection Subscribe(const QString& key, const QObject* owner,
                                      const std::function<void(QString)>& listener);

signals:
    void LocaleChanged();
    void KeyMissing(const QString& key) const;

private:
    void Load(const QString& path);

    QHash<QString, QHash<QString, QString>> entries; ///< by key, then by locale
    QString selected;
};
