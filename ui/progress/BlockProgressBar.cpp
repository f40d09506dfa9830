/*
 * Turns the index of the last finished block into a share of the total weight, so longer blocks
 * move the bar further.
 */
#include "ui/progress/BlockProgressBar.h"

#include "core/util/MathUtils.h"

#include <numeric>

namespace {

/// The blocks' weights, by `Type`.
const QList<QList<int>> blocksList{{100},          {60, 300},           {180, 180},
                                   {60, 150, 150}, {60, 100, 100, 100}, {60, 75, 75, 75, 75}};

int Sum(const QList<int>& weights) {
    return std::reduce(weights.begin(), weights.end());
}

} // namespace

void BlockProgressBar::OnStart() {
    Speed = 200;
    Picture(Item()).SetColor(bgColor);
    Render();
}

void BlockProgressBar::SetBlock(int index) {
    block = index;
    Render();
}

void BlockProgressBar::Render() {
    const QList<int>& weights = blocksList[type];
    // For `BlocksP2` with block 1 finished, this is 60 + 150 = 210 out of 360.
    SetProgress(block < 0 ? 0 : MathUtils::Ratio(Sum(weights.mid(0, block + 1)), Sum(weights)));
}
