#pragma once

#include "platform/base/Installed.h"

#include <QString>
#include <random>

/// The program's one pseudo-random generator. Not for secrets.
class Random : public Installed<Random> {
public:
    explicit Random(std::uint64_t seed) : engine(seed) {}

    /// From `first` up to but not including `end`; `first` when the range is empty.
    int Int(int first, int end);
    double Real(double first, double end);
    /// Lower-case hexadecimal in groups of 8-4-4-4-12.
    QString Guid();

private:
    std::mt19937_64 engine;
};
