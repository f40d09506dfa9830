#pragma once

#include <QMap>
#include <QStringList>
#include <optional>
#include <variant>

/// Comma-separated text in UTF-8, with a decimal point on every device. File errors throw `Error`.
namespace CSV {

/// A cell that was read is a whole number if it can be, else a real if it can be, else text.
using Value = std::variant<std::monostate, int, float, QString>;
using Columns = QMap<QString, QList<Value>>;
using Row = QMap<QString, Value>;

/// The device's line end.
QString NewLine();
QString TextOf(const Value& value);

QString LoadTextFromResource(const QString& resourcePath);
QString LoadTextFromFile(const QString& path);
void Append(const QString& path, const QString& text);
void Write(const QString& path, const QString& text);
void WriteLine(const QString& path, const QString& text);
void Write(const QString& path, const Columns& columns);
void Write(const QString& path, const QList<Row>& rows);

/// A header line and the values, with the columns sorted by name.
QString ToCSVString(const Columns& columns);
QString ToCSVString(const QList<Row>& rows);

// The first line names the columns, unless a header is given. A line whose first cell is empty is skipped,
// and cells lose their outer quotes and all backslashes. Fewer than two lines give nothing.
Columns ParseIntoColumns(const QString& data);
QMap<QString, QStringList> ParseIntoColumnsOfStrings(const QString& data);
QList<Row> ParseIntoRows(const QString& data);
QList<QMap<QString, QString>> ParseIntoRowsOfStrings(const QString& data,
                                                     const std::optional<QStringList>& header = {});
QList<Row> Parse(const QString& data);

/// The value as one cell: quoted when it holds a quote, a comma or a line break, or begins or ends with a
/// blank. A text that a spreadsheet would run as a formula gets a "'" in front; a number never does.
QString QuoteIfRequired(const Value& value);
/// The same, but with each line feed written as a backslash and an "n".
QString StringToCSVCell(const QString& text);

} // namespace CSV
