/*
 * Checks the program's texts against its own sources. Source files are read from disk and searched
 * with regular expressions for literal text keys, each of which must be known to the localization.
 * The text tables are then read as JSON, and the English and Spanish entries are compared for
 * presence and placeholders.
 */
#include "core/catalogue/TaskRegistry.h"
#include "tests/support/TestApp.h"

#include <QDirIterator>

namespace {

/// The program's source files with that pattern, by path.
QMap<QString, QString> Sources(const QStringList& patterns) {
    QMap<QString, QString> sources;
    for (const QString layer : {"core", "ui", "tasks", "participant", "researcher", "app"}) {
        QDirIterator files(SOURCE_DIR "/" + layer, patterns, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext())
            if (QFile file(files.next()); file.open(QIODevice::ReadOnly))
                sources[file.fileName()] = file.readAll();
    }
    return sources;
}

// Returns the first group of every match, in the order of the text, so a pattern passed here needs
// a capturing group.
QStringList Captures(const QString& text, const QString& pattern) {
    QStringList captures;
    for (const QRegularExpressionMatch& match : QRegularExpression(pattern).globalMatch(text))
        captures << match.captured(1);
    return captures;
}

/// The literal keys in the places that take one. Keys that are put together at run time are left to
/// `TestApp`.
QStringList KeysIn(const QString& source) {
    // A whole value, or a branch of a conditional; neither a part of a sum nor something compared.
    const QString literal = R"re((?:^|[?:])\s*"([A-Za-z][\w.]*)"\s*(?=$|:))re";
    // One argument of a call: it ends at the next comma or closing bracket, but may hold round
    // brackets one level deep.
    const QString argument = R"(((?:[^,(){};]|\([^()]*\))+))";
    // Each pattern captures the whole expression that gives the key, and the literals are picked
    // out of it afterwards. The third skips a first argument such as Child("Text"), because those
    // calls take the key second.
    const QStringList places{
        R"(\b(?:key|caption|(?:title|text|label|hint|placeholder|message|instructions?)Key): ([^;}\n]+))",
        R"(\b(?:Tr\.text|SetKey|SetTextKey|SetHintKey|SetTitle|SetMessage|SetMessageKey|ShowMessage|ShowError)\()" +
            argument,
        R"(\b(?:SetLocalizedText|NotBlank|SetMessageKeyAndFadeOutIn)\((?:[^,();]|\([^()]*\))+,)" + argument,
        R"(\b(?:ToastMessage|QVException|Invalid)[({])" + argument,
    };
    QStringList keys;
    for (const QString& place : places)
        for (const QString& expression : Captures(source, place))
            keys += Captures(expression, literal);
    return keys;
}

} // namespace

TEST(Texts, EveryKeyInTheSourcesHasAText) {
    // Tries the search itself first. "Task." is part of a sum and "a" is compared, so neither
    // counts. "Blank" comes before "Start" because keys are gathered pattern by pattern, not in
    // source order.
    EXPECT_EQ(
        KeysIn(R"(A { key: on ? "Hide" : "Show"; titleKey: "Task." + name; textKey: kind === "a" ? x : y }
        SetLocalizedText(Child("Text"), "Start", {"argument"}); field->ShowError("Blank");)"),
        QStringList({"Hide", "Show", "Blank", "Start"}));

    TestApp app;
    const auto sources = Sources({"*.qml", "*.cpp", "*.h"});
    // With no files found, the loop below would pass without checking anything.
    ASSERT_FALSE(sources.isEmpty());
    for (const auto& [path, source] : sources.toStdMap())
        for (const QString& key : KeysIn(source))
            EXPECT_TRUE(Localization::Get().Has(key)) << key << " in " << path;
    // These keys are joined from a prefix and a game name, so the search above cannot see them.
    for (const QString& title : TaskRegistry::Assessments() + TaskRegistry::Trainings())
        EXPECT_TRUE(Localization::Get().Has("TaskTitle." + TaskRegistry::GameName(title))) << title;
}

TEST(Texts, BothLanguagesHaveEveryEntryWithTheSamePlaceholders) {
    // A set, because a translation may reorder or repeat its placeholders: "{0} of {1}" and "{1}:
    // {0}, {0}" both give 0 and 1.
    const auto placeholders = [](const QString& text) {
        const QStringList all = Captures(text, R"(\{(\d+)\})");
        return std::set(all.begin(), all.end());
    };
    for (const QString& table : Sources({"texts.json"})) {
        const QJsonObject entries = QJsonDocument::fromJson(table.toUtf8()).object();
        for (const QString& key : entries.keys()) {
            // A language that is absent reads as an empty string and so fails the next check.
            const QString english = entries[key]["en"].toString(), spanish = entries[key]["es"].toString();
            EXPECT_TRUE(key == "String.Empty" || (!english.isEmpty() && !spanish.isEmpty())) << key;
            EXPECT_EQ(placeholders(english), placeholders(spanish)) << key;
        }
    }
}
