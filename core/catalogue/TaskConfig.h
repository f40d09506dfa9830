#pragma once

#include <QString>
#include <memory>

namespace Model {
struct Participant;
}

/// The constants that all tasks share.
struct TaskConfig {
    /// The built-in participant, who may play every task and of whom nothing is stored. A new record each
    /// time.
    static std::shared_ptr<Model::Participant> DEMO_PARTICIPANT();
    static bool IsDemoParticipant(const QString& pid);
    /// What a researcher types to confirm the deletion of a participant's cloud data.
    static QString CONFIRM_S3_DEL_ACK();

    static constexpr auto API_VERSION = "1.0";
    static constexpr auto GameTextTableCollection = "GameText";

    struct FileLocations {
        static constexpr auto UnassignedCredentials = "unassigned_credentials.dat";
    };

    struct Platform {
        /// Whether markers go out over the Lab Streaming Layer, and are not just looped back.
        static bool SupportsLSL();
    };

    struct LSL {
        static constexpr int CUE = 10;
        static constexpr int SINGLE_RESPONSE = 11;
        static constexpr int RESPONSE_LEFT = 12;
        static constexpr int RESPONSE_YES = 12;
        static constexpr int RESPONSE_RIGHT = 13;
        static constexpr int RESPONSE_NO = 13;
        static constexpr int POSITIVE_FEEDBACK_ON = 14;
        static constexpr int NEGATIVE_FEEDBACK_ON = 15;
        static constexpr int RESPONSE_WINDOW = 88; ///< the next marker is the window in milliseconds
        static constexpr int EVENT_OFF = 99;       ///< the stimulus left the screen
    };

    struct WaitFor {
        static constexpr double FIRST_CUE_ON = 1.0; ///< from a block's start to its first trial
        static constexpr double PRE_FEEDBACK = 0.2;
        static constexpr double FEEDBACK_ON = 0.2;
        static constexpr double FEEDBACK_OFF = 0.5;
    };
};
