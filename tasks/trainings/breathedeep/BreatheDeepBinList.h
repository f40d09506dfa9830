#pragma once

#include "platform/base/Format.h"

/// The session's windows of 150 seconds, each centred on a multiple of 150, with the taps counted in them.
class BreatheDeepBinList {
public:
    static constexpr double BIN_SECONDS = 150;

    struct Bin {
        QString ToString() const { return Format("Bin(start:{0}, stop:{1})", start, stop); }

        double start, stop; ///< seconds of session time
        int count = 0;
    };

    /// A session too short for a bin gets one that no tap can reach.
    void GenerateBins(double totalTime);
    void Clear();
    void MoveBinIndexToTime(double time);
    /// A tap before the first bin counts nowhere; one after the last counts into the last.
    void AssignResponse(double time);

    const QList<Bin>& Bins() const { return bins; }
    int CurrentIndex() const { return binIndex; }
    const Bin& CurrentBin() const { return bins[binIndex]; }
    bool IsLastBin() const { return binIndex == bins.size() - 1; }
    bool IsInRange(double time) const { return CurrentBin().start < time && time <= CurrentBin().stop; }
    bool HasOneResponseInCurrentBin() const { return CurrentBin().count == 1; }
    bool HasSeenAnyValidResponse() const;

private:
    QList<Bin> bins;
    int binIndex = 0;
};
