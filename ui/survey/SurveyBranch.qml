import QtQuick
import Tolvane.Ui

// The follow-up questions that one button of a YesNoField opens and the other closes.
SurveyReveal {
    id: branch

    required property Item opener
    required property Item closer

    ExpandInAnimationGroup { id: group; animations: [branch.animation] }
    Connections { target: branch.opener; function onClicked() { group.ShowAll() } }
    Connections { target: branch.closer; function onClicked() { group.HideAll() } }
}
