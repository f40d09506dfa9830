#pragma once

#include "platform/records/NrbfFormat.h"

#include <QHash>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

namespace Nrbf {

/// One parsed stream, as plain data that points into its bytes. Parsing builds no record, and uses memory
/// and time in proportion to the bytes.
class Graph {
public:
    /// A run of `values`.
    struct Children {
        size_t first, count;
    };
    struct Object {
        size_t classIndex;
        Children members;
    };
    struct Array {
        Children elements;
    };
    struct Reference {
        qint32 id;
    };
    using Value = std::variant<std::monostate, bool, int, float, std::string_view, Object, Array, Reference>;

    struct Member {
        std::string_view name;
        BinaryType type;
        PrimitiveType primitive; ///< `None` unless the value stands bare, without a record around it
    };
    struct Class {
        std::string_view name;
        std::vector<Member> members;
    };

    /// Parses the stream at the start of `bytes`. Throws `Truncated` or `Error`.
    explicit Graph(QByteArrayView bytes);

    qsizetype Length() const { return position; }
    Value Root() const { return Resolve(Reference{rootId}); }
    /// Follows a reference; any other value is returned as it is.
    Value Resolve(const Value& value) const;
    const Class& ClassOf(const Object& object) const { return classes[object.classIndex]; }
    std::span<const Value> ValuesOf(Children run) const { return {values.data() + run.first, run.count}; }

private:
    const char* Take(size_t count);
    template <typename T>
    T Take();
    size_t TakeCount();
    std::string_view TakeText();
    RecordType TakeRecordType();
    PrimitiveType TakeTypeDetails(BinaryType type);
    Value TakePrimitive(PrimitiveType type);

    Value ParseValue(RecordType type, int depth);
    Value ParseDefinition(RecordType type, qint32 id, int depth);
    size_t ParseClass();
    Object ParseMembers(size_t classIndex, int depth);
    Array ParseElements(size_t count, PrimitiveType primitive, int depth);
    Children Reserve(size_t count);

    QByteArrayView bytes;
    qsizetype position = 0;
    qint32 rootId = 0;
    std::vector<Class> classes;
    std::vector<Value> values;
    QHash<qint32, size_t> classByObjectId;
    QHash<qint32, Value> objects;
};

[[noreturn]] void FailAsDamaged(const char* reason);

} // namespace Nrbf
