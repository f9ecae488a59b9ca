// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/board.h"
#include "picture/image_file.h"
#include "picture/pictures.h"
#include "picture_fixtures.h"
#include "runtime/error.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <jpeglib.h>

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

// ---- A camera photo ----

// 6000 x 4000, the size of a 24-megapixel camera's photos; smaller in the smoke run.
int g_photoWidth = 6000;
int g_photoHeight = 4000;

// A photo-like picture: smooth shading, edges and sensor-like noise, so that at quality 92 it
// compresses to the 6-7 MB of a real photo of that size. Made row by row.
bool writePhoto(const std::string& path, int width, int height) {
    fixtures::JpegOptions options;
    options.quality = 92;
    uint32_t state = 12345;
    const auto noise = [&] {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<int>(state % 23) - 11;
    };
    const auto clampByte = [](double v) {
        return static_cast<uint8_t>(std::lround(std::fmin(std::fmax(v, 0.0), 255.0)));
    };
    return fixtures::writeJpeg(
        path, width, height,
        [&](int y, std::vector<uint8_t>& rgb) {
            const double fy = static_cast<double>(y) / height;
            for (int x = 0; x < width; ++x) {
                const double fx = static_cast<double>(x) / width;
                const double shade = 90 + 60 * std::sin(fx * 9 + fy * 4) + 40 * std::cos(fy * 13);
                const bool stripe = ((x / 37) + (y / 53)) % 7 == 0;
                const double edge = stripe ? 50 : 0;
                rgb[x * 3] = clampByte(shade + edge + noise());
                rgb[x * 3 + 1] = clampByte(shade * 0.8 + 30 * fx + noise());
                rgb[x * 3 + 2] = clampByte(200 - shade * 0.6 + edge + noise());
            }
        },
        options);
}

struct PhotoFiles {
    QTemporaryDir dir;
    std::string photo;
    std::string bomb;
    double photoMegabytes = 0;
};

// Written once a run, the first time a benchmark needs it.
const PhotoFiles& photoFiles() {
    static const std::unique_ptr<PhotoFiles> files = [] {
        auto f = std::make_unique<PhotoFiles>();
        f->photo = f->dir.filePath(QStringLiteral("photo.jpg")).toStdString();
        if (!writePhoto(f->photo, g_photoWidth, g_photoHeight)) std::abort();
        f->photoMegabytes =
            static_cast<double>(QFileInfo(QString::fromStdString(f->photo)).size()) / 1e6;
        // 16 x 16 pixels of data under a header that claims 65500 x 65500.
        f->bomb = f->dir.filePath(QStringLiteral("bomb.jpg")).toStdString();
        if (!fixtures::writeJpeg(f->bomb, fixtures::detailedPicture(16, 16)) ||
            !fixtures::patchJpegSize(f->bomb, 65500, 65500))
            std::abort();
        return f;
    }();
    return *files;
}

// The yardstick: libjpeg-turbo alone decoding the photo, every row, into one reused row buffer.
void BM_PlainJpegDecode(benchmark::State& state) {
    const PhotoFiles& files = photoFiles();
    std::vector<JSAMPLE> row;
    for (auto _ : state) {
        std::FILE* file = std::fopen(files.photo.c_str(), "rb");
        jpeg_decompress_struct info;
        jpeg_error_mgr errors;
        info.err = jpeg_std_error(&errors);
        jpeg_create_decompress(&info);
        jpeg_stdio_src(&info, file);
        jpeg_read_header(&info, TRUE);
        info.out_color_space = JCS_EXT_BGRX;
        jpeg_start_decompress(&info);
        row.resize(static_cast<size_t>(info.output_width) * 4);
        while (info.output_scanline < info.output_height) {
            JSAMPROW samples = row.data();
            jpeg_read_scanlines(&info, &samples, 1);
        }
        benchmark::DoNotOptimize(row.data());
        jpeg_finish_decompress(&info);
        jpeg_destroy_decompress(&info);
        std::fclose(file);
    }
    state.counters["file_MB"] = files.photoMegabytes;
}
BENCHMARK(BM_PlainJpegDecode)->Unit(benchmark::kMillisecond);

// The game's load of the same photo into its pictures for a 4 x 4 grid in the designed window:
// decode, scale, cut.
void BM_LoadFilePicture(benchmark::State& state) {
    const PhotoFiles& files = photoFiles();
    Pictures pictures;
    for (auto _ : state) {
        loadFilePicture(pictures, files.photo, true, 4, 4, 666, 580);
        benchmark::DoNotOptimize(pictures.source.constBits());
    }
    state.counters["picture_w"] = pictures.source.width();
    state.counters["picture_h"] = pictures.source.height();
}
BENCHMARK(BM_LoadFilePicture)->Unit(benchmark::kMillisecond);

// For comparison: the photo decoded whole at full size, then scaled and cut.
void BM_WholeDecodeThenScale(benchmark::State& state) {
    const PhotoFiles& files = photoFiles();
    Pictures pictures;
    for (auto _ : state) {
        makeFilePicture(pictures, readImageFile(files.photo, true), 4, 4, 666, 580);
        benchmark::DoNotOptimize(pictures.source.constBits());
    }
}
BENCHMARK(BM_WholeDecodeThenScale)->Unit(benchmark::kMillisecond);

// A file of a few hundred bytes that claims 65500 x 65500 pixels: refused from its header.
void BM_RefuseSizeBomb(benchmark::State& state) {
    const PhotoFiles& files = photoFiles();
    Pictures pictures;
    for (auto _ : state) {
        try {
            loadFilePicture(pictures, files.bomb, true, 4, 4, 666, 580);
            state.SkipWithError("the size bomb was loaded");
        } catch (const QuilmoError& e) {
            benchmark::DoNotOptimize(e.message().data());
        }
    }
}
BENCHMARK(BM_RefuseSizeBomb)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace quilmo

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg(argv[i]);
        constexpr std::string_view kWrite = "--write-photo=";
        if (arg.substr(0, kWrite.size()) == kWrite)
            return quilmo::writePhoto(std::string(arg.substr(kWrite.size())), 6000, 4000) ? 0 : 1;
        // The smoke run with the tests only checks that each benchmark runs: a small photo does.
        constexpr std::string_view kMinTime = "--benchmark_min_time=";
        if (arg.substr(0, kMinTime.size()) == kMinTime &&
            std::strtod(argv[i] + kMinTime.size(), nullptr) < 0.01) {
            quilmo::g_photoWidth = 1500;
            quilmo::g_photoHeight = 1000;
        }
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
