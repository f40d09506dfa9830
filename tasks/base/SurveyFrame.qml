import QtQuick
import Tolvane.Ui
import Tolvane.Tasks

// The scene of a SurveyTraining. `survey` is its panel, a SurveyPanel.
TaskFrame {
    id: frame

    required property Item survey
    property alias toastKey: toast.messageKey

    instructionKey: ""
    panels: survey

    ToastView { id: toast; parent: frame }
}
