/*
 * Carries a component from its declaration or attachment through creation, activation and
 * disposal. Completed QML components wait in the stage's arrival list, while attached ones follow
 * their item's activity at once. FollowActivity compares the item's state with the component's
 * flags and runs the hooks that are due; Dispose ends this for good. Hooks run guarded, after the
 * flags have changed, so a hook that calls back in meets the new state.
 */
#include "platform/scene/Component.h"

#include "platform/base/Error.h"
#include "platform/base/Log.h"
#include "platform/scene/Stage.h"

#include <QQmlInfo>

Component::Component() {
    static quint64 count = 0;
    sequence = ++count;
}

Component::~Component() {
    if (!disposed && Loop::Exists())
        StopAllRoutines();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return disposed ? RoutineHandle() : Loop::Get().Start(this, std::move(routine));
}

RoutineHandle Component::Invoke(double seconds, std::function<void()> call) {
    return disposed ? RoutineHandle() : Loop::Get().Invoke(this, seconds, std::move(call));
}

void Component::StopAllRoutines() {
    Loop::Get().StopAll({this});
}

QList<Component*> Component::AllOn(const QQuickItem* item) {
    QList<Component*> components;
    for (QObject* child : item->children())
        if (auto* component = child->isQuickItemType() ? nullptr : qobject_cast<Component*>(child))
            components << component;
    // Sorted by order of construction, because setting a parent again can change the order of an
    // item's children.
    std::ranges::sort(components, {}, &Component::sequence);
    return components;
}

void Component::Attach(std::unique_ptr<Component> component, QQuickItem* item) {
    Component* attached = component.release();
    attached->setParent(item);
    // The QML engine does not call componentComplete for an object built in C++, and
    // FollowActivity does nothing until this is set.
    attached->complete = true;
    attached->FollowActivity();
}

// A frame's default property hands its children on to an inner item. The component stays where it was
// written.
void Component::classBegin() {
    declaredIn = parent();
}

void Component::componentComplete() {
    if (!qobject_cast<QQuickItem*>(declaredIn)) {
        qmlWarning(this) << "A component must be declared inside an item.";
        return;
    }
    setParent(declaredIn);
    complete = true;
    Stage::Get().arrived.emplace_back(this);
}

void Component::FollowActivity() {
    if (!complete || disposed)
        return;
    if (!created && IsActiveInScene(Item())) {
        created = true;
        Stage::Get().Enlist(this);
        Guarded([this] { OnCreate(); });
    }
    // Checked afresh, since OnCreate may have disposed the component or switched its item on or
    // off.
    if (!created || disposed || active == IsActiveInScene(Item()))
        return;
    active = !active;
    if (active && !started)
        Stage::Get().starting.emplace_back(this);
    Guarded([this] { active ? OnActivated() : OnDeactivated(); });
}

void Component::Dispose() {
    // Set before the hooks run, so that they can neither dispose the component twice nor start new
    // routines on it.
    if (std::exchange(disposed, true))
        return;
    if (std::exchange(active, false))
        Guarded([this] { OnDeactivated(); });
    if (created)
        Guarded([this] { OnDisposed(); });
}

void FailForMissingComponent(const QQuickItem* item, const char* type) {
    throw Error(Format("\"{0}\" in scene \"{1}\" has no {2}.", PathOf(item), Stage::Get().SceneName(), type));
}

bool IsAlive(const QObject* owner) {
    const auto* component = qobject_cast<const Component*>(owner);
    return owner && !(component && component->IsDisposed());
}
