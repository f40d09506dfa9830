/*
 * Sends key presses and button taps through the same two tap methods, which record a side only
 * when `TakeResponse` admits the press, so a refused press leaves the earlier answer standing.
 */
#include "tasks/base/TwoChoiceAssessment.h"

#include "core/catalogue/TaskConfig.h"

void TwoChoiceAssessment::OnStart() {
    TimedAssessment::OnStart();
    responsePanel = Child("State/Game/Response");
}

void TwoChoiceAssessment::HandleResponseKeys() {
    if (IsYesPressed())
        DidTapLeftButton();
    else if (IsNoPressed())
        DidTapRightButton();
}

void TwoChoiceAssessment::DidTapLeftButton() {
    if (TakeResponse(TaskConfig::LSL::RESPONSE_LEFT))
        response = Response::Left;
}

void TwoChoiceAssessment::DidTapRightButton() {
    if (TakeResponse(TaskConfig::LSL::RESPONSE_RIGHT))
        response = Response::Right;
}
