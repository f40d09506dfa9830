/*
 * Checks how study data becomes files and is read back: CSV text, file names, marker logs,
 * recorder settings and exported biographies. The shared fixture sets a Spanish default locale and
 * a fixed wall clock, so numbers must keep their decimal point and date stamps can be compared
 * literally. The cell rules tested directly on CSV, quoting and the leading apostrophe, appear
 * again in the biography export.
 */
#include "core/sync/EegResource.h"
#include "core/sync/ParticipantBioResource.h"
#include "core/util/CSV.h"
#include "core/util/LSLFileParser.h"
#include "core/util/LSLHelper.h"
#include "tests/core/Studies.h"

using namespace testing;

/// On a device whose language has a decimal comma.
struct DataFiles : Test, Sandbox {
    DataFiles() {
        QLocale::setDefault(QLocale("es_ES"));
        clock.SetWall(QDateTime({2024, 1, 31}, {9, 30}));
    }
    ~DataFiles() override { QLocale::setDefault(before); }

    // Initialized before the constructor body runs, so it holds the default locale from before the
    // change.
    const QLocale before;
    const QString user = device.DataFolder() + "/user/";
};

TEST_F(DataFiles, CellsAreSplitCleanedAndTyped) {
    // Mixed line endings all separate rows. The cell beyond the header is dropped, a row with an
    // empty first cell is skipped whole, and the last row has no b, so the columns end up with 3
    // and 2 values.
    const CSV::Columns columns =
        CSV::ParseIntoColumns("a,b\r\n007,2.5,extra\n,skipped\r\"x,y\",z\\z\n\r-1e2\n");
    EXPECT_THAT(columns.keys(), ElementsAre("a", "b"));
    EXPECT_EQ(columns["a"], QList<CSV::Value>({7, "x,y", -100.f}));
    EXPECT_EQ(columns["b"], QList<CSV::Value>({2.5f, "zz"}));
    EXPECT_TRUE(CSV::ParseIntoColumns("a,b").isEmpty());
    EXPECT_EQ(CSV::ParseIntoRowsOfStrings("a\n1\n").size(), 1);
    // With headers passed in, the first line counts as data, giving 2 rows instead of 1.
    EXPECT_EQ(CSV::ParseIntoRowsOfStrings("a\n1\n", QStringList{"h"}).size(), 2);
}

TEST_F(DataFiles, NoValueCanShiftAColumn) {
    const CSV::Columns columns = {{"b", {2.5f, "x,y", "l\nf"}}, {"a", {1, "say \"hi\"", CSV::Value()}}};
    // Columns come out in key order, and an empty value still takes its place before the comma.
    EXPECT_EQ(CSV::ToCSVString(columns), "a,b\n1,2.5\n\"say \"\"hi\"\"\",\"x,y\"\n,\"l\nf\"\n");
    // Unlike ToCSVString, this turns a line feed into a backslash and n; the carriage return
    // stays, inside quotes.
    EXPECT_EQ(CSV::StringToCSVCell("a\r\n\"b"), "\"a\r\\n\"\"b\"");
    device.kind = Device::Kind::Windows;
    EXPECT_EQ(CSV::ToCSVString(QList<CSV::Row>{{{"a", "c\rr"}}}), "a\r\n\"c\rr\"\r\n");
}

// Readers told to skip the blank after each comma would drop these blanks as well.
TEST_F(DataFiles, ACellWithABlankAtEitherEndIsQuoted) {
    // The text with a leading tab gets an apostrophe instead of quotes, since it then no longer
    // begins with a blank.
    for (const auto& [text, cell] : std::vector<std::pair<QString, QString>>{{"  cached  ", "\"  cached  \""},
                                                                             {" lead", "\" lead\""},
                                                                             {"trail ", "\"trail \""},
                                                                             {"\tab", "'\tab"},
                                                                             {"in side", "in side"},
                                                                             {"", ""}})
        EXPECT_EQ(CSV::QuoteIfRequired(text), cell) << text.toStdString();
    EXPECT_EQ(CSV::StringToCSVCell(" a\nb "), "\" a\\nb \"");
}

