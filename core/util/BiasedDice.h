#pragma once

#include "core/util/Dice.h"

/// A bag of `rolls` face numbers, counted from 1, in the proportions of the biases.
class BiasedDice {
public:
    /// Fails when the biases do not sum to 1, or when one of them would get no face.
    BiasedDice(int rolls, const QList<double>& biases, const QString& name = {});

    int Roll() { return rollResults.Next(); }
    QString ToString() const;

private:
    Dice<int> rollResults;
};
