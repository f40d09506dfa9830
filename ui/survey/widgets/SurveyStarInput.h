#pragma once

#include "platform/controls/Controls.h"
#include "platform/scene/Component.h"

/// One star of a rating, on a button with an `iconName` and an `ink`.
class SurveyStarInput : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor outlineColor MEMBER outlineColor)
    Q_PROPERTY(QColor fillColor MEMBER fillColor)
public:
    enum class StateType { Unfilled, HalfFilled, Filled };

    StateType State() const { return state; }
    void SetState(StateType value);
    void Render();

signals:
    void OnTap(SurveyStarInput* star);

protected:
    void OnCreate() override;

private:
    QColor outlineColor{128, 128, 128}, fillColor{255, 235, 4};
    StateType state = StateType::Unfilled;
};
