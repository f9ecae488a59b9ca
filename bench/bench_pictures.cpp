#include "board/board.h"
#include "picture/pictures.h"

#include <benchmark/benchmark.h>

namespace quilmo {
namespace {

// The full redraw after a mix: 30 x 30 tiles cut from a 1200 x 900 picture.
void BM_RedrawBoard30x30(benchmark::State& state) {
    QImage photo(1200, 900, kPictureFormat);
    for (int y = 0; y < 900; ++y)
        for (int x = 0; x < 1200; ++x)
            photo.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
    Pictures pictures;
    makeFilePicture(pictures, photo, 30, 30, 1260, 960);
    Board board;
    board.rows = 30;
    board.cols = 30;
    resetBoard(board);
    RandomEngine random(1);
    mixTiles(board, 810000, random);
    for (auto _ : state) {
        redrawCells(pictures, board);
        benchmark::DoNotOptimize(pictures.shown.constBits());
    }
    state.counters["picture_w"] = pictures.shown.width();
    state.counters["picture_h"] = pictures.shown.height();
}
BENCHMARK(BM_RedrawBoard30x30)->Unit(benchmark::kMicrosecond);

void BM_FinishedLook1200x900(benchmark::State& state) {
    QImage shown(1200, 900, kPictureFormat);
    shown.fill(kTeal);
    QImage target;
    for (auto _ : state) {
        drawFinishedLook(shown, target);
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_FinishedLook1200x900)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace quilmo
