/*
 * Loads the payoff tables and settles which table each block uses. For each number, a study's file
 * in "user" is tried first and moved to "system" once it has parsed; otherwise the shipped text is
 * written there and used. The block order comes from the configuration if it is usable, and
 * otherwise from what the last alternating visit stored.
 */
#include "tasks/assessments/luckydoor/Payoffs.h"

#include "core/catalogue/LuckyDoorConfig.h"
#include "core/util/CSV.h"
#include "core/util/LinqExtensions.h"
#include "platform/base/Error.h"
#include "platform/base/Log.h"
#include "platform/device/Device.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"

#include <QFileInfo>

namespace {

const QString luckydoorSeriesParam = "luckydoor.cfg";

Payoffs::Series Parse(const QString& text) {
    const CSV::Columns columns = CSV::ParseIntoColumns(text);
    if (columns.keys() != LuckyDoorConfig::LSL::seriesCodes.keys())
        throw Error("Its columns must be RareL and RareG.");
    Payoffs::Series series;
    for (const QString& name : columns.keys()) {
        for (const CSV::Value& value : columns[name]) {
            if (!std::holds_alternative<int>(value))
                throw Error(Format("\"{0}\" is not a whole number of coins.", CSV::TextOf(value)));
            series[name] << std::get<int>(value);
        }
        // A door needs at least one payoff to draw. The lookup creates a missing entry, so a
        // column without values is caught here as well.
        if (series[name].isEmpty())
            throw Error(Format("The column {0} is empty.", name));
    }
    return series;
}

// Puts first the table that was not first last time. A stored 1 gives 2, 1 and stores 2, so the
// next visit gives 1, 2. Only 1 or 2 is stored here, so 0 means there is no earlier order and
// chance decides.
QList<int> AlternatingOrder() {
    const int lastFirst = Preferences::GetInt(luckydoorSeriesParam);
    const QList<int> order = lastFirst == 0   ? LinqExtensions::Shuffle(QList{1, 2})
                             : lastFirst == 1 ? QList{2, 1}
                                              : QList{1, 2};
    Preferences::SetInt(luckydoorSeriesParam, order.first());
    return order;
}

// ForBlock uses these numbers, less one, as indexes, so each must name a table. A list longer than
// the blocks is accepted.
bool IsUsable(const QList<int>& order) {
    const auto isSeries = [](int number) { return number >= 1 && number <= Payoffs::SERIES_FILE_COUNT; };
    return order.size() >= LuckyDoorConfig::Schedule::BLOCKS && std::ranges::all_of(order, isSeries);
}

} // namespace

Payoffs::Payoffs(const QList<int>& configuredOrder) {
    for (int number = 1; number <= SERIES_FILE_COUNT; ++number)
        series << MoveOrCreatePayoffsFile(number);
    if (!configuredOrder.isEmpty() && !IsUsable(configuredOrder))
        Log::Warning("luckyDoorSeriesBlockOrder needs a 1 or a 2 for each block, so the order alternates.");
    // A usable configured order leaves the stored preference untouched.
    seriesBlockOrder = IsUsable(configuredOrder) ? configuredOrder : AlternatingOrder();
}

QString Payoffs::SeriesFilePathForIndex(int number, const QString& folder) {
    return Format("{0}/{1}/{2}{3}.csv", Device::Get().DataFolder(), folder, seriesFileName, number);
}

Payoffs::Series Payoffs::MoveOrCreatePayoffsFile(int number) {
    const QString own = SeriesFilePathForIndex(number, "user"),
                  inUse = SeriesFilePathForIndex(number, "system");
    try {
        if (QFile::exists(own)) {
            // Parsing comes before the move, so a file with a bad cell stays in "user" where the
            // study can correct it.
            const Series series = Parse(CSV::LoadTextFromFile(own));
            Files::MakeFolder(QFileInfo(inUse).path());
            Files::Move(own, inUse);
            return series;
        }
    } catch (const Error& error) {
        Log::Warning("{0} cannot be used, so the shipped series is: {1}", own, error.what());
    }

    const QString shipped = CSV::LoadTextFromResource(Format("LuckyDoor/{0}{1}", seriesFileName, number));
    // Failing to write the copy only logs a warning, since the payoffs are parsed from the text
    // already in memory.
    try {
        CSV::Write(inUse, shipped);
    } catch (const Error& error) {
        Log::Warning(error.what());
    }
    return Parse(shipped);
}
