import QtQuick
import Tolvane.Ui

// Questions that belong together, with room around each for the mark of a missing answer.
Card { spacing: Theme.spaceXxl; padding: Window.width < Theme.compactBelow ? 22 : 28 }
