// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/text_file.h"

#include "runtime/error.h"

#include "failing_calls.h"
#include "isolated_run.h"
#include "scratch_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace quilmo {
namespace {

namespace fs = std::filesystem;

// A private folder per test, removed afterwards; the working folder is restored too, for the tests
// that use relative names.
class TextFileTest : public ::testing::Test {
protected:
    std::string path(const std::string& name) const { return m_dir + "/" + name; }

    static void writeRaw(const std::string& file, const std::string& bytes) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        ASSERT_TRUE(out.good()) << file;
    }

    static std::string readRaw(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        EXPECT_TRUE(in.good()) << file;
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_dir))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    static std::string errorOf(const auto& action) {
        try {
            action();
        } catch (const QuilmoError& error) {
            return error.message();
        }
        return "(no error)";
    }

    // The error of `action` run with files limited to `bytes` bytes: a write that starts but
    // cannot finish, as on a disk that fills up.
    static std::string errorUnderSizeLimit(rlim_t bytes, const auto& action) {
        struct rlimit oldLimit {};
        if (::getrlimit(RLIMIT_FSIZE, &oldLimit) != 0) return "(getrlimit failed)";
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = oldLimit;
        small.rlim_cur = bytes;
        std::string error = "(setrlimit failed)";
        if (::setrlimit(RLIMIT_FSIZE, &small) == 0) error = errorOf(action);
        ::setrlimit(RLIMIT_FSIZE, &oldLimit);
        std::signal(SIGXFSZ, oldHandler);
        return error;
    }

    test::ScratchFolder m_folder{"quilmo-rt"};
    std::string m_dir = m_folder.path();
};

struct LinesCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
};

const LinesCase kLineCases[] = {
    {"crlf lines", "file\r\n/home/u/a.jpg\r\n4\r\n", {"file", "/home/u/a.jpg", "4"}},
    {"last line without break", "a\r\nb", {"a", "b"}},
    {"lf only is one line", "a\nb\nc\n", {"a\nb\nc\n"}},
    {"lone cr", "a\rb", {"a", "b"}},
    {"cr cr lf", "a\r\r\nb", {"a", "", "b"}},
    {"only one lf after cr is skipped", "a\r\n\nb\r\n", {"a", "\nb"}},
    {"lf before the cr lf", "a\n\r\nb", {"a\n", "b"}},
    {"empty lines", "\r\n\r\nx\r\n", {"", "", "x"}},
    {"one empty line", "\r\n", {""}},
    {"ctrl z in the middle",
     "ab\x1a"
     "cd\r\nef\r\n",
     {"ab"}},
    {"ctrl z after a break",
     "a\r\n\x1a"
     "b\r\n",
     {"a"}},
    {"ctrl z first",
     "\x1a"
     "abc\r\n",
     {}},
    {"cr then ctrl z", "a\r\x1a\n", {"a"}},
    {"empty file", "", {}},
    {"8-bit bytes kept", "\xC3\x84g\xC3\xA4is\xFF\r\n\x80", {"\xC3\x84g\xC3\xA4is\xFF", "\x80"}},
    {"nul byte kept", std::string("a\0b\r\n", 5), {std::string("a\0b", 3)}},
};

void expectLines(TextReader& reader, const std::vector<std::string>& lines) {
    EXPECT_EQ(reader.atEnd(), lines.empty());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(reader.atEnd());
        EXPECT_EQ(reader.readLine(), lines[i]);
    }
    EXPECT_TRUE(reader.atEnd());
    // Lines past the end read as empty text, however many are asked for.
    EXPECT_EQ(reader.readLine(), "");
    EXPECT_EQ(reader.readLine(), "");
    EXPECT_TRUE(reader.atEnd());
}

TEST_F(TextFileTest, ReadsLinesFromBytes) {
    for (const LinesCase& c : kLineCases) {
        SCOPED_TRACE(c.name);
        TextReader reader = TextReader::fromBytes(c.bytes);
        expectLines(reader, c.lines);
    }
}

