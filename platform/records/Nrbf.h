#pragma once

#include "platform/base/Error.h"
#include "platform/records/Record.h"

#include <QByteArray>

/// The binary form of records: MS-NRBF streams, in which lists are arrays.
namespace Nrbf {

/// The bytes end in the middle of a stream.
struct Truncated : Error {
    Truncated() : Error("The record stream ends too early.") {}
};

/// One stream. An absent record gives no bytes.
QByteArray Write(Records::Slot record);

/// Fills `record` from the stream at the start of `bytes` and returns the stream's length. Only the type of
/// `record` is ever built: any other class, like any damage, throws `Error`.
qsizetype Read(QByteArrayView bytes, Records::Slot record);

/// Whether `bytes` are what an interrupted write leaves behind: the start of one stream, perhaps with zeros.
bool IsTornStream(QByteArrayView bytes);

template <typename T>
QByteArray ToBytes(const T& record) {
    return Write(Records::SlotOf(const_cast<T&>(record))); // the writer runs no hook and changes nothing
}

template <typename T>
T FromBytes(QByteArrayView bytes) {
    T record{};
    Read(bytes, Records::SlotOf(record));
    return record;
}

} // namespace Nrbf
