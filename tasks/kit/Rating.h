#pragma once

#include "platform/scene/Component.h"

/// Shows a percentage as ten stars. `RatingView` is its piece.
class Rating : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double rating MEMBER rating)
    Q_PROPERTY(QList<int> stars READ Stars NOTIFY starsChanged)

public:
    enum State { OFF, HALF, FULL };
    Q_ENUM(State)
    static constexpr int STAR_COUNT = 10;

    /// Turns stars on and none off. Only 100 fills all ten.
    void UpdateRating(double percent, bool animate);
    void TurnOnRating(int star, bool animate, State state);
    void ClearRatings();

    QList<int> Stars() const { return stars; }
    bool IsAnimating() const { return animation.IsRunning(); }

    double rating = 0;

signals:
    void starsChanged();
    void starTurnedOn(int star, bool animate);

private:
    void OnStart() override;
    Routine TurnOn(QList<State> states, bool animate);

    QList<int> stars = QList<int>(STAR_COUNT, OFF);
    RoutineHandle animation;
};
