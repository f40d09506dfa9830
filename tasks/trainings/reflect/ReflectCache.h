#pragma once

#include "core/model/MessageGroupTopic.h"

/// The board of a participant whom a researcher placed on this device. A device keeps one such file.
class ReflectCache {
public:
    explicit ReflectCache(const QString& pid);

    /// Null when the file is missing or cannot be read.
    std::shared_ptr<Model::MessageGroupTopicList> Read() const;
    /// Throws `Error` when the file cannot be written.
    void Add(const QString& topicKey, const Model::Message& post) const;
    void DeleteOtherParticipantsCaches() const;

private:
    QString path;
};
