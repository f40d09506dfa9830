/*
 * Converts between records and JSON by walking the type that each slot carries. WriteJson and
 * ReadJson handle single values and call themselves for lists and optionals; records go through
 * WriteRecord and ReadRecord, which call back for each field. Reading is driven by the record's
 * fields, so members that no field names are ignored, and a mismatched value is passed over
 * without an error.
 */
#include "platform/records/RecordJson.h"

#include "platform/base/Format.h"

#include <algorithm>
#include <limits>

namespace Records {
namespace {

Json WriteRecord(Slot record) {
    // The hook may change fields, so it has to run before any of them is read.
    record.type->beforeWriting(record.address);
    Json object = Json::object();
    for (const auto& [name, slot, keepsNone] : FieldList(record)) {
        if (Json member = WriteJson(slot); !member.is_null() || keepsNone)
            object[std::string(name)] = std::move(member);
    }
    return object;
}

void ReadRecord(const Json& json, Slot record) {
    record.type->beforeReading(record.address);
    for (const auto& [name, slot, keepsNone] : FieldList(record)) {
        if (const Json& member = Member(json, name); keepsNone && member.is_null())
            slot.type->resize(slot.address, 0);
        else
            ReadJson(member, slot);
    }
    record.type->afterReading(record.address);
}

// The value is clamped as a double before the cast, because converting one out of range is
// undefined: 3e10 read into an int gives 2147483647. A fraction is cut off, so 2.9 gives 2.
template <typename T>
void ReadNumber(const Json& json, T& number) {
    using Limits = std::numeric_limits<T>;
    if (json.is_number())
        number = static_cast<T>(std::clamp<double>(json.get<double>(), Limits::lowest(), Limits::max()));
}

} // namespace

const Json& Member(const Json& json, std::string_view name) {
    // Callers get a reference, so a missing member needs a null that outlives the call.
    static const Json null;
    const auto member = json.find(name);
    return member == json.end() ? null : *member;
}

Json WriteJson(Slot value) {
    switch (value.type->kind) {
    case Kind::Flag: return value.As<bool>();
    case Kind::Int: return value.As<int>();
    case Kind::Real: return ToText(value.As<float>()).toDouble(); // 0.1, not 0.10000000149
    case Kind::Text: return value.As<QString>();
    case Kind::Record: return WriteRecord(value);
    case Kind::Optional:
        if (const auto present = value.Present())
            return WriteJson(*present);
        return value.type->Bare().kind == Kind::List ? Json::array() : Json();
    case Kind::List: break;
    }
    Json array = Json::array();
    for (qsizetype i = 0; i < value.Size(); ++i)
        array.push_back(WriteJson(value.At(i)));
    return array;
}

void ReadJson(const Json& json, Slot value) {
    switch (value.type->kind) {
    case Kind::Flag:
        if (json.is_boolean())
            value.As<bool>() = json.get<bool>();
        break;
    case Kind::Int: ReadNumber(json, value.As<int>()); break;
    case Kind::Real: ReadNumber(json, value.As<float>()); break;
    case Kind::Text:
        if (json.is_string())
            value.As<QString>() = json.get<QString>();
        else if (json.is_number())
            value.As<QString>() = QString::fromStdString(json.dump());
        break;
    case Kind::Record:
        if (json.is_object())
            ReadRecord(json, value);
        break;
    case Kind::Optional:
        // MakePresent would fill an empty optional, so a null must not get that far.
        if (!json.is_null())
            ReadJson(json, value.MakePresent());
        break;
    case Kind::List:
        if (!json.is_array())
            break;
        // Replaces the old elements with defaults, so an element of the wrong shape still takes up
        // its place.
        value.type->resize(value.address, std::ssize(json));
        for (qsizetype i = 0; const Json& element : json)
            ReadJson(element, value.At(i++).MakePresent());
        break;
    }
}

} // namespace Records
