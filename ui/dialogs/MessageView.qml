import QtQuick
import Tolvane.Ui

// A plain Dialog with one button, which hides it and raises `accepted`.
DialogView {
    id: view

    property alias dialog: dialog
    signal accepted

    function accept() {
        dialog.Hide()
        accepted()
    }

    onDismissed: accept()
    buttons: AppButton { objectName: "Ok"; key: "Ok"; onClicked: view.accept() }

    Dialog { id: dialog }
}
