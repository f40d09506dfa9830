import QtQuick
import Tolvane.Ui

DialogView {
    objectName: "DataPathDialog"
    iconName: "folder"
    titleKey: "DataPathTitle"
    onDismissed: dialog.DidTapOk()
    buttons: AppButton { objectName: "Ok"; key: "Ok"; onClicked: dialog.DidTapOk() }

    DataPathDialog { id: dialog }
}
