/*
 * Shows a question, takes a written answer and ends the block once it is posted, stored or
 * skipped. The session number picks the question through the buckets, so SetupSession has to run
 * before SetupBlock. An answer passes the word filter, is written to a local file, and then goes
 * to the backend or, for a participant on the device, to ReflectCache. Accepted answers and skips
 * both finish in EndBlock.
 */
#include "tasks/trainings/reflect/Reflect.h"

#include "core/api/Messagegrouptopics.h"
#include "core/catalogue/ReflectConfig.h"
#include "core/catalogue/TaskConfig.h"
#include "core/model/Participant.h"
#include "core/model/Study.h"
#include "core/progress/Evaluator.h"
#include "core/session/Session.h"
#include "core/sync/LocalData.h"
#include "core/sync/SyncManager.h"
#include "core/util/CSV.h"
#include "platform/records/RecordJson.h"
#include "tasks/markers/MarkerStream.h"
#include "tasks/trainings/reflect/ReflectCache.h"
#include "tasks/trainings/reflect/ReflectSummary.h"
#include "ui/motion/ShakeNo.h"
#include "ui/toasts/Toast.h"

namespace {

constexpr int NO_TIME = -1;

bool IsBlank(const QString& text) {
    return text.trimmed().isEmpty();
}

} // namespace

BlockCodes Reflect::Codes() const {
    return BlockCodes::Of<ReflectConfig>();
}

Model::Participant& Reflect::Participant() const {
    return *session->participantSession->CurrentParticipant();
}

bool Reflect::IsDemoParticipant() const {
    return TaskConfig::IsDemoParticipant(Participant().pid);
}

bool Reflect::IsOnDevice() const {
    return SyncManager::IsParticipantOnDevice(Participant().pid);
}

// The summary defines the path, so that it finds the answer written here.
QString Reflect::AnswerFilePath() const {
    return Reporting::TrialSummary::Reflect::ResponseFilePathFor(Run(), QuestionIndex());
}

void Reflect::OnCreate() {
    SurveyTraining::OnCreate();
    connect(displaynameResource, &DisplaynamesResource::OnDataReady, this,
            Callback<>(this, &Reflect::Render));
}

void Reflect::OnStart() {
    SurveyTraining::OnStart();
    filter.replaceLeetSpeak = true;
    wordMarker.emplace(input, filter, markColor);
    input.OnValueChanged({this, &Reflect::DidTapKey});
    btnReflect->OnClick({this, &Reflect::DidTapReflect});
    btnSkip->OnClick({this, &Reflect::DidTapAbort});
    SetupSession();
    SetupBlock();
}

void Reflect::SetupSession() {
    sessionNumber = Run().sessionNumber;
    // Stays 1 when the study can't be read.
    int sessionCount = 1;
    TryLocalData([&] {
        if (const auto study =
                SyncManager::DeserializeResource<Model::Study>(SyncManager::STUDY, Participant().sid()))
            sessionCount = ProgressTracking::Evaluator::CountSessions(*study->DefaultSchedule(), GameName());
    });
    buckets = {int(questionSequence.size()), sessionCount};
    // Needs the buckets just set, since QuestionIndex reads them.
    AddWriter<Reporting::TrialSummary::Reflect>(QuestionIndex());
    ReflectCache(Participant().pid).DeleteOtherParticipantsCaches();
}

void Reflect::SetupBlock() {
    if (!BeginBlockSetup())
        return;
    SetActive(false, {spinner, answerPanel, btnReflect->Item()});
    errorPanel->Hide();
    question.SetKey(QuestionKey());
    Render();
    SetActive(btnSkip->Item(), CanSkip());
    btnReflect->SetInteractable(false);
    ShowSurvey([this] { LoadTopics(); });
    // The question number is written from 1, after the start code and the session number.
    for (const int code : {LslCodeStart(), sessionNumber, QuestionIndex() + 1})
        marker->Write(code);
}

