#pragma once

/// Held for as long as work that takes real time, such as a transfer, is under way.
/// A virtual clock waits for it, which makes tests repeatable.
class Activity {
public:
    Activity() { ++count; }
    Activity(const Activity&) { ++count; }
    Activity& operator=(const Activity&) = default;
    ~Activity() { --count; }

    static bool Any() { return count > 0; }

private:
    static inline int count = 0;
};
