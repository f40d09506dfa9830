#include "core/catalogue/TaskConfig.h"

#include "core/model/Participant.h"
#include "core/util/CryptoExtensions.h"
#include "platform/base/BuildSettings.h"
#include "platform/device/Device.h"

std::shared_ptr<Model::Participant> TaskConfig::DEMO_PARTICIPANT() {
    const BuildSettings& settings = BuildSettings::Get();
    const QString vid = CryptoExtensions::Encrypt(settings.Text("demoParticipantPassword")).value();
    return std::make_shared<Model::Participant>(settings.Text("demoParticipantId"), vid, true);
}

bool TaskConfig::IsDemoParticipant(const QString& pid) {
    return pid == BuildSettings::Get().Text("demoParticipantId");
}

QString TaskConfig::CONFIRM_S3_DEL_ACK() {
    return BuildSettings::Get().Text("deletionPhrase");
}

bool TaskConfig::Platform::SupportsLSL() {
    return Device::Get().GetKind() == Device::Kind::Windows ||
           (Device::Get().IsDesktop() && BuildSettings::Get().Flag("lslOnEveryDesktop"));
}
