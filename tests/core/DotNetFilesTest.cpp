/*
 * Reads stored .NET binary streams through Nrbf and flattens each record into lines of text, one
 * per value, so that two readings can be compared as plain lists. Describe walks a record slot by
 * slot, Read does this for every record in a run of bytes, and Expected and Parse bring the texts
 * beside the vectors and the printout of a C# reader into the same Streams form. The first two
 * tests work through one table of vectors; the last two alter type names inside a stream and check
 * what the reader accepts or how it words its refusal.
 */
#include "core/model/MessageGroupTopic.h"
#include "core/model/Participant.h"
#include "core/model/ParticipantBio.h"
#include "core/model/SerializableList.h"
#include "core/model/SiteSpec.h"
#include "core/sync/DisplaynamesResource.h"
#include "participant/team/TeamProgressResource.h"
#include "platform/records/Nrbf.h"
#include "tests/core/Studies.h"

#include <QProcess>
#include <charconv>

// The stored records as a .NET program writes them (vectors/dotnet), each beside the text of its values. What
// we write must read back in Mono's BinaryFormatter, into C# classes of the records' names and fields.

using namespace Model;
using namespace testing;
using Records::Kind;

namespace {

const QString vectors = SOURCE_DIR "/tests/core/vectors/";

/// The values of each stream, one line per value, as the texts beside the vectors give them.
using Streams = QList<QStringList>;

// Line breaks must be escaped, since the texts are split at them: a value holding one would
// otherwise count as two lines. The quotes also keep the text "null" apart from a missing one,
// which Describe writes bare.
QString Quoted(const QString& text) {
    QString quoted = "\"";
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '"': quoted += "\\\""; break;
        case '\\': quoted += "\\\\"; break;
        case '\n': quoted += "\\n"; break;
        case '\r': quoted += "\\r"; break;
        case '\t': quoted += "\\t"; break;
        default: quoted += c;
        }
    }
    return quoted + '"';
}

// Goes depth first and appends to lines, extending the path on the way down, as in
// $.items[0].name. Records and lists write a line of their own before their content, so an empty
// list gives "= [0]" and cannot be mistaken for a null one.
void Describe(Records::Slot slot, const QString& path, QStringList& lines) {
    const auto present = slot.Present();
    if (!present)
        return void(lines << path + " = null");
    const Records::Slot value = *present;
    switch (value.type->kind) {
    case Kind::Flag: lines << path + " = " + (value.As<bool>() ? "true" : "false"); break;
    case Kind::Int: lines << path + " = " + QString::number(value.As<int>()); break;
    case Kind::Real: {
        char digits[32];
        // to_chars without a precision gives the shortest digits that read back as the same float,
        // whatever the locale, so 0.1f becomes f:0.1. It writes no closing zero, hence the end
        // pointer. The prefix keeps a real 5 apart from an integer 5.
        const auto end = std::to_chars(digits, digits + sizeof digits, value.As<float>()).ptr;
        lines << path + " = f:" + QLatin1StringView(digits, end);
        break;
    }
    case Kind::Text: {
        const QString& text = value.As<QString>();
        // Qt compares a null QString equal to an empty one, so the difference has to be put into
        // the text here or no comparison would notice it.
        lines << path + " = " + (text.isNull() ? "null" : Quoted(text));
        break;
    }
    case Kind::Record:
        lines << path + " = {}";
        for (const auto& field : Records::FieldList(value))
            Describe(field.slot, path + '.' + QLatin1StringView(field.name), lines);
        break;
    case Kind::List:
        lines << Format("{0} = [{1}]", path, value.Size());
        for (qsizetype i = 0; i < value.Size(); ++i)
            Describe(value.At(i), Format("{0}[{1}]", path, i), lines);
        break;
    case Kind::Optional: break; // unwrapped above
    }
}

template <typename T>
QStringList Describe(const T& record) {
    // SlotOf wants a mutable record; the cast only satisfies that, as the walk reads through the
    // slot and assigns nothing.
    QStringList lines;
    Describe(Records::SlotOf(const_cast<T&>(record)), "$", lines);
    return lines;
}

