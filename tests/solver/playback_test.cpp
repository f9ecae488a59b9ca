// SPDX-License-Identifier: GPL-3.0-or-later
// Playback of a solve: the compacted plan handed out move by move, with Pause and Continue.

#include "solver/playback.h"

#include "solver_test_support.h"

#include <gtest/gtest.h>

namespace quilmo::test {
namespace {

// Planning this position takes 10 raw moves, and compaction leaves 8 of them.
Board exampleBoard() {
    return makeBoard(3, 3, {4, 1, 2, 7, 5, 3, 8, 6, 0});
}

// Plays every move the playback hands out on the board; returns how many there were.
int playToTheEnd(Playback& playback, Board& board) {
    int played = 0;
    // nextMove() returns an empty value once the plan is used up, which ends the loop. It takes no
    // board, so the tile has to be slid here.
    while (const auto move = playback.nextMove()) {
        EXPECT_EQ(move->number, played + 1);
        moveTile(board, move->from.col, move->from.row, move->to.col, move->to.row);
        ++played;
    }
    return played;
}

TEST(Playback, HandsOutTheCompactedPlanThenEnds) {
    Playback playback;
    EXPECT_EQ(playback.state(), Playback::State::Idle);
    EXPECT_EQ(playback.solveState(), 0);
    Board board = exampleBoard();
    // The same call starts, holds and continues a solve; the returned step tells which of these
    // happened.
    EXPECT_EQ(playback.solve(board), Playback::SolveStep::Began);
    EXPECT_EQ(playback.solveState(), 1);
    EXPECT_EQ(playback.solver().plannedCount(), 10);
    EXPECT_EQ(playback.solutionLength(), 8);
    EXPECT_EQ(playback.movesPlayed(), 0);

    std::vector<Move> handedOut;
    for (int i = 1; i <= 8; ++i) {
        const auto move = playback.nextMove();
        ASSERT_TRUE(move) << i;
        EXPECT_EQ(move->number, i);
        handedOut.push_back({move->from, move->to});
    }
    EXPECT_EQ(handedOut, compactedMoves(playback.solver()));
    EXPECT_EQ(playback.state(), Playback::State::Playing) << "the end comes with the next tick";
    // The eighth move does not end playback. Only this ninth call finds nothing left, returns
    // empty and switches the state to Idle.
    EXPECT_FALSE(playback.nextMove());
    EXPECT_EQ(playback.state(), Playback::State::Idle);
}

TEST(Playback, PauseKeepsThePlaceAndContinueGoesOn) {
    Playback playback;
    Board board = mixedBoard(4, 4, 2000, 77);
    playback.solve(board);
    // The plan must be longer than the 17 moves taken below, or playback would end before it could
    // be held.
    ASSERT_GT(playback.solutionLength(), 20);
    for (int i = 0; i < 17; ++i)
        playback.nextMove();
    // A solve() during play holds it, and the next one continues. The board passed in is still the
    // starting one, as the 17 moves were never applied to it; the place is kept by the playback,
    // so the next move is number 18.
    EXPECT_EQ(playback.solve(board), Playback::SolveStep::Held);
    EXPECT_EQ(playback.solveState(), -1);
    EXPECT_EQ(playback.movesPlayed(), 17);
    EXPECT_EQ(playback.solve(board), Playback::SolveStep::Continued);
    EXPECT_EQ(playback.solveState(), 1);
    const auto move = playback.nextMove();
    ASSERT_TRUE(move);
    EXPECT_EQ(move->number, 18);
    EXPECT_EQ(move->from, playback.solver().moveFrom(18));
}

TEST(Playback, ASolveAfterAnAbandonedOneStartsOverOnTheNewBoard) {
    Playback playback;
    Board first = mixedBoard(3, 4, 500, 3);
    playback.solve(first);
    playback.nextMove();
    playback.solve(first); // held
    // A further solve() on a held playback would continue the old plan. Abandoning it returns to
    // Idle, so the next call plans the new board and reports Began.
    playback.abandon();
    EXPECT_EQ(playback.state(), Playback::State::Idle);

    Board board = mixedBoard(3, 4, 700, 9);
    EXPECT_EQ(playback.solve(board), Playback::SolveStep::Began);
    EXPECT_EQ(playToTheEnd(playback, board), playback.solutionLength());
    EXPECT_TRUE(solvedWithBlankHome(board));
}

TEST(Playback, ASolvedBoardEndsAtTheFirstTick) {
    Playback playback;
    Board board = makeBoard(4, 4, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0});
    playback.solve(board);
    EXPECT_EQ(playback.solver().plannedCount(), 20);
    // All 20 raw moves cancel, so playback begins with an empty list and the first nextMove()
    // already ends it.
    EXPECT_EQ(playback.solutionLength(), 0);
    EXPECT_FALSE(playback.nextMove());
    EXPECT_EQ(playback.state(), Playback::State::Idle);
}

} // namespace
} // namespace quilmo::test
