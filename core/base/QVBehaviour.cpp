/*
 * Delays a component's final set-up until the components below it have finished theirs. `OnCreate`
 * subscribes to them, each one's signal lowers a counter, and the last one triggers `WindupStart`.
 * A component that awaits nobody winds up in `OnStart` instead.
 */
#include "core/base/QVBehaviour.h"

#include "core/base/ExtensionMethods.h"
#include "platform/input/Input.h"

void QVBehaviour::OnCreate() {
    AddStartListeners(Item());
}

void QVBehaviour::OnStart() {
    if (childrenAwaitingStart == NO_CHILDREN)
        WindupStart();
}

void QVBehaviour::WindupStart() {
    // The signal follows `AfterChildrenStart`, so a parent never continues before this set-up has
    // returned.
    Guarded([this] {
        AfterChildrenStart();
        emit OnAfterChildrenStart(this);
    });
}

// The search stops at the first behaviour on a branch, since that one awaits those below it.
void QVBehaviour::AddStartListeners(QQuickItem* root) {
    for (QQuickItem* child : ChildrenOf(root)) {
        if (auto* behaviour = TryGetComponent<QVBehaviour>(child))
            WaitForComponentToStart(behaviour);
        else
            AddStartListeners(child);
    }
}

void QVBehaviour::WaitForComponentToStart(QVBehaviour* component) {
    // The first call lifts -1 to 0 and then to 1; a second gives 2. A finished count rests at 0,
    // which `OnStart` tells apart from -1.
    childrenAwaitingStart = std::max(childrenAwaitingStart, 0) + 1;
    connect(component, &QVBehaviour::OnAfterChildrenStart, this, &QVBehaviour::ChildStarted);
}

void QVBehaviour::ChildStarted(QVBehaviour*) {
    if (--childrenAwaitingStart == 0)
        WindupStart();
}

void QVBehaviour::SetActive(bool active, Objects objects) {
    for (QQuickItem* object : objects)
        SetActive(object, active);
}

void QVBehaviour::FadeIn(Objects objects) {
    for (QQuickItem* object : objects)
        ExtensionMethods::FadeIn(object);
}

void QVBehaviour::FadeOut(Objects objects) {
    for (QQuickItem* object : objects)
        ExtensionMethods::FadeOut(object, {.deactivateOnCompletion = true});
}

Wait QVBehaviour::WaitForSecondsOrCondition(double seconds, WaitDelegate condition) {
    // The end time is fixed when the wait is created, not at its first check.
    return WaitUntil([end = Loop::Time() + seconds, condition = std::move(condition)] {
        return Loop::HasReached(end) || condition();
    });
}

bool QVBehaviour::IsKeyPressed(Qt::Key key) {
    return Input::WasPressed(key);
}
