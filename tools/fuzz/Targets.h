/*
 * Runs raw bytes through the readers of record streams, JSON answers, CSV text and HTTP answers.
 * Each target takes the same kind of view and gives a bool, so one entry point can call whichever
 * is chosen. A problem shows itself by leaving the target as an exception or by aborting; a false
 * result is merely a refusal. `Accepts` draws that line for the code that is run through it.
 */
#pragma once

#include "core/model/DisplayNameEntry.h"
#include "core/model/MessageGroup.h"
#include "core/model/MessageGroupTopic.h"
#include "core/model/Participant.h"
#include "core/model/ParticipantBio.h"
#include "core/model/Researcher.h"
#include "core/model/Study.h"
#include "core/progress/Evaluator.h"
#include "core/util/CSV.h"
#include "platform/base/Random.h"
#include "platform/net/HttpAnswer.h"
#include "platform/records/Nrbf.h"
#include "platform/records/RecordJson.h"

/// The readers of outside input, each named after its folder of corpus/. A reader may refuse its input with
/// an `Error`; anything else is a finding. Each returns whether it made sense of the input.
namespace Fuzz {

// Catches `Error` alone: another exception type passes through and out of the target.
bool Accepts(auto read) {
    try {
        read();
        return true;
    } catch (const Error&) {
        return false;
    }
}

/// Whatever can be read must also survive being written and read again.
template <typename T>
bool ReadsStream(QByteArrayView bytes) {
    T record;
    if (!Accepts([&] { record = Nrbf::FromBytes<T>(bytes); }))
        return false;
    // Stands outside `Accepts` on purpose: an `Error` over bytes that `ToBytes` has just made is
    // no refusal of outside input, so it must escape.
    Nrbf::FromBytes<T>(Nrbf::ToBytes(record));
    return true;
}

inline bool nrbf(QByteArrayView bytes) {
    // The result is dropped; the call is there to run the check over the bytes.
    Nrbf::IsTornStream(bytes);
    // `||` stops at the first type that can be read, so a later type is tried only on bytes that
    // the earlier ones refused.
    return ReadsStream<Model::ParticipantProgressBlockEndItem>(bytes) ||
           ReadsStream<std::shared_ptr<Model::Study>>(bytes) || ReadsStream<Model::Participant>(bytes) ||
           ReadsStream<Model::MessageGroupTopicList>(bytes);
}

inline bool answers(QByteArrayView bytes) {
    using namespace Model;
    using Records::Member;
    // The last argument turns exceptions off, so malformed text gives a discarded value, which the
    // next line tests.
    const Json answer = Json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (answer.is_discarded())
        return false;

    // From here to the progress record nothing is wrapped in `Accepts`, so these parsers must cope
    // with whatever valid JSON they get, even a bare number, without throwing. The dumps also run
    // the writer on what was parsed.
    Records::ToJson(Participant::ParseLoginResponse(answer)).dump();
    Participant::ParseListResponse(answer);
    Participant::ParseCountResponse(answer);
    Participant::ParseReadS3SignedUrlsResponse(answer);
    ParticipantBio::ParseListResponse(answer);
    Researcher::ParseReadResponse(answer);
    SiteSpec::ParseReadResponse(answer);
    MessageGroup::ParseReadMessageGroupsInStudyResponseAndReturnMessageGroup(answer)->IsPidInAnyGroup({});
    Records::ToJson(MessageGroupTopicList::ParseReadResponse(answer)).dump();
    DisplayNameEntry::ParseReadResponse(answer);
    DisplayNameEntry::ParseReadDisplayNamesForTeamWithMemberPidResponse(answer);

    const Random random(1);
    const auto progress =
        ParticipantProgressRecord::ParseReadResponse(Member(answer, "participantprogressrecord"));
    // The study may be refused: an `Error` from reading it, checking it or computing its
    // statistics makes the result false.
    return Accepts([&] {
        const auto study = Study::ParseReadResponse(Member(answer, "study"));
        study->IsValid();
        ProgressTracking::Evaluator::GetParticipantProgressStats({}, *study->DefaultSchedule(),
                                                                 progress.items);
    });
}

inline bool csv(QByteArrayView bytes) {
    // Invalid UTF-8 turns into replacement characters here, so the CSV parsers do not see the raw
    // bytes. Only the last of the three decides the result.
    const QString text = QString::fromUtf8(bytes);
    CSV::ParseIntoRows(text);
    CSV::ParseIntoRowsOfStrings(text, QStringList{"a", "b"});
    return !CSV::ParseIntoColumns(text).isEmpty();
}

/// A storage server's answer reads the same however its bytes are cut into pieces.
inline bool http(QByteArrayView bytes) {
    // Feeds the input in pieces and collects what can be observed: 10 bytes in pieces of 4 arrive
    // as 4, 4 and 2.
    const auto read = [&](qsizetype piece) {
        HttpAnswer answer;
        for (qsizetype at = 0; at < bytes.size(); at += piece)
            answer.Feed(bytes.sliced(at, std::min(piece, bytes.size() - at)));
        answer.Close();
        return std::tuple(answer.IsWhole(), answer.IsBroken(), answer.status, answer.body);
    };
    const auto whole = read(std::max<qsizetype>(bytes.size(), 1));
    // Single bytes are the finest cut there is. The size limit bounds the cost, as this makes one
    // `Feed` call for each byte. The abort turns a difference into a crash that the fuzzer can
    // record.
    if (bytes.size() < 4096 && read(1) != whole)
        std::abort();
    return std::get<0>(whole);
}

} // namespace Fuzz
