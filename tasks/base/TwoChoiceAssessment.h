#pragma once

#include "tasks/base/TimedAssessment.h"

/// A timed assessment that is answered with one of two buttons, a `ResponsePair`. Yes is on the left.
class TwoChoiceAssessment : public TimedAssessment {
    Q_OBJECT
    QML_ANONYMOUS
public:
    enum class Response { Nil, Left, Right, Yes = Left, No = Right };

    Q_INVOKABLE void DidTapLeftButton();
    Q_INVOKABLE void DidTapRightButton();

protected:
    void OnStart() override;
    /// The arrow keys, and Y and N.
    void HandleResponseKeys() override;

    /// The running trial's.
    Response GivenResponse() const { return didRespond ? response : Response::Nil; }

    QQuickItem* responsePanel = nullptr;

private:
    Response response = Response::Nil;
};
