#pragma once

#include "platform/scene/Component.h"

#include <QQmlProperty>

/// Lifts the bottom edge of the anchored `panel` above the soft keyboard while a text input on or below its
/// own object is being typed in.
class InputFieldForScreenKeyboardPanelAdjuster : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* panel MEMBER panel)
protected:
    void OnStart() override;
    void OnLateFrame() override;

private:
    bool IsTyping() const;
    QQmlProperty Margin() const { return {panel, "anchors.bottomMargin"}; }

    QQuickItem* panel = nullptr;
    double panelOffsetMinOriginal = 0; ///< the panel's bottom margin at start
    double currentKeyboardHeightRatio = 0;
    RoutineHandle pendingRestore;
};
