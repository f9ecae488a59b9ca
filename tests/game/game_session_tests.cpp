// SPDX-License-Identifier: GPL-3.0-or-later
// The game session's commands in the orders a player gives them, without a window: what each
// changes, what it asks the window to do, and what the controls show after it.

#include "game/game_session.h"

#include "game/settings_file.h"
#include "numbers_settings.h"
#include "runtime/error.h"
#include "scores/day_time.h"
#include "scratch_folder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <optional>
#include <vector>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <sstream>
#include <vector>

namespace quilmo {
namespace {

namespace fs = std::filesystem;

// The look the best-time dialog is shown in, when the effects show it.
std::optional<bool> shownLook(const Effects& effects) {
    // No value means that the dialog is not shown at all, which the tests must tell apart from
    // false, the view look.
    if (!effects.has(Step::ShowBestTimes)) return std::nullopt;
    return effects.bestTimesEditLook;
}

// The steps in the order the window is to carry them out.
std::vector<Step> stepsOf(const Effects& effects) {
    // Copied into a vector so that one comparison checks the steps, their number and their order.
    return {effects.begin(), effects.end()};
}

// Each test gets its own scratch folder with both files in it, and a clock that moves only when
// the test changes now. Tests that need other files overwrite them before they start a session.
class Session : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes before the writes, because the files are named by relative paths.
        m_folder.enter();
        write("hs.dat", std::string(kNewPlayerBestTimes));
        // A board of numbers with 3 rows and 3 columns at speed 0. Many coordinates below rest on
        // it: the gap of the solved board is at column 3, row 3.
        write("quilmo.dat", test::numbersSettings(3, 3, 0));
    }