// The file comes in chunks: a CR at the end of one and its LF at the start of the next, a line
// over several chunks, a Ctrl+Z first in a chunk all read as in one piece.
TEST_F(TextFileTest, LinesAcrossChunkBoundaries) {
    for (const std::size_t chunk : {1u, 2u, 3u, 5u}) {
        for (const LinesCase& c : kLineCases) {
            SCOPED_TRACE(std::string(c.name) + ", chunks of " + std::to_string(chunk));
            TextReader reader = TextReader::fromBytes(c.bytes, chunk);
            expectLines(reader, c.lines);
        }
    }
}

TEST_F(TextFileTest, ReadsLinesFromAFile) {
    for (const LinesCase& c : kLineCases) {
        SCOPED_TRACE(c.name);
        const std::string file = path("lines.dat");
        writeRaw(file, c.bytes);
        TextReader reader = TextReader::openFile(file);
        expectLines(reader, c.lines);
    }
}

// Lines up to the cap read whole; a longer one keeps its first kMaxLineBytes bytes and the lines
// after it read as they stand.
TEST_F(TextFileTest, LongLinesAreCutAtTheLineCap) {
    constexpr std::size_t kCap = TextReader::kMaxLineBytes;
    struct LongCase {
        const char* what;
        std::size_t length;
    };
    const LongCase cases[] = {
        {"just under the cap", kCap - 1},  {"exactly the cap", kCap},
        {"one byte over", kCap + 1},       {"a chunk over", kCap + TextReader::kChunkBytes + 7},
        {"three times the cap", 3 * kCap},
    };
    for (const LongCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string bytes = "numbers\r\n" + std::string(c.length, 'p') + "\r\n4\r\n5\r\n";
        const std::vector<std::string> lines = {
            "numbers", std::string(std::min(c.length, kCap), 'p'), "4", "5"};
        TextReader fromMemory = TextReader::fromBytes(bytes);
        expectLines(fromMemory, lines);
        writeRaw(path("long.dat"), bytes);
        TextReader fromFile = TextReader::openFile(path("long.dat"));
        expectLines(fromFile, lines);
    }
}

// Past kMaxScanBytes the file reads as ended: a sparse file of zeros far larger than that.
TEST_F(TextFileTest, NothingPastTheScanBoundIsRead) {
    const std::string file = path("huge.dat");
    const std::string head = "first\r\n";
    writeRaw(file, head);
    constexpr auto kSize = static_cast<off_t>(TextReader::kMaxScanBytes * 4);
    ASSERT_EQ(::truncate(file.c_str(), kSize), 0);
    {
        std::ofstream tail(file, std::ios::binary | std::ios::in | std::ios::out);
        tail.seekp(kSize);
        tail << "\r\ntail\r\n";
        ASSERT_TRUE(tail.good());
    }
    TextReader reader = TextReader::openFile(file);
    EXPECT_EQ(reader.readLine(), "first");
    EXPECT_EQ(reader.readLine(), std::string(TextReader::kMaxLineBytes, '\0'));
    EXPECT_TRUE(reader.atEnd()) << "the tail lies past the bound";
    EXPECT_EQ(reader.readLine(), "");

    // Short lines reach the bound too, however many there are.
    std::string many;
    while (many.size() <= TextReader::kMaxScanBytes)
        many += "12345678\r\n";
    TextReader fromMemory = TextReader::fromBytes(many);
    std::size_t count = 0;
    while (!fromMemory.atEnd()) {
        const std::string line = fromMemory.readLine();
        ASSERT_TRUE(line == "12345678" || fromMemory.atEnd()) << count;
        ++count;
    }
    EXPECT_EQ(count, TextReader::kMaxScanBytes / 10 + 1);
}

TEST_F(TextFileTest, EndlessDeviceStopsAtTheBound) {
    TextReader reader = TextReader::openFile("/dev/zero");
    EXPECT_EQ(reader.readLine(), std::string(TextReader::kMaxLineBytes, '\0'));
    EXPECT_TRUE(reader.atEnd());
    EXPECT_EQ(reader.readLine(), "");
}

