#pragma once

#include "core/api/APIDelegate.h"
#include "core/model/MessageGroup.h"
#include "core/model/StringSet.h"
#include "researcher/editor/StudyUIContext.h"
#include "researcher/editor/parts/LazyRow.h"

namespace ResearcherUI {

class AddParticipantsToGroupDialog;

/// One team: its members as chips, and the checks that new members must pass. Its members are drawn once the
/// row is built.
class MessageGroupUI : public LazyRow {
    Q_OBJECT
    QML_ELEMENT
public:
    using PidMembershipCheck = std::function<bool(const QString& pid)>;

    void SetContext(std::shared_ptr<Model::MessageGroup> team, const StudyUIContext& value);
    const std::shared_ptr<Model::MessageGroup>& Team() const { return messageGroup; }
    /// `text` is participant numbers with commas between them. Those that pass every check are added.
    void AddParticipantsFromInputString(const QString& site, const QString& text, bool closeOnSuccess);

    /// Notes a save of the members as they are now; call the result with its outcome. When the last save has
    /// been answered, the team is put back to what the backend accepted last.
    Callback<const Failure&> TrackSave();

    PidMembershipCheck IsPidInAnyGroup;
    /// Members were added or removed.
    Callback<> OnAddItem, OnDeleteItem;
    Callback<> OnDelete;

protected:
    void OnCreate() override;

private:
    void SetupComponents() override;
    void Render();
    void AddItem(const QString& pid);
    static QStringList ValidIds(const QStringList& entries, QStringList& messages);
    QStringList NotInGroups(const QStringList& entries, const QString& site, QStringList& messages) const;
    void AddThoseThatExist(QStringList asked, const QStringList& existing, QStringList messages,
                           bool closeOnSuccess);
    void ShowOutcome(const QStringList& messages, bool closeOnSuccess);

    std::shared_ptr<Model::MessageGroup> messageGroup;
    StudyUIContext context;
    AddParticipantsToGroupDialog* addDialog = nullptr;
    QQuickItem* items = nullptr;
    Model::StringSet savedPids;
    int savesInFlight = 0;
};

} // namespace ResearcherUI
