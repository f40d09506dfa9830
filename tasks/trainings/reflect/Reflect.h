#pragma once

#include "core/api/APIDelegate.h"
#include "core/model/MessageGroupTopic.h"
#include "core/sync/DisplaynamesResource.h"
#include "platform/text/WordMarker.h"
#include "tasks/base/SurveyTraining.h"
#include "tasks/trainings/reflect/ReflectQuestionBuckets.h"
#include "tasks/trainings/reflect/ReportPostDialog.h"
#include "tasks/trainings/reflect/TypingTimes.h"
#include "ui/forms/ErrorPanel.h"

namespace Model {
struct Participant;
}

/// A written answer to one of ten questions, posted to the board of the participant's team.
class Reflect : public SurveyTraining {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* scrollRectComponent MEMBER scrollRectComponent)
    Q_PROPERTY(QQmlComponent* topicTemplate MEMBER topicTemplate)
    Q_PROPERTY(QQuickItem* contentPanel MEMBER contentPanel)
    Q_PROPERTY(QQuickItem* question MEMBER question)
    Q_PROPERTY(QQuickItem* answerPanel MEMBER answerPanel)
    Q_PROPERTY(QQuickItem* input MEMBER input)
    Q_PROPERTY(QVActionButton* btnReflect MEMBER btnReflect)
    Q_PROPERTY(QVActionButton* btnSkip MEMBER btnSkip)
    Q_PROPERTY(QQuickItem* spinner MEMBER spinner)
    Q_PROPERTY(ReportPostDialog* reportPostDialog MEMBER reportPostDialog)
    Q_PROPERTY(QQuickItem* displayName MEMBER displayName)
    Q_PROPERTY(ErrorPanel* errorPanel MEMBER errorPanel)
    Q_PROPERTY(DisplaynamesResource* displaynameResource MEMBER displaynameResource)
    Q_PROPERTY(QColor markColor MEMBER markColor)
public:
    /// Each is the key of the question's text, its topic on the backend and the `reflect` of a record.
    static inline const QStringList questionSequence{
        "RQSmile",      "RQGratitude", "RQEnjoyment", "RQKindness",  "RQInspiration",
        "RQMotivation", "RQMoment",    "RQStrength",  "RQChallenge", "RQHighFive"};

    QString GameName() const override { return "Reflect"; }

private:
    BlockCodes Codes() const override;
    void OnCreate() override;
    void OnStart() override;
    void SetupSession();
    void SetupBlock() override;
    /// Always, except in the last session of a question that has never been answered.
    bool CanSkip() const;

    void DidTapKey(const QString& text);
    void DidTapReflect();
    void DidTapAbort();
    void Post(const QString& answer);
    void DidAcceptAnswer();
    /// While a post is under way and once the block is over, nothing can be changed, sent or skipped.
    void SetControlsInteractable(bool value);
    Routine Close();
    void EndBlock();

    // The board, in ReflectBoard.cpp.
    void LoadTopics();
    void DidLoadTopics(const Failure& error, const Json& answer);
    void OpenAnswerBox();
    void Render();
    void RenderTopicList();

    Model::Participant& Participant() const;
    bool IsDemoParticipant() const;
    bool IsOnDevice() const;
    int QuestionIndex() const { return buckets.ForSession(sessionNumber - 1); }
    QString QuestionKey() const { return questionSequence[QuestionIndex()]; }
    QString AnswerFilePath() const;

    ScrollView scrollRectComponent;
    QQmlComponent* topicTemplate = nullptr;
    QQuickItem* contentPanel = nullptr;
    QQuickItem* answerPanel = nullptr;
    QQuickItem* spinner = nullptr;
    Label question, displayName;
    TextInput input;
    QVActionButton* btnReflect = nullptr;
    QVActionButton* btnSkip = nullptr;
    ReportPostDialog* reportPostDialog = nullptr;
    ErrorPanel* errorPanel = nullptr;
    DisplaynamesResource* displaynameResource = nullptr;
    QColor markColor = Qt::red;

    int sessionNumber = 1;
    ReflectQuestionBuckets buckets{1, 1};
    std::shared_ptr<Model::MessageGroupTopicList> topicList; ///< none until loaded
    RoutineHandle pendingScroll;
    ProfanityFilter filter{{"english", "spanish"}};
    std::optional<WordMarker> wordMarker;
    TypingTimes typingTimes;
    QString typed;
};
