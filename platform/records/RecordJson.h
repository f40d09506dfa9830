#pragma once

#include "platform/base/Json.h"
#include "platform/records/Record.h"

/// The JSON form of records: an object of the fields, in order. An absent record is left out and an absent
/// list is written empty, unless the field keeps its none as null. On reading, a member that is missing or of
/// another shape leaves its field as it is; a field that keeps its none becomes none when the member is null
/// or missing.
namespace Records {

Json WriteJson(Slot value);
void ReadJson(const Json& json, Slot value);

/// Runs the hooks before writing, which may change `value`; a constant is copied first.
template <typename T>
Json ToJson(T&& value) {
    if constexpr (std::is_const_v<std::remove_reference_t<T>>)
        return ToJson(std::remove_cvref_t<T>(value));
    else
        return WriteJson(SlotOf(value));
}

/// `T` may be a record, a list, or a `std::shared_ptr` of a record, which is never null.
template <typename T>
T FromJson(const Json& json) {
    T value{};
    ReadJson(json, SlotOf(value).MakePresent());
    return value;
}

/// The member of that name; null when it is missing or `json` is no object.
const Json& Member(const Json& json, std::string_view name);

} // namespace Records
