#pragma once

#include "core/base/QVBehaviour.h"
#include "researcher/editor/StudyUIContext.h"

namespace ResearcherUI {

class GenerateLoginsUI;
class ParticipantUI;

/// The participants of the chosen site, in two paged lists: those on this device and those online.
class ParticipantsUI : public QVBehaviour {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr int PAGE_SIZE = 80;
    enum class DestinationPage { FIRST_PAGE, LAST_PAGE, CURRENT_PAGE };

    void SetContext(const StudyUIContext& value);

protected:
    void OnCreate() override;

private:
    void SetupOnDeviceParticipantSection();
    void SetupOnlineParticipantSection();
    void SetupGenerateLoginsSection();
    /// Refreshes both lists, ending on that page.
    Callback<> RefreshAt(DestinationPage destination);
    /// The same context goes to both lists and to the generator.
    void AssignContext();
    QString SelectedSite() const;
    void Refresh(DestinationPage destination);
    void RefreshOnlineParticipantList(DestinationPage destination);
    void RefreshOnDeviceParticipantList(DestinationPage destination);
    void FetchOnlineParticipants(int page);
    void FetchOnDeviceParticipants(int page);
    static void Turn(ParticipantUI* list, int participants, DestinationPage destination);

    StudyUIContext context;
    ParticipantUI *ondevice = nullptr, *online = nullptr;
    GenerateLoginsUI* gen = nullptr;
    QStringList onDevicePids;
};

} // namespace ResearcherUI
