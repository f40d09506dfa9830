/*
 * Builds the lists of stimuli for the go tasks and maps each stimulus to its marker code. Block
 * lists are exactly balanced over pictures and fields, while practice lists are sampled and so
 * work for any number of trials. Both are shuffled after targets and non-targets are joined, or
 * all the targets would come first.
 */
#include "tasks/assessments/go/GoDeck.h"

#include "core/util/BiasedDice.h"

namespace {

using Stims = QList<GoDeck::Stim>;
using enum GoDeck::StimType;
using enum GoDeck::StimField;

Stims SpreadEvenly(const StimCodes& pictures, GoDeck::StimType type, int trials) {
    // One option is a picture in one field. Four pictures make 8 options, so 16 trials take two
    // full rounds, while 20 throw. The check also ensures that the loop below, which adds whole
    // rounds, stops at exactly `trials`.
    const int options = 2 * int(pictures.size());
    if (trials % options != 0)
        throw Error(
            Format("Cannot evenly distribute {0} placement options across {1} trials", options, trials));
    Stims stims;
    while (stims.size() < trials)
        for (const auto& [name, codes] : pictures)
            stims += {{name, type, UP}, {name, type, DN}};
    return stims;
}

Stims Sample(const StimCodes& pictures, GoDeck::StimType type, int trials) {
    QStringList names;
    for (const auto& [name, codes] : pictures)
        names << name;
    Dice<QString> nameDice(names);
    BiasedDice fieldDice(trials, {0.5, 0.5});
    Stims stims;
    while (stims.size() < trials)
        stims.append({nameDice.Next(), type, fieldDice.Roll() == 1 ? UP : DN});
    return stims;
}

} // namespace

QString GoDeck::Stim::ToString() const {
    return Format("Stim(name: {0}, type: {1}, field: {2})", name, IsTarget() ? "TARGET" : "NONTARGET",
                  field == UP ? "UP" : "DN");
}

Stims GoDeck::GenerateBlockStims(int targetTrials, int nonTargetTrials) const {
    const Stims stims = SpreadEvenly(targets, TARGET, targetTrials);
    return LinqExtensions::Shuffle(stims + SpreadEvenly(nonTargets, NONTARGET, nonTargetTrials));
}

Stims GoDeck::GeneratePracticeStims(int targetTrials, int nonTargetTrials) const {
    const Stims stims = Sample(targets, TARGET, targetTrials);
    return LinqExtensions::Shuffle(stims + Sample(nonTargets, NONTARGET, nonTargetTrials));
}

int GoDeck::CodeOf(const Stim& stim) const {
    // The name is looked up only among pictures of the stimulus's own type, so type and name have
    // to agree.
    const StimCode codes = (stim.IsTarget() ? targets : nonTargets).at(stim.name);
    return stim.field == UP ? codes.up : codes.dn;
}

bool GoDeck::IsStimulusCode(int code) const {
    const auto matches = [code](const auto& entry) {
        return code == entry.second.up || code == entry.second.dn;
    };
    return std::ranges::any_of(targets, matches) || std::ranges::any_of(nonTargets, matches);
}
