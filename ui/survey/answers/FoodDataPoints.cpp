/*
 * Reads each amount as a whole number; a text that is not one counts as 0, so it is left out of
 * the list and adds nothing to the sum.
 */
#include "ui/survey/answers/FoodDataPoints.h"

QString FoodListDataPoint::Value() const {
    QStringList entries;
    for (const DataPoint* food : dataPoints)
        if (food->Value().toInt() > 0)
            entries << food->Name() + '/' + food->Value();
    return entries.join(';');
}

int FoodListDataPoint::Sum() const {
    int sum = 0;
    for (const DataPoint* food : dataPoints)
        sum += food->Value().toInt();
    return sum;
}