/// The lines of `text` grouped by the "--- stream" lines between them.
Streams Parse(const QStringList& lines) {
    // Lines ahead of the first separator open a stream themselves, so a text without separators is
    // one stream, and a text without lines is none. For example "a", "--- stream", "b" gives {{a},
    // {b}}.
    Streams streams;
    for (const QString& line : lines) {
        if (line.startsWith("--- stream"))
            streams.emplace_back();
        else if (streams.isEmpty())
            streams.emplace_back() << line;
        else
            streams.back() << line;
    }
    return streams;
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    return file.readAll();
}

QStringList Lines(const QByteArray& text) {
    return QString::fromUtf8(text).split('\n', Qt::SkipEmptyParts);
}

Streams Expected(const QString& name) {
    const QStringList lines = Lines(ReadFile(vectors + "dotnet/" + name + ".txt"));
    // The pattern has to match the whole line. Everything up to and including that line is
    // dropped; if there is none, indexOf gives -1 and the slice starts at 0, keeping all lines.
    return Parse(lines.sliced(lines.indexOf(QRegularExpression("values .*")) + 1));
}

/// The values of our reading of each stream of `bytes`; with `rewritten`, our writing of each, one after
/// another.
template <typename T>
Streams Read(QByteArrayView bytes, QByteArray* rewritten = nullptr) {
    Streams streams;
    // Nrbf::Read returns how many bytes the record took, and cutting them off puts the next record
    // at the front. The record is made anew on each turn, so no value of the one before can remain
    // in it.
    while (!bytes.isEmpty()) {
        T record{};
        bytes = bytes.sliced(Nrbf::Read(bytes, Records::SlotOf(record)));
        streams << Describe(record);
        // The bytes are appended, so the caller has to pass an empty array to get this reading
        // alone.
        if (rewritten)
            *rewritten += Nrbf::ToBytes(record);
    }
    return streams;
}

struct Vector {
    const char* file;
    const char* values; ///< of the .NET program's text
    // The record type is fixed by the instance of Read stored here, which lets records of
    // different types share one table. A function pointer carries no default arguments, so callers
    // must pass nullptr themselves.
    Streams (*read)(QByteArrayView, QByteArray*);
};

const Vector vectorsOfEachRecord[] = {
    {"dotnet/study", "study", Read<std::shared_ptr<Study>>},
    {"dotnet/participant", "participant", Read<Participant>},
    {"dotnet/participant-unset", "participant-unset", Read<Participant>},
    {"dotnet/bio", "bio", Read<ParticipantBio>},
    {"dotnet/block-end-log", "block-end-log", Read<ParticipantProgressBlockEndItem>},
    {"dotnet/displaynames", "displaynames", Read<DisplaynamesResourceData>},
    {"dotnet/teamprogress", "teamprogress", Read<TeamProgressResourceData>},
    {"dotnet/reflect-cache", "reflect-cache", Read<MessageGroupTopicList>},
    // As earlier versions wrote them, with type arguments that name no library, or only a record's.
    {"bare/study", "study", Read<std::shared_ptr<Study>>},
    {"bare/displaynames", "displaynames", Read<DisplaynamesResourceData>},
};

// Lists as type arguments, which no stored record has yet.
using Sites = SerializableList<QList<Site>>;
using Numbers = SerializableList<QList<int>>;
// Two lists of sites, the second empty, so that a list without elements is written and read back
// too.
const Sites sites{{{{"lab", 0}, {"clinic", 1}}, {}}};
const Numbers numbers{{{7, -1}}};

