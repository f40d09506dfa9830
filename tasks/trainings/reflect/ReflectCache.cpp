/*
 * Stores a participant's posts in a local binary file whose name comes from the prefix of the pid.
 * Adding a post reads the whole list, changes it in memory and writes the whole file again.
 */
#include "tasks/trainings/reflect/ReflectCache.h"

#include "core/sync/LocalData.h"
#include "core/util/LSLHelper.h"
#include "core/util/Persistence.h"

#include <QDir>

using namespace Model;

ReflectCache::ReflectCache(const QString& pid)
    : path(Persistence::FilePath(Persistence::SYSTEM_DIR,
                                 Format("reflect_cache_{0}.bin", LSLHelper::PrefixFor(pid)))) {}

std::shared_ptr<MessageGroupTopicList> ReflectCache::Read() const {
    std::optional<MessageGroupTopicList> list;
    qint64 position = 0;
    if (Persistence::Exists(path))
        TryLocalData([&] { list = Persistence::DeserializeBinary<MessageGroupTopicList>(path, position); });
    // A failed read leaves the optional empty, so callers get null just as they do for a missing
    // file.
    return list ? std::make_shared<MessageGroupTopicList>(*list) : nullptr;
}

void ReflectCache::Add(const QString& topicKey, const Message& post) const {
    const auto stored = Read();
    MessageGroupTopicList list = stored ? *stored : MessageGroupTopicList();
    auto topic = list.Find(topicKey);
    // The first post on a question creates its topic; later ones join it under the same key.
    if (!topic) {
        topic = list.topics.emplace_back(std::make_shared<MessageGroupTopic>());
        topic->topic = topicKey;
    }
    // The post is only borrowed from the caller, so the list gets a clone.
    topic->messages << post.Clone();
    Persistence::SerializeBinary(path, list, /*overwrite*/ true);
}

void ReflectCache::DeleteOtherParticipantsCaches() const {
    const QFileInfo own(path);
    // The pattern matches the participant's own file too, hence the comparison of names. Each
    // deletion is tried by itself, so one failure does not stop the rest.
    for (const QFileInfo& cache : own.dir().entryInfoList({"reflect_cache_*.*"}, QDir::Files))
        if (cache.fileName() != own.fileName())
            TryLocalData([&] { Persistence::Delete(cache.filePath()); });
}