    static void write(const std::string& name, const std::string& bytes) {
        // Binary mode keeps each CR LF as given. The tests compare the files byte for byte.
        std::ofstream out(name, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    static std::string read(const std::string& name) {
        // A file that cannot be opened gives an empty string, not an error.
        std::ifstream in(name, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::unique_ptr<GameSession> make() {
        SessionServices services;
        // Reads the fixture's now at each call, so a test passes time by adding to it. The session
        // must not outlive the fixture.
        services.timeOfDay = [this] { return now; };
        // A fixed seed makes the mixes repeatable from run to run.
        services.seed = [] { return 1u; };
        return std::make_unique<GameSession>(services);
    }
    // A started session whose first picture was built.
    std::unique_ptr<GameSession> started() {
        std::unique_ptr<GameSession> s = make();
        // The files are read here and not in make(), so a test may still write them between the
        // two calls.
        const Effects first = s->startUp();
        EXPECT_NE(first.picture, Effects::Picture::None);
        // Plays the window's part and reports the picture as built. Until then the session has no
        // picture and the board takes no move.
        const Effects ready = s->pictureReady();
        EXPECT_TRUE(ready.has(Step::DrawGridLines));
        return s;
    }
    // Builds the picture a command asked for, as the window does when it succeeds.
    static Effects built(GameSession& s, const Effects& command) {
        Effects all = command;
        // The steps that follow the picture join the command's own, so the caller sees them as one
        // list. A command that asks for no picture is returned unchanged.
        if (command.picture != Effects::Picture::None) all.merge(s.pictureReady());
        return all;
    }
    // Leaves the board one move from solved: the tile left of the blank slid right.
    static Cell oneMoveFromSolved(GameSession& s) {
        resetBoard(s.board());
        Board& b = s.board();
        // On the 3 by 3 board tile 8 goes from column 2, row 3 into the corner, and the gap takes
        // its place.
        moveTile(b, b.blankCol - 1, b.blankRow, b.blankCol, b.blankRow);
        // Read after the move, when the gap is at column 2. Column 3, row 3 is returned: the tile
        // whose slide back solves the board.
        return {b.blankCol + 1, b.blankRow};
    }
    // Start, some seconds of play, and the finishing move.
    Effects playToTheEnd(GameSession& s, double seconds) {
        // Start mixes the board, but oneMoveFromSolved() lays it out anew, so the mix does not
        // matter. Start is needed for the timed game, without which the last move would not count
        // as a finish.
        s.pressStart();
        now += seconds * kSecond;
        // The tick brings the clock up to now before the finishing move, so that the result is the
        // given number of seconds.
        s.clockTick([](const Controls&) {});
        return s.playerMove(oneMoveFromSolved(s));
    }

    double now = 0.5;
    test::ScratchFolder m_folder{"quilmo-session"};
};

TEST_F(Session, StartUpReadsTheFilesAndAsksForTheirPicture) {
    // The lines are the source, the picture's name, the rows, the columns and the speed position.
    // The extension is in capitals to show that JPEG files are known in either case.
    write("quilmo.dat", "file\r\n/pics/boats.JPG\r\n5\r\n7\r\n40\r\n");
    // Three slots of four lines, each beginning with a tile count. The second slot's 35 matches
    // the 5 by 7 grid, which is why the badge is expected.
    write("hs.dat", "9\r\n-\r\n-\r\n-\r\n35\r\n-\r\n-\r\n-\r\n25\r\n-\r\n-\r\n-\r\n");
    const auto sOwner = make();
    GameSession& s = *sOwner;
    EXPECT_EQ(s.startUp().picture, Effects::Picture::File);
    EXPECT_EQ(s.imageName(), "/pics/boats.JPG");
    EXPECT_TRUE(s.isJpeg());
    EXPECT_EQ(s.board().rows, 5);
    EXPECT_EQ(s.board().cols, 7);
    EXPECT_EQ(s.mixMoves(), 35 * 35);
    const Controls c = s.controls();
    EXPECT_EQ(c.speedPosition, 33) << "the speed bar's end holds a larger position";
    // Three steps for each speed position: 3 * 33 = 99. The file's 40 would give 120, so the steps
    // follow the held position.
    EXPECT_EQ(s.slideSteps(), 99);
    EXPECT_TRUE(c.bestTimeBadgeVisible);
    EXPECT_TRUE(c.fileNameVisible);
    EXPECT_EQ(c.fileName, "boats.JPG");
    EXPECT_FALSE(s.hasPicture());
    EXPECT_TRUE(s.pictureReady().has(Step::DrawGridLines));
    EXPECT_TRUE(s.hasPicture());
    EXPECT_TRUE(isSolved(s.board()));
}

TEST_F(Session, AStartUpThatBreaksOffKeepsWhatWasReadAndAUsableBoard) {
    // The reading stops at the word where the columns should be, after the source, the name and
    // the 6 rows have been taken.
    write("quilmo.dat", "file\r\n/pics/a.bmp\r\n6\r\nsix\r\n");
    const auto sOwner = make();
    GameSession& s = *sOwner;
    EXPECT_THROW(s.startUp(), QuilmoError);
    EXPECT_EQ(s.imageName(), "/pics/a.bmp");
    EXPECT_EQ(s.board().rows, 6);
    s.ensureUsableBoard();
    // The file gave no columns, so this 4 is not from it. The 6 rows that were read are kept
    // beside it.
    EXPECT_EQ(s.board().cols, 4);
    EXPECT_TRUE(isSolved(s.board()));
    EXPECT_FALSE(s.hasPicture());
    // Without a picture the board takes no move.
    EXPECT_FALSE(s.playerMove({6, 4}).has(Step::Slide));
    // The break's end still counts on a game set up later.
    s.pressStart();
    // The first press begins a timed game and this one takes a break, so restored() has something
    // to end.
    s.pressStart();
    s.restored();
    EXPECT_TRUE(s.controls().clockRunning);
}

TEST_F(Session, StartMixesAndRunsTheClockAndAgainTakesABreak) {
    const auto sOwner = started();
    GameSession& s = *sOwner;
    const Effects start = s.pressStart();
    EXPECT_TRUE(start.has(Step::RedrawBoard));
    EXPECT_TRUE(start.has(Step::FocusBoard));
    EXPECT_FALSE(isSolved(s.board()));
    Controls c = s.controls();
    EXPECT_TRUE(c.clockRunning);
    // The zero clock stays in the caption until the first tick, which changes it to the running
    // clock.
    EXPECT_EQ(c.startCaption, StartCaption::ClockZero);

    now += 3 * kSecond;
    // A value no clock shows, so the check fails if the tick never calls back.
    double shown = -1;
    // The callback is given the controls as they are during the tick and has run by the time
    // clockTick() returns, since shown is checked right after it.
    s.clockTick([&](const Controls& during) { shown = during.clockTime; });
    EXPECT_NEAR(shown, 3 * kSecond, 1e-9);
    EXPECT_EQ(s.controls().startCaption, StartCaption::Clock);

    const Effects pause = s.pressStart();
    EXPECT_TRUE(pause.has(Step::TakeBreak));
    // The second press must not mix the board again: it is still the same game.
    EXPECT_FALSE(pause.has(Step::RedrawBoard));
    EXPECT_FALSE(s.controls().clockRunning);
    // On a break the timer stands but the game is still on. The two must not be taken for one
    // another.
    EXPECT_TRUE(s.clock().gameOn());
    now += 600 * kSecond;
    s.restored();
    EXPECT_TRUE(s.controls().clockRunning);
    now += 2 * kSecond;
    s.clockTick([](const Controls&) {});
    // 3 seconds before the break and 2 after it make 5; the 600 in between are left out.
    EXPECT_NEAR(s.clock().elapsed(), 5 * kSecond, 1e-9) << "the break is not counted";
}

// A break by Start ends only when the player brings the game back. The game's own minimising sets
// off reports of its own (an activation as the focus passes from one minimised window to the
// next): only once the desktop has taken the window away does an activation end the break.
struct BreakCase {
    const char* name;
    // Sent one after the other during a single break. No event before the last may end it.
    std::vector<GameSession::WindowEvent> events;
    bool ends; // with the last event
};

TEST_F(Session, ABreakEndsOnlyWhenThePlayerBringsTheGameBack) {
    using E = GameSession::WindowEvent;
    const BreakCase cases[] = {
        {"an activation before the window has gone", {E::Activated}, false},
        {"activated, then minimised", {E::Activated, E::Minimised}, false},
        {"shown again without having been hidden", {E::ShownAgain}, false},
        {"minimised and shown again", {E::Minimised, E::ShownAgain}, false},
        {"minimised, nothing more", {E::Minimised}, false},
        {"hidden, nothing more", {E::Hidden}, false},
        {"minimised, then activated", {E::Minimised, E::Activated}, true},
        {"the focus lost, then activated", {E::Deactivated, E::Activated}, true},
        {"hidden, then activated", {E::Minimised, E::Hidden, E::Activated}, true},
        {"hidden, then shown again", {E::Hidden, E::ShownAgain}, true},
        {"restored", {E::Restored}, true},
        {"restored while the windows are still going", {E::Activated, E::Restored}, true},
        {"brought to the front at once", {E::BroughtToFront}, true},
        {"brought to the front once hidden", {E::Hidden, E::BroughtToFront}, true},
    };
    for (const BreakCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has a session of its own, so what one sequence reported cannot help the next
        // to end its break.
        const auto sOwner = started();
        GameSession& s = *sOwner;
        EXPECT_FALSE(s.isOnBreak());
        s.pressStart();
        now += 5 * kSecond;
        s.clockTick([](const Controls&) {});
        // The second press takes the break, with 5 seconds counted so far.
        s.pressStart();
        ASSERT_TRUE(s.isOnBreak());
        now += 300 * kSecond;
        for (std::size_t i = 0; i < c.events.size(); ++i) {
            const bool last = i + 1 == c.events.size();
            // Checked at each event, so a break that ends too early fails at the event that ended
            // it. For Minimised, Hidden, Activated only the third may give EndBreak.
            EXPECT_EQ(s.windowEvent(c.events[i]).has(Step::EndBreak), last && c.ends) << "event " << i;
        }
        EXPECT_EQ(s.isOnBreak(), !c.ends);
        EXPECT_EQ(s.controls().clockRunning, c.ends);
        // Brings the sessions still on a break to the same point as the others, so that the checks
        // below hold for both kinds.
        if (!c.ends) {
            // The restore from the task bar always ends it.
            EXPECT_TRUE(s.windowEvent(E::Restored).has(Step::EndBreak));
            EXPECT_FALSE(s.isOnBreak());
        }
        now += 2 * kSecond;
        s.clockTick([](const Controls&) {});
        // 5 seconds before the break and 2 after it. The 300 in between are left out whichever
        // event ended it.
        EXPECT_NEAR(s.clock().elapsed(), 7 * kSecond, 1e-9) << "the break is not counted";

        // Over once: the same reports later change nothing, and the next break starts afresh.
        for (const E later : {E::Activated, E::ShownAgain, E::BroughtToFront})
            EXPECT_FALSE(s.windowEvent(later).has(Step::EndBreak));
        // The game is still on, so this press takes a second break. The activation after it must
        // not end it: that the window had gone during the first break no longer counts.
        s.pressStart();
        EXPECT_FALSE(s.windowEvent(E::Activated).has(Step::EndBreak));
        EXPECT_TRUE(s.isOnBreak());
    }
}

// Without a break the desktop's reports end nothing; only a restore counts on from now, dropping
// the part of a second since the last tick, as after a minimise by hand.
TEST_F(Session, WithoutABreakOnlyARestoreTouchesTheClock) {
    using E = GameSession::WindowEvent;
    const auto sOwner = started();
    GameSession& s = *sOwner;
    s.pressStart();
    now += 5 * kSecond;
    s.clockTick([](const Controls&) {});
    // Time that no tick has counted yet. It shows whether an event moves the point the clock
    // counts from.
    now += 0.9 * kSecond;
    for (const E event : {E::Minimised, E::Deactivated, E::Hidden, E::ShownAgain, E::Activated,
                          E::BroughtToFront})
        EXPECT_FALSE(s.windowEvent(event).has(Step::EndBreak));
    EXPECT_FALSE(s.isOnBreak());
    now += 0.2 * kSecond;
    s.clockTick([](const Controls&) {});
    // 5 + 0.9 + 0.2 = 6.1: none of the six events dropped the uncounted 0.9.
    EXPECT_NEAR(s.clock().elapsed(), 6.1 * kSecond, 1e-9);
    now += 0.9 * kSecond;
    EXPECT_FALSE(s.windowEvent(E::Restored).has(Step::EndBreak));
    now += 0.2 * kSecond;
    s.clockTick([](const Controls&) {});
    // 6.1 + 0.2 = 6.3: this time the 0.9 before the restore is lost.
    EXPECT_NEAR(s.clock().elapsed(), 6.3 * kSecond, 1e-9) << "counted from the restore";
}

TEST_F(Session, ARestoreWithoutAGameChangesNothing) {
    const auto sOwner = started();
    GameSession& s = *sOwner;
    s.restored();
    // Compared with a second session started from the same files, so each control is checked
    // without listing them.
    EXPECT_EQ(s.controls(), started()->controls());
    EXPECT_FALSE(s.clock().gameOn());
}

TEST_F(Session, AFinishedGameWithANewBestAsksForTheRecordAndSavesIt) {
    const auto sOwner = started();
    GameSession& s = *sOwner;
    const Effects end = playToTheEnd(s, 42);
    EXPECT_TRUE(end.has(Step::Slide));
    EXPECT_TRUE(end.has(Step::ReportMove));
    EXPECT_TRUE(end.has(Step::FinishedLook));
    EXPECT_TRUE(end.has(Step::AskBestTimeRecord));
    // The message carries the time in hours, minutes and seconds: the 42 seconds played.
    EXPECT_NE(english(end.finishMessage).find("00:00:42"), std::string::npos)
        << english(end.finishMessage);
    EXPECT_EQ(s.phase(), GamePhase::Finished);
    const Controls c = s.controls();
    EXPECT_FALSE(c.startEnabled);
    EXPECT_FALSE(c.mixAgainEnabled);
    EXPECT_FALSE(c.solveEnabled);
    EXPECT_FALSE(c.boardEnabled);
    EXPECT_FALSE(c.clockRunning);
    // A copy, while the next line takes a reference: the copy is what the board is compared with
    // after the refused move.
    const Board finished = s.board();
    const Board& b = s.board();
    // The tile left of the gap could slide on a live board, so the refusal comes from the finished
    // phase and not from the place.
    EXPECT_FALSE(s.playerMove({b.blankCol - 1, b.blankRow}).has(Step::Slide)) << "the finished look";
    EXPECT_EQ(std::memcmp(&finished, &s.board(), sizeof finished), 0);

    // The file keeps the name and the comment on a line each, so control characters must not reach
    // it: the Ctrl+Z and the CR LF are taken out and the letters around them joined.
    const Effects record = s.recordBestTime("Ann\x1a", "quick\r\nly");
    EXPECT_TRUE(record.has(Step::SaveBestTimes));
    EXPECT_EQ(shownLook(record), std::optional<bool>(false))
        << "a new best time is shown in the view look";
    // The first slot is the one for 9 tiles, which is the 3 by 3 board.
    EXPECT_EQ(s.bestTimes()[0].name, "Ann");
    EXPECT_EQ(s.bestTimes()[0].comment, "quickly");
    s.writeBestTimes();
    EXPECT_NE(read("hs.dat").find("Ann\r\nquickly\r\n"), std::string::npos) << read("hs.dat");
    // The record is taken once.
    EXPECT_FALSE(s.recordBestTime("Bob", "-").has(Step::SaveBestTimes));
}

TEST_F(Session, ANewBestAfterEditingTheBestTimesIsShownInTheViewLook) {
    const auto sOwner = started();
    GameSession& s = *sOwner;
    // Puts the session in the edit look. The rest of the test checks that this look does not come
    // back by itself.
    EXPECT_EQ(shownLook(s.editBestTimes()), std::optional<bool>(true));
    EXPECT_TRUE(s.bestTimesDialogClosed().has(Step::SaveBestTimes));
    playToTheEnd(s, 5);
    EXPECT_EQ(shownLook(s.recordBestTime("Ann", "-")), std::optional<bool>(false));
    // Opening the table by its own command gives the view look as well.
    EXPECT_EQ(shownLook(s.showBestTimes()), std::optional<bool>(false));
    EXPECT_FALSE(s.editBest());
}

TEST_F(Session, AGameNoBetterThanTheBestAsksNothing) {
    const auto sOwner = started();
    GameSession& s = *sOwner;
    playToTheEnd(s, 10);
    s.recordBestTime("Ann", "-");
    s.newGame();
    // A new game asks for a new picture, and the board takes moves only after it is ready.
    s.pictureReady();
    // One second slower than the stored 10. The finish and its message still come, but no question
    // about the record.
    const Effects slower = playToTheEnd(s, 11);
    EXPECT_TRUE(slower.has(Step::FinishedLook));
    EXPECT_FALSE(slower.has(Step::AskBestTimeRecord));
    EXPECT_FALSE(english(slower.finishMessage).empty());
}

TEST_F(Session, MovesAreTakenOnlyFromTheGapsSideOnALiveBoard) {
    const auto sOwner = started();
    GameSession& s = *sOwner;
    const Board before = s.board();
    // The gap of the fresh board is at column 3, row 3, so the tile in the opposite corner touches
    // it on no side.
    EXPECT_FALSE(s.playerMove({1, 1}).has(Step::Slide)) << "not next to the gap";
    EXPECT_EQ(std::memcmp(&before, &s.board(), sizeof before), 0);
    const Effects move = s.playerMove({2, 3});
    EXPECT_TRUE(move.has(Step::Slide));
    EXPECT_EQ(move.slideFrom, (Cell{2, 3}));
    EXPECT_EQ(move.slideTo, (Cell{3, 3}));
    // A cell is given column first and counted from 1. Tile 8 has gone from column 2 to column 3
    // of the last row.
    EXPECT_EQ(s.board().at(3, 3), 8);
    EXPECT_FALSE(move.has(Step::FinishedLook)) << "no timed game: no finish";
    // During a solve, held or playing, the board takes no move from the player.
    s.pressSolve();
    EXPECT_FALSE(s.playerMove({2, 3}).has(Step::Slide));
    s.pressSolve();
    EXPECT_FALSE(s.playerMove({2, 3}).has(Step::Slide));
}

TEST_F(Session, ASolvePlaysBackHoldsGoesOnAndEndsOnTheFinishedLook) {
    const auto sOwner = started();
    GameSession& s = *sOwner;
    s.pressStart();
    const Effects began = s.pressSolve();
    EXPECT_TRUE(began.has(Step::ReportBoardChanged));
    // The timed game ends here without a result, as the solver plays the rest.
    EXPECT_FALSE(s.clock().gameOn()) << "Solve ends a timed game without a result";
    Controls c = s.controls();
    EXPECT_FALSE(c.startVisible);
    EXPECT_FALSE(c.mixAgainEnabled);
    EXPECT_FALSE(c.optionsEnabled);
    EXPECT_EQ(c.solveCaption, SolveCaption::Pause);
    EXPECT_TRUE(c.playbackRunning);
    EXPECT_FALSE(c.clockRunning);
    // Kept for the loop and the last checks, as the length depends on how the board was mixed.
    const int32_t length = c.solutionLength;
    // One move is played before the pause, so at least one must be left to go on with.
    ASSERT_GT(length, 1);

    const Effects first = s.playbackTick();
    EXPECT_TRUE(first.has(Step::Slide));
    EXPECT_EQ(s.controls().solverCount, 1);

    // The same button only holds the solve now. The board has not changed, so nothing is reported.
    EXPECT_FALSE(s.pressSolve().has(Step::ReportBoardChanged));
    c = s.controls();
    EXPECT_EQ(c.solveCaption, SolveCaption::Continue);
    EXPECT_FALSE(c.playbackRunning);
    EXPECT_FALSE(c.optionsEnabled);
    EXPECT_FALSE(s.playbackTick().has(Step::Slide)) << "a held solve plays nothing";
    EXPECT_EQ(s.controls().solverCount, 1);

    s.pressSolve();
    EXPECT_EQ(s.controls().solveCaption, SolveCaption::Pause);
    // Begins at 2, because move 1 was played before the pause and the tick during it played
    // nothing.
    for (int32_t move = 2; move <= length; ++move)
        ASSERT_TRUE(s.playbackTick().has(Step::Slide)) << move;
    EXPECT_TRUE(isSolved(s.board()));
    // The last move solves the board but does not yet end the playback. One further tick, which
    // slides nothing, brings the finished look, so a solve of n moves takes n + 1 ticks.
    const Effects end = s.playbackTick();
    EXPECT_FALSE(end.has(Step::Slide));
    EXPECT_TRUE(end.has(Step::FinishedLook));
    EXPECT_TRUE(end.has(Step::ReportBoardChanged));
    c = s.controls();
    EXPECT_EQ(c.solverLine, SolverLine::Solved);
    EXPECT_EQ(c.solutionLength, length);
    EXPECT_FALSE(c.solveEnabled);
    EXPECT_FALSE(c.boardEnabled);
    // The options come back at the end of the solve, though Start, Solve and the board stay off
    // until a fresh game.
    EXPECT_TRUE(c.optionsEnabled);
    EXPECT_FALSE(c.startVisible);
    EXPECT_EQ(c.solveCaption, SolveCaption::Solve);

    // New sets up a fresh game and the controls of a fresh board.
    const Effects fresh = built(s, s.newGame());
    EXPECT_TRUE(fresh.has(Step::DrawGridLines));
    // The comparison with a newly started session shows that nothing of the solve is left in the
    // controls.
    EXPECT_EQ(s.controls(), started()->controls());
}

TEST_F(Session, MixAgainEndsTheTimedGameAndShowsStart) {
    const auto sOwner = started();
    GameSession& s = *sOwner;
    s.pressStart();
    // Taken after Start, so the board is already mixed and the comparison shows that Mix again
    // really changes it.
    const Board before = s.board();
    EXPECT_TRUE(s.mixAgain().has(Step::RedrawBoard));
    EXPECT_NE(std::memcmp(&before, &s.board(), sizeof before), 0);
    EXPECT_FALSE(s.clock().gameOn());
    EXPECT_EQ(s.controls().startCaption, StartCaption::Start);
    EXPECT_FALSE(s.controls().clockRunning);
}

TEST_F(Session, FreshGameCommandsCloseThePictureWindowAndReturnToAFreshBoard) {
    // The picture window opens only for a picture file, so the settings name one.
    write("quilmo.dat", "file\r\n/pics/a.bmp\r\n3\r\n3\r\n10\r\n");
    struct Case {
        const char* name;
        std::function<Effects(GameSession&)> command;
    };
    const Case cases[] = {
        {"New", [](GameSession& s) { return s.newGame(); }},
        {"Source > File", [](GameSession& s) { return s.chooseSource(true); }},
        {"Image's File", [](GameSession& s) { return s.useImageFile("/pics/b.jpg"); }},
        {"Grid", [](GameSession& s) { return s.changeGrid("3", "3"); }},
    };
    for (const Case& command : cases) {
        SCOPED_TRACE(command.name);
        const auto sOwner = started();
        GameSession& s = *sOwner;
        EXPECT_TRUE(s.showImage().has(Step::ShowPictureWindow));
        s.pressStart();
        s.pressSolve();
        // By now the picture window is open, a timed game was begun and given up, and a solve has
        // played a move. Each command has to clear all of it.
        s.playbackTick();
        const Effects effects = command.command(s);
        EXPECT_EQ(effects.picture, Effects::Picture::File);
        // A change of grid leaves the picture window open; the other three close it. The grid is
        // set to the size it has already, and a picture is asked for all the same.
        EXPECT_EQ(effects.has(Step::ClosePictureWindow), std::string(command.name) != "Grid");
        // The checks come after this call, since a command alone does not bring back the Start
        // caption: it waits for the picture.
        s.pictureReady();
        const Controls c = s.controls();
        EXPECT_EQ(c.startCaption, StartCaption::Start);
        EXPECT_TRUE(c.startVisible && c.startEnabled && c.mixAgainEnabled && c.solveEnabled);
        EXPECT_TRUE(c.optionsEnabled && c.boardEnabled);
        EXPECT_EQ(c.solverLine, SolverLine::Empty);
        EXPECT_FALSE(c.playbackRunning || c.clockRunning);
        EXPECT_TRUE(isSolved(s.board()));
    }
}

TEST_F(Session, AFailedImageFileLeavesTheSourceAsItWas) {
    const auto sOwner = started();
    GameSession& s = *sOwner;
    s.pressStart();
    s.pressSolve();
    s.playbackTick();
    const Effects effects = s.useImageFile("/pics/new.JPEG");
    EXPECT_EQ(effects.picture, Effects::Picture::File);
    // The new name shows while the picture is still being built, before it is known whether it can
    // be.
    EXPECT_EQ(s.controls().fileName, "new.JPEG");
    // Takes back the name, the JPEG mark and the source together, to what they were before the
    // command.
    s.pictureFailed();
    EXPECT_EQ(s.imageName(), "");
    EXPECT_FALSE(s.isJpeg());
    EXPECT_FALSE(s.fileSource());
    const Controls c = s.controls();
    EXPECT_FALSE(c.fileSourceChecked);
    EXPECT_FALSE(c.showImageEnabled);
    EXPECT_FALSE(c.fileNameVisible);
    // The steps before the picture stay done: the zero clock and the forgotten solve.
    EXPECT_EQ(c.startCaption, StartCaption::ClockZero);
    EXPECT_EQ(c.solverLine, SolverLine::Empty);
    EXPECT_FALSE(c.playbackRunning);
    s.writeSettings();
    // The empty second line is the picture's name, which numbers do not need.
    EXPECT_EQ(read("quilmo.dat"), "numbers\r\n\r\n3\r\n3\r\n0\r\n");
}

// The names the settings file could not give back as they are. Each row is also the list the
// window tests and the quilmo command's test run by the other ways in.
struct BadName {
    const char* what;
    std::string name;
    PictureNameFault fault;
};
const BadName kBadNames[] = {
    {"a line feed", "/pics/line\nbreak.jpg", PictureNameFault::LineOrFileEnd},
    {"a carriage return", "/pics/carriage\rreturn.jpg", PictureNameFault::LineOrFileEnd},
    {"CR LF", "/pics/a\r\nb.bmp", PictureNameFault::LineOrFileEnd},
    {"a Ctrl+Z", "/pics/end\x1aof file.jpg", PictureNameFault::LineOrFileEnd},
    {"a Ctrl+Z last", "/pics/a.jpg\x1a", PictureNameFault::LineOrFileEnd},
    {"a NUL", std::string("/pics/a.jpg\0/etc/passwd", 24), PictureNameFault::Nul},
    {"a NUL last", std::string("/pics/a.bmp\0", 12), PictureNameFault::Nul},
    {"a NUL and a line feed", std::string("/p\n\0.jpg", 8), PictureNameFault::Nul},
    {"a folder's path", "/pics/", PictureNameFault::NoFileName},
    {"the root", "/", PictureNameFault::NoFileName},
};

TEST(PictureName, TheSettingsFileKeepsEveryNameButTheseWhole) {
    for (const BadName& bad : kBadNames)
        EXPECT_EQ(pictureNameFault(bad.name), bad.fault) << bad.what;
    EXPECT_EQ(pictureNameFault(""), PictureNameFault::Empty);
    // Tabs, escapes and bytes above 127 are kept, and so is a name that is nothing but an
    // extension. Only the faults in the table are refused.
    for (const std::string& good :
         {std::string("/pics/sea.jpg"), std::string("\xe9t\xe9.bmp"), std::string("a\tb.jpg"),
          std::string("\x1b\x7f\x80\xff.jpg"), std::string("/pics/.jpg")})
        EXPECT_EQ(pictureNameFault(good), PictureNameFault::None) << good;
    // Each fault has a sentence of its own.
    const PictureNameFault faults[] = {PictureNameFault::Empty, PictureNameFault::NoFileName,
                                       PictureNameFault::LineOrFileEnd, PictureNameFault::Nul};
    std::set<std::string> sentences;
    for (const PictureNameFault fault : faults)
        sentences.insert(pictureNameRefusal(fault));
    // A set drops duplicates, so the sizes agree only if the four sentences all differ.
    EXPECT_EQ(sentences.size(), std::size(faults));
    EXPECT_EQ(sentences.count(""), 0u);
}

// However it came, such a name is refused before anything changes: the source, the picture's
// name, the clock caption and the solve stay, and the settings written afterwards are the old.
TEST_F(Session, ANameTheSettingsFileCannotKeepIsRefusedAndNothingChanges) {
    // Written once for all rows. Each row writes the settings at its end and checks that the bytes
    // are the same, so the next one starts from the same file.
    write("quilmo.dat", "file\r\n/pics/old.bmp\r\n3\r\n3\r\n0\r\n");
    for (const BadName& bad : kBadNames) {
        SCOPED_TRACE(bad.what);
        const auto sOwner = started();
        GameSession& s = *sOwner;
        s.pressStart();
        // A copy, to compare with after the refusal.
        const ControlState before = s.controlState();
        try {
            s.useImageFile(bad.name);
            // Reached only if the name was taken without an error, which would otherwise pass
            // unnoticed.
            ADD_FAILURE() << "taken";
        } catch (const QuilmoError& error) {
            EXPECT_EQ(error.message(), pictureNameRefusal(bad.fault));
        }
        EXPECT_EQ(s.imageName(), "/pics/old.bmp");
        EXPECT_FALSE(s.isJpeg());
        EXPECT_EQ(s.controlState().startCaption, before.startCaption);
        EXPECT_EQ(s.controlState().clock, before.clock);
        EXPECT_TRUE(s.clock().gameOn()) << "the timed game goes on";
        s.pictureFailed(); // as the window does after any error: nothing was pending
        EXPECT_EQ(s.imageName(), "/pics/old.bmp");
        s.writeSettings();
        EXPECT_EQ(read("quilmo.dat"), "file\r\n/pics/old.bmp\r\n3\r\n3\r\n0\r\n");
    }
}

TEST_F(Session, AFailedSourceKeepsItsTickButNotTheFilesControls) {
    const auto sOwner = started();
    GameSession& s = *sOwner;
    // The settings hold no picture name, but the command still asks for the file's picture and
    // leaves it to the window to report the failure.
    EXPECT_EQ(s.chooseSource(true).picture, Effects::Picture::File);
    s.pictureFailed();
    const Controls c = s.controls();
    EXPECT_TRUE(c.fileSourceChecked);
    EXPECT_FALSE(c.showImageEnabled);
    EXPECT_EQ(c.startCaption, StartCaption::ClockZero);
    // Back to numbers, which build.
    EXPECT_EQ(s.chooseSource(false).picture, Effects::Picture::Numbers);
    s.pictureReady();
    EXPECT_FALSE(s.controls().fileSourceChecked);
    EXPECT_EQ(s.controls().startCaption, StartCaption::Start);
    // A file whose picture builds brings its controls.
    s.useImageFile("/pics/a.bmp");
    s.pictureReady();
    // Going back to numbers does not forget the name: choosing the file again below brings back
    // a.bmp without naming it.
    s.chooseSource(false);
    s.pictureReady();
    EXPECT_FALSE(s.controls().showImageEnabled);
    s.chooseSource(true);
    s.pictureReady();
    EXPECT_TRUE(s.controls().showImageEnabled);
    EXPECT_EQ(s.controls().fileName, "a.bmp");
}

TEST_F(Session, GridTakesValidAnswersAndAFailedPictureKeepsTheOldGrid) {
    const auto sOwner = started();
    GameSession& s = *sOwner;
    // An answer that is no number keeps the old value, so only the rows change: 5 by 3.
    s.changeGrid("5", "x");
    EXPECT_EQ(s.board().rows, 5);
    EXPECT_EQ(s.board().cols, 3);
    // The new size is in use before its picture is built, so a failure has to put the old one
    // back.
    s.pictureFailed();
    EXPECT_EQ(s.board().rows, 3);
    EXPECT_EQ(s.controls().startCaption, StartCaption::Start) << "nothing changed before it";

    // Sizes from 2 to 30 are taken; 1, 31 and an empty answer keep the 3. A leading $ marks a
    // hexadecimal number, so $1E is 30, and a leading space does no harm.
    const std::pair<const char*, int> answers[] = {{"1", 3},  {"31", 3}, {"$1E", 30},
                                                   {" 4", 4}, {"2", 2},  {"", 3}};
    for (const auto& [answer, rows] : answers) {
        const auto tOwner = started();
        GameSession& t = *tOwner;
        t.changeGrid(answer, "4");
        EXPECT_EQ(t.board().rows, rows) << answer;
    }
    // A grid whose tile count has a slot shows the badge; the mix length follows the grid.
    s.changeGrid("4", "4");
    s.pictureReady();
    EXPECT_TRUE(s.controls().bestTimeBadgeVisible);
    // The mix does not simply grow with the board: these 16 tiles get 1600 moves, while the 35 of
    // the start-up test get 1225.
    EXPECT_EQ(s.mixMoves(), 1600);
    s.changeGrid("4", "5");
    s.pictureReady();
    // 4 by 5 is 20 tiles, and no slot is kept for that count.
    EXPECT_FALSE(s.controls().bestTimeBadgeVisible);
}

TEST_F(Session, EditingASlotTakesEffectOnTheBadgeWhenTheDialogCloses) {
    const auto sOwner = started();
    GameSession& s = *sOwner;
    EXPECT_FALSE(s.changeSlotTiles(1, "12")) << "not in the edit look";
    s.editBestTimes();
    // Slots are counted from 1 and there are three, so 4 is refused even in the edit look. The
    // next line is refused for its tile count.
    EXPECT_FALSE(s.changeSlotTiles(4, "12"));
    EXPECT_FALSE(s.changeSlotTiles(1, "3"));
    EXPECT_TRUE(s.controls().bestTimeBadgeVisible);
    EXPECT_TRUE(s.changeSlotTiles(1, "12"));
    EXPECT_EQ(s.bestTimes()[0].tiles, 12);
    // The slot already holds 12, so no slot is left for the 9 tiles on the board, yet the badge
    // waits for the dialog to close.
    EXPECT_TRUE(s.controls().bestTimeBadgeVisible);
    s.bestTimesDialogClosed();
    EXPECT_FALSE(s.controls().bestTimeBadgeVisible);
}

TEST_F(Session, ShowImageOnlyForAPictureFileAndOnce) {
    const auto numbersOwner = started();
    GameSession& numbers = *numbersOwner;
    EXPECT_FALSE(numbers.showImage().has(Step::ShowPictureWindow));
    // The first session has read its settings already, so only the one started next sees this
    // file.
    write("quilmo.dat", "file\r\n/pics/a.bmp\r\n3\r\n3\r\n10\r\n");
    const auto sOwner = started();
    GameSession& s = *sOwner;
    EXPECT_TRUE(s.showImage().has(Step::ShowPictureWindow));
    // The window is already open, so the second request gives no step.
    EXPECT_FALSE(s.showImage().has(Step::ShowPictureWindow));
    // Here the window reports that it has closed. closePictureWindow() below goes the other way
    // and asks for it, which gives a step only while it is open.
    s.pictureWindowClosed();
    EXPECT_TRUE(s.showImage().has(Step::ShowPictureWindow));
    EXPECT_TRUE(s.closePictureWindow().has(Step::ClosePictureWindow));
    EXPECT_FALSE(s.closePictureWindow().has(Step::ClosePictureWindow));
}

TEST_F(Session, SettingsAreWrittenAsTheyStand) {
    const auto sOwner = started();
    GameSession& s = *sOwner;
    s.setSpeed(-4);
    // The position is held at 0, as the file written below shows, but a slide still gets 3 steps
    // and not 3 * 0.
    EXPECT_EQ(s.slideSteps(), 3);
    EXPECT_EQ(s.slideDelay(), 0);
    s.changeGrid("2", "6");
    s.pictureReady();
    s.writeSettings();
    EXPECT_EQ(read("quilmo.dat"), "numbers\r\n\r\n2\r\n6\r\n0\r\n");
    s.setSpeed(12);
    // 3 * 12 = 36, by the same rule that gives 99 at position 33.
    EXPECT_EQ(s.slideSteps(), 36);
    EXPECT_EQ(s.slideDelay(), 1);
}

TEST_F(Session, ADamagedBestTimeFileIsKeptOnceBeforeItsFirstSave) {
    write("hs.dat", "9\r\nnine\r\n");
    const auto sOwner = make();
    GameSession& s = *sOwner;
    EXPECT_THROW(s.startUp(), QuilmoError);
    s.ensureUsableBoard();
    // No value means that no failure is to be reported. It does not tell whether a copy was made,
    // so the backup file is read as well.
    EXPECT_EQ(s.keepDamagedBestTimes(), std::nullopt);
    EXPECT_EQ(read("hs.dat.bak"), "9\r\nnine\r\n");
    s.writeBestTimes();
    // Other bytes than before, so that a second copy would show in the backup file.
    write("hs.dat", "changed");
    EXPECT_EQ(s.keepDamagedBestTimes(), std::nullopt);
    EXPECT_EQ(read("hs.dat.bak"), "9\r\nnine\r\n") << "the copy is made once";
}

TEST_F(Session, ACopyThatCannotBeMadeIsReported) {
    write("hs.dat", "9\r\nnine\r\n");
    // A folder with the copy's name stands in its way, and the file inside keeps it from being
    // removed as an empty one.
    fs::create_directory("hs.dat.bak");
    write("hs.dat.bak/inside", "x");
    const auto sOwner = make();
    GameSession& s = *sOwner;
    EXPECT_THROW(s.startUp(), QuilmoError);
    const std::optional<std::string> reason = s.keepDamagedBestTimes();
    ASSERT_TRUE(reason.has_value());
    // rfind() from position 0 is a test for the beginning of the text. What follows the colon is
    // the reason, which is not compared.
    EXPECT_EQ(reason->rfind("The damaged best-time file could not be kept as hs.dat.bak: ", 0), 0u)
        << *reason;
}

// The order of a command's steps is the game's: the board drawn before the controls show it, the
// controls before the focus moves or the game goes to the task bar, and a finish's congratulation
// before the name and comment, which come before the save and the table.
TEST_F(Session, EachCommandGivesItsStepsInTheGamesOrder) {
    struct Case {
        const char* name;
        std::function<Effects(GameSession&)> command;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"Start", [](GameSession& s) { return s.pressStart(); },
         {Step::RedrawBoard, Step::ShowControls, Step::FocusBoard}},
        {"Start again, a break",
         [](GameSession& s) {
             // Only the Effects that a command returns are compared. Calls made on the way there,
             // like this one, have theirs dropped.
             s.pressStart();
             return s.pressStart();
         },
         {Step::ShowControls, Step::TakeBreak}},
        {"the finishing move of a new best",
         [this](GameSession& s) { return playToTheEnd(s, 42); },
         {Step::Slide, Step::ReportMove, Step::FinishedLook, Step::ShowControls,
          Step::FinishMessage, Step::AskBestTimeRecord}},
        {"the name and comment of a new best",
         [this](GameSession& s) {
             playToTheEnd(s, 42);
             return s.recordBestTime("Ann", "-");
         },
         {Step::ShowControls, Step::SaveBestTimes, Step::ShowBestTimes}},
        {"New with the picture window open, and its picture",
         [](GameSession& s) {
             s.chooseSource(true);
             s.pictureReady();
             s.showImage();
             // The list joins the steps of New and those of its finished picture, which come from
             // two separate calls.
             return built(s, s.newGame());
         },
         {Step::ClosePictureWindow, Step::BuildPicture, Step::DrawGridLines, Step::ShowControls}},
        {"the solver's last tick",
         [](GameSession& s) {
             // Called for what it does to the board. The returned cell is not needed, as the
             // solver makes the move.
             oneMoveFromSolved(s);
             s.pressSolve();
             Effects tick = s.playbackTick();
             // Goes on until a tick slides nothing. That tick ends the playback, and its steps are
             // the ones compared.
             while (tick.has(Step::Slide))
                 tick = s.playbackTick();
             return tick;
         },
         {Step::FinishedLook, Step::ShowControls, Step::ReportBoardChanged}},
        {"Show Image", [](GameSession& s) {
             s.chooseSource(true);
             s.pictureReady();
             return s.showImage();
         },
         {Step::ShowControls, Step::ShowPictureWindow}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto sOwner = started();
        // The whole list must match, so an additional step fails the test as well as a wrong
        // order.
        EXPECT_EQ(stepsOf(c.command(*sOwner)), c.steps);
    }
}

// Steps keep the game's order whichever order a command adds them in, each once, and a picture's
// steps join the command's in their places.
TEST(Effects, KeepTheGamesOrderWhateverTheOrderAdded) {
    Effects effects;
    effects.add(Step::ShowBestTimes);
    effects.add(Step::FinishMessage);
    effects.add(Step::SaveBestTimes);
    effects.add(Step::AskBestTimeRecord);
    // Added a second time on purpose: it must appear once in the list.
    effects.add(Step::FinishMessage);
    effects.buildPicture(Effects::Picture::Numbers);
    // ShowControls is in the list although no line above adds it by name.
    EXPECT_EQ(stepsOf(effects),
              (std::vector<Step>{Step::BuildPicture, Step::ShowControls, Step::FinishMessage,
                                 Step::AskBestTimeRecord, Step::SaveBestTimes,
                                 Step::ShowBestTimes}));
    Effects ready;
    ready.add(Step::DrawGridLines);
    // Adds the step and its two cells together. The merge has to bring over both.
    ready.slide({1, 2}, {2, 2});
    effects.merge(ready);
    EXPECT_EQ(stepsOf(effects),
              (std::vector<Step>{Step::BuildPicture, Step::DrawGridLines, Step::Slide,
                                 Step::ShowControls, Step::FinishMessage,
                                 Step::AskBestTimeRecord, Step::SaveBestTimes,
                                 Step::ShowBestTimes}));
    EXPECT_EQ(effects.slideFrom, (Cell{1, 2}));
    // The merged Effects asked for no picture, and the merge must not wipe out the one asked for
    // before.
    EXPECT_EQ(effects.picture, Effects::Picture::Numbers);
}

// The copy is owed until it is made: a first save that could make neither the copy nor the file
// (a full disk) leaves the damaged file, and the next save keeps it first. A save that did
// replace the file owes no copy any more.
TEST_F(Session, ACopyThatFailedIsTriedAgainUntilTheFileIsReplaced) {
    write("hs.dat", "9\r\nnine\r\n");
    // Left empty, unlike in the test above, so that remove() below can delete it: it does not
    // delete a folder with something in it.
    fs::create_directory("hs.dat.bak");
    const auto sOwner = make();
    GameSession& s = *sOwner;
    EXPECT_THROW(s.startUp(), QuilmoError);
    s.ensureUsableBoard();
    ASSERT_TRUE(s.keepDamagedBestTimes().has_value());
    // A failed attempt must not count as made, so the second call fails in the same way instead of
    // giving no value.
    ASSERT_TRUE(s.keepDamagedBestTimes().has_value()) << "asked again: still owed";
    fs::remove("hs.dat.bak"); // the space is back
    EXPECT_EQ(s.keepDamagedBestTimes(), std::nullopt);
    EXPECT_EQ(read("hs.dat.bak"), "9\r\nnine\r\n") << "the damaged file, kept";
    s.writeBestTimes();

    // Copy failed, file replaced: nothing of the damaged file is left to keep.
    write("hs.dat", "9\r\nnine\r\n");
    fs::remove("hs.dat.bak");
    fs::create_directory("hs.dat.bak");
    // A new session is needed, because the damage is noticed only when the file is read at
    // start-up.
    const auto tOwner = make();
    GameSession& t = *tOwner;
    EXPECT_THROW(t.startUp(), QuilmoError);
    t.ensureUsableBoard();
    ASSERT_TRUE(t.keepDamagedBestTimes().has_value());
    // Replaces the damaged file while the copy is still owed, and this is what ends the debt.
    t.writeBestTimes();
    // With the folder gone a copy could be made now. That none appears shows it is no longer owed,
    // not that it failed again.
    fs::remove("hs.dat.bak");
    EXPECT_EQ(t.keepDamagedBestTimes(), std::nullopt);
    EXPECT_FALSE(fs::exists("hs.dat.bak")) << "the saved file is no damaged one to keep";
}

} // namespace
} // namespace quilmo
