// SPDX-License-Identifier: GPL-3.0-or-later
// Creating the solver at start-up must not write its 8.6 MB of lists: the first touch of a fresh
// page is what costs, and start-up time is budgeted. Runs as its own program so that no earlier
// allocation hands back pages that are already resident.

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "solver/move_list.h"
#include "solver/solver.h"

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace quilmo::test {
namespace {

#if defined(__linux__)
// Pages of the list's storage that are resident in memory, not counting the partial pages at
// either end, which the allocator may share with its own bookkeeping.
int64_t residentPages(const MoveList& list) {
    const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto begin = reinterpret_cast<uintptr_t>(list.storage());
    const uintptr_t first = (begin + page - 1) / page * page;
    const uintptr_t last = (begin + list.storageBytes()) / page * page;
    if (last <= first) return 0;
    std::vector<unsigned char> flags((last - first) / page);
    if (mincore(reinterpret_cast<void*>(first), last - first, flags.data()) != 0) return -1;
    int64_t resident = 0;
    for (const unsigned char f : flags)
        resident += f & 1;
    return resident;
}

// With transparent huge pages always on, touching the allocator's header can bring a whole 2 MB
// page in, which says nothing about the lists themselves.
bool hugePagesAlways() {
    std::ifstream in("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string mode;
    std::getline(in, mode);
    return mode.find("[always]") != std::string::npos;
}
#endif

TEST(SolverStorage, ConstructionLeavesTheListsUntouched) {
#if !defined(__linux__)
    GTEST_SKIP() << "page residency is read with Linux's mincore";
#else
    if (hugePagesAlways()) GTEST_SKIP() << "transparent huge pages are always on";
    const auto solver = std::make_unique<Solver>();
    // A sanitizing allocator may fill the first page of a block; allow one page of slack.
    const MoveLists& lists = solver->lists();
    for (const MoveList* list :
         {&lists.rawFrom(), &lists.rawTo(), &lists.moveFrom(), &lists.moveTo()}) {
        EXPECT_GE(list->capacity(), Solver::kCapacity);
        const int64_t resident = residentPages(*list);
        ASSERT_GE(resident, 0) << "mincore failed";
        EXPECT_LE(resident, 1) << "of " << list->storageBytes() / 4096 << " pages";
    }
    // The check itself must be able to see written pages.
    MoveLists written(Solver::kCapacity);
    for (int32_t i = 1; i <= written.moveTo().capacity(); ++i)
        written.moveTo().set(i, Cell{1, 1});
    EXPECT_GT(residentPages(written.moveTo()),
              static_cast<int64_t>(written.moveTo().storageBytes() / 4096 / 2));
#endif
}

TEST(SolverStorage, ListsAreOneBasedAndSeparate) {
    MoveLists lists(3);
    MoveList* all[] = {&lists.rawFrom(), &lists.rawTo(), &lists.moveFrom(), &lists.moveTo()};
    for (int32_t k = 0; k < 4; ++k) {
        for (int32_t i = 1; i <= 3; ++i)
            all[k]->set(i, Cell{10 * k + i, 20 + k});
    }
    for (int32_t k = 0; k < 4; ++k) {
        EXPECT_EQ(all[k]->capacity(), 3);
        for (int32_t i = 1; i <= 3; ++i)
            EXPECT_EQ(all[k]->at(i), (Cell{10 * k + i, 20 + k})) << "list " << k << " entry " << i;
    }
}

} // namespace
} // namespace quilmo::test
