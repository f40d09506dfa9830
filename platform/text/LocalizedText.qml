import QtQuick
import Tolvane.Platform

// Shows the text of `key`, or `plain` while there is no key. Never markup: much of it comes from people.
Text {
    property string key
    property var args: []
    property string plain

    text: key ? Tr.text(key, args) : plain
    textFormat: Text.PlainText
}
