#pragma once

#include <QString>
#include <memory>
#include <vector>

/// The Lab Streaming Layer, through liblsl's C API. The library is loaded at first use, from the build
/// setting "lslLibrary"; every constructor here fails with a clear message when that is not possible.
namespace Lsl {

using Handle = std::shared_ptr<void>;

class StreamInfo {
public:
    /// Describes a stream of int32 channels. A `rate` of 0 is irregular.
    StreamInfo(const QString& name, const QString& type, int channels, double rate, const QString& sourceId);
    int ChannelCount() const;

private:
    friend class Outlet;
    friend class Resolver;
    friend class Inlet;
    explicit StreamInfo(void* owned);

    Handle handle;
};

class Outlet {
public:
    explicit Outlet(const StreamInfo& info);
    /// Stamped on the library's clock as made `secondsAgo`.
    void Push(const std::int32_t* sample, double secondsAgo);

private:
    using PushFunction = int(void*, const std::int32_t*, double);

    Handle handle;
    PushFunction* push;
    double (*localClock)();
};

/// Keeps looking for streams whose `property` has `value`.
class Resolver {
public:
    Resolver(const char* property, const QString& value);
    std::vector<StreamInfo> Results() const;

private:
    Handle handle;
};

/// Connects at its first pull: samples pushed before that never reach it.
class Inlet {
public:
    explicit Inlet(const StreamInfo& info);
    /// Never waits. Gives the sample's time stamp, or 0 when there is none. Fails on a bad argument.
    double Pull(std::vector<std::int32_t>& sample);
    void CloseStream();

private:
    using PullFunction = double(void*, std::int32_t*, int, double, int*);

    Handle handle;
    PullFunction* pull;
};

} // namespace Lsl
