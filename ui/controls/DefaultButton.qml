pragma Singleton
import QtQuick
import Tolvane.Ui

// Lets Enter send a form or confirm a dialog.
QtObject {
    // Presses the first primary button that is shown below `root`.
    function pressOnEnter(event, root) {
        const isEnter = event.key === Qt.Key_Return || event.key === Qt.Key_Enter
        const button = isEnter && !event.isAutoRepeat ? find(root) : null
        if (button?.enabled) {
            event.accepted = true
            button.clicked()
        }
    }

    function find(item) {
        if (item instanceof AppButton)
            return item.kind === AppButton.Primary ? item : null
        for (let i = 0; i < item.visibleChildren.length; ++i) {
            const button = find(item.visibleChildren[i])
            if (button)
                return button
        }
        return null
    }
}
