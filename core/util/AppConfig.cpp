/*
 * Loads the block order from a JSON file in the data folder into the component's parameters when
 * it starts. A missing file is created with an empty order for users to fill in, and the
 * parameters keep their defaults. Failures are logged and never stop the start.
 */
#include "core/util/AppConfig.h"

#include "platform/base/Json.h"
#include "platform/device/Device.h"
#include "platform/storage/Files.h"

#include <QDir>

namespace {

constexpr char ORDER_KEY[] = "luckyDoorSeriesBlockOrder";

// Error is caught here, so a folder that cannot be written costs only a warning.
void WriteDefaults(const QString& path) {
    try {
        Files::MakeFolder(QFileInfo(path).path());
        Files::Replace(path, QByteArray::fromStdString(Json{{ORDER_KEY, Json::array()}}.dump(4)));
    } catch (const Error& error) {
        Log::Warning("{0} could not be written: {1}", path, error.what());
    }
}

} // namespace

void AppConfig::OnStart() {
    QFile file(Device::Get().DataFolder() + "/system/appconfig.json");
    if (!file.exists()) {
        WriteDefaults(file.fileName());
        return;
    }
    try {
        // A file that cannot be opened gives empty text, which the parser rejects, so it ends in
        // the same warning as malformed JSON. The parameters are assigned only after a full parse.
        const QByteArray text = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        const auto order = Json::parse(text.begin(), text.end()).value(ORDER_KEY, std::vector<int>());
        parameters.luckyDoorSeriesBlockOrder = {order.begin(), order.end()};
    } catch (const Json::exception& error) {
        Log::Warning("{0} cannot be read, so the defaults are used: {1}", file.fileName(), error.what());
    }
}
