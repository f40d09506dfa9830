/*
 * Compares the keyboard's height ratio frame by frame and moves the panel's bottom margin when it
 * changes. While no input below the object has the focus, the ratio counts as 0.
 */
#include "ui/inputs/InputFieldForScreenKeyboardPanelAdjuster.h"

#include "platform/device/Device.h"

#include <QQuickWindow>

void InputFieldForScreenKeyboardPanelAdjuster::OnStart() {
    panelOffsetMinOriginal = Margin().read().toDouble();
}

void InputFieldForScreenKeyboardPanelAdjuster::OnLateFrame() {
    const double ratio = IsTyping() ? Device::Get().KeyboardHeightRatio() : 0;
    if (std::exchange(currentKeyboardHeightRatio, ratio) == ratio)
        return;
    pendingRestore.Stop();
    if (IsTyping()) {
        // The height the panel would have at its original margin. A panel 700 high at margin 100,
        // originally 0, gives 800, so a ratio of 0.4 sets the margin to 320.
        const double fullHeight = panel->height() + Margin().read().toDouble() - panelOffsetMinOriginal;
        Margin().write(ratio > 0 ? ratio * fullHeight : panelOffsetMinOriginal);
    } else {
        // Delayed, so that going from one input to another need not drop the panel in between: the
        // next change of ratio stops this.
        pendingRestore = Invoke(0.5, [this] { Margin().write(panelOffsetMinOriginal); });
    }
}

bool InputFieldForScreenKeyboardPanelAdjuster::IsTyping() const {
    const QQuickItem* focused = Item()->window()->activeFocusItem();
    return focused && focused->flags().testFlag(QQuickItem::ItemAcceptsInputMethod) &&
           (focused == Item() || Item()->isAncestorOf(focused));
}
