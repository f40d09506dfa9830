#pragma once

class QQuickItem;

/// Keeps new taps and keys from a screen that is on its way out, so that a second choice cannot change what
/// the first one is about to use. A shield belongs to the scene's cover and goes with it.
namespace InputShield {

void Raise(QQuickItem* cover);
void Lower(QQuickItem* cover);
bool IsRaised(const QQuickItem* cover);

} // namespace InputShield
