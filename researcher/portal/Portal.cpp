/*
 * Shows a researcher's studies as tiles, loaded from the server once the form has faded in.
 * Refresh asks for the list and DidReadStudies takes the answer, adding a tile per id or showing
 * an error that offers a retry. Tapping a tile or the create button sets the session's selected
 * study, which is how the choice reaches the StudyUI scene.
 */
#include "researcher/portal/Portal.h"

#include "core/api/Researchers.h"
#include "core/base/ExtensionMethods.h"
#include "core/base/Fade.h"
#include "core/base/SceneManagerUtil.h"
#include "core/model/Researcher.h"
#include "core/session/Session.h"
#include "core/util/MathUtils.h"
#include "platform/text/Localization.h"
#include "researcher/editor/StudyUI.h"
#include "researcher/editor/parts/EditorHelpers.h"
#include "ui/forms/ErrorPanel.h"
#include "ui/motion/Anim.h"
#include "ui/tiles/GameIcon.h"
#include "ui/tiles/StudyIcon.h"

namespace ResearcherUI {

void Portal::OnCreate() {
    QVForm::OnCreate();
    studies = Child("Studies");
    spinner = Child("Spinner");
    createStudy = Child("Studies/CreateStudy");
    createStudy.OnClick({this, [this] {
                             // Cleared before the scene loads, so that a study picked earlier is
                             // not carried into the new one.
                             session->studySession->selected.clear();
                             scene->LoadScene(StudyUI::FormName);
                         }});
}

void Portal::AfterChildrenStart() {
    ExtensionMethods::Hide(createStudy);
    ExtensionMethods::Hide(spinner);
    responseError->Hide();
    fade->FadeOut([this] { Refresh(); });
    QVForm::AfterChildrenStart();
}

void Portal::Refresh() {
    // A second call while a read is pending does nothing; DidReadStudies lowers the flag on
    // success and on failure alike, or no retry could start.
    if (std::exchange(isLoading, true))
        return;
    FadeTo(spinner, true);
    FadeOut({responseError->Item(), createStudy});
    rapi->ReadStudies(session->researcherSession->uid, {this, &Portal::DidReadStudies});
}

void Portal::DidReadStudies(const Failure& error, const Json& answer) {
    isLoading = false;
    FadeTo(spinner, false);
    if (error) {
        responseError->SetPlainMessage(error->message +
                                       Localization::Get().Text(" Tap this message to retry."));
        responseError->FadeIn();
        return;
    }
    const QStringList sids = Model::Researcher::ParseReadStudiesResponse(answer).values;
    for (int position = 0; position < sids.size(); ++position)
        AddStudy(sids[position], position);
    // The last tile has landed by then.
    StartRoutine(
        FadeInCreateStudyAfterSeconds(MathUtils::RoundToInt(sids.size() * GameIcon::delay + Anim::time)));
}

void Portal::AddStudy(const QString& sid, int position) {
    QQuickItem* item = Instantiate(studyIcon, studies, {{"objectName", sid}});
    // The create button is a sibling under the same parent, so stacking each new tile before it
    // keeps the button last.
    item->stackBefore(createStudy);
    auto* tile = GetComponent<StudyIcon>(item);
    tile->SetStudyId(sid.toUpper());
    tile->sceneName = StudyUI::FormName;
    // The id is captured by value because the handler outlives this call, and it keeps its own
    // case: only the label is upper-cased.
    Button(item).OnClick({this, [=, this] { session->studySession->selected = sid; }});
    tile->StartRoutine(tile->AnimateEntry(position));
}

Routine Portal::FadeInCreateStudyAfterSeconds(int seconds) {
    if (seconds > 0)
        co_await WaitForSeconds(seconds);
    FadeTo(createStudy, true);
}

} // namespace ResearcherUI
