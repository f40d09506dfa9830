#pragma once

#include "core/catalogue/StimCode.h"

#include <QList>

/// Deals the stimuli of Go Green and Go Wait: one target and several non-targets, each above or below.
struct GoDeck {
    enum class StimType { TARGET, NONTARGET };
    enum class StimField { UP, DN };

    struct Stim {
        QString name;
        StimType type;
        StimField field;

        bool IsTarget() const { return type == StimType::TARGET; }
        QString ToString() const;
    };

    template <typename Config>
    static GoDeck Of() {
        return {Config::LSL::TargetStimCodes, Config::LSL::NonTargetStimCodes};
    }

    /// Every picture equally often in each field. Fails for numbers that do not allow it.
    QList<Stim> GenerateBlockStims(int targetTrials, int nonTargetTrials) const;
    /// A few pictures of each type, half of them in each field.
    QList<Stim> GeneratePracticeStims(int targetTrials, int nonTargetTrials) const;

    int CodeOf(const Stim& stim) const;
    bool IsStimulusCode(int code) const;

    const StimCodes& targets;
    const StimCodes& nonTargets;
};