bool Reflect::CanSkip() const {
    // The range holds session indexes from 0 with the end left out, so an end equal to the session
    // number, which counts from 1, means the question's last session. For a range of 3 to 6,
    // sessions 4 and 5 may be skipped freely, while session 6 needs an answer among records 3, 4
    // and 5.
    const auto [start, end] = buckets.SessionIndexRangeIn(QuestionIndex());
    if (IsDemoParticipant() || end != sessionNumber)
        return true;
    Model::BlockEndItems records;
    // If this read fails the list stays empty, and the skip is refused.
    TryLocalData([&] { records = SyncManager::ProgressOf(Participant().pid); });
    records.removeIf([this](const auto& record) { return record.task != GameName(); });
    // Records are picked by position, which takes this game's list to hold one per session, in
    // order.
    return std::ranges::any_of(records.mid(start, end - start),
                               [](const auto& record) { return !record.reflect.isEmpty(); });
}

void Reflect::DidTapKey(const QString& text) {
    if (std::exchange(typed, text) == text) // marking a word counts as a change of the box
        return;
    typingTimes.NoteChange(Loop::Time());
    btnReflect->SetInteractable(!IsBlank(text));
}

void Reflect::DidTapReflect() {
    const QString answer = input.Text();
    const bool hasUnwantedWords = filter.Contains(answer);
    if (hasUnwantedWords) {
        wordMarker->Mark();
        errorPanel->ShowMessage("ReflectUnwantedWords");
    }
    if (hasUnwantedWords || IsBlank(answer))
        return GetComponent<ShakeNo>(btnReflect->Item())->Now();

    wordMarker->Unmark();
    errorPanel->FadeOut();
    btnReflect->SetState(ProgressState::WAITING);
    // Off before the request goes out, so the answer can't be changed or sent twice while it runs.
    SetControlsInteractable(false);
    // A failed write is only flagged, and the answer still goes on to be posted or cached.
    dataWasLost =
        TryLocalData([&] { CSV::Write(AnswerFilePath(), CSV::StringToCSVCell(answer)); }).has_value();
    if (!IsOnDevice())
        return Post(answer);
    const Model::Message post(Participant().pid, answer.trimmed());
    if (TryLocalData([&] { ReflectCache(post.pid).Add(QuestionKey(), post); }))
        dataWasLost = true;
    DidAcceptAnswer();
}

// On failure the text stays in the box and the controls come back, so the same button can try
// again. On success they stay off.
void Reflect::Post(const QString& answer) {
    const auto answered = [this](const Failure& error, const Json&) {
        if (!error)
            return DidAcceptAnswer();
        btnReflect->SetState(ProgressState::FAILED);
        errorPanel->ShowMessage(error->message, error->messageParams);
        SetControlsInteractable(true);
    };
    messageGroupTopicsAPI->CreateMessage(Participant().sid_gid, QuestionKey(),
                                         Records::ToJson(Model::Message(Participant().pid, answer)),
                                         {this, answered});
}

// The times are written only now, so that a block has one pair of them however often its post has failed.
void Reflect::DidAcceptAnswer() {
    CloseSurvey();
    // The total comes first, then the long gaps. A skip writes NO_TIME twice in their place, so
    // the exit code follows a pair either way.
    marker->Write(typingTimes.TotalMs());
    marker->Write(typingTimes.LongGapsMs());
    btnReflect->SetState(ProgressState::SUCCEEDED);
    StartRoutine(Close());
}

// An answer file that a failed post left stays: the summary takes the answer from it.
void Reflect::DidTapAbort() {
    CloseSurvey();
    SetControlsInteractable(false);
    marker->Write(NO_TIME);
    marker->Write(NO_TIME);
    EndBlock();
}

void Reflect::SetControlsInteractable(bool value) {
    input.SetInteractable(value);
    btnReflect->SetInteractable(value);
    btnSkip->SetInteractable(value);
}

Routine Reflect::Close() {
    toast->SetMessageKey(IsOnDevice() ? "ReflectSaved" : "ReflectPosted");
    co_await Confirm();
    EndBlock();
}

// A skip with text in the box counts as an answer too, so that the question's last session may be skipped.
void Reflect::EndBlock() {
    marker->Write(LslCodeExit());
    auto record = NewBlockEndRecord(1);
    // CanSkip reads this field in later sessions to see whether the question has been answered.
    record.reflect =
        IsBlank(input.Text()) ? Model::ParticipantProgressBlockEndItem::NO_REFLECT : QuestionKey();
    SaveBlockEndRecord(record);
    StartRoutine(Leave());
}
