#pragma once

#include "core/util/Dice.h"
#include "tasks/base/TimedAssessment.h"

/// A dot-probe task: which way does the arrow point, whatever the face beside it feels?
class FaceOff : public TimedAssessment {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList maleEntries MEMBER maleEntries)
    Q_PROPERTY(QStringList femaleEntries MEMBER femaleEntries)
public:
    struct Stim {
        QString emotion; ///< "NE", "HA", "SA" or "AN"
        QString gender;  ///< "M" or "F"
        QString pos;     ///< "UL", "UR", "DL" or "DR": the arrow's slot, then its direction

        QString ToString() const { return Format("{0}-{1}-{2}", emotion, gender, pos); }
    };
    enum class Response { Nil, Left, Right };

    static bool IsAccurateResponse(const Stim& stim, Response response);

    QString GameName() const override { return variation == 1 ? "FaceOff" : "FaceOffII"; }
    Q_INVOKABLE void DidTapLeftButton();
    Q_INVOKABLE void DidTapRightButton();

private:
    BlockCodes Codes() const override;
    void OnStart() override;
    void ResetBlock() override;
    void HideTrialElements() override;
    void HandleResponseKeys() override;
    RoutineOf<Trial> PlayTrial() override;

    Dice<Stim> GenerateStims(int block) const;

    QStringList maleEntries, femaleEntries; ///< the ids of the faces
    Picture stimImage, probeSlotUp, probeSlotDown;
    QQuickItem* responsePanel = nullptr;
    Dice<Stim> stimDice;
    Dice<QString> maleDice, femaleDice;
    Response response = Response::Nil;
};
