/*
 * Small helpers shared by the editor's parts: switching items with a fade, cloning into a flow,
 * reading numbers, showing toasts and filling pickers. They keep no state of their own.
 */
#include "researcher/editor/parts/EditorHelpers.h"

#include "core/base/ExtensionMethods.h"

namespace ResearcherUI {

void FadeTo(QQuickItem* item, bool shown) {
    if (shown)
        ExtensionMethods::FadeIn(item, {.killCurrentAnimation = true});
    else if (IsActive(item))
        ExtensionMethods::FadeOut(item, {.deactivateOnCompletion = true, .killCurrentAnimation = true});
}

void ShowOneOf(bool showFirst, QQuickItem* first, QQuickItem* second) {
    QQuickItem* going = showFirst ? second : first;
    // Stopped first, or a running fade could overwrite the opacity set next.
    ExtensionMethods::KillAnimation(going);
    going->setOpacity(0);
    SetActive(going, false);
    FadeTo(showFirst ? first : second, true);
}

QQuickItem* AddToFlow(QQuickItem* flow, const QString& name) {
    // Looked up before the clone exists, because the clone is itself appended as the last child.
    const QQuickItem* adder = ChildrenOf(flow).last();
    auto* source = Handle(flow).Get("chipTemplate").value<QQmlComponent*>();
    QQuickItem* item = Instantiate(source, flow, {{"objectName", name}});
    item->stackBefore(adder);
    return item;
}

std::optional<int> WholeNumber(const QString& text) {
    bool ok = false;
    const int number = text.toInt(&ok);
    // "12" gives 12; "1.5", "abc", an empty text and 2147483648 give nothing.
    return ok ? std::optional(number) : std::nullopt;
}

void ShowToast(Toast* toast, const QString& key, const QStringList& replacements, double seconds) {
    toast->SetMessageKey(key, replacements);
    toast->Show(seconds);
}

void SetUpPicker(const Dropdown& picker, QStringList titles, Callback<const QString&> chosen) {
    titles.sort();
    picker.SetOptions(picker.Options() + titles);
    picker.OnValueChanged({picker, [=](int option) {
                               // Entry 0 is the prompt. `option` still holds the choice after this
                               // reset.
                               picker.SetValueSilently(0);
                               if (option > 0)
                                   chosen(picker.Options().value(option));
                           }});
}

} // namespace ResearcherUI