// A FIFO never makes the reader wait: without a writer it is an empty file, and with a writer
// that has nothing ready the read fails at once.
TEST_F(TextFileTest, AFifoNeverBlocks) {
    const std::string fifo = path("quilmo.dat");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    {
        TextReader reader = TextReader::openFile(fifo);
        EXPECT_TRUE(reader.atEnd());
        EXPECT_EQ(reader.readLine(), "");
    }
    // Opened for reading and writing, the FIFO has a writer and opens without waiting.
    const int writer = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(writer, 0);
    EXPECT_EQ(errorOf([&] { TextReader::openFile(fifo); }), "I/O error " + std::to_string(EAGAIN));
    const std::string lines = "file\r\n/p.jpg\r\n";
    ASSERT_EQ(::write(writer, lines.data(), lines.size()), static_cast<ssize_t>(lines.size()));
    TextReader reader = TextReader::openFile(fifo);
    EXPECT_EQ(reader.readLine(), "file");
    EXPECT_EQ(reader.readLine(), "/p.jpg");
    EXPECT_EQ(errorOf([&] { reader.readLine(); }), "I/O error " + std::to_string(EAGAIN));
    ::close(writer);
}

TEST_F(TextFileTest, OpenFailuresGiveTheMappedText) {
    writeRaw(path("plain"), "x");
    struct OpenCase {
        std::string path;
        const char* text;
    };
    const OpenCase cases[] = {
        {path("missing.dat"), "File not found"},
        {path("nofolder/quilmo.dat"), "File not found"},
        // A directory opens for reading but cannot be read.
        {m_dir, "I/O error 21"},
        {path("plain/quilmo.dat"), "Invalid filename"},
        {path(std::string(300, 'n')), "Invalid filename"},
        {"", "Invalid filename"},
    };
    for (const OpenCase& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(errorOf([&] { TextReader::openFile(c.path); }), c.text);
    }
}

TEST_F(TextFileTest, UnreadableFileIsAccessDenied) {
    if (!test::runsHere(test::Isolation::Unprivileged)) return;
    const std::string file = path("locked.dat");
    writeRaw(file, "x\r\n");
    ASSERT_EQ(::chmod(file.c_str(), 0), 0);
    EXPECT_EQ(errorOf([&] { TextReader::openFile(file); }), "File access denied");
}

TEST_F(TextFileTest, RelativeNameIsInTheWorkingFolder) {
    m_folder.enter();
    writeFileReplacing("quilmo.dat", crlfLines({"numbers", "", "3", "5", "10"}));
    EXPECT_EQ(readRaw(path("quilmo.dat")), "numbers\r\n\r\n3\r\n5\r\n10\r\n");
    TextReader reader = TextReader::openFile("quilmo.dat");
    EXPECT_EQ(reader.readLine(), "numbers");
    EXPECT_EQ(reader.readLine(), "");
    EXPECT_EQ(reader.readLine(), "3");
    EXPECT_EQ(entries(), std::vector<std::string>{"quilmo.dat"});
}

TEST_F(TextFileTest, WriteCreatesANewFile) {
    const std::string file = path("quilmo.dat");
    writeFileReplacing(file, "file\r\n/x\r\n");
    EXPECT_EQ(readRaw(file), "file\r\n/x\r\n");
    EXPECT_EQ(entries(), std::vector<std::string>{"quilmo.dat"});
}

TEST_F(TextFileTest, WriteReplacesTheWholeContentAndKeepsTheMode) {
    const std::string file = path("hs.dat");
    writeRaw(file, std::string(5000, 'o'));
    // A mode the umask would cut down, so only copying it over can keep it.
    ASSERT_EQ(::chmod(file.c_str(), 0666), 0);
    const mode_t oldMask = ::umask(022);
    writeFileReplacing(file, "new\r\n");
    ::umask(oldMask);
    EXPECT_EQ(readRaw(file), "new\r\n");
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0666u);
    EXPECT_EQ(entries(), std::vector<std::string>{"hs.dat"});

    writeFileReplacing(file, "");
    EXPECT_EQ(readRaw(file), "");
}

