#include "platform/base/Format.h"
#include "platform/records/Nrbf.h"
#include "platform/records/NrbfGraph.h"

using Records::Kind;
using Records::Slot;

namespace Nrbf {
namespace {

/// Whether the bracket at `i` opens the type arguments of a generic class, as in "List`1[".
bool OpensArguments(std::string_view name, size_t i) {
    const size_t start = i > 0 ? name.find_last_not_of("0123456789", i - 1) : name.npos;
    return start != name.npos && start < i - 1 && name[start] == '`';
}

/// A class name without the assemblies of its type arguments, which earlier versions named only for records:
/// "List`1[[Model.Site, Scripts, ...]]" becomes "List`1[[Model.Site]]".
std::string WithoutAssemblies(std::string_view name) {
    enum Bracket { Arguments, Argument, Rank };
    std::vector<Bracket> open;
    std::string bare;
    for (size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (c == '[') {
            open.push_back(!open.empty() && open.back() == Arguments ? Argument
                           : OpensArguments(name, i)                 ? Arguments
                                                                     : Rank);
        } else if (c == ']' && !open.empty()) {
            open.pop_back();
        } else if (c == ',' && !open.empty() && open.back() == Argument) {
            const size_t close = name.find(']', i); // an assembly's name holds no bracket
            if (close == name.npos)
                break;
            i = close - 1;
            continue;
        }
        bare += c;
    }
    return bare;
}

bool IsNamed(std::string_view stored, std::string_view name) {
    return stored == name || WithoutAssemblies(stored) == WithoutAssemblies(name);
}

/// Fills records from a graph. It walks the record's own type, so a cycle in the stream cannot trap it.
class Builder {
public:
    explicit Builder(const Graph& graph) : graph(graph), budget(16 * graph.Length()) {}

    void Fill(Slot slot, const Graph::Value& stored) {
        const Graph::Value value = graph.Resolve(stored);
        const Kind kind = slot.type->kind;
        if (std::holds_alternative<std::monostate>(value) && kind != Kind::Flag && kind != Kind::Int &&
            kind != Kind::Real)
            return;
        switch (kind) {
        case Kind::Flag: slot.As<bool>() = Expect<bool>(value); break;
        case Kind::Int: slot.As<int>() = Expect<int>(value); break;
        case Kind::Real: slot.As<float>() = Expect<float>(value); break;
        case Kind::Text: slot.As<QString>() = Text(Expect<std::string_view>(value)); break;
        case Kind::Record: FillRecord(slot, Expect<Graph::Object>(value)); break;
        case Kind::List: FillList(slot, Expect<Graph::Array>(value)); break;
        case Kind::Optional: Fill(slot.MakePresent(), value); break;
        }
    }

private:
    template <typename T>
    static T Expect(const Graph::Value& value) {
        if (!std::holds_alternative<T>(value))
            FailAsDamaged("a field holds the wrong kind of value");
        return std::get<T>(value);
    }

    /// Each stored text is decoded once, however often it is referred to.
    QString Text(std::string_view utf8) {
        auto found = texts.find(utf8.data());
        if (found == texts.end())
            found = texts.insert(utf8.data(), QString::fromUtf8(utf8.data(), utf8.size()));
        return *found;
    }

    std::span<const Graph::Value> Spend(Graph::Children children) {
        budget -= qsizetype(children.count);
        if (budget < 0)
            FailAsDamaged("it repeats its objects without end");
        return graph.ValuesOf(children);
    }

    void FillRecord(Slot record, const Graph::Object& object) {
        const Graph::Class& stored = graph.ClassOf(object);
        if (namedClasses.value(object.classIndex) != record.type) {
            if (!IsNamed(stored.name, record.type->name))
                throw Error(Format("The record stream holds a {0} where a {1} belongs.", Text(stored.name),
                                   Text(record.type->name)));
            namedClasses.insert(object.classIndex, record.type);
        }

        record.type->beforeReading(record.address);
        const Records::FieldList fields(record);
        for (size_t i = 0; const Graph::Value& value : Spend(object.members)) {
            const auto field = std::ranges::find(fields, stored.members[i++].name, &Records::Field::name);
            if (field == fields.end())
                FailAsDamaged("it holds a field that the record lacks");
            if (field->keepsNone && std::holds_alternative<std::monostate>(graph.Resolve(value)))
                field->slot.type->resize(field->slot.address, 0);
            else
                Fill(field->slot, value);
        }
        record.type->afterReading(record.address);
    }

    void FillList(Slot list, const Graph::Array& array) {
        const auto elements = Spend(array.elements);
        list.type->resize(list.address, elements.size());
        for (qsizetype i = 0; const Graph::Value& element : elements)
            Fill(list.At(i++).MakePresent(), element);
    }

    const Graph& graph;
    qsizetype budget; ///< values left to build; shared objects could otherwise multiply at every level
    QHash<const char*, QString> texts;
    QHash<size_t, const Records::Type*> namedClasses; ///< the record that each class was found to be
};

} // namespace

qsizetype Read(QByteArrayView bytes, Slot record) {
    const Graph graph(bytes);
    Builder(graph).Fill(record, graph.Root());
    return graph.Length();
}

bool IsTornStream(QByteArrayView bytes) {
    // A damaged length also seems to run past the end, but then a later stream gives it away.
    if (bytes.indexOf(StreamHeader, 1) >= 0)
        return false;
    while (bytes.endsWith('\0'))
        bytes.chop(1);
    try {
        const Graph complete(bytes);
        return false;
    } catch (const Truncated&) {
        return true;
    } catch (const Error&) {
        return false;
    }
}

} // namespace Nrbf
