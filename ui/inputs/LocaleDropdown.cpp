/*
 * Lists the available languages in a dropdown and switches to the one picked. Options keep the
 * order of `AvailableLocales`, so an index in the dropdown is also an index there.
 */
#include "ui/inputs/LocaleDropdown.h"

#include "platform/text/Localization.h"

LocaleDropdown::Locales LocaleDropdown::GetLocales() {
    Locales locales;
    for (const auto& locale : Localization::AvailableLocales()) {
        if (locale.code == Localization::Get().SelectedLocale())
            locales.selected = int(locales.options.size());
        locales.options << locale.name;
    }
    return locales;
}

void LocaleDropdown::LocaleSelected(int index) {
    // An index outside the list, such as -1 for no selection, is ignored.
    if (const auto& locales = Localization::AvailableLocales(); index >= 0 && index < locales.size())
        Localization::Get().SelectLocale(locales[index].code);
}

Routine LocaleDropdown::Fill() {
    co_await WaitUntil([] { return Localization::Get().IsInitialized(); });
    const Locales locales = GetLocales();
    dropdown.SetOptions(locales.options, locales.selected);
    emit InitComplete(dropdown);
}
