// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/move_list.h"

#include <cstddef>

namespace quilmo {

MoveLists::MoveLists(int32_t capacity) {
    const size_t perList = static_cast<size_t>(capacity > 0 ? capacity : 0);
    // Default-initialised on purpose: make_unique would zero-fill, and so touch, every page.
    m_block = std::make_unique_for_overwrite<MoveList::Slot[]>(4 * perList);
    MoveList* lists[] = {&m_rawFrom, &m_rawTo, &m_moveFrom, &m_moveTo};
    for (size_t i = 0; i < 4; ++i) {
        lists[i]->m_slots = m_block.get() + i * perList;
        lists[i]->m_capacity = static_cast<int32_t>(perList);
    }
}

} // namespace quilmo
