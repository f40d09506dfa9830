/*
 * Fills one table of texts from the JSON files under a folder and answers lookups from it in the
 * selected language. The tables are loaded first and the remembered language is applied after
 * them. A change of language emits LocaleChanged, on which subscribed listeners get their text
 * looked up again.
 */
#include "platform/text/Localization.h"

#include "platform/base/Error.h"
#include "platform/device/Device.h"
#include "platform/storage/Preferences.h"

#include <QDirIterator>
#include <QJsonDocument>
#include <QJsonObject>

Localization::Localization(const QString& folder) : selected(AvailableLocales().first().code) {
    for (QDirIterator files(folder, {"texts.json"}, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();)
        Guarded([&] { Load(files.next()); });
    // With nothing stored, the empty code matches no locale and the first one stays selected.
    PreviewLocale(Preferences::GetString(PREFERENCE_KEY));
}

Localization* Localization::create(QQmlEngine*, QJSEngine*) {
    // Without this the QML engine could delete an object that C++ code still uses.
    QJSEngine::setObjectOwnership(&Get(), QJSEngine::CppOwnership);
    return &Get();
}

const QList<Localization::Locale>& Localization::AvailableLocales() {
    static const QList<Locale> locales{{"en", "English"}, {"es", "Español"}};
    return locales;
}

void Localization::SelectLocale(const QString& code) {
    PreviewLocale(code);
    // Writes `selected`, not `code`: an unknown code stores the current language again, and a
    // locale that was already previewed is still saved.
    Preferences::SetString(PREFERENCE_KEY, selected);
}

void Localization::PreviewLocale(const QString& code) {
    if (code == selected || !std::ranges::count(AvailableLocales(), code, &Locale::code))
        return;
    selected = code;
    emit LocaleChanged();
}

QString Localization::Text(const QString& key, const QStringList& arguments) const {
    const QString phoneKey = key + ".Phone";
    // On a device that isn't a desktop, "Title.Phone" wins over "Title" if a table holds it.
    const auto entry = entries.find(Has(phoneKey) && !Device::Get().IsDesktop() ? phoneKey : key);
    if (entry != entries.end())
        return FillPlaceholders(entry->value(selected), arguments);
    emit KeyMissing(key);
    return key;
}

QMetaObject::Connection Localization::Subscribe(const QString& key, const QObject* owner,
                                                const std::function<void(QString)>& listener) {
    // The key is looked up anew at each report, so the listener gets the language of that moment.
    const Callback<> report(owner, [this, key, listener] { listener(Text(key)); });
    report();
    return connect(this, &Localization::LocaleChanged, owner, report);
}

void Localization::Load(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    QJsonParseError error;
    const QJsonObject table = QJsonDocument::fromJson(file.readAll(), &error).object();
    if (error.error != QJsonParseError::NoError)
        throw Error(Format("{0}: {1} at byte {2}.", path, error.errorString(), error.offset));

    for (auto entry = table.begin(); entry != table.end(); ++entry) {
        QHash<QString, QString> texts;
        for (const Locale& locale : AvailableLocales()) {
            // An entry that isn't an object, or that lacks "es", gives no string here and ends the
            // load. Entries stored before it remain.
            const QJsonValue text = entry->toObject().value(locale.code);
            if (!text.isString())
                throw Error(Format("{0}: \"{1}\" has no text in {2}.", path, entry.key(), locale.name));
            texts[locale.code] = text.toString();
        }
        // The default is `texts` itself, so a new key never counts as a conflict. In a real
        // conflict the table read later wins.
        if (entries.value(entry.key(), texts) != texts)
            Log::Write(Log::Level::Fault,
                       Format("{0}: another table has other texts for \"{1}\".", path, entry.key()));
        entries[entry.key()] = texts;
    }
}
