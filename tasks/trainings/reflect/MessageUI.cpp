/*
 * Draws one post and handles its two buttons. SetDataSource supplies the post and the names, and
 * Render rebuilds the texts from them, again after a like and when the language changes. The post
 * is a shared pointer, so a like changes the very object that the caller holds.
 */
#include "tasks/trainings/reflect/MessageUI.h"

#include "core/model/Participant.h"
#include "core/session/Session.h"
#include "core/util/TimeKeeper.h"
#include "platform/base/Clock.h"
#include "platform/text/Localization.h"

void MessageUI::OnCreate() {
    Button(Child("Like")).OnClick({this, &MessageUI::ToggleLike});
    Button(Child("Report")).OnClick({this, [this] { OnReportPost(message); }});
    connect(&Localization::Get(), &Localization::LocaleChanged, this, Callback<>(this, &MessageUI::Render));
}

void MessageUI::SetDataSource(Post post, const Model::DisplayNames& displayNames) {
    message = std::move(post);
    // A participant without a display name is shown by pid.
    author = displayNames.Value(message->pid, message->pid);
    viewer = SessionService<LocalParticipantSession>()->CurrentParticipant()->pid;
    Render();
}

void MessageUI::ToggleLike() {
    // Remove fails when the viewer hadn't liked the post, and then the like is added.
    if (!message->likedBy->Remove(viewer))
        message->likedBy->Add(viewer);
    Render();
    OnLike(message);
}

void MessageUI::Render() {
    Handle(Item()).Set("own", message->pid == viewer);
    Handle(Item()).Set("liked", message->likedBy->Contains(viewer));
    Label(Child("By")).SetText(author);
    Label(Child("DateTime")).SetText(Age(message->date));
    Label(Child("Text")).SetText(message->response);
    Label(Child("LikedBy")).SetText(LikesLine(message->likedBy->values, viewer));
}

QString MessageUI::LikesLine(QStringList likedBy, const QString& viewer) {
    const Localization& texts = Localization::Get();
    // The list is a copy, so the post keeps its own order while the viewer moves to the end here.
    if (likedBy.removeAll(viewer))
        likedBy << texts.Text("PostLikedByYou");
    return likedBy.isEmpty() ? QString() : texts.Text("PostLikedBy", {likedBy.join(',')});
}

QString MessageUI::Age(const QString& stamp) {
    constexpr qint64 MINUTE = 60, HOUR = 60 * MINUTE, DAY = 24 * HOUR;
    const QDateTime posted = TimeKeeper::Parse(stamp).toLocalTime(), now = Clock::Get().Wall();
    if (!posted.isValid())
        return {};
    const QLocale locale(Localization::Get().SelectedLocale());
    // The year is compared before the age, so a post from December 31 read on January 1 shows its
    // full date even if it is hours old.
    if (posted.date().year() < now.date().year())
        return locale.toString(posted.date(), "MMM dd, yyyy");
    const qint64 age = std::max<qint64>(0, posted.secsTo(now)); // the author's clock may be ahead
    if (age >= 7 * DAY)
        return locale.toString(posted.date(), "MMM dd");
    // Largest unit first, rounded down: 7100 seconds give 1h and 90 give 1m.
    for (const auto [unit, pattern] : {std::pair(DAY, "{0}d"), {HOUR, "{0}h"}, {MINUTE, "{0}m"}})
        if (age >= unit)
            return Format(pattern, age / unit);
    return Format("{0}s", age);
}
