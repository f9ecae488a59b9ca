// SPDX-License-Identifier: GPL-3.0-or-later
// The stack rule of compaction on hand-made raw lists.

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "solver/move_compaction.h"
#include "solver/move_list.h"
#include "solver_test_support.h"

namespace quilmo::test {
namespace {

struct CompactionCase {
    const char* name;
    std::vector<Move> raw;
    std::vector<Move> expected;
};

// Moves on a 3 x 3 board whose blank starts on (3,3); a move followed by its reversal.
constexpr Move kLeft{{2, 3}, {3, 3}};      // blank (3,3) -> (2,3)
constexpr Move kLeftBack{{3, 3}, {2, 3}};  // blank (2,3) -> (3,3)
constexpr Move kUp{{2, 2}, {2, 3}};        // blank (2,3) -> (2,2)
constexpr Move kUpBack{{2, 3}, {2, 2}};    // blank (2,2) -> (2,3)
constexpr Move kLeftAgain{{1, 2}, {2, 2}}; // blank (2,2) -> (1,2)
constexpr Move kLeftAgainBack{{2, 2}, {1, 2}};
constexpr Move kUpFromCorner{{3, 2}, {3, 3}}; // blank (3,3) -> (3,2)
constexpr Move kDownOnSide{{2, 3}, {2, 2}};   // from (2,3), blank on (2,2)

void PrintTo(const CompactionCase& c, std::ostream* os) {
    *os << c.name;
}

std::vector<CompactionCase> compactionCases() {
    return {
        {"empty list", {}, {}},
        {"single move kept", {kLeft}, {kLeft}},
        {"no reversal keeps everything", {kLeft, kUp, kLeftAgain}, {kLeft, kUp, kLeftAgain}},
        {"a move and its reversal vanish", {kLeft, kLeftBack}, {}},
        {"reversal after the kept part", {kLeft, kUp, kUpBack}, {kLeft}},
        {"nested pairs cancel", {kLeft, kUp, kUpBack, kLeftBack}, {}},
        {"three deep", {kLeft, kUp, kLeftAgain, kLeftAgainBack, kUpBack, kLeftBack}, {}},
        {"after a nested pair the rest continues",
         {kLeft, kUp, kUpBack, kLeftBack, kUpFromCorner},
         {kUpFromCorner}},
        {"inner pair only", {kLeft, kUp, kUpBack, kUp}, {kLeft, kUp}},
        // With the stack empty there is no top to compare with: the next move is kept even when
        // its from-cell is the to-cell of the entry just dropped.
        {"emptied stack keeps the next move", {kLeft, kLeftBack, kLeft}, {kLeft}},
        {"emptied stack keeps a move from the dropped to-cell",
         {kUp, kDownOnSide, kDownOnSide},
         {kDownOnSide}},
        // Only the surviving top counts: undoing an older move with one in between is kept.
        {"reversal of an older move is kept", {kLeft, kUp, kLeftBack}, {kLeft, kUp, kLeftBack}},
        // The rule looks at the from-cell alone.
        {"from-cell on the top's to-cell drops it", {kUp, {{2, 3}, {9, 9}}}, {}},
    };
}

// Lists holding `raw` as entries 1..n, with room to spare.
std::unique_ptr<MoveLists> listsWith(const std::vector<Move>& raw) {
    auto lists = std::make_unique<MoveLists>(static_cast<int32_t>(raw.size()) + 1);
    for (size_t i = 0; i < raw.size(); ++i) {
        lists->rawFrom().set(static_cast<int32_t>(i) + 1, raw[i].from);
        lists->rawTo().set(static_cast<int32_t>(i) + 1, raw[i].to);
    }
    return lists;
}

std::vector<Move> compacted(MoveLists& lists, int32_t plannedCount) {
    const int32_t length = compactMoves(lists.rawFrom(), lists.rawTo(), plannedCount,
                                        lists.moveFrom(), lists.moveTo());
    return listMoves(lists.moveFrom(), lists.moveTo(), length);
}

class Compaction : public ::testing::TestWithParam<CompactionCase> {};

TEST_P(Compaction, FollowsTheStackRule) {
    const CompactionCase& p = GetParam();
    const auto lists = listsWith(p.raw);
    EXPECT_EQ(compacted(*lists, static_cast<int32_t>(p.raw.size())), p.expected);
}

INSTANTIATE_TEST_SUITE_P(Lists, Compaction, ::testing::ValuesIn(compactionCases()),
                         [](const auto& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

TEST(Compaction, ReadsOnlyThePlannedEntries) {
    // Entries past the planned count are left over from an earlier, longer plan.
    const auto lists = listsWith({kLeft, kUp, kUpBack, kLeftBack});
    EXPECT_EQ(compacted(*lists, 2), (std::vector<Move>{kLeft, kUp}));
}

} // namespace
} // namespace quilmo::test
