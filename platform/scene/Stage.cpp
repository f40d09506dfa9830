/*
 * Runs the scene: compiles and swaps scenes, and gives components their start, fixed, frame and
 * late steps in turn. Enlist puts a component into the full list and the three stepper lists;
 * StartComponents empties the queues of new components, and StepComponents walks one stepper list.
 * Destroy disposes of components and hides the item at once, but its memory goes later, in
 * DeleteDestroyed. The lists hold QPointers, so an object deleted in the meantime reads as null.
 */
#include "platform/scene/Stage.h"

#include "platform/base/Error.h"
#include "platform/scene/Component.h"
#include "platform/scene/Node.h"

#include <QQmlProperty>

namespace {

// Components of children come before those of their parent. The flag of `item` itself is not
// tested, so Refresh also reaches the components of an item that has just been made inactive.
void CollectLeavesFirst(const QQuickItem* item, bool withInactive, QList<QPointer<Component>>& found) {
    for (const QQuickItem* child : ChildrenOf(item))
        if (withInactive || IsActive(child))
            CollectLeavesFirst(child, withInactive, found);
    for (Component* component : Component::AllOn(item))
        found << component;
}

} // namespace

Stage::Stage() {
    engine.addImportPath("qrc:/qml");
    // A response must not wait for the next frame.
    connect(&input, &Input::KeyWentDown, this, &Stage::Step);
}

Stage::~Stage() {
    // The scene goes first: it uses the kept objects' services to the last.
    if (sceneRoot)
        Destroy(sceneRoot);
    // Frees the scene before the kept objects are even disposed of; one call at the end would
    // leave both to be deleted together.
    DeleteDestroyed();
    for (QQuickItem* kept : ChildrenOf(Root()))
        if (qmlEngine(kept))
            Destroy(kept);
    DeleteDestroyed();
}

void Stage::AddScene(const QString& name, const QUrl& file, const QByteArray& source) {
    scenes[name] = {file, source};
}

void Stage::LoadScene(const QString& name) {
    if (!HasScene(name))
        throw Error(Format("There is no scene \"{0}\".", name));
    nextScene = name;
}

QQuickItem* Stage::AddKeptObject(const QUrl& file) {
    Scene kept{file};
    QQuickItem* item = Instantiate(Compile(kept), Root());
    StartComponents();
    return item;
}

void Stage::Step() {
    // A key that goes down during a step calls Step again through the input signal. The inner call
    // returns here, so the lists are not walked by two steps at once.
    if (std::exchange(inStep, true))
        return;
    loop.BeginStep(slack);
    StartComponents();
    StepComponents(fixedSteppers, &Component::OnFixedStep, Component::FIXED_STEP);
    StepComponents(frameSteppers, &Component::OnFrame, Component::FRAME);
    loop.ResumeRoutines();
    StepComponents(lateSteppers, &Component::OnLateFrame, Component::LATE_FRAME);
    // The name is cleared before the change runs, so a LoadScene called while the new scene starts
    // is kept for the next step.
    if (!nextScene.isEmpty())
        Guarded([this] { ChangeScene(std::exchange(nextScene, {})); });
    StartComponents();
    DeleteDestroyed();
    inStep = false;
}

void Stage::SetAppPaused(bool paused) {
    if (std::exchange(appPaused, paused) == paused)
        return;
    // Walks a copy, because a handler may create components and so make the original vector
    // reallocate.
    for (const auto& component : std::vector(components))
        if (component && component->active)
            Guarded([&] { component->OnAppPause(paused); });
}

void Stage::Refresh(QQuickItem* item) {
    QList<QPointer<Component>> found;
    CollectLeavesFirst(item, false, found);
    for (const auto& component : found)
        if (component)
            component->FollowActivity();
}

void Stage::Destroy(QQuickItem* item) {
    Node* node = Node::qmlAttachedProperties(item);
    if (std::exchange(node->destroyed, true))
        return;
    QList<QPointer<Component>> found;
    CollectLeavesFirst(item, true, found);
    QSet<const QObject*> owners;
    for (const auto& component : found) {
        owners << component;
        if (component)
            component->Dispose();
    }
    // Items are gathered as well as components, since StopAll is given both as possible owners of
    // what runs in the loop.
    for (const QQuickItem* below : TreeOf(item))
        owners << below;
    loop.StopAll(owners);
    item->setVisible(false);
    destroyed.emplace_back(item);
}

void Stage::Enlist(Component* component) {
    for (auto* list : {&components, &fixedSteppers, &frameSteppers, &lateSteppers})
        list->emplace_back(component);
}

void Stage::StartComponents() {
    // A start step may create further components. Each exchange empties its queue before the walk,
    // so newcomers land in the fresh queue and are taken in the next round, until both stay empty.
    while (!arrived.empty() || !starting.empty()) {
        // Those that QML made by itself, as in a Repeater, have had no creation step yet.
        for (const auto& component : std::exchange(arrived, {}))
            if (component && !component->created)
                component->FollowActivity();
        for (const auto& component : std::exchange(starting, {}))
            if (component && component->active && !std::exchange(component->started, true))
                Guarded([&] { component->OnStart(); });
    }
}

void Stage::StepComponents(std::vector<QPointer<Component>>& steppers, void (Component::*step)(),
                           quint8 kind) {
    // Those enlisted during the walk are walked too, in their order; the list may grow, so go by index.
    size_t kept = 0;
    // Compacts the list while walking it: if the second of three shows that it lacks this step,
    // the third moves to index 1 and the size becomes 2. An inactive component is skipped but
    // keeps its place. The QPointer is copied because a callback may enlarge the vector.
    for (size_t i = 0; i < steppers.size(); ++i) {
        const QPointer<Component> component = steppers[i];
        if (component && component->active && component->started && component->stepping)
            Guarded([&] { (component->*step)(); });
        if (component && !(component->idleSteps & kind))
            steppers[kept++] = component;
    }
    steppers.resize(kept);
}

void Stage::ChangeScene(const QString& name) {
    // Compiled before the old scene is touched, so a scene that does not compile leaves the
    // current one running.
    QQmlComponent* source = Compile(scenes.at(name));
    if (sceneRoot)
        Destroy(sceneRoot);
    DeleteDestroyed();
    sceneName = name;

    // The size is given at creation, so that bindings do not first see a width of 0; the anchors
    // then follow later changes of the window.
    sceneRoot = Instantiate(source, Root(), {{"width", Root()->width()}, {"height", Root()->height()}});
    QQmlProperty::write(sceneRoot, "anchors.fill", QVariant::fromValue(Root()));
    loop.CatchUp();
    StartComponents();
    emit SceneLoaded(name);
}

void Stage::DeleteDestroyed() {
    if (destroyed.empty())
        return;
    // When an item and one below it were both destroyed, deleting the outer one first turns the
    // other pointer to null, and deleting null does nothing.
    for (const auto& item : std::exchange(destroyed, {}))
        delete item;
    std::erase_if(components, [](const auto& component) { return !component; });
}

QQmlComponent* Stage::Compile(Scene& scene) {
    // Each registered scene is compiled once and its component reused. Source given as bytes still
    // gets the file's URL, against which its relative imports resolve.
    if (!scene.compiled) {
        scene.compiled = std::make_unique<QQmlComponent>(&engine);
        if (scene.source.isEmpty())
            scene.compiled->loadUrl(scene.file);
        else
            scene.compiled->setData(scene.source, scene.file);
    }
    if (!scene.compiled->isReady())
        throw Error(scene.compiled->errorString());
    return scene.compiled.get();
}
