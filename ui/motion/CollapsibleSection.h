#pragma once

#include "core/base/QVBehaviour.h"

/// A section whose "Content" is shown and hidden by the button "Header/Show Hide". `SectionCard` is its look.
class CollapsibleSection : public QVBehaviour {
    Q_OBJECT
    QML_ELEMENT
public:
    void ToggleContentVisibility();
    /// Fades the button out and back in with the caption `buttonKey`.
    void ToggleShowHideButton(const QString& buttonKey);
    void SetShowHideButtonVisibilityTo(bool visible);

protected:
    void OnCreate() override;

private:
    QQuickItem *showHide = nullptr, *content = nullptr;
};
