#pragma once

#include "core/api/Base.h"

namespace API {

/// A team's post board: topics, posts, likes and reports.
class Messagegrouptopics : public Base {
    Q_OBJECT
    QML_ELEMENT
public:
    Messagegrouptopics() : Base("messagegrouptopicsUrl") {}

    void Create(const QString& sid_gid, const QString& topic, const Json& messagegrouptopic,
                APIDelegate callback);
    void Read(const QString& sid_gid, const QString& topic, APIDelegate callback);
    void Remove(const QString& sid_gid, const QString& topic, APIDelegate callback);
    void CreateMessage(const QString& sid_gid, const QString& topic, const Json& message,
                       APIDelegate callback);
    void ReadTopicsForParticipant(const QString& sid, const QString& pid, APIDelegate callback);
    void MarkAsRead(const QString& sid_gid, const QString& topic, const QString& messageid,
                    const QString& pid, APIDelegate callback);
    /// `topic` is the title shown, already percent-encoded as it is in the report.
    void ReportMessage(const QString& sid_gid, const QString& topic, const QString& messageid,
                       const Json& messageReport, APIDelegate callback);
    void ToggleLikedBy(const QString& sid_gid, const QString& topic, const QString& messageid,
                       const QString& pid, APIDelegate callback);
};

} // namespace API
