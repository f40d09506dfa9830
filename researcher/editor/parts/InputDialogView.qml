import QtQuick
import QtQuick.Layouts
import Tolvane.Researcher
import Tolvane.Ui

// The look of an InputDialog, which is declared inside it.
DialogView {
    id: view

    property alias field: field
    property alias sizerName: sizer.objectName
    property alias okKey: ok.key

    buttons: [
        SecondaryButton { objectName: "Cancel"; key: "Cancel" },
        ActionButton { id: ok; objectName: "Ok"; key: "Add"; kind: view.alarming ? AppButton.Danger : AppButton.Primary }
    ]

    ColumnLayout {
        id: sizer
        objectName: "InputSizer"

        InputField { id: field }
    }
}
