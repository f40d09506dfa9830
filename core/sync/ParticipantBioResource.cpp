#include "core/sync/ParticipantBioResource.h"

#include "core/util/CSV.h"
#include "core/util/Persistence.h"
#include "core/util/TimeKeeper.h"
#include "platform/base/Format.h"
#include "platform/records/RecordJson.h"
#include "platform/storage/Files.h"

namespace {

QString Cell(const Json& value, const QString& column) {
    if (value.is_null())
        return {};
    QString text = value.is_string() ? value.get<QString>() : QString::fromStdString(value.dump());
    // The backend holds no relationship as a single blank, which the participant record reads as none.
    if (column == "relationship")
        text = text.trimmed();
    return CSV::QuoteIfRequired(text);
}

} // namespace

QString ParticipantBioResource::PathFor(const QString& sid, const QString& site) {
    const QString name =
        Format("{0}_{1}_bios_{2}.csv", QString(sid).remove('.'), site, TimeKeeper::FileStamp().first(8));
    Files::RequireSafeName(name);
    return name;
}

void ParticipantBioResource::Serialize(const Json& biographies, const QString& sid, const QString& site) {
    const QStringList columns = {"sidSite", "pid",   "firstName", "lastName",    "dob",
                                 "email",   "phone", "family",    "relationship"};
    QString text = columns.join(", ") + CSV::NewLine();
    for (const Json& biography : biographies) {
        QStringList cells;
        for (const QString& column : columns)
            cells << Cell(Records::Member(biography, column.toStdString()), column);
        text += cells.join(", ") + CSV::NewLine();
    }
    CSV::Write(Persistence::FilePath(Persistence::USER_DIR, PathFor(sid, site)), text);
}
