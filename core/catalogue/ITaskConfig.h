#pragma once

#include <QString>

/// What the program needs to know about a task without opening it. Each task's class also holds its
/// constants: `LSL` (marker codes), `Schedule` (blocks and trials) and `WaitFor` (seconds).
class ITaskConfig {
public:
    virtual ~ITaskConfig() = default;

    /// The name of the class that is listed before this one; empty for the first of its list.
    virtual QString PlaceAfterConfig() const = 0;
    virtual bool IsTraining() const { return false; }
    /// Whether block 0, a practice, comes before the test blocks.
    virtual bool HasPractice() const = 0;
    virtual int BlockCount() const = 0;
};

class ITrainingConfig : public ITaskConfig {
public:
    bool IsTraining() const final { return true; }
    bool HasPractice() const final { return false; }
    /// Whether the study sets the session's length in minutes.
    virtual bool HasTimeParameter() const = 0;
};
