#pragma once

#include <QList>
#include <QMap>
#include <QString>

/// The payoff series of one visit of Lucky Door, and the order in which its blocks use them.
class Payoffs {
public:
    static constexpr int SERIES_FILE_COUNT = 2;
    /// The stem of the files' and the shipped texts' names.
    static constexpr auto seriesFileName = "payoffs";
    /// Whole coins, by the column names "RareL" and "RareG".
    using Series = QMap<QString, QList<int>>;

    /// Takes in the files that a study put into the "user" folder, and the shipped ones otherwise.
    /// Without a usable `configuredOrder`, the order alternates from visit to visit.
    explicit Payoffs(const QList<int>& configuredOrder);

    /// The practice shares the first test block's.
    const Series& ForBlock(int block) const { return series[seriesBlockOrder[std::max(0, block - 1)] - 1]; }
    static QString SeriesFilePathForIndex(int number, const QString& folder);

private:
    static Series MoveOrCreatePayoffsFile(int number);

    QList<Series> series;
    QList<int> seriesBlockOrder;
};
