/*
 * Asks one question and ends the block on the first tap. The survey's callback writes the start
 * and question markers and lets taps in; a tap writes its answer marker, and EndBlock then writes
 * the exit marker and saves the record.
 */
#include "tasks/trainings/gratitude/Gratitude.h"

#include "core/catalogue/GratitudeConfig.h"
#include "core/model/ParticipantProgressBlockEndItem.h"
#include "tasks/markers/MarkerStream.h"
#include "tasks/trainings/gratitude/GratitudeSummary.h"

using LSL = GratitudeConfig::LSL;

BlockCodes Gratitude::Codes() const {
    return BlockCodes::Of<GratitudeConfig>();
}

void Gratitude::OnStart() {
    SurveyTraining::OnStart();
    AddWriter<Reporting::TrialSummary::Gratitude>();
    FindChild(surveyPanel, "GameIcon")->setOpacity(1);
    responseButtons = NamedChildrenOf(FindChild(surveyPanel, "SurveyContainer/ResponseOptions"));
    for (const Button button : responseButtons)
        button.OnClick({this, [this, button] { DidTapResponse(button); }});
    SetupBlock();
}

void Gratitude::SetupBlock() {
    if (!BeginBlockSetup())
        return;
    ShowSurvey([this] {
        marker->Write(LslCodeStart());
        marker->Write(LSL::QUESTION_START);
        hasAsked = true;
    });
}

void Gratitude::DidTapResponse(const Button& button) {
    if (!hasAsked)
        return;
    // A button named 3 writes QUESTION_START + 3. Names have to be numbers from 1 up, as 0 would
    // repeat the question's marker.
    marker->Write(LSL::QUESTION_START + button->objectName().toInt());
    button.Set("chosen", true);
    button.Set("wasTapped", true);
    // The tapped button is in this list too. Since hasAsked stays true, this is what keeps a
    // second answer out.
    for (const Button other : responseButtons)
        other.SetInteractable(false);
    EndBlock();
}

void Gratitude::EndBlock() {
    CloseSurvey();
    marker->Write(LslCodeExit());
    SaveBlockEndRecord(NewBlockEndRecord(1));
    StartRoutine(Close());
}

Routine Gratitude::Close() {
    co_await WaitForSeconds(2.3);
    co_await Confirm();
    co_await Leave();
}
