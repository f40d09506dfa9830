/*
 * Reads and writes comma-separated text. When reading, Split cuts the text into a Table of names
 * and cleaned cells, which ByColumn or ByRow arranges while a converter makes each cell typed or
 * leaves it as text. When writing, both forms of ToCSVString sort the names and build each line
 * with Line, which passes every cell through QuoteIfRequired. The file operations hand the
 * finished text to Persistence or Files.
 */
#include "core/util/CSV.h"

#include "core/util/LinqExtensions.h"
#include "core/util/Persistence.h"
#include "platform/device/Device.h"
#include "platform/storage/Files.h"

#include <QLocale>
#include <QRegularExpression>

namespace CSV {
namespace {

/// Splits at every comma that has an even number of quotes after it.
QStringList SplitLine(const QString& line) {
    // There is one cell from the start, so an empty line gives one empty cell and the result is
    // never empty.
    QStringList cells(1);
    qsizetype quotesAhead = line.count('"');
    for (const QChar character : line) {
        quotesAhead -= character == '"';
        // In a,"b,c",d the commas have 2, 1 and 0 quotes ahead, so the middle one stays in its
        // cell. The quotes themselves are kept for Clean.
        if (character == ',' && quotesAhead % 2 == 0)
            cells.emplaceBack();
        else
            cells.last() += character;
    }
    return cells;
}

// Strips whole runs of outer quotes, so a cell of nothing but quotes becomes empty.
QString Clean(QStringView cell) {
    while (cell.startsWith('"'))
        cell = cell.sliced(1);
    while (cell.endsWith('"'))
        cell.chop(1);
    return cell.toString().remove('\\');
}

Value Typed(const QString& cell) {
    static const QLocale pointAndCommas(QLocale::English, QLocale::UnitedStates);
    bool ok = false;
    if (const int whole = cell.toInt(&ok); ok)
        return whole;
    if (const float real = pointAndCommas.toFloat(cell, &ok); ok && std::isfinite(real))
        return real;
    return cell;
}

// Cell i of a line belongs to names[i]. ByColumn and ByRow index the names without a check, so
// they rely on Split's limit on the cells.
struct Table {
    QStringList names;
    QList<QStringList> lines; ///< cleaned cells, no more than there are names
};

Table Split(const QString& data, const std::optional<QStringList>& header = {}) {
    // The two-character breaks come first, so that one of them is not taken for two breaks with an
    // empty line between.
    static const QRegularExpression lineBreak("\r\n|\n\r|\n|\r");
    QStringList lines = data.split(lineBreak);
    if (lines.size() < 2)
        return {};
    Table table{.names = header ? *header : SplitLine(lines.takeFirst())};
    for (const QString& line : lines) {
        // At least one cell is kept even when the given header is empty, because first() needs
        // one. The resize below then cuts the line to the real number of names.
        QStringList cells = SplitLine(line).mid(0, std::max<qsizetype>(table.names.size(), 1));
        // Tested before Clean, so a first cell written as "" still counts as filled. This also
        // drops the empty line after a final line break.
        if (cells.first().isEmpty())
            continue;
        cells.resize(std::min(cells.size(), table.names.size()));
        for (QString& cell : cells)
            cell = Clean(cell);
        table.lines << cells;
    }
    return table;
}

template <typename Cell>
QMap<QString, QList<Cell>> ByColumn(const Table& table, auto convert) {
    QMap<QString, QList<Cell>> columns;
    // Each name gets its column up front, so a table without data lines still shows its columns.
    for (const QString& name : table.names)
        columns.insert(name, {});
    for (const QStringList& cells : table.lines) {
        for (qsizetype i = 0; i < cells.size(); ++i)
            columns[table.names[i]].append(convert(cells[i]));
    }
    return columns;
}

// A line with fewer cells than names gives a row without the missing keys.
template <typename Cell>
QList<QMap<QString, Cell>> ByRow(const Table& table, auto convert) {
    QList<QMap<QString, Cell>> rows;
    for (const QStringList& cells : table.lines) {
        auto& row = rows.emplaceBack();
        for (qsizetype i = 0; i < cells.size(); ++i)
            row[table.names[i]] = convert(cells[i]);
    }
    return rows;
}

// The header and the values both take their order from here, which is what keeps the cells under
// their names.
QStringList SortedNames(const auto& map) {
    return LinqExtensions::RemoveDuplicatesAndSort(map.keys());
}

QString Line(const QStringList& names, auto valueOf) {
    QStringList cells;
    for (const QString& name : names)
        cells << QuoteIfRequired(valueOf(name));
    return cells.join(',') + NewLine();
}

/// A spreadsheet runs a cell that begins with one of these as a formula, even from a CSV file; the standard
/// safe form puts a "'" before it. A number such as -1 stays as it is.
QString NeutralisedFormula(QString text) {
    static const QRegularExpression formula("^[=+\\-@\t\r]");
    if (!text.contains(formula))
        return text;
    bool isNumber = false;
    text.toDouble(&isNumber);
    return isNumber ? text : '\'' + text;
}

} // namespace

QString NewLine() {
    return Device::Get().GetKind() == Device::Kind::Windows ? "\r\n" : "\n";
}

// An unset value gives empty text, which ToCSVString relies on for columns that are too short.
QString TextOf(const Value& value) {
    return std::visit(
        []<typename T>(const T& held) {
            if constexpr (std::is_same_v<T, std::monostate>)
                return QString();
            else
                return ToText(held);
        },
        value);
}

QString LoadTextFromResource(const QString& resourcePath) {
    return Persistence::LoadTextFromResource(resourcePath);
}

QString LoadTextFromFile(const QString& path) {
    return Files::ReadText(path);
}

void Append(const QString& path, const QString& text) {
    Files::Append(path, text.toUtf8());
}

void Write(const QString& path, const QString& text) {
    Persistence::WriteFile(path, text.toUtf8());
}

void WriteLine(const QString& path, const QString& text) {
    Write(path, text + NewLine());
}

void Write(const QString& path, const Columns& columns) {
    Write(path, ToCSVString(columns));
}

void Write(const QString& path, const QList<Row>& rows) {
    Write(path, ToCSVString(rows));
}

QString ToCSVString(const Columns& columns) {
    if (columns.isEmpty())
        return {};
    const QStringList names = SortedNames(columns);
    QString text = Line(names, std::identity());
    // The first column in sorted order sets the number of lines. A shorter column yields an unset
    // value, written as an empty cell; what a longer one holds beyond that count is not written.
    for (qsizetype i = 0; i < columns[names.first()].size(); ++i)
        text += Line(names, [&](const QString& name) { return columns[name].value(i); });
    return text;
}

QString ToCSVString(const QList<Row>& rows) {
    if (rows.isEmpty())
        return {};
    // The header comes from the first row, but each row writes its own keys. The cells line up
    // only if all rows have the same keys.
    QString text = Line(SortedNames(rows.first()), std::identity());
    for (const Row& row : rows)
        text += Line(SortedNames(row), [&](const QString& name) { return row[name]; });
    return text;
}

Columns ParseIntoColumns(const QString& data) {
    return ByColumn<Value>(Split(data), Typed);
}

QMap<QString, QStringList> ParseIntoColumnsOfStrings(const QString& data) {
    return ByColumn<QString>(Split(data), std::identity());
}

QList<Row> ParseIntoRows(const QString& data) {
    return ByRow<Value>(Split(data), Typed);
}

QList<QMap<QString, QString>> ParseIntoRowsOfStrings(const QString& data,
                                                     const std::optional<QStringList>& header) {
    return ByRow<QString>(Split(data, header), std::identity());
}

QList<Row> Parse(const QString& data) {
    return ParseIntoRows(data);
}

QString QuoteIfRequired(const Value& value) {
    // Readers that drop the blank after a comma drop a cell's own outer blanks too, unless it is quoted.
    static const QRegularExpression special("[\",\r\n]|^\\s|\\s$");
    // The apostrophe goes in before the test for quoting, so a text can get both: =A1,B1 is
    // written as "'=A1,B1".
    QString text = NeutralisedFormula(TextOf(value));
    return text.contains(special) ? '"' + text.replace('"', "\"\"") + '"' : text;
}

QString StringToCSVCell(const QString& text) {
    // Quoting comes first, while the line feed is still there to be seen, so the cell keeps its
    // quotes although it ends up without the line feed.
    return QuoteIfRequired(text).replace('\n', "\\n");
}

} // namespace CSV
