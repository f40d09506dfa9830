#pragma once

#include "core/model/DisplayNameEntry.h"
#include "core/model/Message.h"
#include "platform/controls/Controls.h"
#include "platform/scene/Component.h"

/// One post. All that it shows comes from other people, and is shown as plain text. `PostCell` is its look.
class MessageUI : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    using Post = std::shared_ptr<Model::Message>;

    void SetDataSource(Post post, const Model::DisplayNames& displayNames);

    /// "Liked by b,you"; empty when nobody likes it.
    static QString LikesLine(QStringList likedBy, const QString& viewer);
    /// "5m", "2d", "Mar 05" or "Mar 05, 2024"; empty when `stamp` is no time.
    static QString Age(const QString& stamp);

    Callback<const Post&> OnLike; ///< after the like has been toggled here
    Callback<const Post&> OnReportPost;

protected:
    void OnCreate() override;

private:
    void ToggleLike();
    void Render();

    Post message;
    QString author;
    QString viewer;
};
