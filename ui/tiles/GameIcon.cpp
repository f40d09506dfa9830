/*
 * Runs a tile from its entry to the scene it opens. The setters for lock, completion and block
 * store a value and call Render, which picks at most one badge and passes the block to the
 * optional progress bar. A tap starts OnClick, which refuses with a shake or animates the tile
 * out, waits until it is transparent and fades to the scene. Celebrations start from the bar's own
 * render signal.
 */
#include "ui/tiles/GameIcon.h"

#include "core/base/Fade.h"
#include "core/base/InputShield.h"
#include "core/session/Session.h"
#include "platform/loop/Tween.h"
#include "platform/scene/Stage.h"
#include "ui/motion/Anim.h"
#include "ui/progress/BlockProgressBar.h"

#include <numbers>

namespace {

constexpr QPointF moveVector{0, 150};
constexpr double CONFETTI_DELAY = 0.15, CONFETTI_SECONDS = 1.4;

} // namespace

void GameIcon::OnCreate() {
    AddStartListeners(Item());
    if (QQuickItem* bar = TryChild("BlockProgressBar")) {
        progressBar = GetComponent<BlockProgressBar>(bar);
        progressBar->animateProgress = false;
        particles = Child("Confetti");
        connect(progressBar, &ProgressBar::OnRender, this, &GameIcon::Celebrate);
    }
    statusBg = TryChild("StatusBg");
    if (statusBg) {
        locked = Child("StatusBg/Locked");
        completed = Child("StatusBg/Completed");
    }
    Item()->setOpacity(0);
    Render();
    fade = GetComponent<Fade>(Find("Fade"));
}

void GameIcon::OnStart() {
    QVBehaviour::OnStart();
    Button(Item()).OnClick({this, [this] { StartRoutine(OnClick()); }});
}

void GameIcon::SetLocked(bool value) {
    isLocked = value;
    Render();
    emit StatusChanged();
}

void GameIcon::SetComplete(bool value) {
    isComplete = value;
    Render();
    emit StatusChanged();
}

void GameIcon::SetBlock(int index) {
    block = index;
    Render();
}

bool GameIcon::AnimateProgress() const {
    return progressBar && progressBar->animateProgress;
}

void GameIcon::SetAnimateProgress(bool value) {
    if (progressBar)
        progressBar->animateProgress = value;
}

void GameIcon::Render() {
    // A tile without "StatusBg" leaves here, before the progress bar too; RenderProgressBar can
    // still be called directly.
    if (!statusBg)
        return;
    // Complete wins over locked when both are set. The result is kept because SayNo swings the
    // badge that shows.
    status = isComplete ? completed : isLocked ? locked : nullptr;
    SetActive(statusBg, status != nullptr);
    SetActive(locked, status == locked);
    SetActive(completed, status == completed);
    RenderProgressBar();
}

void GameIcon::RenderProgressBar() {
    if (progressBar)
        progressBar->SetBlock(block);
}

Routine GameIcon::AnimateEntry(int position) {
    // Position 3 waits 0.1 * 3 = 0.3 s, and position 0 starts at once.
    if (position > 0)
        co_await WaitForSeconds(delay * position);
    Anim::SlideIn(Item(), moveVector);
    ExtensionMethods::FadeIn(Item(), {.resetAtStart = true});
    co_await WaitForSeconds(Anim::time);
    emit OnAnimateEntryComplete(this);
}

void GameIcon::AnimateOut() {
    Tween::Fade(Item(), 0, Anim::time);
    Tween::Scale(Item(), {1.3, 1.3}, Anim::time);
}

void GameIcon::Celebrate(ProgressBar* bar, bool animated) {
    // Progress ends at 100, compared with a tolerance for rounding. A bar that is full but was not
    // animated gets no confetti.
    if (!animated || !qFuzzyCompare(bar->Progress(), 100))
        return;
    Tween::PunchScale(Item(), {.by = {0.2, 0.2}}, Anim::time);
    const auto show = [this](double progress) { Handle(particles).Set("progress", progress); };
    // Ends a burst that is still running and rewinds it, so that a new one starts from 0 after the
    // delay.
    Tween::Stop(particles);
    show(0);
    Invoke(CONFETTI_DELAY, [=, this] {
        Tween::Value(particles, 0, 1, CONFETTI_SECONDS, show, {.ease = QEasingCurve::Linear});
    });
}

Routine GameIcon::OnClick() {
    // Nothing resets isOpening, so once a tile has begun to open, further taps do nothing. A blank
    // scene name makes the tile inert.
    if (sceneName.trimmed().isEmpty() || isOpening)
        co_return;
    if (!overrideLock && (isLocked || isComplete)) {
        SayNo();
        co_return;
    }
    isOpening = true;
    InputShield::Raise(fade->Item());
    AnimateOut();
    // AnimateOut only starts the tweens; the tile's own opacity tells when the fade is done.
    co_await WaitUntil([this] { return qFuzzyIsNull(Item()->opacity()); });
    // The callback copies what it needs instead of capturing the tile. The tracker must reach the
    // session before the scene loads; a null one leaves the session's tracker as it is.
    fade->FadeTransition([name = sceneName, tracker = taskTracker, session = session] {
        if (tracker)
            session->participantSession->taskTracker = tracker;
        Stage::Get().LoadScene(name);
    });
}

void GameIcon::SayNo() {
    Tween::PunchPosition(Item(), {.by = {20, 0}}, Anim::time);
    if (!status)
        return;
    constexpr double DEGREES = 45, SECONDS = 1.2, SWINGS = 5 * SECONDS;
    const auto swing = [badge = status](double t) {
        // SWINGS is 5 * 1.2 = 6, so sin(6 * pi * t) makes three full swings. The factor 1 - t
        // damps them: the first peak, at t = 1/12, is 45 * 11/12 = 41.25 degrees, and the badge
        // ends upright.
        badge->setRotation(DEGREES * std::sin(t * SWINGS * std::numbers::pi) * (1 - t));
    };
    Tween::Value(status, 0, 1, SECONDS, swing, {.ease = QEasingCurve::Linear});
}
