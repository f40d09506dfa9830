import QtQuick
import Tolvane.Ui

// Questions that belong together.
Card { spacing: Theme.spaceXl; padding: Window.width < Theme.compactBelow ? Theme.spaceL : Theme.spaceXl }
