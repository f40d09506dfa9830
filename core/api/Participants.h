#pragma once

#include "core/api/Base.h"

namespace API {

/// Participants' accounts, their device lock and their stored files.
class Participants : public Base {
    Q_OBJECT
    QML_ELEMENT
public:
    Participants() : Base("participantsUrl") {}

    void Create(const Json& participant, APIDelegate callback);
    void Read(const QString& pid, APIDelegate callback);
    /// Takes a `ParticipantUpdate` or a `ParticipantFamilyUpdate`.
    void UpdateItem(const QString& pid, const Json& participant, APIDelegate callback);
    void Count(const QString& sid, const QString& site, APIDelegate callback);
    /// `startAt` counts from 1.
    void List(const QString& sid, const QString& site, const QString& startAt, const QString& limit,
              APIDelegate callback);
    /// Makes `n` new logins.
    void Generate(const QString& sid, const QString& site, const QString& n, APIDelegate callback);
    /// The answer's first element is the new id.
    void Signup(const QString& sid, const QString& pass, APIDelegate callback);
    void DeletePidFromS3(const QString& pid, APIDelegate callback);
    void ReadS3SignedUrls(const QString& pid, APIDelegate callback);
    /// Answers as `Login` does.
    void ReadParticipantStateAndLockToDevice(const QString& pid, const QString& did, APIDelegate callback);
    void ReadStudy(const QString& pid, APIDelegate callback);
    /// `did` is the device id. Answers "participant", "participantprogressrecord" and "study".
    void Login(const QString& pid, const QString& pass, const QString& did, APIDelegate callback);
    /// Answers "urls": one to upload each of the named files to.
    void SaveParticipantState(const QString& pid, const Json& participantProgressRecord,
                              const Json& participantBio, const Json& filesToUploadToS3,
                              APIDelegate callback);
    void Logout(const QString& pid, APIDelegate callback);
    /// `pids` are joined by ",". Answers those that exist.
    void Exist(const QString& pids, APIDelegate callback);
};

} // namespace API
