#pragma once

#include "core/base/QVBehaviour.h"
#include "platform/controls/Controls.h"

namespace ResearcherUI {

/// A row that is only an empty box until it is about to be seen, so that a list of hundreds opens at once.
/// Its state must live in the component, not in its controls. `LazyRowView` is its look.
class LazyRow : public QVBehaviour {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QQmlComponent* body MEMBER body)
public:
    bool IsBuilt() const { return isBuilt; }
    void Build() {
        if (std::exchange(isBuilt, true))
            return;
        Handle(Item()).Set("body", QVariant::fromValue(Instantiate(body, Item())));
        SetupComponents();
    }

protected:
    /// Binds the controls, which exist from now on, and fills them.
    virtual void SetupComponents() = 0;

private:
    QQmlComponent* body = nullptr;
    bool isBuilt = false;
};

} // namespace ResearcherUI
