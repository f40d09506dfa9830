#pragma once

#include "platform/scene/Component.h"

/// Judges whether an answer is complete, and marks it with its `outline` when it is not.
class Validator : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* outline MEMBER outline) // a stack has none
public:
    /// Asking updates the marks, so ask only when the participant tries to go on.
    virtual bool IsValid() { return false; }
    /// The participant has turned to the answer.
    Q_INVOKABLE virtual void OnSelect();
    void RemoveErrorMarker() { Mark(true); }
    bool IsMarked() const { return outline && IsActiveInScene(outline); }

signals:
    void OnInputSelect(Validator* sender);

protected:
    void OnCreate() override { RemoveErrorMarker(); }
    /// Shows the outline unless `valid`, which it returns.
    bool Mark(bool valid);
    /// Asks every one, so that each shows its own marks.
    static bool AreAllValid(const QList<Validator*>& validators);

private:
    QQuickItem* outline = nullptr;
};