TEST_F(TextFileTest, WriteFailuresLeaveEverythingAsItWas) {
    // A directory where the file should be, with something inside that must survive.
    ASSERT_TRUE(fs::create_directory(path("quilmo.dat")));
    writeRaw(path("quilmo.dat/keep"), "kept");
    writeRaw(path("plain"), "plain content");

    struct WriteCase {
        std::string path;
        const char* text;
    };
    const WriteCase cases[] = {
        {path("quilmo.dat"), "I/O error 21"},
        {path("nofolder/quilmo.dat"), "File not found"},
        {path("plain/quilmo.dat"), "Invalid filename"},
        {path(std::string(300, 'n')), "Invalid filename"},
        {"", "Invalid filename"},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(errorOf([&] { writeFileReplacing(c.path, "new\r\n"); }), c.text);
    }
    EXPECT_TRUE(fs::is_directory(path("quilmo.dat")));
    EXPECT_EQ(readRaw(path("quilmo.dat/keep")), "kept");
    EXPECT_EQ(readRaw(path("plain")), "plain content");
    // No temporary file left behind.
    EXPECT_EQ(entries(), (std::vector<std::string>{"plain", "quilmo.dat"}));
}

// Writing fails half-way: the file size limit lets the new content start but not finish.
TEST_F(TextFileTest, FailedWriteKeepsTheOldFileAndRemovesTheNewOne) {
    const std::string file = path("hs.dat");
    writeRaw(file, "old\r\n");

    const std::string error =
        errorUnderSizeLimit(100, [&] { writeFileReplacing(file, std::string(1000, 'n')); });

    EXPECT_EQ(error, "I/O error " + std::to_string(EFBIG));
    EXPECT_EQ(readRaw(file), "old\r\n");
    EXPECT_EQ(entries(), std::vector<std::string>{"hs.dat"});
}

TEST_F(TextFileTest, WriteProtectedFileIsRefusedAndKept) {
    if (!test::runsHere(test::Isolation::Unprivileged)) return;
    const std::string file = path("quilmo.dat");
    writeRaw(file, "old\r\n");
    ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
    EXPECT_EQ(errorOf([&] { writeFileReplacing(file, "new\r\n"); }), "File access denied");
    EXPECT_EQ(readRaw(file), "old\r\n");
    EXPECT_EQ(entries(), std::vector<std::string>{"quilmo.dat"});
}

