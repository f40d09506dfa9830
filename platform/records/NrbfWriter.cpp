/*
 * Writes a record as a binary stream of numbered objects. After the header and the library, a
 * queue that starts with the root is emptied from the front. Writing an object puts its numbers
 * and flags in place, but for a nested record or list it puts a reference and adds the object to
 * the back of the queue, so deep nesting costs no recursion. Objects and texts draw their ids from
 * one counter. The types in a class or array go out before its values, because a number or flag
 * carries no tag of its own.
 */
#include "platform/records/Nrbf.h"
#include "platform/records/NrbfFormat.h"

#include <QHash>
#include <QtEndian>
#include <deque>

using Records::Kind;
using Records::Slot;
using Records::Type;

namespace Nrbf {
namespace {

constexpr int rootId = 1;
constexpr int libraryId = 2;

PrimitiveType PrimitiveOf(const Type& type) {
    switch (type.kind) {
    case Kind::Flag: return PrimitiveType::Boolean;
    case Kind::Int: return PrimitiveType::Int32;
    case Kind::Real: return PrimitiveType::Single;
    default: return PrimitiveType::None;
    }
}

// A list of ints is a PrimitiveArray, but a list of such lists is a Class, since its element is
// neither Primitive nor String. An optional text or list gets the same type as a plain one, as a
// null can stand in its place.
BinaryType BinaryTypeOf(const Type& type) {
    if (PrimitiveOf(type) != PrimitiveType::None)
        return BinaryType::Primitive;
    const Type& bare = type.Bare();
    // A number or flag is put without a tag, so nothing could mark it as absent. PrimitiveOf does
    // not look through optionals, which is why this case gets past the first check.
    if (PrimitiveOf(bare) != PrimitiveType::None)
        throw Error("An optional number or flag has no binary form.");
    if (bare.kind == Kind::Text)
        return BinaryType::String;
    if (bare.kind == Kind::List && BinaryTypeOf(*bare.element) == BinaryType::Primitive)
        return BinaryType::PrimitiveArray;
    if (bare.kind == Kind::List && BinaryTypeOf(*bare.element) == BinaryType::String)
        return BinaryType::StringArray;
    return BinaryType::Class;
}

/// Writes texts in place, and records and arrays one after another behind references to them.
class Writer {
public:
    QByteArray Stream(Slot root) {
        out += StreamHeader;
        Put(RecordType::BinaryLibrary);
        PutInt(libraryId);
        PutText(Records::LibraryName);
        for (pending = {{rootId, root}}; !pending.empty(); pending.pop_front()) {
            const auto [id, value] = pending.front();
            if (value.type->kind == Kind::Record)
                PutRecord(id, value);
            else
                PutArray(id, value);
        }
        Put(RecordType::MessageEnd);
        return out;
    }

private:
    void Put(auto byte) { out += static_cast<char>(byte); }

    void PutInt(qint32 value) {
        char bytes[sizeof value];
        qToLittleEndian(value, bytes);
        out.append(bytes, sizeof bytes);
    }

    // The length counts bytes, not characters, and goes out seven bits at a time, lowest first,
    // with the high bit set on each byte but the last: 300 becomes AC 02.
    void PutText(std::string_view text) {
        size_t length = text.size();
        for (; length >= 0x80; length >>= 7)
            Put(length | 0x80);
        Put(length);
        out.append(text.data(), text.size());
    }

    void PutTypeDetails(const Type& type) {
        switch (BinaryTypeOf(type)) {
        case BinaryType::Primitive: Put(PrimitiveOf(type)); break;
        case BinaryType::PrimitiveArray: Put(PrimitiveOf(*type.Bare().element)); break;
        case BinaryType::Class:
            PutText(Records::ClassName(type));
            PutInt(libraryId);
            break;
        default: break;
        }
    }

    void PutRecord(int id, Slot record) {
        const Records::FieldList fields(record);
        // No object has id 0, so the 0 that a lookup gives for an unknown type means that its
        // class is still to be described.
        if (const int described = classIds.value(record.type)) {
            Put(RecordType::ClassWithId);
            PutInt(id);
            PutInt(described);
        } else {
            classIds[record.type] = id;
            Put(RecordType::ClassWithMembersAndTypes);
            PutInt(id);
            PutText(record.type->name);
            PutInt(fields.size());
            // Names, types and type details are three separate runs in the stream, so these loops
            // cannot be merged into one.
            for (const auto& field : fields)
                PutText(field.name);
            for (const auto& field : fields)
                Put(BinaryTypeOf(*field.slot.type));
            for (const auto& field : fields)
                PutTypeDetails(*field.slot.type);
            PutInt(libraryId);
        }
        for (const auto& field : fields)
            PutValue(field.slot);
    }

    void PutArray(int id, Slot list) {
        const Type& element = *list.type->element;
        const BinaryType type = BinaryTypeOf(element);
        if (type == BinaryType::Primitive || type == BinaryType::String) {
            Put(type == BinaryType::String ? RecordType::ArraySingleString
                                           : RecordType::ArraySinglePrimitive);
            PutInt(id);
            PutInt(list.Size());
        } else {
            Put(RecordType::BinaryArray);
            PutInt(id);
            Put(element.Bare().kind == Kind::List ? ArrayType::Jagged : ArrayType::Single);
            PutInt(1); // rank
            PutInt(list.Size());
            Put(type);
        }
        PutTypeDetails(element);
        for (qsizetype i = 0; i < list.Size(); ++i)
            PutValue(list.At(i));
    }

    void PutValue(Slot slot) {
        const auto value = slot.Present();
        if (!value)
            return Put(RecordType::ObjectNull);
        switch (value->type->kind) {
        case Kind::Flag: return Put(value->As<bool>());
        case Kind::Int: return PutInt(value->As<int>());
        case Kind::Real: return PutInt(std::bit_cast<qint32>(value->As<float>()));
        case Kind::Text: return PutString(value->As<QString>());
        default: pending.emplace_back(++lastId, *value); return PutReference(lastId);
        }
    }

    // Only a null text becomes ObjectNull; an empty one is still written as a text. A text seen
    // before is put as a reference to its first copy.
    void PutString(const QString& text) {
        if (text.isNull())
            return Put(RecordType::ObjectNull);
        if (const int id = textIds.value(text))
            return PutReference(id);
        textIds[text] = ++lastId;
        Put(RecordType::BinaryObjectString);
        PutInt(lastId);
        PutText(text.toStdString());
    }

    void PutReference(int id) {
        Put(RecordType::MemberReference);
        PutInt(id);
    }

    QByteArray out;
    // Starts at the higher of the two fixed ids, so the first new id is 3. Ids need not rise along
    // the stream: if the root holds a record and then a text, the record takes 3 and the text 4,
    // yet the text is written first.
    int lastId = libraryId;
    std::deque<std::pair<int, Slot>> pending;
    QHash<const Type*, int> classIds; ///< the first object of each class, which carries its description
    QHash<QString, int> textIds;
};

} // namespace

QByteArray Write(Slot record) {
    const auto present = record.Present();
    return present ? Writer().Stream(*present) : QByteArray();
}

} // namespace Nrbf
