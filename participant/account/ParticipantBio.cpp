/*
 * Runs the form for a participant's personal details. A tap on the save button clears old errors,
 * checks the fields, and only if all pass writes the details to local storage, marks the
 * participant as having them and moves on to the next scene. A failed check or write leaves the
 * user on the form with a message.
 */
#include "participant/account/ParticipantBio.h"

#include "core/base/Fade.h"
#include "core/base/SceneManagerUtil.h"
#include "core/model/Participant.h"
#include "core/model/ParticipantBio.h"
#include "core/session/Session.h"
#include "core/sync/LocalData.h"
#include "core/sync/SyncManager.h"
#include "core/util/EmailUtils.h"
#include "participant/common/ParticipantUtils.h"
#include "platform/text/Localization.h"
#include "ui/forms/ErrorPanel.h"
#include "ui/forms/FormCheck.h"
#include "ui/inputs/QVInputField.h"
#include "ui/progress/QVActionButton.h"

#include <QRegularExpression>

namespace ParticipantUI {
namespace {

bool IsName(const QString& text) {
    // Letters of any script, points, apostrophes and hyphens, at least one in all. A space does
    // not fit: "Anne-Marie" passes, "Anne Marie" does not.
    return text.contains(QRegularExpression(R"(^[\p{L}\.'\-]+$)"));
}

bool IsPhoneNumber(const QString& text) {
    return text.contains(QRegularExpression("^[0-9]{6,15}$"));
}

bool IsDate(const QString& text) {
    const auto parts = QRegularExpression("^([0-9]{2})/([0-9]{2})/([0-9]{4})$").match(text);
    // The order is month, day, year. Text that does not match gives empty captures, which become 0
    // and no valid date; "02/30/2001" matches the pattern but is refused here.
    return QDate::isValid(parts.captured(3).toInt(), parts.captured(1).toInt(), parts.captured(2).toInt());
}

} // namespace

void ParticipantBio::OnCreate() {
    QVForm::OnCreate();
    SetupComponents();
}

void ParticipantBio::SetupComponents() {
    firstName = GetComponent<QVInputField>(Find("InputFields/FirstName"));
    lastName = GetComponent<QVInputField>(Find("InputFields/LastName"));
    dob = GetComponent<QVInputField>(Find("InputFields/DateOfBirth"));
    email = GetComponent<QVInputField>(Find("InputFields/Email"));
    phone = GetComponent<QVInputField>(Find("InputFields/Phone"));
    submit = GetComponent<QVActionButton>(Find("Save"));
    submit->OnClick({this, &ParticipantBio::DidTapLogin});
    responseError->Hide();
}

void ParticipantBio::AfterChildrenStart() {
    fade->FadeOut();
    firstName->ShowFocus();
    QVForm::AfterChildrenStart();
}

void ParticipantBio::DidTapLogin() {
    const auto proceed = [this] {
        responseError->FadeOut();
        if (CheckValues())
            Save();
    };
    // The check is handed over as a callback, to follow the clearing of the old errors.
    QVInputField::HideErrors({this, proceed}, {firstName, lastName, dob, email, phone});
}

bool ParticipantBio::CheckValues() {
    enum Need { Optional, Required };
    FormCheck check;
    const auto test = [&](QVInputField* field, Need need, bool (*isValid)(const QString&), const char* name) {
        const QStringList words{Localization::Get().Text(name)};
        // A blank field never reaches `isValid`: it passes when optional and gets "ErrorBlank"
        // when required. An optional field that is filled in must still be valid.
        if (const QString text = FormCheck::Trim(field); text.isEmpty())
            check.Expect(field, need == Optional, "ErrorBlank", words);
        else
            check.Expect(field, isValid(text), "ErrorInvalid", words);
    };
    test(phone, Optional, IsPhoneNumber, "Bio.PhoneInWords");
    test(email, Optional, EmailUtils::IsValidEmail, "Bio.EmailInWords");
    test(dob, Required, IsDate, "Bio.DateOfBirthInWords");
    test(lastName, Required, IsName, "Bio.LastNameInWords");
    test(firstName, Required, IsName, "Bio.FirstNameInWords");
    return check.Finish();
}

void ParticipantBio::Save() {
    // Needs a current participant, as the pointer is used without a test.
    const auto participant = session->participantSession->CurrentParticipant();
    const Model::ParticipantBio bio{.pid = participant->pid,
                                    .firstName = firstName->Text(),
                                    .lastName = lastName->Text(),
                                    .dob = dob->Text(),
                                    .email = email->Text(),
                                    .phone = phone->Text()};
    // The details are written before the flag is set, so if that write throws, `hasBio` is not set
    // for details that were never stored.
    const auto store = [&] {
        SyncManager::SerializeResource(SyncManager::PARTICIPANTBIO, bio.pid, bio, /*overwrite*/ true,
                                       /*keep*/ false);
        participant->hasBio = true;
        ParticipantUtils::Store(participant);
    };
    // Returns before the button changes to waiting, so the user can tap save again.
    if (const Failure failure = TryLocalData(store))
        return responseError->ShowMessage(failure->message);
    submit->SetState(ProgressState::WAITING);
    // Comes after the store because the next scene is chosen from the participant, whose `hasBio`
    // is now set.
    scene->LoadScene(ParticipantUtils::NextSceneFor(*participant));
}

} // namespace ParticipantUI
