import QtQuick
import Tolvane.Ui
import Tolvane.Tasks

MindLogPage {
    topic: "SocialConnection"
    iconName: "users"
    validators: [company, connected.validator, lonely.validator]
    answers: [together.answer, family.answer, friends.answer, others.answer, connected.answer, lonely.answer]

    MindLogCard {
        OptionalInputStackValidator { id: company; yesNoButtons: together.validator; yes: together.yes; validators: [anyRating] }
        AnyInputStackValidator { id: anyRating; validators: [family.validator, friends.validator, others.validator] }
        BinaryInputStackDataManager { id: blanks; yesDataPoints: [family.answer, friends.answer, others.answer] }

        YesNoField {
            id: together
            objectName: "SpentTimeWithOthers"
            key: "AskTimeWithOthers"
            hintKey: "TimeWithOthersHint"
            yes.onClicked: blanks.SupressNo()
            no.onClicked: blanks.SupressYes()
        }
        SurveyBranch {
            opener: together.yes
            closer: together.no

            QuestionText { key: "AskEnjoyedCompany"; hintKey: "EnjoyedCompanyHint" }
            CompanyField { id: family; objectName: "EnjoyedFamily"; hintKey: "CompanyFamily" }
            CompanyField { id: friends; objectName: "EnjoyedFriends"; hintKey: "CompanyFriends" }
            CompanyField { id: others; objectName: "EnjoyedOthers"; hintKey: "CompanyOthers" }
        }
    }
    MindLogCard {
        ColorScaleField { id: connected; objectName: "Connected"; key: "AskConnected" }
        ColorScaleField { id: lonely; objectName: "Lonely"; key: "AskLonely"; flipColors: true }
    }

    component CompanyField: StarField { outline.key: "RateAtLeastOne" }
}
