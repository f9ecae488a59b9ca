// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/best_times.h"

#include "scores/day_time.h"

#include "runtime/error.h"
#include "runtime/text_file.h"
#include "scratch_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace quilmo {
namespace {

namespace fs = std::filesystem;

// Checks that three best-time records survive the trip into a twelve-line text file and back, and
// that a failure leaves records and file in a known state. The fixture gives each test its own
// folder, where raw bytes are written or read directly, so both the writer and the reader are held
// against literal file content and not just against each other. Tests with damaged input start
// from untouchedRecords(), which shows exactly how far the reading got before it threw. The
// closing tests leave the disk alone and cover slot lookup and slot reset.
LongTimeFormat twelveHourAfter() {
    LongTimeFormat f;
    f.twelveHour = true;
    f.leadingZeroHours = false;
    return f;
}

// The three records of the worked example: a 4 x 4 best of 1:23, a 5 x 5 slot without a best
// time, a 10 x 10 best of 12:05.
BestTimes exampleRecords() {
    // Times are fractions of a day, so 1:23 is 83 / 86400. The tile count is the whole grid, 16
    // for 4 x 4, and a dash stands for an empty name or comment.
    return {{{16, timeOfDayDays(0, 1, 23, 0), "Guest", "-"},
             {25, kNoBestTime, "-", "-"},
             {100, timeOfDayDays(0, 12, 5, 0), "Guest", "-"}}};
}

// The last text gets its CR LF too, so a complete file ends with a line break. The texts are C
// strings, which means that one holding a zero byte would be cut there.
std::string lines(std::initializer_list<const char*> texts) {
    std::string bytes;
    for (const char* text : texts) {
        bytes += text;
        bytes += "\r\n";
    }
    return bytes;
}

// Records that differ from anything a file in these tests holds, so that a field the reader left
// alone can be told from one it set.
BestTimes untouchedRecords() {
    // The times are sums of powers of two and therefore exact as doubles, so an untouched field
    // compares equal without a tolerance.
    return {{{7, 0.125, "old 1", "note 1"},
             {8, 0.25, "old 2", "note 2"},
             {9, 0.375, "old 3", "note 3"}}};
}

// Times are compared exactly, not within a tolerance: a value read back must be the same double
// that timeOfDayDays() gives. The checks are EXPECTs, so one run reports each field that differs,
// with slots counted from 1.
void expectRecordsEqual(const BestTimes& actual, const BestTimes& expected,
                        const std::string& what) {
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(actual[i].tiles, expected[i].tiles) << what << ", slot " << i + 1;
        EXPECT_EQ(actual[i].bestTime, expected[i].bestTime) << what << ", slot " << i + 1;
        EXPECT_EQ(actual[i].name, expected[i].name) << what << ", slot " << i + 1;
        EXPECT_EQ(actual[i].comment, expected[i].comment) << what << ", slot " << i + 1;
    }
}

