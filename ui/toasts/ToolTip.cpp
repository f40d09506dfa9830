/*
 * Shows or hides a bubble over its anchor. Taps and the self-hide timer all go through Toggle,
 * which leaves the work to a routine at the end of the frame; only that routine places the bubble
 * and flips isShowing.
 */
#include "ui/toasts/ToolTip.h"

#include "platform/loop/Tween.h"
#include "ui/motion/Anim.h"

constexpr double moveMagnitude = 30;
constexpr double SELF_HIDE_SECONDS = 5;
constexpr double EDGE_MARGIN = 8;

void ToolTip::OnCreate() {
    if (anchor && anchor->inherits("QQuickAbstractButton"))
        Button(anchor.get()).OnClick({this, &ToolTip::Toggle});
    if (hideOnClick)
        Button(Item()).OnClick({this, &ToolTip::Toggle});
    previousAnchor = anchor;
    ExtensionMethods::Hide(Item());
}

void ToolTip::Toggle() {
    // Replaces a toggle that is still waiting, so two calls in one frame count as one instead of
    // cancelling out.
    pendingToggle.Stop();
    pendingToggle = StartRoutine(ToggleAtEndOfFrame());
}

Routine ToolTip::ToggleAtEndOfFrame() {
    co_await EndOfFrame();
    ExtensionMethods::KillAnimation(Item());
    // Stores the new anchor and compares the old one with it. After a change isShowing is cleared,
    // so the code below shows the bubble instead of hiding it.
    if (std::exchange(previousAnchor, anchor) != anchor) {
        ExtensionMethods::Hide(Item());
        isShowing = false;
    }
    // A timer left from an earlier showing would otherwise toggle a hidden bubble back into view.
    pendingHide.Stop();
    if (anchor)
        Place();
    if (isShowing) {
        Anim::FadeAway(Item());
        Tween::Move(Item(), {0, moveMagnitude}, Anim::time);
    } else {
        ExtensionMethods::FadeIn(Item());
        Anim::SlideIn(Item(), {0, moveMagnitude});
        if (hideAfterDelay > 0)
            pendingHide = Invoke(SELF_HIDE_SECONDS, [this] { Toggle(); });
    }
    isShowing = !isShowing;
}

// Near an edge the bubble stays on the screen, and only its pointer keeps to the anchor.
void ToolTip::Place() {
    const QQuickItem* room = Item()->parentItem();
    const QPointF target = anchor->mapToItem(room, anchor->boundingRect().center());
    QRectF place = Item()->boundingRect();
    // For a height of 40 the centre goes 40 + 30 = 70 above the anchor's centre, which leaves the
    // bottom edge 50 above it.
    place.moveCenter(target - QPointF(0, place.height() + moveMagnitude));
    const double x = std::min(place.x(), room->width() - place.width() - EDGE_MARGIN);
    // The left margin is applied last, so it wins when the bubble is too wide for both.
    Item()->setPosition({std::max(EDGE_MARGIN, x), std::max(EDGE_MARGIN, place.y())});
    // Relative to the bubble: a target at x = 20 with the bubble held at 8 gives 12.
    Item()->setProperty("pointerX", target.x() - Item()->x());
}
