#pragma once

#include "core/model/Message.h"

/// A participant's complaint about a post.
struct MessageReport {
    static constexpr auto RecordName = "MessageReport";
    void Fields(Records::FieldList& field) {
        field("sid_gid", sid_gid);
        field("topic", topic);
        field("message", message);
        field("reportedBy", reportedBy);
        field("reportedOn", reportedOn);
        field("reason", reason);
    }

    QString sid_gid;
    QString topic; ///< the title that was shown, percent-encoded
    Model::Message message;
    QString reportedBy;
    QString reportedOn; ///< `TimeKeeper::Now`
    QString reason;
};
