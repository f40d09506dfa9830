/*
 * Turns biases into an exact number of faces and hands them to a shuffled deck, so the proportions
 * hold over each full pass and not just on average.
 */
#include "core/util/BiasedDice.h"

#include "core/util/MathUtils.h"

#include <limits>
#include <numeric>

namespace {

bool Approximately(double a, double b) {
    // The floor lets 0 equal 0: the relative tolerance is 0 there, and the comparison is strict.
    const double floor = 8.0 * std::numeric_limits<float>::denorm_min();
    return std::abs(a - b) < std::max(1e-6 * std::max(std::abs(a), std::abs(b)), floor);
}

QList<int> Faces(int rolls, const QList<double>& biases) {
    if (!Approximately(std::accumulate(biases.begin(), biases.end(), 0.0), 1))
        throw Error("BiasedDice.biases must sum up to 1.0");

    QList<int> faces;
    int face = 0;
    for (const double bias : biases) {
        ++face;
        if (Approximately(bias, 0))
            continue;
        // Shares are rounded, then capped by the room left: 10 rolls with 0.25, 0.25 and 0.5 give
        // 3, 3 and 4, not 5.
        const qsizetype share =
            std::min<qsizetype>(MathUtils::RoundToInt(bias * rolls), rolls - faces.size());
        if (share <= 0)
            throw Error(Format("Cannot satisfy bias constraints for bias {0}.", bias));
        faces += QList<int>(share, face);
    }
    // Rounding down can leave places free, which go to the last face: 10 rolls over three equal
    // biases give 3, 3 and 4.
    faces.resize(rolls, face);
    return faces;
}

} // namespace

BiasedDice::BiasedDice(int rolls, const QList<double>& biases, const QString& name)
    : rollResults(Faces(rolls, biases), name) {}

QString BiasedDice::ToString() const {
    return Format("BiasedDice(name:{0}, count:{1}, elements:{2})", rollResults.Name(),
                  rollResults.Values().size(), LinqExtensions::ToLongString(rollResults.Values()));
}
