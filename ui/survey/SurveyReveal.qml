import QtQuick
import Tolvane.Ui

// A part of a survey that unfolds when it has something to ask or to say.
ExpandingBlock { animation.animationTime: 0.4; spacing: Theme.spaceXxl }