// A folder the player may not write holds a file the player may: the file is rewritten in place,
// whether the new content is shorter, as long or longer, and keeps its inode and mode.
TEST_F(TextFileTest, ReadOnlyFolderRewritesAWritableFileInPlace) {
    if (!test::runsHere(test::Isolation::Unprivileged)) return;
    const std::string old = "numbers\r\n/home/p/a long picture name.jpg\r\n4\r\n4\r\n10\r\n";
    const std::string contents[] = {"file\r\n\r\n3\r\n3\r\n0\r\n", std::string(old.size(), 'e'),
                                    old + std::string(70000, 'l') + "\r\n"};
    const std::string file = path("quilmo.dat");
    for (const std::string& content : contents) {
        SCOPED_TRACE(content.size());
        ASSERT_EQ(::chmod(m_dir.c_str(), 0755), 0);
        writeRaw(file, old);
        ASSERT_EQ(::chmod(file.c_str(), 0606), 0);
        ASSERT_EQ(::chmod(m_dir.c_str(), 0555), 0);
        struct stat before {};
        ASSERT_EQ(::stat(file.c_str(), &before), 0);

        EXPECT_EQ(errorOf([&] { writeFileReplacing(file, content); }), "(no error)");
        EXPECT_EQ(readRaw(file), content);
        struct stat after {};
        ASSERT_EQ(::stat(file.c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode & 07777, 0606u);
        EXPECT_EQ(entries(), std::vector<std::string>{"quilmo.dat"});
    }
    ASSERT_EQ(::chmod(m_dir.c_str(), 0755), 0);
}

// A rewrite in place that fails after every new byte is in the file (the cut to length, the sync
// or the close) says what the file now holds instead of an error that reads as "not saved".
TEST_F(TextFileTest, ARewriteInPlaceThatFailsAfterWritingSaysWhatTheFileHolds) {
    if (!test::runsHere(test::Isolation::Unprivileged)) return;
    const std::string old = "numbers\r\n/home/p/a long picture name.jpg\r\n4\r\n4\r\n10\r\n";
    const std::string shorter = "numbers\r\n\r\n3\r\n3\r\n0\r\n";
    const std::string longer = old + "a line more\r\n";
    using test::FailingCall;
    struct Case {
        const char* name;
        FailingCall call;
        int error;
        std::string content;
        std::string holds; // the file afterwards
        std::string text;
    };
    const std::string file = path("quilmo.dat");
    const std::string inFull = file + " holds the new content in full, but the disk did not "
                                      "confirm it: ";
    const Case cases[] = {
        {"the cut fails", FailingCall::Ftruncate, EIO, shorter,
         shorter + old.substr(shorter.size()),
         file + " holds the new content, followed by " +
             std::to_string(old.size() - shorter.size()) +
             " bytes of the old that could not be cut off: I/O error " + std::to_string(EIO)},
        {"the cut of a longer content fails", FailingCall::Ftruncate, EIO, longer, longer,
         inFull + "I/O error " + std::to_string(EIO)},
        {"the sync fails", FailingCall::Fsync, EIO, shorter, shorter,
         inFull + "I/O error " + std::to_string(EIO)},
        {"the sync finds the disk full", FailingCall::Fsync, ENOSPC, longer, longer,
         inFull + "Disk full"},
        {"the close fails", FailingCall::Close, EIO, shorter, shorter,
         inFull + "I/O error " + std::to_string(EIO)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(::chmod(m_dir.c_str(), 0755), 0);
        writeRaw(file, old);
        ASSERT_EQ(::chmod(m_dir.c_str(), 0555), 0);
        test::failNext(c.call, c.error, "/quilmo.dat");
        EXPECT_EQ(errorOf([&] { writeFileReplacing(file, c.content); }), c.text);
        test::failNothing();
        EXPECT_EQ(readRaw(file), c.holds);
        EXPECT_EQ(entries(), std::vector<std::string>{"quilmo.dat"});
    }
    ASSERT_EQ(::chmod(m_dir.c_str(), 0755), 0);
}

// In the same folder, what cannot be written leaves everything as it was: a longer content that
// does not fit (a file-size limit stands for a full disk), a write-protected file, a new file.
TEST_F(TextFileTest, ReadOnlyFolderFailuresKeepTheOldFile) {
    if (!test::runsHere(test::Isolation::Unprivileged)) return;
    const std::string file = path("hs.dat");
    const std::string old = "9\r\n-\r\n-\r\n-\r\n";
    writeRaw(file, old);
    ASSERT_EQ(::chmod(m_dir.c_str(), 0555), 0);

    const std::string tooBig =
        errorUnderSizeLimit(100, [&] { writeFileReplacing(file, std::string(1000, 'n')); });
    EXPECT_EQ(tooBig, "I/O error " + std::to_string(EFBIG));
    EXPECT_EQ(readRaw(file), old);

    ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
    EXPECT_EQ(errorOf([&] { writeFileReplacing(file, "new\r\n"); }), "File access denied");
    EXPECT_EQ(readRaw(file), old);

    EXPECT_EQ(errorOf([&] { writeFileReplacing(path("quilmo.dat"), "new\r\n"); }),
              "File access denied");
    EXPECT_EQ(entries(), std::vector<std::string>{"hs.dat"});
    ASSERT_EQ(::chmod(m_dir.c_str(), 0755), 0);
}

// A file that is a mount point cannot be renamed over; it is rewritten in place.
TEST_F(TextFileTest, AFileMountedOverTheNameIsRewrittenInPlace) {
    if (!test::runsHere(test::Isolation::PrivateMounts)) return;
    const std::string source = path("source.dat");
    const std::string file = path("quilmo.dat");
    writeRaw(source, "old\r\n");
    writeRaw(file, "");
    ASSERT_NO_FATAL_FAILURE(test::bindMount(source, file));
    EXPECT_EQ(errorOf([&] { writeFileReplacing(file, "numbers\r\n\r\n4\r\n"); }), "(no error)");
    EXPECT_EQ(readRaw(source), "numbers\r\n\r\n4\r\n");
    EXPECT_EQ(entries(), (std::vector<std::string>{"quilmo.dat", "source.dat"}));
}

// A FIFO under the name, directly or through a link, is written into and stays a FIFO.
TEST_F(TextFileTest, AFifoIsWrittenIntoAndNeverReplaced) {
    const std::string fifo = path("pipe");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    ASSERT_EQ(::symlink(fifo.c_str(), path("hs.dat").c_str()), 0);
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    for (const std::string name : {"pipe", "hs.dat"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(errorOf([&] { writeFileReplacing(path(name), "7\r\n"); }), "(no error)");
        char got[8] = {};
        EXPECT_EQ(::read(reader, got, sizeof got), 3);
        EXPECT_EQ(std::string(got), "7\r\n");
    }
    ::close(reader);
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_TRUE(fs::is_symlink(path("hs.dat")));
    // Without a reader nothing can take the bytes.
    EXPECT_EQ(errorOf([&] { writeFileReplacing(fifo, "7\r\n"); }),
              "I/O error " + std::to_string(ENXIO));
    EXPECT_EQ(entries(), (std::vector<std::string>{"hs.dat", "pipe"}));
}

TEST_F(TextFileTest, WriteThroughASymbolicLink) {
    const std::string real = path("real.dat");
    const std::string link = path("quilmo.dat");
    writeRaw(real, "old\r\n");
    ASSERT_EQ(::symlink(real.c_str(), link.c_str()), 0);
    writeFileReplacing(link, "new\r\n");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(readRaw(real), "new\r\n");
}

TEST_F(TextFileTest, EightBitNamesAndContentRoundTrip) {
    const std::string folder = path("Bilder");
    ASSERT_TRUE(fs::create_directory(folder));
    const std::string name = "\xC3\x84g\xC3\xA4is.jpg";
    const std::string file = folder + "/" + name;

    std::string content;
    for (int code = 0; code < 256; ++code)
        content += static_cast<char>(code);
    writeFileReplacing(file, content);

    EXPECT_EQ(readRaw(file), content);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{name});

    // The same path as a line of the settings file comes back byte for byte.
    const std::string settings = path("quilmo.dat");
    writeFileReplacing(settings, crlfLines({"file", "/tmp/Bilder/" + name}));
    TextReader reader = TextReader::openFile(settings);
    EXPECT_EQ(reader.readLine(), "file");
    EXPECT_EQ(reader.readLine(), "/tmp/Bilder/" + name);
}

TEST(CrlfLines, FixedListOfLines) {
    EXPECT_EQ(crlfLines({"file", "/p/a.jpg", "4", "4", "10"}),
              "file\r\n/p/a.jpg\r\n4\r\n4\r\n10\r\n");
    EXPECT_EQ(crlfLines({}), "");
}

TEST(CrlfLines, EachLineEndsWithCrLf) {
    struct JoinCase {
        std::vector<std::string> lines;
        std::string bytes;
    };
    const JoinCase cases[] = {
        {{"file", "/p/a.jpg", "4", "4", "10"}, "file\r\n/p/a.jpg\r\n4\r\n4\r\n10\r\n"},
        {{""}, "\r\n"},
        {{"", ""}, "\r\n\r\n"},
        {{}, ""},
    };
    for (const JoinCase& c : cases) {
        SCOPED_TRACE(c.bytes);
        const std::string joined = crlfLines(c.lines);
        EXPECT_EQ(joined, c.bytes);
        TextReader reader = TextReader::fromBytes(joined);
        for (const std::string& line : c.lines)
            EXPECT_EQ(reader.readLine(), line);
        EXPECT_TRUE(reader.atEnd());
    }
}

} // namespace
} // namespace quilmo
