#pragma once

#include "platform/base/Json.h"
#include "platform/controls/Controls.h"
#include "platform/scene/Component.h"

/// Shows a participant's JSON node in the first text below it.
class ParticipantIcon : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    const Json& Participant() const { return participant; }
    void SetParticipant(Json node);
    Q_INVOKABLE void DidTap() const;

protected:
    void OnStart() override;

private:
    QString Text() const;
    void Render();

    Json participant;
    Label partcipantName;
};
