// SPDX-License-Identifier: GPL-3.0-or-later
// A text as a pattern and values: the English written out as QString::arg would, each kind of
// error giving the text it always gave, and the error box's message carried from the quilmo
// command to the game through the environment.

#include "runtime/command_line.h"
#include "runtime/error.h"
#include "runtime/message.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

namespace quilmo {
namespace {

// Runs tables of rows through english(), which fills a Message's numbered placeholders, then
// checks that QuilmoError keeps both the finished text and the Message it was made from. The last
// two tests put a message in the environment and read it back, where it is accepted only if its
// English equals the text the reader is given. Those two change variables of the whole process, so
// they use a fixture that clears them.
TEST(Message, EnglishPutsEachValueInItsPlaceholderOnce) {
    struct Case {
        const char* what;
        const char* pattern;
        // The first value belongs to %1. One digit is read after the percent sign, so nine values
        // can be reached.
        std::vector<Message::Value> values;
        // A std::string because one row holds a NUL byte, which would end a C string early; that
        // row gives its lengths explicitly for the same reason.
        std::string english;
    };
    // The pattern is filled in a single pass. Replacing one number after another would turn "%1
    // then %2" with "%2" and "b" into "b then b" instead of "%2 then b".
    const Case cases[] = {
        {"no placeholder", "Disk full", {}, "Disk full"},
        {"in order", "%1, row %2, column %3", {"7", "2", "3"}, "7, row 2, column 3"},
        {"reordered", "Zeile %2, Spalte %3: %1", {"7", "2", "3"}, "Zeile 2, Spalte 3: 7"},
        {"used twice", "%1 and %1", {"a"}, "a and a"},
        {"a value holding a placeholder is not replaced again",
         "%1 then %2",
         {"%2", "b"},
         "%2 then b"},
        {"a placeholder without a value stays", "%1 %2", {"a"}, "a %2"},
        {"a lone or trailing percent stays", "100% of %1%", {"x"}, "100% of x%"},
        {"%0 is no placeholder", "%0 %1", {"x"}, "%0 x"},
        {"the ninth value", "%9%1", {"1", "2", "3", "4", "5", "6", "7", "8", "9"}, "91"},
        {"%10 is the first value and a 0", "%10", {"x"}, "x0"},
        {"bytes kept as they are",
         "'%1'",
         {std::string("a\0\xff", 3)},
         std::string("'a\0\xff'", 5)},
        {"an empty value", "[%1]", {""}, "[]"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(english(Message("Test", c.pattern, c.values)), c.english) << c.what;
}

TEST(Message, ACauseIsWrittenOutInItsPlaceItsOwnPlaceholdersWithIt) {
    const Message cause("Error", "I/O error %1", {"%2"});
    // The cause already reads "I/O error %2" when it fills the outer %2. Scanning the result again
    // would find that inner %2 and put the cause in a second time.
    const Message message("Error", "%1 could not be kept: %2", {"hs.dat", cause});
    EXPECT_EQ(english(message), "hs.dat could not be kept: I/O error %2");
}

// Each kind keeps the English it always had; the error's message() is its text in English.
TEST(Message, EachErrorKindGivesItsEnglish) {
    struct Case {
        Message message;
        std::string english;
        const char* context;
    };
    // The number for EIO is taken from the constant, so the row holds whatever its value is. The
    // 300-character input shows the cut: 200 characters are kept and "..." follows.
    const Case cases[] = {
        {ioErrorMessage(ENOENT), "File not found", "Error"},
        {ioErrorMessage(ENAMETOOLONG), "Invalid filename", "Error"},
        {ioErrorMessage(ENFILE), "Too many open files", "Error"},
        {ioErrorMessage(EROFS), "File access denied", "Error"},
        {ioErrorMessage(EDQUOT), "Disk full", "Error"},
        {ioErrorMessage(EIO), "I/O error " + std::to_string(EIO), "Error"},
        {emptyFileNameMessage(), "Invalid filename", "Error"},
        {invalidIntegerMessage("1x"), "'1x' is not a valid integer value", "Error"},
        {invalidIntegerMessage("%1"), "'%1' is not a valid integer value", "Error"},
        {invalidIntegerMessage(std::string(300, 'x')),
         "'" + std::string(200, 'x') + "...' is not a valid integer value", "Error"},
        {unknownOptionMessage("-x"),
         "quilmo: unknown option '-x'\nTry 'quilmo --help' for more information.\n", "Launcher"},
        {usageMessage(), usageText(), "Launcher"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(english(c.message), c.english);
        EXPECT_STREQ(c.message.context, c.context) << c.english;
        const QuilmoError error(c.message);
        EXPECT_EQ(error.message(), c.english);
        EXPECT_EQ(english(error.text()), c.english);
        // Equal English alone would also pass if the error had kept only the finished sentence;
        // the pattern shows that its placeholders survive.
        EXPECT_STREQ(error.text().pattern, c.message.pattern);
    }
}

TEST(Message, AnErrorFromPlainTextShowsThatTextInEveryLanguage) {
    const std::string text = "%1 stays, \xff too";
    const QuilmoError error(text);
    EXPECT_EQ(error.message(), text);
    EXPECT_EQ(english(error.text()), text);
    // EXPECT_STREQ tells a null pointer from "", so the context has to be an empty string and not
    // null.
    EXPECT_STREQ(error.text().context, "");
}

// The variables the launcher sets for the game it starts for the error box; each test leaves
// the environment as it found it.
class MessageInEnvironment : public testing::Test {
protected:
    // Runs even when an ASSERT ends the test early, so no variable reaches the next test.
    void TearDown() override {
        for (const char* name : {"QUILMO_ERROR_CONTEXT", "QUILMO_ERROR_PATTERN"})
            ::unsetenv(name);
        // Clears all nine numbers without knowing how many were set; unsetting a missing variable
        // does no harm.
        for (int i = 1; i <= 9; ++i)
            ::unsetenv(("QUILMO_ERROR_VALUE" + std::to_string(i)).c_str());
    }
};

TEST_F(MessageInEnvironment, TheGameReadsBackWhatTheLauncherPut) {
    const Message sent("Launcher", "quilmo cannot write %1: %2.",
                       {"/home/p/quilmo.dat", Message("Error", "Disk full")});
    putMessageInEnvironment(sent);
    const std::string text = english(sent);
    const std::optional<Message> got = messageFromEnvironment(text);
    // An ASSERT, since the lines below dereference the optional.
    ASSERT_TRUE(got.has_value());
    EXPECT_STREQ(got->context, "Launcher");
    EXPECT_STREQ(got->pattern, "quilmo cannot write %1: %2.");
    ASSERT_EQ(got->values.size(), 2u);
    EXPECT_EQ(got->values[0].text, "/home/p/quilmo.dat");
    EXPECT_EQ(got->values[1].text, "Disk full") << "a cause goes as its English";
    EXPECT_EQ(english(*got), text);
}

TEST_F(MessageInEnvironment, AMessageThatIsNotTheTextShownIsIgnored) {
    // Has to come before the first put, while the variables are still unset.
    EXPECT_FALSE(messageFromEnvironment("Disk full.").has_value()) << "nothing there";
    putMessageInEnvironment(Message("Launcher", "quilmo cannot write %1: %2.", {"a", "b"}));
    EXPECT_FALSE(messageFromEnvironment("Some other text.").has_value()) << "a stale message";
    // A shorter message put later leaves none of the earlier one's values behind.
    putMessageInEnvironment(Message("Launcher", "quilmo takes %1 %2", {"one"}));
    // Had the earlier "b" remained as second value, the English would be "quilmo takes one b" and
    // the message would be refused.
    const std::optional<Message> got = messageFromEnvironment("quilmo takes one %2");
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->values.size(), 1u);
}

} // namespace
} // namespace quilmo
