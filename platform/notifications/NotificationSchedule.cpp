/*
 * Keeps the pending notifications in memory and mirrors them as one JSON list in the preferences.
 * Construction reads the list back and discards whatever is already due; `ShowDue` hands the due
 * ones to the device. Both go through `TakeDue`, which also moves the daily ones on, and changes
 * to the list are written out by `Save`.
 */
#include "platform/notifications/NotificationSchedule.h"

#include "platform/base/Clock.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/device/Device.h"
#include "platform/storage/Preferences.h"

namespace {

constexpr auto PREFERENCE = "notifications";

Json Stored(const Notification& n) {
    // The channel is stored by position, so this order must match the indexes 0 to 5 in
    // `Restored`. The time keeps whole seconds only: 18:30:05.400 comes back as 18:30:05.
    const NotificationChannel& c = n.channel;
    return {{"channel", {c.id, c.name, c.description, c.isImportant, c.vibrates, c.showsOnLockScreen}},
            {"title", n.title},
            {"text", n.text},
            {"smallIcon", n.smallIcon},
            {"largeIcon", n.largeIcon},
            {"date", n.date.toString(Qt::ISODate)},
            {"time", n.time.toString(Qt::ISODate)},
            {"repeatsDaily", n.repeatsDaily}};
}

Notification Restored(const Json& stored) {
    const auto text = [](const Json& value) { return value.get<QString>(); };
    const Json& c = stored.at("channel");
    return {.channel = {text(c.at(0)), text(c.at(1)), text(c.at(2)), c.at(3), c.at(4), c.at(5)},
            .title = text(stored.at("title")),
            .text = text(stored.at("text")),
            .smallIcon = text(stored.at("smallIcon")),
            .largeIcon = text(stored.at("largeIcon")),
            .date = QDate::fromString(text(stored.at("date")), Qt::ISODate),
            .time = QTime::fromString(text(stored.at("time")), Qt::ISODate),
            .repeatsDaily = stored.at("repeatsDaily")};
}

} // namespace

NotificationSchedule::NotificationSchedule() {
    try {
        for (const Json& stored : Json::parse(Preferences::GetString(PREFERENCE, "[]").toStdString()))
            pending.push_back(Restored(stored));
    } catch (const Json::exception& error) {
        // Entries restored before the one that failed stay pending.
        Log::Warning("The scheduled notifications could not be read: {0}", error.what());
    }
    TakeDue();
}

void NotificationSchedule::Add(const Notification& notification) {
    pending.push_back(notification);
    Save();
}

void NotificationSchedule::CancelAll() {
    if (!std::exchange(pending, {}).empty())
        Save();
}

void NotificationSchedule::ShowDue() {
    // `TakeDue` has saved the shortened list before the first one is shown.
    for (const Notification& notification : TakeDue())
        Device::Get().ShowNotification(notification);
}

std::vector<Notification> NotificationSchedule::TakeDue() {
    // Comparing readings rather than instants keeps the local time across a daylight-saving change.
    const QDateTime now = Clock::Get().Wall();
    const auto isDue = [&](const Notification& n) {
        return std::pair(n.date, n.time) <= std::pair(now.date(), now.time());
    };

    std::vector<Notification> due;
    // Copied before the dates below change, so the caller gets each one as it was scheduled.
    std::ranges::copy_if(pending, std::back_inserter(due), isDue);
    if (due.empty())
        return due;

    for (Notification& notification : pending) {
        // At 12:00 on 10 May, a daily 09:00 last set for 7 May moves to 11 May, and a daily 18:00
        // set for 9 May moves to today. The new time is later than `now` in either case, so the
        // erasure below spares it.
        if (notification.repeatsDaily && isDue(notification))
            notification.date = now.date().addDays(notification.time > now.time() ? 0 : 1);
    }
    std::erase_if(pending, isDue);
    Save();
    return due;
}

void NotificationSchedule::Save() const {
    Json stored = Json::array();
    std::ranges::transform(pending, std::back_inserter(stored), Stored);
    Preferences::SetString(PREFERENCE, QString::fromStdString(stored.dump()));
}
