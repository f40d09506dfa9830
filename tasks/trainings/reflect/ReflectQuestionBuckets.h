#pragma once

#include <algorithm>
#include <utility>

/// Spreads a study's Reflect sessions over the questions in equal runs; the last takes what is left over.
/// Sessions and buckets count from 0.
class ReflectQuestionBuckets {
public:
    ReflectQuestionBuckets(int bucketCount, int sessionCount)
        : bucketCount(bucketCount), sessionCount(sessionCount),
          bucketSize(std::max(1, sessionCount / bucketCount)) {}

    int ForSession(int session) const { return std::clamp(session / bucketSize, 0, bucketCount - 1); }
    bool IsLast(int bucket) const { return bucket + 1 == bucketCount; }
    int StartIndexForSessionIn(int bucket) const { return bucket * bucketSize; }
    /// One past the bucket's last session.
    int EndIndexForSessionIn(int bucket) const {
        return IsLast(bucket) ? sessionCount : (bucket + 1) * bucketSize;
    }
    std::pair<int, int> SessionIndexRangeIn(int bucket) const {
        return {StartIndexForSessionIn(bucket), EndIndexForSessionIn(bucket)};
    }

private:
    int bucketCount;
    int sessionCount;
    int bucketSize;
};
