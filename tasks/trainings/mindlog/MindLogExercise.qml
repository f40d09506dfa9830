import QtQuick
import Tolvane.Ui
import Tolvane.Tasks

MindLogPage {
    topic: "Exercise"
    iconName: "pulse"
    validators: [branches]
    answers: [exercised.answer, duration.answer, effort.answer, reason.answer, outdoors.answer]

    MindLogCard {
        BinaryInputStackValidator {
            id: branches
            yesNoButtons: exercised.validator
            yes: exercised.yes
            yesValidators: [duration.validator, effort.validator]
            noValidators: [reason.validator]
        }
        BinaryInputStackDataManager { id: blanks; yesDataPoints: [duration.answer, effort.answer]; noDataPoints: [reason.answer] }

        YesNoField {
            id: exercised
            objectName: "Exercised"
            key: "AskExercised"
            hintKey: "ExercisedHint"
            yes.onClicked: blanks.SupressNo()
            no.onClicked: blanks.SupressYes()
        }
        SurveyBranch {
            opener: exercised.yes
            closer: exercised.no

            DurationField { id: duration; objectName: "ExerciseHours"; key: "AskExerciseHours"; maximumHours: 8 }
            ChoiceField {
                id: effort
                objectName: "ExerciseEffort"
                key: "AskExerciseEffort"
                columns: 1
                choices: [ChoiceButton { key: "EffortLight" }, ChoiceButton { key: "EffortModerate" }, ChoiceButton { key: "EffortVigorous" }]
            }
        }
        SurveyBranch {
            opener: exercised.no
            closer: exercised.yes

            ChoiceField {
                id: reason
                objectName: "NoExerciseReason"
                key: "AskNoExerciseReason"
                columns: 2
                choices: [
                    ChoiceButton { key: "ReasonRestDay" },
                    ChoiceButton { key: "ReasonNoTime" },
                    ChoiceButton { key: "ReasonTired" },
                    ChoiceButton { key: "ReasonUnwell" },
                    ChoiceButton { key: "ReasonNoMotivation" },
                    ChoiceButton { key: "ReasonOther" }
                ]
            }
        }
    }
    MindLogCard {
        SurveyField {
            key: "AskOutdoors"

            SliderRow { id: outdoors; objectName: "OutdoorMinutes"; key: "OutdoorsUnit"; steps: 16; multiplier: 15 }
        }
    }
}
