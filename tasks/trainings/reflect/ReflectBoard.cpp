// How Reflect loads and shows the posts of the participant's team.
#include "core/api/Messagegrouptopics.h"
#include "core/base/ComponentExtensions.h"
#include "core/base/ExtensionMethods.h"
#include "core/model/Participant.h"
#include "core/util/NetworkUtility.h"
#include "tasks/trainings/reflect/Reflect.h"
#include "tasks/trainings/reflect/ReflectCache.h"
#include "tasks/trainings/reflect/TopicGroupUI.h"

using Model::MessageGroupTopic;

// On a device the board comes from the local cache and opens at once. Online, the spinner runs
// until DidLoadTopics receives the answer and opens the box. Offline, only the message appears and
// topicList keeps its value.
void Reflect::LoadTopics() {
    if (IsOnDevice()) {
        // The names must exist before OpenAnswerBox renders, because RenderTopicList draws nothing
        // for an ordinary participant without them.
        if (!displaynameResource->DisplayNames())
            displaynameResource->CreateDisplayNamesDictionaryForOnDeviceParticipant();
        // Null when there is no readable cache; the answer box then still opens, without posts.
        topicList = ReflectCache(Participant().pid).Read();
        OpenAnswerBox();
    } else if (NetworkUtility::IsUserOnline()) {
        ExtensionMethods::FadeIn(spinner, {.resetAtStart = true});
        messageGroupTopicsAPI->ReadTopicsForParticipant(Participant().sid(), Participant().pid,
                                                        {this, &Reflect::DidLoadTopics});
    } else {
        errorPanel->ShowMessage("User Offline");
    }
}

void Reflect::DidLoadTopics(const Failure& error, const Json& answer) {
    // Comes before the error check, so that the spinner also goes away after a failed request.
    ExtensionMethods::FadeOut(spinner, {.deactivateOnCompletion = true, .killCurrentAnimation = true});
    if (error)
        return errorPanel->ShowMessage(error->message, error->messageParams);
    Participant().sid_gid = MessageGroupTopic::ParseSidGidFromReadTopicsForParticipantResponse(answer);
    topicList = MessageGroupTopic::ParseReadTopicsForParticipantResponse(answer);
    OpenAnswerBox();
}

void Reflect::OpenAnswerBox() {
    Render();
    SetActive(true, {answerPanel, btnReflect->Item()});
    input.Select();
}

void Reflect::Render() {
    const QString& pid = Participant().pid;
    displayName.SetArguments(
        {displaynameResource->DisplayNames().value_or(Model::DisplayNames()).Value(pid, pid)});
    RenderTopicList();
}

void Reflect::RenderTopicList() {
    const auto& names = displaynameResource->DisplayNames();
    // Leaves the old cells and their pending scroll untouched when there is nothing to draw from.
    // A demo participant may go on without names and gets an empty DisplayNames below.
    if (!topicList || (!names && !IsDemoParticipant()))
        return;
    // The pending call holds a bare pointer to one of the cells destroyed next, so it has to be
    // stopped first.
    pendingScroll.Stop();
    for (const TopicGroupUI* cell : GetComponentsInTree<TopicGroupUI>(contentPanel))
        Destroy(cell->Item());

    QQuickItem* last = nullptr;
    // Cells follow the order of questionSequence, not that of the loaded list, and a question
    // without a topic gets no cell.
    for (const QString& key : questionSequence) {
        if (const auto topic = topicList->Find(key)) {
            last = Instantiate(topicTemplate, contentPanel, {{"objectName", key}});
            auto* cell = GetComponent<TopicGroupUI>(last);
            cell->toast = toast;
            cell->reportPostDialog = reportPostDialog;
            cell->SetDataSource(topic, names.value_or(Model::DisplayNames()));
        }
    }
    // Null when no question had a topic, and then there is nothing to scroll to.
    if (last)
        pendingScroll =
            Invoke(1, [this, last] { ComponentExtensions::BringChildIntoView(scrollRectComponent, last); });
}