/// The standard output of a program that ends well.
QByteArray Output(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // waitForFinished is false both for a program that never started and for one still running
    // after 60 seconds, so either is reported here.
    EXPECT_TRUE(process.waitForFinished(60'000))
        << program << " did not run (scripts/packages.txt installs it): " << process.errorString();
    EXPECT_EQ(process.exitCode(), 0) << program << ": " << QString::fromUtf8(process.readAllStandardError());
    return process.readAllStandardOutput();
}

} // namespace

TEST(DotNetFiles, EveryStoredRecordIsReadWithItsValues) {
    for (const auto& [file, values, read] : vectorsOfEachRecord) {
        const Streams expected = Expected(values);
        // An expectation without streams would agree with a reading that found none, so the test
        // stops here instead.
        ASSERT_THAT(expected, Not(IsEmpty())) << values;
        Streams streams;
        EXPECT_EQ(ErrorOf([&] { streams = read(ReadFile(vectors + file + ".nrbf"), nullptr); }), "") << file;
        EXPECT_EQ(streams, expected) << file;
    }
}

TEST(DotNetFiles, MonoReadsWhatWeWriteOfEveryRecord) {
    const QTemporaryDir folder;
    const QString reader = folder.filePath("Scripts.exe");
    Output("mcs", {"-nologo", "-out:" + reader, SOURCE_DIR "/tests/core/dotnet/Scripts.cs"});
    const auto readByMono = [&](const QString& name, const QByteArray& ours) {
        // The folder has no subfolders, so "bare/study" is stored as "bare-study".
        QFile file(folder.filePath(QString(name).replace('/', '-')));
        // The file stays open while Mono reads it; without the flush, bytes still in QFile's
        // buffer would be missing from what it sees.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(ours) == ours.size() && file.flush());
        return Parse(Lines(Output("mono", {reader, file.fileName()})));
    };
    for (const auto& [file, values, read] : vectorsOfEachRecord) {
        QByteArray ours;
        // One call gives both sides: the values we read from the vector, and in ours the same
        // records written again for Mono to read.
        const Streams expected = read(ReadFile(vectors + file + ".nrbf"), &ours);
        EXPECT_EQ(readByMono(file, ours), expected) << file;
    }
    EXPECT_EQ(readByMono("sites", Nrbf::ToBytes(sites)), Streams{Describe(sites)});
    EXPECT_EQ(readByMono("numbers", Nrbf::ToBytes(numbers)), Streams{Describe(numbers)});
}

TEST(DotNetFiles, AListArgumentNamesTheLibraryOfItsElements) {
    const std::string_view named = Records::TypeOf<Sites>().name;
    EXPECT_EQ(named, "Model.SerializableList`1[[Model.Site[], " + std::string(Records::LibraryName) + "]]");
    EXPECT_EQ(Records::TypeOf<Numbers>().name,
              "Model.SerializableList`1[[System.Int32[], " + std::string(Records::SystemLibraryName) + "]]");

    // Earlier versions named no library for a list. Each name here takes one byte of length.
    const std::string bare = "Model.SerializableList`1[[Model.Site[]]]";
    // The length goes in front of the name and must change with it, or the reader would take the
    // wrong number of bytes. The bare name has 40 characters; a single byte serves up to 127.
    const auto withLength = [](std::string_view name) { return char(name.size()) + std::string(name); };
    QByteArray earlier = Nrbf::ToBytes(sites);
    earlier.replace(withLength(named), withLength(bare));
    // If the full name were not found, replace would change nothing and the reading below would
    // succeed without testing the older form.
    ASSERT_TRUE(earlier.contains(bare));
    EXPECT_EQ(Nrbf::FromBytes<Sites>(earlier).items, sites.items);
}

TEST(DotNetFiles, ARefusalNamesTheClassInTheStream) {
    for (const char* file : {"dotnet/displaynames", "bare/displaynames"}) {
        // Both names have the same number of letters, so the length stored before the class name
        // stays right. The leading bracket and comma limit the change to the second type argument,
        // leaving the key a String.
        const QByteArray other =
            ReadFile(vectors + file + ".nrbf").replace("],[System.String", "],[System.Single");
        const std::string error =
            ErrorOf([&] { Nrbf::FromBytes<DisplaynamesResourceData>(other); }).toStdString();
        EXPECT_THAT(error,
                    StartsWith("The record stream holds a Model.SerializableDictionary`2[[System.String"))
            << file;
        EXPECT_THAT(error, HasSubstr("[System.Single")) << file;
        EXPECT_THAT(error, HasSubstr("where a Model.SerializableDictionary`2[[System.String, mscorlib"))
            << file;
    }
}
