/*
 * Formats a row as one line, in the order of `Headers`.
 */
#include "tasks/markers/MarkerRow.h"

#include "platform/base/Format.h"

QString MarkerRow::ToString() const {
    // The default of six digits would round off a large stamp's seconds.
    return Format("{0}, {1}, {2}, {3}", code, duration, QString::number(timestamp, 'g', 15), LocalTime());
}
