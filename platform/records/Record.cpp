/*
 * Follows optionals to the value inside them, and builds the class names that stored records and
 * their type arguments carry.
 */
#include "platform/records/Record.h"

namespace Records {

std::optional<Slot> Slot::Present() const {
    if (type->kind != Kind::Optional)
        return *this;
    // An empty optional has no element to point to, so the size must be checked before At. The
    // recursion handles an optional inside another.
    return Size() == 0 ? std::nullopt : At(0).Present();
}

Slot Slot::MakePresent() const {
    if (type->kind != Kind::Optional)
        return *this;
    if (Size() == 0)
        type->resize(address, 1);
    return At(0).MakePresent();
}

std::string ClassName(const Type& type) {
    switch (type.kind) {
    case Kind::Flag: return "System.Boolean";
    case Kind::Int: return "System.Int32";
    case Kind::Real: return "System.Single";
    case Kind::Text: return "System.String";
    case Kind::List: return ClassName(*type.element) + "[]";
    case Kind::Optional: return ClassName(*type.element);
    case Kind::Record: break;
    }
    return std::string(type.name);
}

// For "Map" with an int and a list of Model.Site this gives "Map`2[[System.Int32, mscorlib,
// ...],[Model.Site[], Scripts, ...]]".
std::string GenericName(std::string_view name, std::initializer_list<const Type*> arguments) {
    const auto library = [](const Type* type) {
        while (type->Bare().kind == Kind::List)
            type = type->Bare().element;
        return type->Bare().kind == Kind::Record ? LibraryName : SystemLibraryName;
    };
    std::string list;
    for (const Type* argument : arguments)
        list +=
            (list.empty() ? "[" : ",[") + ClassName(*argument) + ", " + std::string(library(argument)) + ']';
    return std::string(name) + '`' + std::to_string(arguments.size()) + '[' + list + ']';
}

} // namespace Records
