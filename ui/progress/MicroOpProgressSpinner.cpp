/*
 * Shows one look per state of an operation and swaps them when the state changes. `SetState` gets
 * the items from `ElementOf`, which builds a look from its template at first use, and then
 * announces the change. A failed or succeeded look asks for `RevertToNormal` after
 * `RESULT_SECONDS`.
 */
#include "ui/progress/MicroOpProgressSpinner.h"

#include "ui/motion/Anim.h"

using enum ProgressState;

namespace {

constexpr double RESULT_SECONDS = 3;
/// The properties of `StateIcons` that hold each state's template; "Normal" is built with the look.
constexpr std::array TEMPLATES{"", "selected", "waiting", "failed", "succeeded"};

bool IsIdle(ProgressState state) {
    return state == NORMAL || state == SELECTED;
}

} // namespace

void MicroOpProgressSpinner::OnCreate() {
    QQuickItem* normal = Child("Normal");
    QQuickItem* look = normal->parentItem();
    elements[size_t(NORMAL)].item = normal;
    // Starts at 1 because the normal look exists already. The order of `TEMPLATES` has to match
    // that of `ProgressState`.
    for (size_t value = 1; value < elements.size(); ++value)
        elements[value] = {.source = Handle(look).Get(TEMPLATES[value]).value<QQmlComponent*>(),
                           .parent = look};
    ExtensionMethods::Show(normal);
}

QQuickItem* MicroOpProgressSpinner::ElementOf(ProgressState value) {
    Element& element = elements[size_t(value)];
    // A state with neither an item nor a template gives null, and `SetState` then refuses it.
    if (!element.item && element.source)
        element.item = Instantiate(element.source, element.parent);
    return element.item;
}

void MicroOpProgressSpinner::ShowWith(ProgressState value, QQmlComponent* source, QQuickItem* parent) {
    Element& element = elements[size_t(value)];
    if (element.item)
        SetActive(element.item, false);
    // The new entry has no item yet, so the next `ElementOf` builds one from the new template.
    element = {.source = source, .parent = parent};
    if (state == value)
        ExtensionMethods::FadeIn(ElementOf(value));
}

void MicroOpProgressSpinner::SetState(ProgressState value) {
    // While the spinner is inactive the request is dropped, not kept for later: `state` stays and
    // no signal goes out.
    if (value == state || !IsActiveInScene(Item()) || !ElementOf(value))
        return;
    QQuickItem* going = ElementOf(state);
    QQuickItem* coming = ElementOf(value);
    ExtensionMethods::KillAnimation(going);
    // A fade-out still running on the coming item would deactivate it at its end.
    ExtensionMethods::KillAnimation(coming);
    // NORMAL and SELECTED replace each other at once; a change to or from another state fades.
    if (IsIdle(state) && IsIdle(value)) {
        ExtensionMethods::Hide(going);
        ExtensionMethods::Show(coming);
    } else {
        Anim::FadeAway(going);
        ExtensionMethods::FadeIn(coming);
    }
    state = value;
    emit OnStateChange(this);
    if (value == FAILED || value == SUCCEEDED)
        Invoke(RESULT_SECONDS, [this] { RevertToNormal(); });
}
