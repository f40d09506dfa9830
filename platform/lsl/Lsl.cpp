/*
 * Calls liblsl through functions looked up by name at run time. Each object that the library makes
 * is held by a shared handle that destroys it with the matching function, so copies of a
 * StreamInfo refer to one object. An Outlet sends samples for a described stream, while a Resolver
 * yields the descriptions from which an Inlet is made and read. The functions used for every
 * sample are looked up once, when the Outlet or Inlet is made.
 */
#include "platform/lsl/Lsl.h"

#include "platform/base/BuildSettings.h"
#include "platform/base/Error.h"
#include "platform/base/Log.h"

#include <QLibrary>
#include <array>

namespace Lsl {
namespace {

constexpr int FORMAT_INT32 = 4;
constexpr int SECONDS_BUFFERED = 360;
constexpr double SECONDS_UNTIL_FORGOTTEN = 5;
constexpr int BAD_ARGUMENT = -3;

// A QLibrary stays loaded after its destruction, so the function stays valid.
template <typename Signature>
Signature* Function(const char* name) {
    QLibrary library(BuildSettings::Get().Text("lslLibrary"));
    const QFunctionPointer function = library.resolve(name);
    if (!function)
        throw Error(
            Format("liblsl, which sends the event markers, is not usable: {0}", library.errorString()));
    return reinterpret_cast<Signature*>(function);
}

Handle Own(void* handle, const char* destructor) {
    if (!handle)
        throw Error("liblsl refused to make a stream object.");
    return Handle(handle, Function<void(void*)>(destructor));
}

} // namespace

StreamInfo::StreamInfo(void* owned) : handle(Own(owned, "lsl_destroy_streaminfo")) {}

// The UTF-8 texts are temporaries that last until the library call returns.
StreamInfo::StreamInfo(const QString& name, const QString& type, int channels, double rate,
                       const QString& sourceId)
    : StreamInfo(Function<void*(const char*, const char*, int, double, int, const char*)>(
          "lsl_create_streaminfo")(qUtf8Printable(name), qUtf8Printable(type), channels, rate, FORMAT_INT32,
                                   qUtf8Printable(sourceId))) {}

int StreamInfo::ChannelCount() const {
    return Function<int(void*)>("lsl_get_channel_count")(handle.get());
}

Outlet::Outlet(const StreamInfo& info)
    : handle(
          Own(Function<void*(void*, int, int)>("lsl_create_outlet")(info.handle.get(), 0, SECONDS_BUFFERED),
              "lsl_destroy_outlet")),
      push(Function<PushFunction>("lsl_push_sample_it")), localClock(Function<double()>("lsl_local_clock")) {}

void Outlet::Push(const std::int32_t* sample, double secondsAgo) {
    // The stamp is moved back by the age: at a clock of 100 s, a marker made 0.25 s ago is sent as
    // 99.75. The sample must hold a value for each channel. A failure is only logged, so callers
    // are not told that the marker was lost.
    if (const int error = push(handle.get(), sample, localClock() - secondsAgo))
        Log::Warning("liblsl could not send a marker (error {0}).", error);
}

Resolver::Resolver(const char* property, const QString& value)
    : handle(Own(Function<void*(const char*, const char*, double)>("lsl_create_continuous_resolver_byprop")(
                     property, qUtf8Printable(value), SECONDS_UNTIL_FORGOTTEN),
                 "lsl_destroy_continuous_resolver")) {}

std::vector<StreamInfo> Resolver::Results() const {
    // The size limits one call to 64 streams. Each pointer returned is owned by the caller, and
    // the StreamInfo made from it takes that over.
    std::array<void*, 64> found{};
    const int count = Function<int(void*, void**, unsigned)>("lsl_resolver_results")(
        handle.get(), found.data(), found.size());
    std::vector<StreamInfo> results;
    for (int i = 0; i < count; ++i)
        results.push_back(StreamInfo(found[i]));
    return results;
}

Inlet::Inlet(const StreamInfo& info)
    : handle(
          Own(Function<void*(void*, int, int, int)>("lsl_create_inlet")(info.handle.get(), SECONDS_BUFFERED,
                                                                        /*chunk length*/ 0, /*recover*/ 1),
              "lsl_destroy_inlet")),
      pull(Function<PullFunction>("lsl_pull_sample_i")) {}

double Inlet::Pull(std::vector<std::int32_t>& sample) {
    int error = 0;
    // The vector is filled in place and not resized, so it must already have one element for each
    // channel.
    const double timestamp = pull(handle.get(), sample.data(), int(sample.size()), /*time-out*/ 0, &error);
    if (error == BAD_ARGUMENT)
        throw Error("liblsl refused a pull: bad argument.");
    // Other errors, such as a lost stream, look to the caller like having no sample.
    return error == 0 ? timestamp : 0;
}

void Inlet::CloseStream() {
    Function<void(void*)>("lsl_close_stream")(handle.get());
}

} // namespace Lsl
