#pragma once

#include "platform/input/Input.h"
#include "platform/loop/Loop.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <map>

class Component;

/// The window, the scene in it and the steps of its components.
class Stage : public QObject, public Installed<Stage> {
    Q_OBJECT
public:
    Stage();
    ~Stage() override;

    /// `source` stands in for the file's text when it is given.
    void AddScene(const QString& name, const QUrl& file, const QByteArray& source = {});
    bool HasScene(const QString& name) const { return scenes.contains(name); }
    /// Replaces the scene at the end of the current or next step. Fails at once for an unknown name.
    void LoadScene(const QString& name);
    const QString& SceneName() const { return sceneName; }
    /// Adds an object that belongs to no scene, and starts it.
    QQuickItem* AddKeptObject(const QUrl& file);

    /// One turn of the loop: start steps, the fixed step, frame steps, routines, late steps, then scene
    /// changes.
    void Step();
    /// Waits that would end within this many seconds of a step end at that step.
    void SetSlack(double seconds) { slack = seconds; }
    void SetAppPaused(bool paused);

    QQuickWindow& Window() { return window; }
    QQmlEngine& Engine() { return engine; }
    QQuickItem* Root() const { return window.contentItem(); }

    /// Brings the components on and below `item` in line with the active flags.
    void Refresh(QQuickItem* item);
    void Destroy(QQuickItem* item);

signals:
    /// The scene's creation and start steps have run.
    void SceneLoaded(const QString& name);

private:
    friend class Component;

    struct Scene {
        QUrl file;
        QByteArray source;
        std::unique_ptr<QQmlComponent> compiled;
    };

    void Enlist(Component* component);
    void StartComponents();
    /// Runs `step` on each of `steppers` in turn, and drops those that have shown that they have no such
    /// step.
    void StepComponents(std::vector<QPointer<Component>>& steppers, void (Component::*step)(), quint8 kind);
    void ChangeScene(const QString& name);
    void DeleteDestroyed();
    QQmlComponent* Compile(Scene& scene);

    Loop loop;
    QQmlEngine engine;
    QQuickWindow window;
    Input input{window};

    std::map<QString, Scene> scenes;
    QString sceneName, nextScene;
    QPointer<QQuickItem> sceneRoot;
    std::vector<QPointer<Component>> arrived, starting, components;
    /// Each a part of `components`, in its order: those that may have work for that step.
    std::vector<QPointer<Component>> fixedSteppers, frameSteppers, lateSteppers;
    std::vector<QPointer<QQuickItem>> destroyed;
    double slack = 0;
    bool inStep = false, appPaused = false;
};
