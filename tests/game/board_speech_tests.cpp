// SPDX-License-Identifier: GPL-3.0-or-later
// What a player who cannot see the board hears: the reading cursor's walk, the board and a column
// read out, the clock, a press on the cursor's cell and a tile found by its typed number.

#include "game/board_speech.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace quilmo {
namespace {

// A board from its numbers row by row, 0 for the gap.
Board boardOf(int32_t rows, int32_t cols, std::initializer_list<int32_t> numbers) {
    Board b;
    b.rows = rows;
    b.cols = cols;
    // The iterator is not checked against its end, so the list needs at least rows * cols numbers.
    auto it = numbers.begin();
    for (int32_t r = 1; r <= rows; ++r)
        for (int32_t c = 1; c <= cols; ++c, ++it) {
            b.at(r, c) = *it;
            // Rows and columns count from 1: in mixed3x3 the third number is 0, which gives
            // blankRow 1 and blankCol 3.
            if (*it == 0) b.blankCol = c, b.blankRow = r;
        }
    return b;
}

// 5 4 .      Tiles 7 and 8 are home; the gap is top right.
// 1 2 3
// 7 8 6
Board mixed3x3() {
    return boardOf(3, 3, {5, 4, 0, 1, 2, 3, 7, 8, 6});
}

Board solved30x30() {
    Board b;
    b.rows = 30;
    b.cols = 30;
    // The size goes in first, because resetBoard is handed nothing but the board. The tests below
    // expect 1 to 899 in order and the gap at row 30, column 30.
    resetBoard(b);
    return b;
}

// One key on the reading cursor: where it starts, the step and what is heard afterwards.
struct Walk {
    const char* name;
    // A function instead of a board, so each case builds its own when it runs and the table holds
    // only a pointer.
    Board (*board)();
    // A Cell is column first, then row: {3, 1} is row 1, column 3. Board::at takes the row first,
    // so the two are easily swapped.
    Cell start;
    Arrow arrow;
    const char* heard;
    Cell end;
};

class CursorWalk : public testing::TestWithParam<Walk> {};

TEST_P(CursorWalk, HearsTheCellAndStopsAtTheEdges) {
    const Walk& w = GetParam();
    const Board board = w.board();
    BoardSpeech speech;
    speech.followGap(board);
    // The cursor is put on the start cell through the typed number of its tile, or left on the
    // gap.
    if (board.at(w.start.row, w.start.col) != 0) {
        // All digits come at time 0, so no pause can split the number: for the start {30, 1} the
        // tile is 30, typed as 3 and 0.
        for (char d : std::to_string(board.at(w.start.row, w.start.col)))
            speech.typeDigit(d - '0', 0);
        speech.goToTyped(board);
    }
    // The step is worth checking only from the right cell, so a wrong start ends the test here.
    ASSERT_EQ(speech.cursor(), w.start);
    EXPECT_EQ(speech.step(board, w.arrow), w.heard);
    EXPECT_EQ(speech.cursor(), w.end);
    // Walked holds even where the step went nowhere: RightEdge starts on the gap, stays there and
    // types no number, so the step alone must set it.
    EXPECT_TRUE(speech.walked());
}

// A tile is in place when its number is (row - 1) * columns + column. On the big board row 29,
// column 30 gives 28 * 30 + 30 = 870, which is heard as in place; the 5 at row 1, column 1 of the
// small board is not, since 1 belongs there. At an edge the side is named first and then the cell
// is read again, so the player still hears where the cursor is.
INSTANTIATE_TEST_SUITE_P(
    Keys, CursorWalk,
    testing::Values(
        Walk{"LeftOfTheGap", mixed3x3, {3, 1}, Arrow::Left, "4, row 1, column 2", {2, 1}},
        Walk{"DownFromTheGap", mixed3x3, {3, 1}, Arrow::Down, "3, row 2, column 3", {3, 2}},
        Walk{"BackOntoTheGap", mixed3x3, {3, 2}, Arrow::Up, "Gap, row 1, column 3", {3, 1}},
        Walk{"RightEdge",
             mixed3x3,
             {3, 1},
             Arrow::Right,
             "Edge at the right. Gap, row 1, column 3",
             {3, 1}},
        Walk{"TopEdge", mixed3x3, {1, 1}, Arrow::Up, "Edge at the top. 5, row 1, column 1", {1, 1}},
        Walk{"LeftEdge",
             mixed3x3,
             {1, 3},
             Arrow::Left,
             "Edge at the left. 7, in place, row 3, column 1",
             {1, 3}},
        Walk{"BottomEdge",
             mixed3x3,
             {2, 3},
             Arrow::Down,
             "Edge at the bottom. 8, in place, row 3, column 2",
             {2, 3}},
        Walk{"BigBoardCornerEdge",
             solved30x30,
             {30, 30},
             Arrow::Down,
             "Edge at the bottom. Gap, row 30, column 30",
             {30, 30}},
        Walk{"BigBoardFromTheGap",
             solved30x30,
             {30, 30},
             Arrow::Up,
             "870, in place, row 29, column 30",
             {30, 29}},
        Walk{"BigBoardTopLeft",
             solved30x30,
             {1, 1},
             Arrow::Left,
             "Edge at the left. 1, in place, row 1, column 1",
             {1, 1}},
        Walk{"BigBoardTopRight",
             solved30x30,
             {30, 1},
             Arrow::Left,
             "29, in place, row 1, column 29",
             {29, 1}}),
    [](const testing::TestParamInfo<Walk>& info) { return std::string(info.param.name); });

TEST(BoardSpeech, StartsOnTheGapUnwalkedAndHomeGoesBack) {
    const Board board = mixed3x3();
    BoardSpeech speech;
    speech.followGap(board);
    // The parentheses keep the macro from taking the comma inside the braces as the end of its
    // argument.
    EXPECT_EQ(speech.cursor(), (Cell{3, 1}));
    EXPECT_FALSE(speech.walked());
    speech.step(board, Arrow::Left);
    speech.step(board, Arrow::Down);
    // Left and Down have led to the 2 in the middle, so going back has to change both the row and
    // the column.
    EXPECT_EQ(speech.toGap(board), "Gap, row 1, column 3");
    EXPECT_EQ(speech.cursor(), (Cell{3, 1}));
}

TEST(BoardSpeech, AMoveBringsTheCursorBackToTheGapUnwalked) {
    Board board = mixed3x3();
    BoardSpeech speech;
    speech.followGap(board);
    speech.step(board, Arrow::Down);
    // The cursor now stands on {2, 2}, neither the old gap nor the cell the gap is about to move
    // to, so the check below cannot pass by a cursor that stayed put.
    speech.step(board, Arrow::Left);
    ASSERT_TRUE(speech.walked());
    moveTile(board, 2, 1, 3, 1); // 4 slides right
    // moveTile knows only the board; the speech learns of the move through this call.
    speech.followGap(board);
    EXPECT_EQ(speech.cursor(), (Cell{2, 1}));
    EXPECT_FALSE(speech.walked());
}

TEST(BoardSpeech, ReadsTheBoardRowByRowAndTheCursorsColumn) {
    const Board board = mixed3x3();
    BoardSpeech speech;
    speech.followGap(board);
    EXPECT_EQ(speech.readBoard(board), "Row 1: 5, 4, gap. Row 2: 1, 2, 3. Row 3: 7, 8, 6.");
    EXPECT_EQ(speech.readColumn(board), "Column 3: gap, 3, 6.");
    speech.step(board, Arrow::Left);
    // One step left of the gap is column 2, so the same call now reads another column: it goes by
    // the cursor, not by the gap.
    EXPECT_EQ(speech.readColumn(board), "Column 2: 4, 2, 8.");

    // With 2 rows and 4 columns, mixing up the two sizes would show, which a square board would
    // hide. The gap is the seventh number: row 2, column 3.
    const Board wide = boardOf(2, 4, {1, 2, 3, 4, 5, 6, 0, 7});
    speech.followGap(wide);
    EXPECT_EQ(speech.readBoard(wide), "Row 1: 1, 2, 3, 4. Row 2: 5, 6, gap, 7.");
    EXPECT_EQ(speech.readColumn(wide), "Column 3: 3, gap.");
}

TEST(BoardSpeech, ReadsAWhole30x30BoardWithoutGrowingItsBuffer) {
    const Board board = solved30x30();
    BoardSpeech speech;
    speech.followGap(board);
    // The texts are views into the speech's own buffer. Reading the board writes over this one, so
    // only its address is kept and compared: a buffer that had to grow would normally move.
    const std::string_view first = speech.cellText(board, {1, 1});
    const char* buffer = first.data();
    const std::string_view all = speech.readBoard(board);
    EXPECT_EQ(all.data(), buffer) << "the whole board fits the buffer kept from the start";
    // The lengths are those of the expected texts: 7 characters for "Row 1: ", 18 for six numbers
    // with their commas and 1 for the 7 make 26. A changed text needs its length changed too.
    EXPECT_EQ(all.substr(0, 26), "Row 1: 1, 2, 3, 4, 5, 6, 7");
    // Row 30 starts at 29 * 30 + 1 = 871.
    EXPECT_NE(all.find(" Row 30: 871, 872,"), std::string_view::npos);
    EXPECT_EQ(all.substr(all.size() - 14), "898, 899, gap.");
    EXPECT_EQ(speech.readColumn(board).substr(0, 26), "Column 30: 30, 60, 90, 120");
}

// What a press on `cursor` should give: either a cell in `move` and an empty `why`, or no cell and
// the sentence that is spoken.
struct Press {
    const char* name;
    Cell cursor;
    std::optional<Cell> move;
    const char* why;
};

class PressOnTheCursor : public testing::TestWithParam<Press> {};

// Space or Enter moves only what a click would move.
TEST_P(PressOnTheCursor, MovesATileNextToTheGapOrSaysWhyNot) {
    const Press& p = GetParam();
    const Board board = mixed3x3();
    BoardSpeech speech;
    speech.followGap(board);
    // The gap is top right, so steps down and left reach every cell of this board without meeting
    // an edge. For {1, 3} that is two down, then two left. A board with its gap elsewhere would
    // need other steps.
    while (speech.cursor().row < p.cursor.row)
        speech.step(board, Arrow::Down);
    while (speech.cursor().col > p.cursor.col)
        speech.step(board, Arrow::Left);
    ASSERT_EQ(speech.cursor(), p.cursor);
    // The board is const: press only names the tile to move, and sliding it is left to the caller.
    const BoardSpeech::Press got = speech.press(board);
    EXPECT_EQ(got.move, p.move);
    EXPECT_EQ(got.why, p.why);
}

// Next to the gap means sharing a side. The gap is at {3, 1}: {2, 1} differs by one column and {3,
// 2} by one row, while {2, 2} differs in both and touches only a corner.
INSTANTIATE_TEST_SUITE_P(
    Keys, PressOnTheCursor,
    testing::Values(Press{"LeftOfTheGap", {2, 1}, Cell{2, 1}, ""},
                    Press{"BelowTheGap", {3, 2}, Cell{3, 2}, ""},
                    Press{"Diagonal", {2, 2}, std::nullopt, "2 is not next to the gap."},
                    Press{"FarAway", {1, 3}, std::nullopt, "7 is not next to the gap."},
                    Press{"TheGap", {3, 1}, std::nullopt, "The gap itself cannot slide."}),
    [](const testing::TestParamInfo<Press>& info) { return std::string(info.param.name); });

TEST(BoardSpeech, FindsATileByItsTypedNumber) {
    const Board board = solved30x30();
    BoardSpeech speech;
    speech.followGap(board);
    EXPECT_FALSE(speech.typing(0));
    // Times are in milliseconds. The digits lie 1500 and 1900 apart, and 6400 is exactly 2000
    // after the last but 5400 after the first, so the wait has to count from the latest digit.
    speech.typeDigit(4, 1000);
    speech.typeDigit(3, 2500);
    speech.typeDigit(2, 4400);
    EXPECT_TRUE(speech.typing(6400)) << "two seconds after the last digit, Enter still ends it";
    // 432 is 14 * 30 + 12, so its home is row 15, column 12.
    EXPECT_EQ(speech.goToTyped(board), "432, in place, row 15, column 12");
    EXPECT_EQ(speech.cursor(), (Cell{12, 15}));
    EXPECT_TRUE(speech.walked());
    // The time is the same as in the check above, so it is goToTyped that ended the number and not
    // the clock.
    EXPECT_FALSE(speech.typing(6400)) << "the number is used up";
}

TEST(BoardSpeech, APauseStartsANewNumberAndANumberWithoutATileIsSaid) {
    const Board board = mixed3x3();
    BoardSpeech speech;
    speech.followGap(board);
    speech.typeDigit(5, 0);
    // One millisecond past the two seconds that still count.
    EXPECT_FALSE(speech.typing(2001));
    speech.typeDigit(7, 3000); // 5 is forgotten: 7, not 57
    EXPECT_EQ(speech.goToTyped(board), "7, in place, row 3, column 1");

    for (int d : {9, 0, 0})
        speech.typeDigit(d, 5000);
    EXPECT_EQ(speech.goToTyped(board), "There is no tile 900.");
    EXPECT_EQ(speech.cursor(), (Cell{1, 3})) << "the cursor stays";
    speech.typeDigit(0, 6000);
    // The value alone cannot tell a typed 0 from no digits at all, so typing has to be known apart
    // from the number.
    EXPECT_TRUE(speech.typing(6000)) << "0 is typed too";
    EXPECT_EQ(speech.goToTyped(board), "There is no tile 0.");
    // Thirty nines would overflow any built-in integer; the number is held at 1000000 instead,
    // which is still more than any tile here.
    for (int i = 0; i < 30; ++i)
        speech.typeDigit(9, 7000);
    EXPECT_EQ(speech.goToTyped(board), "There is no tile 1000000.") << "long numbers stop growing";

    speech.typeDigit(8, 8000);
    // The board is the same as before and so is the time: calling followGap is enough to drop the
    // 8.
    speech.followGap(board);
    EXPECT_FALSE(speech.typing(8000)) << "a move forgets the digits";
}

TEST(BoardSpeech, TellsTheClockAsTheStartButtonShowsIt) {
    struct Case {
        StartCaption caption;
        bool visible;
        double seconds;
        bool running;
        const char* heard;
    };
    // Caption and visibility decide whether there is a timed game, not `running`: the last case is
    // stopped and still read out. Seconds are rounded before they are split: 59.9996 becomes 60,
    // which is 1 minute and 0 seconds, and a zero part is left out beside minutes. 72 is 60 + 12,
    // so both parts are heard.
    const Case cases[] = {
        {StartCaption::Start, true, 0, false, "No timed game is running."},
        {StartCaption::Clock, false, 30, false, "No timed game is running."},
        {StartCaption::ClockZero, true, 0, true, "0 seconds."},
        {StartCaption::Clock, true, 72, true, "1 minute 12 seconds."},
        {StartCaption::Clock, true, 1, true, "1 second."},
        {StartCaption::Clock, true, 120.4, true, "2 minutes."},
        {StartCaption::Clock, true, 59.9996, true, "1 minute."}, // rounded as the button is
        {StartCaption::Clock, true, 3599, false, "59 minutes 59 seconds, stopped."},
    };
    BoardSpeech speech;
    for (const Case& c : cases) {
        Controls controls;
        controls.startCaption = c.caption;
        controls.startVisible = c.visible;
        // The clock is kept in days, 86400 seconds each.
        controls.clockTime = c.seconds / 86400.0;
        controls.clockRunning = c.running;
        EXPECT_EQ(speech.readClock(controls), c.heard) << c.seconds << " s";
    }
}

// A language of its own order: every text comes from a pattern, the values go where its
// placeholders are, and reading still writes into the buffer kept from the start.
TEST(BoardSpeech, SpeaksAnotherLanguageInItsOwnOrder) {
    // Placeholders are numbered by meaning, not by place: in `cell` %1 is the tile, %2 the row and
    // %3 the column, but `gapCell` has no tile, so there %1 is the row and %2 the column. In `row`
    // and `column` %1 is the number and %2 the list; in the edge phrases %1 is the whole cell
    // text.
    SpeechPhrases phrases;
    phrases.cell = "Zeile %2, Spalte %3: %1";
    phrases.cellInPlace = "Zeile %2, Spalte %3: %1 (am Platz)";
    phrases.gapCell = "Spalte %2, Zeile %1: Lücke";
    phrases.gapInList = "Lücke";
    phrases.listSeparator = " - ";
    phrases.row = "%2 (Zeile %1)";
    phrases.rowSeparator = " / ";
    phrases.column = "%2 (Spalte %1)";
    phrases.edgeLeft = "%1 <Rand links>";
    phrases.edgeTop = "%1 <Rand oben>";
    phrases.noTimedGame = "Keine Uhr.";
    phrases.minutesAndSeconds = "%2 und %1";
    phrases.clockRunning = "Uhr: %1";
    phrases.clockStopped = "Uhr steht: %1";
    phrases.notNextToGap = "Nicht neben der Lücke: %1";
    phrases.gapCannotSlide = "Die Lücke gleitet nicht.";
    phrases.noSuchTile = "Kein Stein %1";
    // These tables are indexed by count. Only the counts used by the clock cases below are
    // replaced, so a new case needs its entry here or it is heard in English.
    phrases.minutes[1] = "eine Minute";
    phrases.minutes[2] = "zwei Minuten";
    phrases.seconds[12] = "zwölf Sekunden";
    phrases.seconds[0] = "null Sekunden";

    const Board board = mixed3x3();
    BoardSpeech speech;
    speech.setPhrases(phrases);
    speech.followGap(board);
    const char* buffer = speech.cellText(board, {1, 1}).data();
    EXPECT_EQ(speech.cellText(board, {1, 1}), "Zeile 1, Spalte 1: 5");
    EXPECT_EQ(speech.cellText(board, {1, 3}), "Zeile 3, Spalte 1: 7 (am Platz)");
    EXPECT_EQ(speech.toGap(board), "Spalte 3, Zeile 1: Lücke");
    // The gap is in the top row, so the cursor stays and the whole gap text goes into the edge
    // pattern.
    EXPECT_EQ(speech.step(board, Arrow::Up), "Spalte 3, Zeile 1: Lücke <Rand oben>");
    EXPECT_EQ(speech.step(board, Arrow::Left), "Zeile 1, Spalte 2: 4");
    EXPECT_EQ(speech.step(board, Arrow::Left), "Zeile 1, Spalte 1: 5");
    EXPECT_EQ(speech.step(board, Arrow::Left), "Zeile 1, Spalte 1: 5 <Rand links>");
    EXPECT_EQ(speech.press(board).why, "Nicht neben der Lücke: 5");
    EXPECT_EQ(speech.readColumn(board), "5 - 1 - 7 (Spalte 1)");
    const std::string_view all = speech.readBoard(board);
    // Compare the text before the next reading, which may write over what `all` shows.
    EXPECT_EQ(all, "5 - 4 - Lücke (Zeile 1) / 1 - 2 - 3 (Zeile 2) / 7 - 8 - 6 (Zeile 3)");
    EXPECT_EQ(all.data(), buffer) << "no reading grows the buffer";
    speech.toGap(board);
    EXPECT_EQ(speech.press(board).why, "Die Lücke gleitet nicht.");
    // The tiles here run from 1 to 8, so 9 is the first number without one.
    speech.typeDigit(9, 0);
    EXPECT_EQ(speech.goToTyped(board), "Kein Stein 9");

    struct Case {
        StartCaption caption;
        double seconds;
        bool running;
        const char* heard;
    };
    // 72 seconds puts the seconds before the minutes, as the pattern has %2 first; 120 has no
    // seconds left over and skips that pattern.
    const Case cases[] = {
        {StartCaption::Start, 0, false, "Keine Uhr."},
        {StartCaption::ClockZero, 0, true, "Uhr: null Sekunden"},
        {StartCaption::Clock, 72, true, "Uhr: zwölf Sekunden und eine Minute"},
        {StartCaption::Clock, 120, false, "Uhr steht: zwei Minuten"},
    };
    for (const Case& c : cases) {
        Controls controls;
        controls.startCaption = c.caption;
        controls.startVisible = true;
        controls.clockTime = c.seconds / 86400.0;
        controls.clockRunning = c.running;
        EXPECT_EQ(speech.readClock(controls), c.heard) << c.seconds << " s";
    }
}

// The English tables the clock is read from, by count.
TEST(SpeechPhrases, EnglishCountsAreSingularForOneOnly) {
    const SpeechPhrases phrases;
    EXPECT_EQ(phrases.minutes[0], "0 minutes");
    EXPECT_EQ(phrases.minutes[1], "1 minute");
    EXPECT_EQ(phrases.minutes[99], "99 minutes");
    EXPECT_EQ(phrases.seconds[1], "1 second");
    // 21 guards against choosing the singular by the last digit; only a count of exactly 1 has it.
    EXPECT_EQ(phrases.seconds[21], "21 seconds");
    EXPECT_EQ(phrases.seconds[59], "59 seconds");
}

} // namespace
} // namespace quilmo
