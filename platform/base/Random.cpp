/*
 * Draws numbers and identifiers from one engine, so the seed and the order of calls together
 * decide what comes out.
 */
#include "platform/base/Random.h"

#include <QUuid>

int Random::Int(int first, int end) {
    // The distribution includes its upper bound, hence end - 1: Int(0, 3) gives 0, 1 or 2. An
    // empty range leaves the engine untouched.
    return end <= first ? first : std::uniform_int_distribution<int>(first, end - 1)(engine);
}

double Random::Real(double first, double end) {
    return std::uniform_real_distribution<double>(first, end)(engine);
}

QString Random::Guid() {
    QByteArray bytes(16, 0);
    for (char& byte : bytes)
        byte = char(engine());
    bytes[6] = char((bytes[6] & 0x0f) | 0x40); // version 4
    bytes[8] = char((bytes[8] & 0x3f) | 0x80); // standard variant
    return QUuid::fromRfc4122(bytes).toString(QUuid::WithoutBraces);
}
