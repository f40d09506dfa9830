#pragma once

#include <QByteArrayView>

/// The constants of [MS-NRBF] that the reader and the writer share, under that document's names.
namespace Nrbf {

enum class RecordType : quint8 {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleString = 17,
};

enum class BinaryType : quint8 {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray
};

enum class PrimitiveType : quint8 { None = 0, Boolean = 1, Int32 = 8, Single = 11 };

enum class ArrayType : quint8 { Single = 0, Jagged = 1 };

/// How every stream that we write starts: root object 1, no headers, version 1.0.
inline constexpr QByteArrayView StreamHeader("\0\1\0\0\0\xff\xff\xff\xff\1\0\0\0\0\0\0\0", 17);

} // namespace Nrbf