// A spreadsheet runs a cell that begins so; the leading "'" makes it text. Numbers stay numbers.
TEST_F(DataFiles, NoCellRunsAsAFormula) {
    // The apostrophe goes inside the quotes, as part of the text. Only the start of a cell
    // matters, and a sign is left alone when the whole cell is a number: -1 stays, -2+3 does not.
    for (const auto& [text, cell] : std::vector<std::pair<QString, QString>>{
             {"=HYPERLINK(\"http://x\")", "\"'=HYPERLINK(\"\"http://x\"\")\""},
             {"+cmd|' /C calc'!A0", "'+cmd|' /C calc'!A0"},
             {"-2+3", "'-2+3"},
             {"@SUM(A1)", "'@SUM(A1)"},
             {"\t=1", "'\t=1"},
             {"\r=1", "\"'\r=1\""},
             {"-1", "-1"},
             {"-2.5", "-2.5"},
             {"+7", "+7"},
             {"a=b", "a=b"}})
        EXPECT_EQ(CSV::QuoteIfRequired(text), cell) << text.toStdString();
    EXPECT_EQ(CSV::StringToCSVCell("=1+1\n"), "\"'=1+1\\n\"");
    EXPECT_EQ(CSV::QuoteIfRequired(-3), "-3");
}

TEST_F(DataFiles, NamesCarryTheParticipantAndTheRunStamp) {
    device.Become("Lab-PC 07");
    const QString stem = device.DataFolder() + "/user/lab1_mystudy_3_face off_20240131093000";
    EXPECT_EQ(LSLHelper::StreamNameForMarker(), "Marker_labpc07");
    // The stamp belongs to the run, not to the call: an hour later the names still carry 093000.
    clock.Advance(1h);
    EXPECT_EQ(LSLHelper::FilePathFor(PID, 3, "Face Off"), stem + ".csv");
    EXPECT_EQ(LSLHelper::PerformanceFilePathFor(PID, 3, "Face Off"), stem + "_trial_summary.csv");
    // With number 0 taken, the next free one is 1.
    Write(stem + "_0_trial_summary.csv", "");
    EXPECT_EQ(LSLHelper::UniquePerformaceFilePathFor(PID, 3, "Face Off"), stem + "_1_trial_summary.csv");
    EXPECT_TRUE(
        LSLHelper::FilePathWithPrefix("my.study_teams").endsWith("/my_study_teams_20240131093000.csv"));
}

TEST_F(DataFiles, AnIdCannotLeaveTheFolder) {
    // Slash and backslash separate folders, and a line break would split a line of the recorder's
    // settings. Such ids are refused, not cleaned.
    for (const QString id : {"/tmp/x@my.study", "a\\b@my.study", "a\nb@my.study"}) {
        EXPECT_THROW(LSLHelper::FilePathFor(id, 1, "Rest"), Error);
        EXPECT_THROW(LSLHelper::FilePathWithPrefix(id), Error);
        EXPECT_THROW(EegResource::WriteEegFileFor(id), Error);
        EXPECT_THROW(ParticipantBioResource::Serialize(Json::array(), "my.study", id), Error);
    }
}

TEST_F(DataFiles, AMarkerLogIsReadBack) {
    Write("log.csv", "code,duration,timestamp,localtime\r\n10,5,1.25,09:30:00\r\nshort,line\n");
    const QList<LSLRec> records = LSLFileParser::Parse(device.DataFolder() + "/log.csv");
    // The heading line counts as record 0, so the data row is record 1; the line with too few
    // cells is dropped.
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(records[1].ToString(), "code: 10, duration: 5, time: 1.25, timestamp: 09:30:00");
}

TEST_F(DataFiles, TheRecorderIsPointedAtTheParticipantsFiles) {
    EegResource::WriteEegFileFor(PID);
    // The recording's name has no run stamp, unlike the CSV names.
    EXPECT_EQ(Read(device.DesktopFolder() + "/EEG.cfg"),
              "[General]\nStorageLocation=" + user + "lab1_mystudy.xdf\nRequiredStreams=@Invalid()\n");
}

TEST_F(DataFiles, BiographiesAreExported) {
    // Null, missing and all-blank values become empty cells, so each row keeps nine. The phone
    // number gets an apostrophe because its blank stops it being a number, while the family value
    // -1 stays as it is.
    ParticipantBioResource::Serialize(
        Json::parse(R"([{"pid":"a","firstName":"Ana, Jr.","dob":null,"family":-1},
                        {"pid":"b","lastName":" Ruiz","relationship":" "},
                        {"pid":"=c","firstName":"@x","phone":"+1 555"}])"),
        "my.study", "abc");
    EXPECT_EQ(Read("user/mystudy_abc_bios_20240131.csv"),
              "sidSite, pid, firstName, lastName, dob, email, phone, family, relationship\n"
              ", a, \"Ana, Jr.\", , , , , -1, \n"
              ", b, , \" Ruiz\", , , , , \n"
              ", '=c, '@x, , , , '+1 555, , \n");
}
