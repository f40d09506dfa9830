pragma Singleton
import QtQml
import Tolvane.Platform

// Texts for bindings, which follow a change of language: `Accessible.name: Tr.text("Close")`.
QtObject {
    function text(key, args) {
        Localization.locale // makes the caller's binding depend on the language
        return key ? Localization.Text(key, args ?? []) : ""
    }
}
