#pragma once

#include "core/util/Dice.h"
#include "tasks/base/TwoChoiceAssessment.h"

/// A dot-probe task: which way does the arrow point, whatever the face beside it feels?
class FaceOff : public TwoChoiceAssessment {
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

    static bool IsAccurateResponse(const Stim& stim, Response response);

    QString GameName() const override { return variation == 1 ? "FaceOff" : "FaceOffII"; }

private:
    BlockCodes Codes() const override;
    void OnStart() override;
    void ResetBlock() override;
    void HideTrialElements() override;
    RoutineOf<Trial> PlayTrial() override;

    Dice<Stim> GenerateStims(int block) const;

    QStringList maleEntries, femaleEntries; ///< the ids of the faces
    Picture stimImage, probeSlotUp, probeSlotDown;
    Dice<Stim> stimDice;
    Dice<QString> maleDice, femaleDice;
};
