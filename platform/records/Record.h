#pragma once

#include <QList>
#include <QString>
#include <QVarLengthArray>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

/// A record is a default-constructible class that names itself and lists its fields once, in order:
///
///     static constexpr auto RecordName = "Model.TimeLock";
///     void Fields(Records::FieldList& field) { field("hours", hours); field("minutes", minutes); }
///
/// A field is a bool, int, float, QString or record, or a QList, std::optional or std::shared_ptr of one.
/// The optional hooks are `OnBeforeSerialize` (JSON only), `OnBeforeDeserialize` and `OnAfterDeserialize`.
/// The codecs see records only through `Slot`, so they are compiled once and not once per record.
namespace Records {

class FieldList;

enum class Kind { Flag, Int, Real, Text, Record, List, Optional };

/// What a codec needs to know about a C++ type.
struct Type {
    Kind kind;

    // Records only.
    std::string_view name;
    void (*fields)(void*, FieldList&) = nullptr;
    void (*beforeWriting)(void*) = nullptr;
    void (*beforeReading)(void*) = nullptr;
    void (*afterReading)(void*) = nullptr;

    // Lists and optionals only. An optional is a list of at most one element.
    const Type* element = nullptr;
    qsizetype (*size)(void*) = nullptr;
    void (*resize)(void*, qsizetype) = nullptr;
    void* (*at)(void*, qsizetype) = nullptr;

    /// This type without the optionals around it.
    const Type& Bare() const { return kind == Kind::Optional ? element->Bare() : *this; }
};

/// A value of any type that a record may hold. Does not own it.
struct Slot {
    template <typename T>
    T& As() const {
        return *static_cast<T*>(address);
    }
    qsizetype Size() const { return type->size(address); }
    Slot At(qsizetype index) const { return {type->element, type->at(address, index)}; }

    /// The value inside any optionals; nothing when one of them is empty.
    std::optional<Slot> Present() const;
    /// The value inside any optionals, which are filled with a default where empty.
    Slot MakePresent() const;

    const Type* type;
    void* address;
};

template <typename T>
const Type& TypeOf();

template <typename T>
Slot SlotOf(T& value) {
    return {&TypeOf<T>(), &value};
}

struct Field {
    std::string_view name;
    Slot slot;
    /// An optional whose none is itself a value: it is written as null, and null (or, in JSON, a missing
    /// member) reads as none. Other optionals are left out of JSON when none, and a null keeps the default.
    bool keepsNone = false;
};

class FieldList : public QVarLengthArray<Field, 20> {
public:
    explicit FieldList(Slot record) { record.type->fields(record.address, *this); }

    template <typename T>
    void operator()(std::string_view name, T& value) {
        append({name, SlotOf(value)});
    }
    /// See `Field::keepsNone`.
    template <typename T>
    void KeepingNone(std::string_view name, std::optional<T>& value) {
        append({name, SlotOf(value), true});
    }
};

/// The library that stored records say their classes belong to.
inline constexpr std::string_view LibraryName =
    "Scripts, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
/// The library of texts, numbers and flags, which a type argument names.
inline constexpr std::string_view SystemLibraryName =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

/// The stored class name of a type; a list's ends in "[]".
std::string ClassName(const Type& type);
/// The stored class name of an instance of a class template; each argument names its library, as a list's
/// is that of its elements.
std::string GenericName(std::string_view name, std::initializer_list<const Type*> arguments);

namespace Detail {

template <typename T>
Type Describe(T*) {
    Type type{.kind = Kind::Record};
    if constexpr (requires { T::RecordName(); }) {
        static const std::string name = T::RecordName();
        type.name = name;
    } else {
        type.name = T::RecordName;
    }
    type.fields = [](void* self, FieldList& list) { static_cast<T*>(self)->Fields(list); };
    type.beforeWriting = []([[maybe_unused]] void* self) {
        if constexpr (requires(T record) { record.OnBeforeSerialize(); })
            static_cast<T*>(self)->OnBeforeSerialize();
    };
    type.beforeReading = []([[maybe_unused]] void* self) {
        if constexpr (requires(T record) { record.OnBeforeDeserialize(); })
            static_cast<T*>(self)->OnBeforeDeserialize();
    };
    type.afterReading = []([[maybe_unused]] void* self) {
        if constexpr (requires(T record) { record.OnAfterDeserialize(); })
            static_cast<T*>(self)->OnAfterDeserialize();
    };
    return type;
}

inline Type Describe(bool*) {
    return {.kind = Kind::Flag};
}
inline Type Describe(int*) {
    return {.kind = Kind::Int};
}
inline Type Describe(float*) {
    return {.kind = Kind::Real};
}
inline Type Describe(QString*) {
    return {.kind = Kind::Text};
}

template <typename T>
Type Describe(QList<T>*) {
    return {.kind = Kind::List,
            .element = &TypeOf<T>(),
            .size = [](void* self) { return static_cast<QList<T>*>(self)->size(); },
            .resize = [](void* self, qsizetype size) { *static_cast<QList<T>*>(self) = QList<T>(size); },
            .at = [](void* self, qsizetype i) -> void* { return &(*static_cast<QList<T>*>(self))[i]; }};
}

template <typename Holder, typename T, auto make>
Type DescribeOptional() {
    return {
        .kind = Kind::Optional,
        .element = &TypeOf<T>(),
        .size = [](void* self) -> qsizetype { return *static_cast<Holder*>(self) ? 1 : 0; },
        .resize = [](void* self, qsizetype size) { *static_cast<Holder*>(self) = size ? make() : Holder(); },
        .at = [](void* self, qsizetype) -> void* { return &**static_cast<Holder*>(self); }};
}

template <typename T>
Type Describe(std::optional<T>*) {
    return DescribeOptional<std::optional<T>, T, [] { return std::make_optional<T>(); }>();
}

template <typename T>
Type Describe(std::shared_ptr<T>*) {
    return DescribeOptional<std::shared_ptr<T>, T, [] { return std::make_shared<T>(); }>();
}

} // namespace Detail

template <typename T>
const Type& TypeOf() {
    static const Type type = Detail::Describe(static_cast<T*>(nullptr));
    return type;
}

} // namespace Records
