import QtQuick
import Tolvane.Ui

Dropdown {
    id: dropdown

    property alias localeDropdown: localeDropdown

    labelKey: "Language"

    LocaleDropdown { id: localeDropdown; dropdown: dropdown }
}