// A private folder per test, removed afterwards.
class BestTimeFileTest : public ::testing::Test {
protected:
    // Truncating lets a loop write one case after another to the same path. A failed ASSERT leaves
    // just this helper; the calling test goes on.
    void writeRaw(const std::string& bytes) const {
        std::ofstream out(m_file, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        ASSERT_TRUE(out.good());
    }

    // Binary mode keeps CR LF as it is on disk. The check is an EXPECT because a fatal assertion
    // cannot be used in a function that returns a value.
    std::string readRaw() const {
        std::ifstream in(m_file, std::ios::binary);
        EXPECT_TRUE(in.good());
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // The error's message, or "(no error)".
    std::string loadError(const LongTimeFormat& format, BestTimes& records) const {
        // The records are filled in place, so after a throw the caller can still inspect what was
        // read before it. An exception of another type is not caught here and fails the test.
        try {
            loadBestTimesFile(m_file, format, records);
        } catch (const QuilmoError& error) {
            return error.message();
        }
        return "(no error)";
    }

    // The folder must stay the first member: members are initialised in the order of declaration,
    // and the two paths below are built from it.
    test::ScratchFolder m_folder{"quilmo-hs"};
    std::string m_dir = m_folder.path();
    std::string m_file = m_folder.path("hs.dat");
};

// One regional format with the exact bytes that exampleRecords() must become under it.
struct ExampleCase {
    const char* what;
    LongTimeFormat format;
    std::string bytes;
};

// The worked example's file in a 24-hour and a 12-hour setting.
std::vector<ExampleCase> exampleFiles() {
    // The slot without a best time is written as the last second of the day, 23:59:59 or 11:59:59
    // PM. Hour 0 becomes 12 AM in the 12-hour form, so 1:23 turns into 12:01:23 AM.
    return {
        {"24-hour", LongTimeFormat{},
         lines({"16", "00:01:23", "Guest", "-", "25", "23:59:59", "-", "-", "100", "00:12:05",
                "Guest", "-"})},
        {"12-hour", twelveHourAfter(),
         lines({"16", "12:01:23 AM", "Guest", "-", "25", "11:59:59 PM", "-", "-", "100",
                "12:12:05 AM", "Guest", "-"})},
    };
}

// The bytes are compared before they are read back, so a mistake that writer and reader share
// cannot cancel itself out.
TEST_F(BestTimeFileTest, WorkedExampleIsWrittenAndReadBack) {
    const std::vector<ExampleCase> cases = exampleFiles();
    for (const auto& c : cases) {
        saveBestTimesFile(m_file, c.format, exampleRecords());
        EXPECT_EQ(readRaw(), c.bytes) << c.what;

        BestTimes read{};
        loadBestTimesFile(m_file, c.format, read);
        expectRecordsEqual(read, exampleRecords(), c.what);
    }
}

TEST_F(BestTimeFileTest, DashAsTimeIsNoBestTimeAndIsRewrittenAsATime) {
    const std::vector<ExampleCase> cases = exampleFiles();
    for (const auto& c : cases) {
        // This text occurs once in each example file, as the time of slot 2, so the find below
        // lands on that line.
        const std::string noBest = c.format.twelveHour ? "11:59:59 PM" : "23:59:59";
        const std::size_t at = c.bytes.find(noBest);
        ASSERT_NE(at, std::string::npos) << c.what;
        // The time is cut out and a single dash put in its place; the line break after it stays.
        // In the 24-hour file the second slot then begins with 25 and a dash.
        const std::string handMade =
            c.bytes.substr(0, at) + std::string(1, '-') + c.bytes.substr(at + noBest.size());
        writeRaw(handMade);

        BestTimes read{};
        loadBestTimesFile(m_file, c.format, read);
        EXPECT_EQ(read[1].bestTime, kNoBestTime) << c.what;

        // Both spellings load as kNoBestTime, so the save can't tell them apart and writes the
        // time form again.
        saveBestTimesFile(m_file, c.format, read);
        EXPECT_EQ(readRaw(), c.bytes) << c.what;
    }
}

TEST_F(BestTimeFileTest, LinesAfterTheTwelfthAreIgnoredAndDropped) {
    const std::string twelve = lines({"16", "00:01:23", "Guest", "-", "25", "23:59:59", "-", "-",
                                      "100", "00:12:05", "Guest", "-"});
    // The extra lines would fail as a number or a time if they were parsed, so a load without an
    // exception shows that reading ends at line twelve.
    writeRaw(twelve + lines({"not a number", "not a time", "more"}) + "tail without a break");

    BestTimes read{};
    loadBestTimesFile(m_file, LongTimeFormat{}, read);
    expectRecordsEqual(read, exampleRecords(), "extra lines");

    saveBestTimesFile(m_file, LongTimeFormat{}, read);
    EXPECT_EQ(readRaw(), twelve);
}

// The message is compared in full, including the quoted text that could not be read.
struct BrokenFileCase {
    const char* what;
    std::string bytes;
    std::string message;
    BestTimes expected; // what the records hold afterwards, from untouchedRecords()
};

// Each field is stored as soon as its line is read, and nothing is rolled back. Lines missing at
// the end read as empty text, which is fine for a name or comment but fails as a number or time. A
// slot cut after its time therefore gets 25, kNoBestTime and two empty texts, and the error comes
// from the tile count of slot 3.
TEST_F(BestTimeFileTest, ReadingStopsAtTheFirstBadLineAndKeepsWhatWasRead) {
    const double t123 = timeOfDayDays(0, 1, 23, 0);
    const BestTimes old = untouchedRecords();
    const std::vector<BrokenFileCase> cases = {
        {"empty file", "", "'' is not a valid integer value", old},
        {"one slot only",
         lines({"16", "00:01:23", "Guest", "-"}),
         "'' is not a valid integer value",
         {{{16, t123, "Guest", "-"}, old[1], old[2]}}},
        {"a tile count without its time",
         lines({"16", "00:01:23", "Guest", "-", "25"}),
         "'' is not a valid time",
         {{{16, t123, "Guest", "-"}, {25, old[1].bestTime, "old 2", "note 2"}, old[2]}}},
        {"a slot cut after its time",
         lines({"16", "00:01:23", "Guest", "-", "25", "-"}),
         "'' is not a valid integer value",
         {{{16, t123, "Guest", "-"}, {25, kNoBestTime, "", ""}, old[2]}}},
        {"Ctrl+Z ends the file",
         lines({"16", "00:01:23", "Guest", "-"}) + "\x1a" +
             lines({"25", "-", "-", "-", "100", "-", "-", "-"}),
         "'' is not a valid integer value",
         {{{16, t123, "Guest", "-"}, old[1], old[2]}}},
        {"LF-only line ends make one long line", "16\n00:01:23\nGuest\n-\n25\n",
         "'16\n00:01:23\nGuest\n-\n25\n' is not a valid integer value", old},
        {"an hour out of range",
         lines({"16", "00:01:23", "Guest", "-", "25", "25:00:00", "-", "-"}),
         "'25:00:00' is not a valid time",
         {{{16, t123, "Guest", "-"}, {25, old[1].bestTime, "old 2", "note 2"}, old[2]}}},
        {"a time that is not exactly a dash", lines({" -", "-", "-", "-"}),
         "' -' is not a valid integer value", old},
        {"a dash with a blank as time",
         lines({"16", "- ", "-", "-"}),
         "'- ' is not a valid time",
         {{{16, old[0].bestTime, "old 1", "note 1"}, old[1], old[2]}}},
        {"a tile count with text after it", lines({"16 tiles", "-", "-", "-"}),
         "'16 tiles' is not a valid integer value", old},
    };
    for (const auto& c : cases) {
        writeRaw(c.bytes);
        // Fresh records for each case; otherwise fields set by the previous file would pass for
        // ones this file had set.
        BestTimes records = untouchedRecords();
        EXPECT_EQ(loadError(LongTimeFormat{}, records), c.message) << c.what;
        expectRecordsEqual(records, c.expected, c.what);
    }
}

// The same lines come from a reader over bytes, and the text is what the file gets.
TEST_F(BestTimeFileTest, TextAndReaderOverloadsMatchTheFile) {
    for (const auto& c : exampleFiles()) {
        EXPECT_EQ(bestTimesText(c.format, exampleRecords()), c.bytes) << c.what;
        TextReader reader = TextReader::fromBytes(c.bytes, 3);
        BestTimes read = untouchedRecords();
        loadBestTimesFile(reader, c.format, read);
        expectRecordsEqual(read, exampleRecords(), c.what);
    }
}

// Huge lines and endless files: the reading stops at once with a message of readable length, and
// a name longer than a line may be keeps its first kMaxLineBytes bytes.
TEST_F(BestTimeFileTest, HugeLinesAndEndlessFiles) {
    // Built by appending: GCC 12 warns falsely about a char array added to a temporary string.
    std::string shownZeros = "'";
    // The shown value is an opening quote, kMaxShownValueBytes zero bytes, then three dots and the
    // closing quote. A std::string carries the zero bytes along, so the comparison covers them.
    shownZeros.append(kMaxShownValueBytes, '\0').append("...'");
    // The device never ends and never delivers a line break, so the load returns only if the
    // reader limits the length of a line.
    ASSERT_EQ(::symlink("/dev/zero", m_file.c_str()), 0);
    BestTimes records = untouchedRecords();
    EXPECT_EQ(loadError(LongTimeFormat{}, records), shownZeros + " is not a valid integer value");
    expectRecordsEqual(records, untouchedRecords(), "/dev/zero");
    // This removes the link, not the device. Without it writeRaw() would follow the link, and the
    // next content would go to the device instead of a file.
    fs::remove(m_file);

    // The name is 5000 bytes over the limit. The slots after it must still load correctly, so the
    // excess has to be skipped up to the line break and not taken for the next line.
    const std::string longName(TextReader::kMaxLineBytes + 5000, 'n');
    writeRaw(lines({"16", "00:01:23", longName.c_str(), "-", "25", "-", "-", "-", "100", "00:12:05",
                    "Guest", "-"}));
    BestTimes read{};
    EXPECT_EQ(loadError(LongTimeFormat{}, read), "(no error)");
    BestTimes expected = exampleRecords();
    expected[0].name.assign(TextReader::kMaxLineBytes, 'n');
    expectRecordsEqual(read, expected, "long name");

    // Over three million digits stand where the time belongs. The message may show just the first
    // kMaxShownValueBytes of them. The temporary string lives until the whole statement is done,
    // so its pointer stays valid inside lines().
    writeRaw(lines({"16", std::string(3 << 20, '1').c_str(), "-", "-"}));
    std::string shownOnes = "'";
    shownOnes.append(kMaxShownValueBytes, '1').append("...' is not a valid time");
    EXPECT_EQ(loadError(LongTimeFormat{}, read), shownOnes);
}

// A file saved in the 12-hour form with colons is loaded with dots as separator. The tile count
// line does not depend on the format, so slot 1 already holds 16 when its time is refused.
TEST_F(BestTimeFileTest, TimeInAnotherRegionalFormatIsRefused) {
    saveBestTimesFile(m_file, twelveHourAfter(), exampleRecords());
    LongTimeFormat dots;
    dots.separator = '.';
    BestTimes records{};
    EXPECT_EQ(loadError(dots, records), "'12:01:23 AM' is not a valid time");
    EXPECT_EQ(records[0].tiles, 16);
}

TEST_F(BestTimeFileTest, MissingFileIsReportedAndChangesNothing) {
    BestTimes records = untouchedRecords();
    EXPECT_EQ(loadError(LongTimeFormat{}, records), "File not found");
    expectRecordsEqual(records, untouchedRecords(), "missing file");
}

// Blanks at either end, empty texts, a tab and bytes that are not valid UTF-8 must come through
// unchanged. Trimming or converting a line anywhere on the way would break this.
TEST_F(BestTimeFileTest, NamesAndCommentsKeepEveryByte) {
    const BestTimes records = {{{16, kNoBestTime, "  Ann Lee  ", " - "},
                                {25, kNoBestTime, "", ""},
                                {36, kNoBestTime, "J\xF6rg \xE2\x82\xAC", "tab\there"}}};
    saveBestTimesFile(m_file, LongTimeFormat{}, records);
    EXPECT_EQ(readRaw(), lines({"16", "23:59:59", "  Ann Lee  ", " - ", "25", "23:59:59", "", "",
                                "36", "23:59:59", "J\xF6rg \xE2\x82\xAC", "tab\there"}));
    // Starting from filled records shows that an empty line really overwrites the old text of slot
    // 2.
    BestTimes read = untouchedRecords();
    loadBestTimesFile(m_file, LongTimeFormat{}, read);
    expectRecordsEqual(read, records, "names and comments");
}

TEST_F(BestTimeFileTest, FractionOfASecondIsLostInTheFile) {
    BestTimes records = exampleRecords();
    records[0].bestTime = 83.4 / 86400.0;
    saveBestTimesFile(m_file, LongTimeFormat{}, records);
    // The first 14 bytes are the tile count line, 2 + 2, and the time line, 8 + 2. The 0.4 seconds
    // are dropped, so 83.4 seconds come back as 83.
    EXPECT_EQ(readRaw().substr(0, 14), "16\r\n00:01:23\r\n");

    BestTimes read{};
    loadBestTimesFile(m_file, LongTimeFormat{}, read);
    EXPECT_EQ(read[0].bestTime, timeOfDayDays(0, 1, 23, 0));
}

// Neither the range nor the uniqueness of tile counts is checked by save or load: zero, a negative
// count and the same count twice all pass.
TEST_F(BestTimeFileTest, AnyTileCountIsKept) {
    const BestTimes records = {
        {{0, kNoBestTime, "-", "-"}, {-5, kNoBestTime, "-", "-"}, {-5, kNoBestTime, "-", "-"}}};
    saveBestTimesFile(m_file, LongTimeFormat{}, records);
    EXPECT_EQ(readRaw(), lines({"0", "23:59:59", "-", "-", "-5", "23:59:59", "-", "-", "-5",
                                "23:59:59", "-", "-"}));
    BestTimes read = untouchedRecords();
    loadBestTimesFile(m_file, LongTimeFormat{}, read);
    expectRecordsEqual(read, records, "tile counts");
}

// Leading blanks and a plus sign are accepted, and a dollar sign marks hexadecimal: $64 is 6 * 16
// + 4 = 100.
TEST_F(BestTimeFileTest, TileCountIsReadWithTheIntegerSyntax) {
    writeRaw(lines({"  +16", "-", "-", "-", "-25", "-", "-", "-", "$64", "-", "-", "-"}));
    BestTimes read{};
    loadBestTimesFile(m_file, LongTimeFormat{}, read);
    EXPECT_EQ(read[0].tiles, 16);
    EXPECT_EQ(read[1].tiles, -25);
    EXPECT_EQ(read[2].tiles, 100);
}

TEST_F(BestTimeFileTest, DirectoryInPlaceOfTheFileFailsTheSave) {
    // A directory under the file's name makes the save fail with 21, which is EISDIR on Linux.
    fs::create_directory(m_file);
    try {
        saveBestTimesFile(m_file, LongTimeFormat{}, exampleRecords());
        ADD_FAILURE() << "the save did not fail";
    } catch (const QuilmoError& error) {
        EXPECT_EQ(error.message(), "I/O error 21");
    }
    EXPECT_TRUE(fs::is_directory(m_file));
    EXPECT_TRUE(fs::is_empty(m_file));
    // The directory is still the one entry in the folder, so the failed save left no helper file
    // behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 1);
}

// A save that breaks off while writing must leave the previous file whole, not truncated or half
// replaced.
TEST_F(BestTimeFileTest, FailedSaveKeepsTheOldFile) {
    const std::string old =
        lines({"9", "00:00:42", "Old", "file", "16", "-", "-", "-", "25", "-", "-", "-"});
    writeRaw(old);

    // A file-size limit below the new content makes the write itself fail.
    struct rlimit oldLimit {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &oldLimit), 0);
    // By default SIGXFSZ ends the process when the limit is passed. With the signal ignored, the
    // write returns EFBIG instead, which is 27 on Linux.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = oldLimit;
    // The new content is 69 bytes, well over 20. Lowering just the soft limit lets the process
    // raise it again afterwards without special rights.
    small.rlim_cur = 20;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The message is kept and judged later, because the limit applies to the whole process,
    // including files the test framework may write. It has to be lifted before anything is
    // reported.
    std::string message = "(no error)";
    try {
        saveBestTimesFile(m_file, LongTimeFormat{}, exampleRecords());
    } catch (const QuilmoError& error) {
        message = error.message();
    }
    ::setrlimit(RLIMIT_FSIZE, &oldLimit);
    // The handler comes back after the limit is lifted, so no write can meet the limit while the
    // default action is in force.
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(message, "I/O error 27");
    EXPECT_EQ(readRaw(), old);
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 1);
}

