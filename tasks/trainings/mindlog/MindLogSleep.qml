import QtQuick
import QtQuick.Layouts
import Tolvane.Ui
import Tolvane.Tasks

MindLogPage {
    topic: "Sleep"
    iconName: "moon"
    validators: [bed.validator, wake.validator, wakings.check, quality.validator, napStack]
    answers: [bed.answer, wake.answer, sleepHours, wakingCount, quality.answer, napped.answer, napHours]

    MindLogCard {
        SleepDurationObserver {
            sleepAndWakeTimes: [bed.input, wake.input]
            dataPoint: sleepHours
            anim: night.animation
            stringEvent: readOut
        }

        TimeField { id: bed; objectName: "BedTime"; key: "AskBedTime" }
        TimeField { id: wake; objectName: "WakeTime"; key: "AskWakeTime" }
        SurveyReveal {
            id: night
            objectName: "SleepHours"

            SleepDurationDataPoint { id: sleepHours; bedTime: bed.answer; wakeupTime: wake.answer }

            LabelText {
                id: readOut
                key: "SleepReadOut"
                args: ["0", "0"]
                padding: Theme.spaceM
                color: Theme.primaryDark
                horizontalAlignment: Text.AlignHCenter

                Rectangle { z: -1; anchors.fill: parent; radius: Theme.radiusM; color: Theme.primarySoft }
            }
        }
    }
    MindLogCard {
        SurveyField {
            key: "AskNightWakings"

            NumberPicker {
                id: wakings
                objectName: "NightWakings"
                labelKey: "AskNightWakings"
                range { localizedCaption: "PickANumber"; end: 10 }

                DropdownDataPoint { id: wakingCount }
            }
        }
        StarField { id: quality; objectName: "SleepQuality"; key: "AskSleepQuality"; hintKey: "SleepQualityHint" }
    }
    MindLogCard {
        OptionalInputStackValidator { id: napStack; yesNoButtons: napped.validator; yes: napped.yes; validators: [nap.validator] }

        YesNoField { id: napped; objectName: "Napped"; key: "AskNapped" }
        SurveyBranch {
            objectName: "NapHours"
            opener: napped.yes
            closer: napped.no

            OptionalDataPoint { id: napHours; yesno: napped.answer; dataPoint: nap.answer }

            DurationField { id: nap; key: "AskNapHours"; maximumHours: 6 }
        }
    }
}
