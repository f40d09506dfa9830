/*
 * Defines the error that ends a call, a status with a text or key, and the ready-made values of
 * it. Services state their preconditions with Require, which throws the given value when a
 * condition fails.
 */
#pragma once

namespace DevBackend {

/// Thrown to refuse a call. `key` has its texts in core/api/texts.json.
struct Refusal {
    // HTTP status of the answer; the values below are all in the 4xx range.
    int status;
    // Not owned: throwing copies the pointer alone, so it has to point to a string literal or
    // something else that outlives the exception.
    const char* key;
};

namespace Refusals {

// Some screens show an error without looking it up, so whatever can reach them is a sentence.
inline constexpr Refusal BadRequest{400, "The server could not understand the request."};
inline constexpr Refusal NotLoggedIn{401, "Your login is no longer valid. Please log in again."};
inline constexpr Refusal NoAccess{403, "You do not have access to this study."};
inline constexpr Refusal WrongCode{400, "The confirmation code is wrong or has expired."};
inline constexpr Refusal WeakPassword{400, "The password must have at least 8 characters."};
inline constexpr Refusal WrongOldPassword{400, "The current password is incorrect."};
inline constexpr Refusal StudyExists{409, "A study with this ID already exists."};

// From here on the keys are identifiers and no sentences, so they need the lookup before a user
// sees them.
inline constexpr Refusal UnknownCall{404, "UnknownCall"};
inline constexpr Refusal WrongLogin{401, "IncorrectLogin"};
inline constexpr Refusal InvalidEmail{400, "InvalidEmailAddress"};
inline constexpr Refusal ResearcherExists{409, "ResearcherAlreadyExists"};
inline constexpr Refusal NotConfirmed{403, "ResearcherNotConfirmed"};
// The key differs from the constant's name. StudyService throws this when a researcher to be added
// has no account.
inline constexpr Refusal UnknownResearcher{400, "TransactionCanceledException"};
inline constexpr Refusal LastResearcher{409, "StudyNeedsAResearcher"};
inline constexpr Refusal UnknownStudy{404, "StudyNotFound"};
inline constexpr Refusal SiteExists{409, "SiteAlreadyExists"};
inline constexpr Refusal UnknownSite{404, "SiteNotFound"};
inline constexpr Refusal UnknownParticipant{404, "ParticipantNotFound"};
inline constexpr Refusal Locked{409, "ParticipantLockedToAnotherDevice"};
inline constexpr Refusal NameTaken{409, "DisplayNameTaken"};
inline constexpr Refusal InAnotherTeam{409, "ParticipantInAnotherTeam"};
inline constexpr Refusal NotOnBoard{403, "NotAMemberOfThisTeam"};
inline constexpr Refusal UnknownPost{404, "PostNotFound"};
inline constexpr Refusal BadFileName{400, "InvalidFileName"};
inline constexpr Refusal BadSignature{403, "StorageLinkNotValid"};
inline constexpr Refusal UnknownFile{404, "StoredFileNotFound"};

} // namespace Refusals

// Both arguments are evaluated before the check, so a condition has to guard itself, as in "study
// && ...". The default suits malformed input.
inline void Require(bool condition, const Refusal& otherwise = Refusals::BadRequest) {
    if (!condition)
        throw otherwise;
}

} // namespace DevBackend
