#include "core/api/BaseUrls.h"

#include "platform/base/BuildSettings.h"
#include "platform/net/Http.h"

bool API::BaseUrls::AreLocal() {
    return std::ranges::all_of(SETTINGS, [](const char* setting) {
        return HttpClient::IsLoopback(BuildSettings::Get().Text(setting));
    });
}