// Slots count from 1; 0 means that no slot has the tile count.
struct SlotCase {
    const char* what;
    std::array<int32_t, 3> slotTiles;
    int32_t tiles;
    int slot;
};

// When several slots share a tile count the highest one wins: 16, 25, 16 gives slot 3 for 16. Zero
// gets no special treatment, so three zero counts also match a search for 0 in slot 3.
TEST(BestTimeSlot, TheLastSlotWithTheTileCount) {
    const std::vector<SlotCase> cases = {
        {"only slot 1", {16, 25, 100}, 16, 1},
        {"only slot 2", {16, 25, 100}, 25, 2},
        {"only slot 3", {16, 25, 100}, 100, 3},
        {"slots 1 and 3", {16, 25, 16}, 16, 3},
        {"slots 1 and 2", {16, 16, 25}, 16, 2},
        {"all three", {9, 9, 9}, 9, 3},
        {"none", {16, 25, 100}, 36, 0},
        {"zero counts before the file is read", {0, 0, 0}, 0, 3},
        {"negative count", {-4, 16, 25}, -4, 1},
    };
    for (const auto& c : cases) {
        BestTimes records{};
        for (std::size_t i = 0; i < 3; ++i)
            records[i].tiles = c.slotTiles[i];
        EXPECT_EQ(bestTimeSlot(records, c.tiles), c.slot) << c.what;
        EXPECT_EQ(hasBestTimeFor(records, c.tiles), c.slot != 0) << c.what;
    }
}

TEST(ResetSlot, NoBestTimeAndDashes) {
    // All four fields start with values other than the reset ones, so a field that resetSlot()
    // skipped would show.
    BestTimeRecord slot{16, timeOfDayDays(0, 1, 23, 0), "Guest", "well"};
    resetSlot(slot, 900);
    EXPECT_EQ(slot.tiles, 900);
    EXPECT_EQ(slot.bestTime, kNoBestTime);
    EXPECT_EQ(slot.name, "-");
    EXPECT_EQ(slot.comment, "-");
}

} // namespace
} // namespace quilmo
