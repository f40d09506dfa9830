/*
 * Plays the user's part for tests: it turns steps on items into mouse and key events sent to the
 * window. A press first waits until its target is shown, enabled, scrolled into view and not
 * covered at its middle, then lands on that point. The point is kept in `pressedAt`, so the
 * release that follows ends where the press began. Keys carry no target, so typing and choosing
 * tap their item first to give it the focus.
 */
#include "platform/base/Error.h"
#include "tests/support/TestApp.h"

#include <QScopedValueRollback>
#include <QTest>
#include <private/qquickitem_p.h>

namespace {

constexpr auto PATIENCE = 3s;

QQuickItem* ControlOf(QQuickItem* piece) {
    auto* control = piece->property("control").value<QQuickItem*>();
    return control ? control : piece;
}

QPointF MiddleOf(const QQuickItem* item) {
    return item->mapToScene(QPointF(item->width(), item->height()) / 2);
}

// A Text accepts the left button for the sake of its links; if it counted here, a label would seem
// to cover the control beneath it.
bool TakesPresses(const QQuickItem* item) {
    return item->acceptedMouseButtons().testFlag(Qt::LeftButton) && !item->inherits("QQuickText");
}

/// The topmost item at `point` that takes a press.
QQuickItem* HitTest(QQuickItem* item, QPointF point) {
    // Being outside does not end the search, since children may reach beyond an item that does not
    // clip.
    const bool inside = item->contains(item->mapFromScene(point));
    if (!item->isVisible() || !item->isEnabled() || (item->clip() && !inside))
        return nullptr;
    // Paint order runs from bottom to top, so it is walked backwards. An empty overlay is passed
    // over, or it would hide the whole scene behind it.
    const QList<QQuickItem*> children = QQuickItemPrivate::get(item)->paintOrderChildItems();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (QQuickItem* hit = (*child)->inherits("QQuickOverlay") && (*child)->childItems().isEmpty()
                                  ? nullptr
                                  : HitTest(*child, point))
            return hit;
    return inside && TakesPresses(item) ? item : nullptr;
}

void ScrollIntoView(QQuickItem* target) {
    for (QQuickItem* above = target->parentItem(); above; above = above->parentItem()) {
        // Mapped anew at each level, because scrolling an inner view moves the target within the
        // outer ones.
        const QPointF middle = above->mapFromScene(MiddleOf(target));
        if (above->inherits("QQuickFlickable") &&
            !above->boundingRect().adjusted(8, 8, -8, -8).contains(middle)) {
            const ScrollView view(above);
            // In a view 400 high at position 100, a middle at 395 lies outside 8 to 392, so the
            // view is asked for 100 + 395 - 200 = 295.
            view.ScrollTo(view.Position() + middle - above->boundingRect().center());
        }
    }
}

} // namespace

bool TestApp::CanReach(QQuickItem* piece) const {
    QQuickItem* target = ControlOf(piece);
    if (!IsShown(target) || !target->isEnabled())
        return false;
    Polish();
    ScrollIntoView(target);
    const QPointF middle = MiddleOf(target);
    const QQuickItem* hit = HitTest(Window().contentItem(), middle);
    if (!hit || !Window().contentItem()->contains(middle))
        return false;
    // A press may land on a part of the target or on an ancestor that takes presses for it. A
    // Flickable around it does not count, as hitting that means nothing nearer took the press.
    return hit == target || target->isAncestorOf(hit) ||
           (hit->isAncestorOf(target) && !hit->inherits("QQuickFlickable"));
}

QQuickItem* TestApp::WaitForObject(const QString& path) {
    WaitFor([&] { return TryFind(path) != nullptr; }, PATIENCE, Format("an object \"{0}\"", path));
    return Find(path);
}

QPoint TestApp::Reach(QQuickItem* piece) {
    // The item may be destroyed during the wait; the pointer then turns null and the condition
    // stays false.
    const QPointer<QQuickItem> target = piece;
    WaitFor([&] { return target && CanReach(target); }, PATIENCE,
            Format("\"{0}\" to come within reach", PathOf(piece)));
    return MiddleOf(ControlOf(target)).toPoint();
}

void TestApp::Tap(QQuickItem* target) {
    PressDown(target);
    Release();
}

void TestApp::PressDown(QQuickItem* target) {
    pressedAt = Reach(target);
    QTest::mousePress(&Window(), Qt::LeftButton, {}, pressedAt);
}

void TestApp::Release() {
    QTest::mouseRelease(&Window(), Qt::LeftButton, {}, pressedAt);
}

void TestApp::Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(&Window(), key, modifiers);
}

void TestApp::Late(std::chrono::nanoseconds madeAt, const std::function<void()>& deliver) {
    const QScopedValueRollback late(lateInputMadeAt, std::optional(madeAt));
    deliver();
}

void TestApp::Type(QQuickItem* field, const QString& text) {
    Tap(field);
    Press(Qt::Key_A, Qt::ControlModifier);
    // With all text selected, the first character replaces the old text; an empty text has none,
    // so the selection is deleted.
    if (text.isEmpty())
        Press(Qt::Key_Backspace);
    for (const QChar character : text) {
        const auto key = character == '\n' ? Qt::Key_Return : Qt::Key(character.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, &Window(), key, QString(character), {});
    }
}

void TestApp::Choose(QQuickItem* dropdown, const QString& option) {
    const qsizetype index = Dropdown(dropdown).Options().indexOf(option);
    if (index < 0)
        throw Error(Format("\"{0}\" has no option \"{1}\".", PathOf(dropdown), option));
    Tap(dropdown);
    Advance(300ms);
    Press(Qt::Key_Home);
    for (qsizetype i = 0; i < index; ++i)
        Press(Qt::Key_Down);
    Press(Qt::Key_Return);
    Advance(300ms);
}
