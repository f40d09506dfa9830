#pragma once

#include "app/Application.h"
#include "platform/controls/Controls.h"
#include "platform/scene/Component.h"
#include "tests/support/Sandbox.h"

#include <QAnimationDriver>

/// The real application in the test's process, on virtual time. Nothing is drawn unless a picture is asked
/// for. A verb that cannot be carried out throws, which fails the test.
class TestApp : public Sandbox {
public:
    using Duration = std::chrono::milliseconds;
    static constexpr Duration STEP = 10ms;
    static constexpr QSize PHONE{390, 844}, DESKTOP{1280, 800};

    /// Starts with the "Session" object and no scene.
    TestApp();
    ~TestApp();

    /// Ends the run and starts another on the same device.
    void Restart();
    /// Loads a scene and runs its creation and start steps.
    void Open(const QString& scene);
    /// Opens a scene made of `qml`, a root item with the layers' modules already imported.
    void Show(const QByteArray& qml);
    /// Puts a blank scene with a cover in place of the named one.
    void StandIn(const QString& scene);
    void Resize(QSize size);

    void Advance(Duration time);
    /// Advances until `condition` holds.
    void WaitFor(const std::function<bool()>& condition, Duration limit = 30s,
                 const QString& what = "a condition");
    void WaitForScene(const QString& scene, Duration limit = 30s);

    // Real input events. A target is scrolled into view, and given three seconds to come within reach:
    // one that stays hidden, disabled or covered fails the test. Otherwise no time passes.
    void Tap(const QString& path) { Tap(WaitForObject(path)); }
    void Tap(QQuickItem* target);
    void PressDown(QQuickItem* target);
    void Release();
    /// Taps the field and replaces its text, key by key.
    void Type(const QString& path, const QString& text) { Type(WaitForObject(path), text); }
    void Type(QQuickItem* field, const QString& text);
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    /// Input given in `deliver` bears the virtual time `madeAt`, as though a stall had held it back since
    /// then. Any other input bears the virtual time at which it is given.
    void Late(std::chrono::nanoseconds madeAt, const std::function<void()>& deliver);
    /// Opens the dropdown and picks the option with that text.
    void Choose(const QString& path, const QString& option) { Choose(WaitForObject(path), option); }
    void Choose(QQuickItem* dropdown, const QString& option);

    QString Scene() const { return application->stage.SceneName(); }
    QQuickWindow& Window() const { return Stage::Get().Window(); }
    /// The object exists, and neither it nor anything above it is hidden or transparent.
    bool IsShown(const QString& path) const { return IsShown(TryFind(path)); }
    bool IsShown(const QQuickItem* item) const;
    /// A tap on its middle would reach it.
    bool CanReach(QQuickItem* target) const;
    QString TextOf(const QString& path) const { return Label(Find(path)).Text(); }
    /// Some text that is shown contains `text`.
    bool ShowsText(const QString& text) const;
    template <typename T>
    T* Get(const QString& path = "Session") const {
        return GetComponent<T>(Find(path));
    }
    /// The scene's first component of that type.
    template <typename T>
    T* First() const {
        const QList<T*> all = GetComponentsInTree<T>(application->stage.Root());
        if (all.isEmpty())
            FailForMissingComponent(application->stage.Root(), T::staticMetaObject.className());
        return all.first();
    }

    QImage Picture();
    /// Under scripts/screenshots, writes the screen as `name` at both sizes and in both languages.
    /// Does nothing in an ordinary run.
    void Screenshot(const QString& name);

    /// While true, virtual time stands still until transfers have ended, so the backend answers in no time.
    bool awaitTransfers = true;
    std::optional<Application> application;

private:
    class Animations : public QAnimationDriver {
    public:
        qint64 elapsed() const override { return (Clock::Get().Monotonic() - startedAt) / 1ms; }
        void start() override;

    private:
        std::chrono::nanoseconds startedAt{};
    };

    void Step(Duration time);
    void Polish() const;
    QQuickItem* WaitForObject(const QString& path);
    QPoint Reach(QQuickItem* target);

    Animations animations;
    std::unique_ptr<QObject> noDrawing, inputTime;
    std::optional<std::chrono::nanoseconds> lateInputMadeAt;
    QPoint pressedAt;
    QSize size = PHONE;
};
