// Stands in for liblsl, which Debian does not package: the same C functions, within one process.
#include <algorithm>
#include <chrono>
#include <deque>
#include <set>
#include <string>

namespace {

// Serves both as a stream description and as an outlet. Each handle given out has its own copy, to
// be freed by the matching destroy function.
struct Info {
    std::string name, type;
    int channels;
};

struct Resolver {
    std::string property, value;
};

struct Inlet {
    Info info;
    bool connected = false;
    std::deque<std::pair<int, double>> samples;
};

std::set<Info*> outlets;
std::set<Inlet*> inlets;

} // namespace

extern "C" {

void* lsl_create_streaminfo(const char* name, const char* type, int channels, double, int format,
                            const char*) {
    // Any format but 4 gives null. The nominal rate and the source id are ignored.
    return format == 4 ? new Info{name, type, channels} : nullptr;
}

int lsl_get_channel_count(void* info) {
    return static_cast<Info*>(info)->channels;
}

void* lsl_create_outlet(void* info, int, int) {
    return *outlets.insert(new Info(*static_cast<Info*>(info))).first;
}

double lsl_local_clock() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

int lsl_push_sample_it(void* outlet, const int* values, double timestamp) {
    // Samples reach inlets by stream name, and only those already connected; for the others they
    // are lost. Only the first channel's value is kept.
    for (Inlet* inlet : inlets)
        if (inlet->connected && inlet->info.name == static_cast<Info*>(outlet)->name)
            inlet->samples.emplace_back(*values, timestamp);
    return 0;
}

void* lsl_create_continuous_resolver_byprop(const char* property, const char* value, double) {
    return new Resolver{property, value};
}

int lsl_resolver_results(void* handle, void** found, unsigned capacity) {
    const auto* resolver = static_cast<Resolver*>(handle);
    unsigned count = 0;
    // Outlets are looked up at each call, so one made after the resolver is found too. Any
    // property other than "name" is compared with the type. The caller must destroy each result.
    for (const Info* info : outlets)
        if (count < capacity && (resolver->property == "name" ? info->name : info->type) == resolver->value)
            found[count++] = new Info(*info);
    return int(count);
}

void* lsl_create_inlet(void* info, int, int, int) {
    return *inlets.insert(new Inlet{*static_cast<Info*>(info)}).first;
}

double lsl_pull_sample_i(void* handle, int* values, int length, double, int* error) {
    auto* inlet = static_cast<Inlet*>(handle);
    // The first pull is what connects an inlet, so on a new one it finds nothing. It never waits:
    // with no sample it returns 0 and leaves `values` alone.
    inlet->connected = true;
    *error = length == inlet->info.channels ? 0 : -3;
    if (*error || inlet->samples.empty())
        return 0;
    const auto [value, timestamp] = inlet->samples.front();
    inlet->samples.pop_front();
    *values = value;
    return timestamp;
}

void lsl_close_stream(void* inlet) {
    // Samples already queued stay, and another pull connects the inlet again.
    static_cast<Inlet*>(inlet)->connected = false;
}

void lsl_destroy_streaminfo(void* info) {
    delete static_cast<Info*>(info);
}

void lsl_destroy_outlet(void* outlet) {
    // Taken out of the set first, so that resolvers no longer meet a freed outlet.
    outlets.erase(static_cast<Info*>(outlet));
    delete static_cast<Info*>(outlet);
}

void lsl_destroy_inlet(void* inlet) {
    inlets.erase(static_cast<Inlet*>(inlet));
    delete static_cast<Inlet*>(inlet);
}

void lsl_destroy_continuous_resolver(void* resolver) {
    delete static_cast<Resolver*>(resolver);
}

} // extern "C"
