// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>

#include "board/board.h"

namespace quilmo {

// One list of cells, entries 1..capacity. It lives inside a MoveLists block and is neither copied
// nor moved, so a const list cannot be written through a copy.
class MoveList {
public:
    MoveList(const MoveList&) = delete;
    MoveList& operator=(const MoveList&) = delete;

    int32_t capacity() const { return m_capacity; }

    // Entry i, 1..capacity.
    Cell at(int32_t i) const {
        const Slot& s = m_slots[i - 1];
        return Cell{s.col, s.row};
    }
    void set(int32_t i, Cell cell) {
        Slot& s = m_slots[i - 1];
        s.col = cell.col;
        s.row = cell.row;
    }

    // The first byte of the storage and its size, for checking that nothing touched it.
    const void* storage() const { return m_slots; }
    size_t storageBytes() const { return static_cast<size_t>(m_capacity) * sizeof(Slot); }

private:
    friend class MoveLists;

    struct Slot {
        int32_t col;
        int32_t row;
    };
    static_assert(std::is_trivially_default_constructible_v<Slot>,
                  "a slot with initialisers would make every new list write all its pages");

    MoveList() = default;

    Slot* m_slots = nullptr;
    int32_t m_capacity = 0;
};

// The solver's four lists, raw and compacted, allocated once and kept for the life of the program.
//
// The game creates them at start-up, where time is budgeted, and there the cost is the first
// write to each fresh page (a page fault per 4 KiB). So the four lists share one allocation, whose
// pages stay untouched until moves are recorded: the slots have no initialisers and are
// default-initialised.
class MoveLists {
public:
    explicit MoveLists(int32_t capacity);

    MoveLists(const MoveLists&) = delete;
    MoveLists& operator=(const MoveLists&) = delete;

    MoveList& rawFrom() { return m_rawFrom; }
    MoveList& rawTo() { return m_rawTo; }
    MoveList& moveFrom() { return m_moveFrom; }
    MoveList& moveTo() { return m_moveTo; }
    const MoveList& rawFrom() const { return m_rawFrom; }
    const MoveList& rawTo() const { return m_rawTo; }
    const MoveList& moveFrom() const { return m_moveFrom; }
    const MoveList& moveTo() const { return m_moveTo; }

private:
    std::unique_ptr<MoveList::Slot[]> m_block;
    MoveList m_rawFrom;
    MoveList m_rawTo;
    MoveList m_moveFrom;
    MoveList m_moveTo;
};

} // namespace quilmo
