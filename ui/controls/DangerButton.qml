import QtQuick
import Tolvane.Ui

AppButton { kind: AppButton.Danger }
