#pragma once

#include "platform/controls/Controls.h"
#include "ui/survey/validators/Validator.h"

/// A scale of coloured options under "Options", which fills up to the chosen one. `ColorScaleField` is its
/// look.
class SurveyColorRatingsInput : public Validator {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString leftCaption MEMBER leftCaption) // a text's key
    Q_PROPERTY(QString rightCaption MEMBER rightCaption)
    Q_PROPERTY(bool flipColors MEMBER flipColors)
public:
    static constexpr double DESELECTED = 0.5, SELECTED = 1;

    /// The chosen option's position from 1; 0 before a choice.
    int Value() const { return value; }
    bool IsValid() override { return Mark(value > 0); }
    void ClearSelection() { Select(0); }
    void FlipColors();
    void UpdateLeftCaption(const QString& text) { Label(Child("leftCaption")).SetText(text); }
    void UpdateRightCaption(const QString& text) { Label(Child("rightCaption")).SetText(text); }

protected:
    void OnCreate() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void Select(int position);

    int value = 0;
    QString leftCaption, rightCaption;
    bool flipColors = false, colorsAreFlipped = false;
    QList<QQuickItem*> options;
    QList<QMetaObject::Connection> subscriptions;
};
