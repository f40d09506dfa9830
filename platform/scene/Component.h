#pragma once

#include "platform/loop/Loop.h"
#include "platform/scene/Callback.h"
#include "platform/scene/Objects.h"

#include <QQmlParserStatus>

/// Behaviour attached to a scene object: declared in QML inside its item, or added with `AddComponent`.
///
/// A scene's creation steps all run before its start steps, each from the leaves upwards. A component on an
/// inactive object gets both when the object is first activated. An exception ends the step it came from.
class Component : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ANONYMOUS
public:
    Component();
    ~Component() override;

    QQuickItem* Item() const { return static_cast<QQuickItem*>(parent()); }
    QQuickItem* Child(const QString& path) const { return FindChild(Item(), path); }
    QQuickItem* TryChild(const QString& path) const { return TryFindChild(Item(), path); }
    bool IsDisposed() const { return disposed; }

    /// Runs at once up to its first wait. It goes on while the object is inactive, and ends with the
    /// component.
    RoutineHandle StartRoutine(Routine routine);
    RoutineHandle Invoke(double seconds, std::function<void()> call);
    /// Stops this component's routines and delayed calls.
    void StopAllRoutines();
    /// Switches `OnFixedStep`, `OnFrame` and `OnLateFrame` on or off.
    void SetStepping(bool value) { stepping = value; }

    /// In the order in which they were declared.
    static QList<Component*> AllOn(const QQuickItem* item);
    /// Takes ownership. Use `AddComponent`.
    static void Attach(std::unique_ptr<Component> component, QQuickItem* item);

protected:
    virtual void OnCreate() {}
    virtual void OnActivated() {}
    virtual void OnStart() {}
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnDeactivated() {}
    /// Runs only when the creation step has.
    virtual void OnDisposed() {}

private:
    friend class Stage;

    enum StepKind : quint8 { FIXED_STEP = 1, FRAME = 2, LATE_FRAME = 4 };

    // The steps of every turn of the loop. That a default runs tells the stage that the component has no such
    // work, and it is never asked again, so that idle components cost a frame nothing. Being private, the
    // defaults cannot be called from an override.
    virtual void OnFixedStep() { idleSteps |= FIXED_STEP; }
    virtual void OnFrame() { idleSteps |= FRAME; }
    virtual void OnLateFrame() { idleSteps |= LATE_FRAME; }

    void classBegin() override;
    void componentComplete() override;
    void FollowActivity();
    void Dispose();

    quint64 sequence;
    QObject* declaredIn = nullptr;
    bool complete = false, created = false, started = false, active = false, disposed = false;
    bool stepping = true;
    quint8 idleSteps = 0;
};

/// The first component of that type on the object, or null.
template <typename T>
T* TryGetComponent(const QQuickItem* item) {
    for (Component* component : Component::AllOn(item))
        if (auto* found = dynamic_cast<T*>(component))
            return found;
    return nullptr;
}

[[noreturn]] void FailForMissingComponent(const QQuickItem* item, const char* type);

template <typename T>
T* GetComponent(const QQuickItem* item) {
    if (T* found = TryGetComponent<T>(item))
        return found;
    FailForMissingComponent(item, T::staticMetaObject.className());
}

/// Those on `root` and below it, active or not, parents first.
template <typename T>
QList<T*> GetComponentsInTree(QQuickItem* root) {
    QList<T*> all;
    for (const QQuickItem* item : TreeOf(root))
        for (Component* component : Component::AllOn(item))
            if (auto* found = dynamic_cast<T*>(component))
                all << found;
    return all;
}

/// The nearest one on `item` or above it, or null.
template <typename T>
T* TryGetComponentInParents(const QQuickItem* item) {
    for (; item; item = item->parentItem())
        if (T* found = TryGetComponent<T>(item))
            return found;
    return nullptr;
}

template <typename T>
T* AddComponent(QQuickItem* item) {
    auto component = std::make_unique<T>();
    T* added = component.get();
    Component::Attach(std::move(component), item);
    return added;
}
