/*
 * Parses a record stream in one forward pass into flat tables: classes, values, and objects by id.
 * The constructor reads the header and then each top-level record; `ParseValue` and
 * `ParseDefinition` recurse through members and elements, while the `Take` functions alone move
 * `position` and check it against the end. References stay unresolved until `Resolve`, since they
 * may point ahead. Names and texts are views, so the bytes must outlive the graph.
 */
#include "platform/records/NrbfGraph.h"

#include "platform/base/Format.h"
#include "platform/records/Nrbf.h"

#include <QtEndian>

namespace Nrbf {
namespace {

// Bounds the recursion, and so the stack that a stream can use up.
constexpr int maxDepth = 64;

} // namespace

void FailAsDamaged(const char* reason) {
    throw Error(Format("The record stream is damaged: {0}.", reason));
}

Graph::Graph(QByteArrayView bytes) : bytes(bytes) {
    if (Take<RecordType>() != RecordType::SerializedStreamHeader)
        FailAsDamaged("it has no header");
    rootId = Take<qint32>();
    Take<qint32>(); // the id of the call headers, which records do not have
    if (Take<qint32>() != 1 || Take<qint32>() != 0)
        FailAsDamaged("its version is unknown");
    // The values returned here are dropped, as `objects` keeps them by id. Reading stops right
    // after the end mark, so `position` is then the stream's length and bytes behind it are left
    // alone.
    for (RecordType type; (type = TakeRecordType()) != RecordType::MessageEnd;)
        ParseValue(type, 0);
}

Graph::Value Graph::Resolve(const Value& value) const {
    const auto* reference = std::get_if<Reference>(&value);
    if (!reference)
        return value;
    const auto found = objects.find(reference->id);
    if (found == objects.end())
        FailAsDamaged("it refers to an object that it lacks");
    // One step is enough: `objects` holds only texts, objects and arrays, never another reference.
    return *found;
}

const char* Graph::Take(size_t count) {
    // `position` never passes the end, so the difference is not negative. Comparing with what is
    // left also avoids the overflow that adding `count` to `position` could bring.
    if (count > size_t(bytes.size() - position))
        throw Truncated();
    return bytes.data() + std::exchange(position, position + count);
}

template <typename T>
T Graph::Take() {
    // A byte cast to an enum may match none of its names; the callers have to refuse such values.
    if constexpr (sizeof(T) == 1)
        return static_cast<T>(static_cast<quint8>(*Take(1)));
    else
        return qFromLittleEndian<T>(Take(sizeof(T)));
}

// A number of members or elements, each of which will take at least one byte.
size_t Graph::TakeCount() {
    const auto count = Take<qint32>();
    if (count < 0)
        FailAsDamaged("a length is negative");
    if (count > bytes.size() - position)
        throw Truncated();
    return count;
}

std::string_view Graph::TakeText() {
    quint64 length = 0;
    // Seven bits a byte, the lowest first, and the high bit says that more follow: 0xAC 0x02 is 44
    // + (2 << 7) = 300. Five bytes at most give 35 bits, which `quint64` holds before the check
    // against `INT_MAX`.
    for (int shift = 0; shift < 35; shift += 7) {
        const auto byte = Take<quint8>();
        length |= quint64(byte & 0x7f) << shift;
        if (byte < 0x80 && length <= INT_MAX)
            return {Take(length), size_t(length)};
    }
    FailAsDamaged("a text is too long");
}

// Steps over library records, which may stand before any other.
RecordType Graph::TakeRecordType() {
    RecordType type;
    while ((type = Take<RecordType>()) == RecordType::BinaryLibrary) {
        Take<qint32>();
        if (TakeText() != Records::LibraryName)
            FailAsDamaged("it belongs to another program");
    }
    return type;
}

// Details must be consumed even where they are not used, or the next read would start in the wrong
// place. `None` tells the caller that each value comes as a record of its own.
PrimitiveType Graph::TakeTypeDetails(BinaryType type) {
    switch (type) {
    case BinaryType::Primitive: return Take<PrimitiveType>();
    case BinaryType::PrimitiveArray: Take<PrimitiveType>(); break;
    case BinaryType::SystemClass: TakeText(); break;
    case BinaryType::Class:
        TakeText();
        Take<qint32>();
        break;
    case BinaryType::String:
    case BinaryType::Object:
    case BinaryType::ObjectArray:
    case BinaryType::StringArray: break;
    default: FailAsDamaged("a member's type is unknown");
    }
    return PrimitiveType::None;
}

Graph::Value Graph::TakePrimitive(PrimitiveType type) {
    switch (type) {
    case PrimitiveType::Boolean: return Take<quint8>() != 0;
    case PrimitiveType::Int32: return Take<qint32>();
    case PrimitiveType::Single: return Take<float>();
    // The size of such a value is not known here, so it could not be stepped over either.
    default: FailAsDamaged("it holds a kind of number that no record has");
    }
}

Graph::Value Graph::ParseValue(RecordType type, int depth) {
    if (depth > maxDepth)
        FailAsDamaged("it is nested too deeply");
    switch (type) {
    // Nulls and references carry no id of their own, so they return before one is read.
    case RecordType::ObjectNull: return {};
    case RecordType::MemberReference: return Reference{Take<qint32>()};
    case RecordType::BinaryObjectString:
    case RecordType::ClassWithMembersAndTypes:
    case RecordType::ClassWithId:
    case RecordType::ArraySinglePrimitive:
    case RecordType::ArraySingleString:
    case RecordType::BinaryArray: break;
    default: FailAsDamaged("it holds an unknown kind of entry");
    }
    const auto id = Take<qint32>();
    const Value value = ParseDefinition(type, id, depth);
    // Checked after the definition is parsed, which also catches a nested object that uses the id
    // of the one around it.
    if (objects.contains(id))
        FailAsDamaged("two objects have the same id");
    objects.insert(id, value);
    return value;
}

Graph::Value Graph::ParseDefinition(RecordType type, qint32 id, int depth) {
    switch (type) {
    case RecordType::BinaryObjectString: return TakeText();
    // The class is registered before its members are parsed, because an object nested in them may
    // already refer to it by this id.
    case RecordType::ClassWithMembersAndTypes: return ParseMembers(classByObjectId[id] = ParseClass(), depth);
    case RecordType::ClassWithId: {
        const auto found = classByObjectId.constFind(Take<qint32>());
        if (found == classByObjectId.cend())
            FailAsDamaged("an object's class is not described");
        return ParseMembers(*found, depth);
    }
    case RecordType::ArraySingleString: return ParseElements(TakeCount(), PrimitiveType::None, depth);
    case RecordType::ArraySinglePrimitive: {
        // A separate statement, because the order in which function arguments are evaluated is not
        // fixed, and the count comes first in the stream.
        const size_t count = TakeCount();
        return ParseElements(count, Take<PrimitiveType>(), depth);
    }
    default: {
        if (Take<ArrayType>() > ArrayType::Jagged || Take<qint32>() != 1)
            FailAsDamaged("an array is not a plain list");
        const size_t count = TakeCount();
        return ParseElements(count, TakeTypeDetails(Take<BinaryType>()), depth);
    }
    }
}

size_t Graph::ParseClass() {
    Class parsed{.name = TakeText()};
    parsed.members.resize(TakeCount());
    // The stream lists all names, then all types, then all details, so the loops cannot be merged.
    // For an Int32 and a String member, the types are 0 and 1, and the details are the single byte
    // 8.
    for (Member& member : parsed.members)
        member.name = TakeText();
    for (Member& member : parsed.members)
        member.type = Take<BinaryType>();
    for (Member& member : parsed.members)
        member.primitive = TakeTypeDetails(member.type);
    Take<qint32>(); // the library
    classes.push_back(std::move(parsed));
    return classes.size() - 1;
}

Graph::Object Graph::ParseMembers(size_t classIndex, int depth) {
    // Reserved before any child is parsed, so that the members lie side by side and the runs of
    // nested objects come after them.
    const Children members = Reserve(classes[classIndex].members.size());
    for (size_t i = 0; i < members.count; ++i) {
        // Looked up by index each time: a nested class may grow `classes`, and a reference kept
        // across the loop would dangle. `values` moves in the same way, so a slot is addressed
        // only once its value is parsed.
        const PrimitiveType primitive = classes[classIndex].members[i].primitive;
        const Value value = primitive == PrimitiveType::None ? ParseValue(TakeRecordType(), depth + 1)
                                                             : TakePrimitive(primitive);
        values[members.first + i] = value;
    }
    return {classIndex, members};
}

Graph::Array Graph::ParseElements(size_t count, PrimitiveType primitive, int depth) {
    const Children elements = Reserve(count);
    for (size_t i = 0; i < count;) {
        if (primitive != PrimitiveType::None) {
            values[elements.first + i++] = TakePrimitive(primitive);
            continue;
        }
        const RecordType type = TakeRecordType();
        if (type == RecordType::ObjectNullMultiple256 || type == RecordType::ObjectNullMultiple) {
            // One entry stands for a run of nulls. With 5 elements and one read, a run of 3 takes
            // `i` from 1 to 4; the skipped slots are already empty from `Reserve`.
            const size_t nulls = type == RecordType::ObjectNullMultiple ? Take<quint32>() : Take<quint8>();
            if (nulls > count - i)
                FailAsDamaged("an array holds more than its length");
            i += nulls;
        } else {
            const Value value = ParseValue(type, depth + 1);
            values[elements.first + i++] = value;
        }
    }
    return {elements};
}

// Nested lengths may each fit the bytes that are left, and yet not fit them together.
Graph::Children Graph::Reserve(size_t count) {
    const size_t first = values.size();
    // In a stream of 100 bytes, a list of 60 passes, but another 60 inside it makes 120 and is
    // refused before memory is taken.
    if (first + count > size_t(bytes.size()))
        throw Truncated();
    values.resize(first + count);
    return {first, count};
}

} // namespace Nrbf
