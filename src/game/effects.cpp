// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/effects.h"

#include <algorithm>
#include <utility>

namespace quilmo {

namespace {

// Keeps a command's steps sorted by kStepOrder and free of duplicates, whatever order they are
// added in. The methods that take data store it in the public fields, then go through add, which
// alone changes the step array and its count. merge feeds another command's steps through add too.
constexpr std::size_t placeOf(Step step) {
    return static_cast<std::size_t>(
        std::find(kStepOrder.begin(), kStepOrder.end(), step) - kStepOrder.begin());
}

// Every step has one place in the order.
constexpr bool everyStepPlacedOnce() {
    for (std::size_t kind = 0; kind < kStepKinds; ++kind)
        if (std::count(kStepOrder.begin(), kStepOrder.end(), static_cast<Step>(kind)) != 1)
            return false;
    return true;
}
// A step left out of the order would get place kStepKinds and sort last.
static_assert(everyStepPlacedOnce());

} // namespace

bool Effects::has(Step step) const {
    return std::find(begin(), end(), step) != end();
}

void Effects::add(Step step) {
    if (has(step)) return;
    const std::size_t place = placeOf(step);
    // With ShowControls (place 7) and FinishMessage (13) held, FocusBoard (9) goes in at index 1.
    const Step* at = std::find_if(begin(), end(), [place](Step s) { return placeOf(s) > place; });
    const auto index = static_cast<std::size_t>(at - begin());
    // The ranges overlap, so the tail moves from its back. There is room: without duplicates, at
    // most 16 steps are held here.
    std::move_backward(m_steps.begin() + static_cast<std::ptrdiff_t>(index),
                       m_steps.begin() + static_cast<std::ptrdiff_t>(m_count),
                       m_steps.begin() + static_cast<std::ptrdiff_t>(m_count + 1));
    m_steps[index] = step;
    ++m_count;
}

void Effects::buildPicture(Picture kind) {
    picture = kind;
    add(Step::BuildPicture);
}

void Effects::slide(Cell from, Cell to) {
    slideFrom = from;
    slideTo = to;
    add(Step::Slide);
}

void Effects::showBestTimes(bool editLook) {
    bestTimesEditLook = editLook;
    add(Step::ShowBestTimes);
}

void Effects::finishWith(Message message) {
    finishMessage = std::move(message);
    add(Step::FinishMessage);
}

void Effects::merge(const Effects& later) {
    for (const Step step : later)
        add(step);
    // Data is taken only with its step, so playerMove's slide cells survive merging finishGame's
    // effects.
    if (later.has(Step::BuildPicture)) picture = later.picture;
    if (later.has(Step::Slide)) {
        slideFrom = later.slideFrom;
        slideTo = later.slideTo;
    }
    if (later.has(Step::ShowBestTimes)) bestTimesEditLook = later.bestTimesEditLook;
    if (later.has(Step::FinishMessage)) finishMessage = later.finishMessage;
}

} // namespace quilmo
