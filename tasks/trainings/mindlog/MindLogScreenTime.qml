import QtQuick
import Tolvane.Ui
import Tolvane.Tasks

MindLogPage {
    topic: "ScreenTime"
    iconName: "device"
    validators: [total.validator, social.validator, partOfTotal, beforeBed.validator]
    answers: [total.answer, social.answer, beforeBed.answer]

    MindLogCard {
        DurationField {
            id: total
            objectName: "ScreenHours"
            key: "AskScreenHours"
            hintKey: "ScreenHoursHint"
            maximumHours: 18
            allowsZero: true
            onSelected: partOfTotal.OnSelect()
        }
        DurationField {
            id: social
            objectName: "SocialMediaHours"
            key: "AskSocialMediaHours"
            maximumHours: 18
            allowsZero: true
            outline.key: ""
            onSelected: partOfTotal.OnSelect()

            DurationGreaterThanOrEqualToComparisonValidator {
                id: partOfTotal
                first: total.answer
                second: social.answer
                outline: social.outline
                errorMessage: tooLong.animation
            }
        }
        SurveyReveal {
            id: tooLong

            LabelText { key: "SocialMediaTooLong"; color: Theme.danger; Accessible.role: Accessible.AlertMessage }
        }
    }
    MindLogCard {
        YesNoField { id: beforeBed; objectName: "ScreenBeforeBed"; key: "AskScreenBeforeBed" }
    }
}
