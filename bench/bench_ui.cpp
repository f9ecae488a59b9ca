// SPDX-License-Identifier: GPL-3.0-or-later
// The board in a real window: slide frames, a whole slide, and solver playback. Run it on an X
// display of at least 1600 x 1200 (tests/e2e/with-xvfb.sh does that).
#include "app/about_box.h"
#include "app/best_times_dialog.h"
#include "app/board_widget.h"
#include "app/dialogs.h"
#include "app/image_view.h"
#include "app/main_window.h"
#include "app/translations.h"
#include "numbers_settings.h"
#include "picture/pictures.h"
#include "solver/solver.h"
#include "test_access.h"
#include "window_controls.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <memory>
#include <new>
#include <sys/resource.h>
#include <vector>

// Every allocation of the program is counted, for the work that must allocate nothing per move.
std::atomic<int64_t> g_allocations{0};

void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace quilmo::bench {

using namespace quilmo::test;

// Prints what a dialog would say and answers as Cancel would.
class PrintedDialogs final : public Dialogs {
public:
    void showError(QWidget*, const QString& text) override {
        std::fprintf(stderr, "error box: %s\n", qPrintable(text));
    }
    void information(QWidget*, const QString& text) override {
        std::fprintf(stderr, "information: %s\n", qPrintable(text));
    }
    bool confirm(QWidget*, const QString&) override { return false; }
    QString inputBox(QWidget*, const QString&, const QString&, const QString& value) override {
        return value;
    }
    QString openPicture(QWidget*, const QString& fileName) override { return fileName; }
};

// A main window, shown, started in a folder of its own.
class Window {
public:
    explicit Window(const std::string& settings) {
        QDir::setCurrent(m_dir.path());
        std::ofstream("quilmo.dat", std::ios::binary) << settings;
        std::ofstream("hs.dat", std::ios::binary)
            << "9\r\n-\r\n-\r\n-\r\n16\r\n-\r\n-\r\n-\r\n25\r\n-\r\n-\r\n-\r\n";
        AppServices services;
        services.dialogs = &m_dialogs;
        services.seed = 1;
        form = std::make_unique<MainWindow>(services);
        form->show();
        QCoreApplication::processEvents();
    }
    static std::string path(const char* name) {
        return QDir::current().filePath(name).toStdString();
    }
    std::unique_ptr<MainWindow> form;

private:
    QTemporaryDir m_dir;
    PrintedDialogs m_dialogs;
};

// Shared by the benchmarks; main lets it go before the application.
std::unique_ptr<Window>& bigWindowHolder() {
    static std::unique_ptr<Window> w;
    return w;
}

// A 30 x 30 board cut from a 1200 x 900 picture (tiles of 40 x 30).
Window& bigPictureWindow() {
    static std::unique_ptr<Window>& w = bigWindowHolder();
    if (w) return *w;
    QTemporaryDir pictures;
    const QString bmp = pictures.filePath(QStringLiteral("photo.bmp"));
    QImage photo(1200, 900, kPictureFormat);
    for (int y = 0; y < 900; ++y)
        for (int x = 0; x < 1200; ++x)
            photo.setPixel(x, y, qRgb(x % 256, y % 256, 90));
    photo.save(bmp, "BMP");
    w = std::make_unique<Window>("file\r\n" + bmp.toStdString() + "\r\n30\r\n30\r\n0\r\n");
    MainWindow& f = *w->form;
    // A picture is scaled to the client area: make that 1260 x 960 and build it again.
    f.resize(1260, 960 + f.height() - f.clientSize().height());
    QCoreApplication::processEvents();
    f.onNewTriggered();
    QCoreApplication::processEvents();
    return *w;
}

void BM_SlideFrame1200x900(benchmark::State& state) {
    MainWindow& f = *bigPictureWindow().form;
    if (f.pictures().shown.size() != QSize(1200, 900)) {
        state.SkipWithError("the screen is too small for a 1200 x 900 picture");
        return;
    }
    f.setSlideTiming(99, 0); // frames only, no pause
    Board& b = TestAccess::board(f);
    for (auto _ : state) {
        const int32_t col = b.blankCol > 1 ? b.blankCol - 1 : b.blankCol + 1;
        TestAccess::slideTile(f, col, b.blankRow, b.blankCol, b.blankRow);
    }
    // Time per frame: each iteration is one slide of 99 frames.
    state.counters["frame_ms"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 99 / 1000.0,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SlideFrame1200x900)->Unit(benchmark::kMillisecond)->UseRealTime();

// A whole slide at the designed speed: 30 frames with a 1 ms pause after each.
void BM_Slide30FramesSpeed10(benchmark::State& state) {
    MainWindow& f = *bigPictureWindow().form;
    f.setSlideTiming(30, 1);
    Board& b = TestAccess::board(f);
    for (auto _ : state) {
        const int32_t row = b.blankRow > 1 ? b.blankRow - 1 : b.blankRow + 1;
        TestAccess::slideTile(f, b.blankCol, row, b.blankCol, b.blankRow);
    }
}
BENCHMARK(BM_Slide30FramesSpeed10)->Unit(benchmark::kMillisecond)->UseRealTime();

// A player's move on the 30 x 30 board, the same slide (30 frames, no pause) each time, made by a
// click on the tile or by the arrow key, both delivered as the window system delivers them. The
// blank goes back and forth between two cells.
enum class MoveBy { Click, Key };

void playerMoves(benchmark::State& state, MoveBy by) {
    MainWindow& f = *bigPictureWindow().form;
    f.setSlideTiming(30, 0);
    const Board& b = TestAccess::board(f);
    const int tw = f.pictures().tileWidth;
    const int th = f.pictures().tileHeight;
    // The board has the keyboard, as it has after a click or Start: its focus frame is shown.
    boardView(f)->setFocus();
    for (auto _ : state) {
        // The tile left of the blank, or right of it at the left edge.
        const bool fromLeft = b.blankCol > 1;
        const int col = fromLeft ? b.blankCol - 1 : b.blankCol + 1;
        if (by == MoveBy::Key) {
            QKeyEvent key(QEvent::KeyPress, fromLeft ? Qt::Key_Right : Qt::Key_Left,
                          Qt::NoModifier);
            QCoreApplication::sendEvent(boardView(f), &key);
        } else {
            const QPointF at((col - 1) * tw + tw / 2, (b.blankRow - 1) * th + th / 2);
            QMouseEvent click(QEvent::MouseButtonPress, at, boardView(f)->mapToGlobal(at),
                              Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(boardView(f), &click);
        }
        if (b.blankCol != col) state.SkipWithError("the move was not made");
    }
}

void BM_ClickMove30x30(benchmark::State& state) {
    playerMoves(state, MoveBy::Click);
}
BENCHMARK(BM_ClickMove30x30)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_KeyMove30x30(benchmark::State& state) {
    playerMoves(state, MoveBy::Key);
}
BENCHMARK(BM_KeyMove30x30)->Unit(benchmark::kMillisecond)->UseRealTime();

// An assistive technology that listens and reads what each event names: the object's role, name,
// description and state, as a screen reader does to speak it.
int64_t g_heardChars = 0;
void readingListener(QAccessibleEvent* event) {
    QAccessibleInterface* iface = event->accessibleInterface();
    if (!iface) return;
    g_heardChars += iface->text(QAccessible::Name).size() +
                    iface->text(QAccessible::Description).size() + (iface->role() > 0) +
                    iface->state().focused;
}

// The key move with that listener: the board's accessibility updates included. Their share of a
// move is this figure against BM_KeyMove30x30's.
void BM_KeyMove30x30Listened(benchmark::State& state) {
    MainWindow& f = *bigPictureWindow().form;
    BoardWidget& board = *boardView(f);
    board.listening = [] { return true; };
    board.tell = readingListener;
    playerMoves(state, MoveBy::Key);
    board.listening = &QAccessible::isActive;
    board.tell = &QAccessible::updateAccessibility;
    state.counters["heard_chars_per_move"] =
        static_cast<double>(g_heardChars) / static_cast<double>(state.iterations());
    g_heardChars = 0;
}
BENCHMARK(BM_KeyMove30x30Listened)->Unit(benchmark::kMillisecond)->UseRealTime();

// The accessibility update of one move alone, with the listener: what a move pays for it.
void BM_MoveReport30x30Listened(benchmark::State& state) {
    MainWindow& f = *bigPictureWindow().form;
    BoardWidget& board = *boardView(f);
    board.listening = [] { return true; };
    board.tell = readingListener;
    board.setFocus();
    const Board& b = TestAccess::board(f);
    const Cell gap{b.blankCol, b.blankRow};
    const Cell tile{b.blankCol > 1 ? b.blankCol - 1 : b.blankCol + 1, b.blankRow};
    for (auto _ : state)
        board.reportMove(gap, tile); // the move that left the board as it stands
    board.listening = &QAccessible::isActive;
    board.tell = &QAccessible::updateAccessibility;
    g_heardChars = 0;
}
BENCHMARK(BM_MoveReport30x30Listened)->Unit(benchmark::kMicrosecond)->UseRealTime();

// What the board itself does for a screen reader per move, with a listener that takes the events
// without reading them: the time, and the allocations per move. Argument 1: the player walked the
// reading cursor before each move, so the move also takes the cursor's outline away.
int64_t g_events = 0;
void countingListener(QAccessibleEvent*) {
    ++g_events;
}

void BM_MoveSpeech30x30(benchmark::State& state) {
    MainWindow& f = *bigPictureWindow().form;
    BoardWidget& board = *boardView(f);
    board.listening = [] { return true; };
    board.tell = countingListener;
    board.setFocus();
    const Board& b = TestAccess::board(f);
    const Cell gap{b.blankCol, b.blankRow};
    const Cell tile{b.blankCol > 1 ? b.blankCol - 1 : b.blankCol + 1, b.blankRow};
    board.reportMove(gap, tile); // the cells' interfaces are made once, at the first move
    int64_t moveAllocations = 0;
    g_events = 0;
    for (auto _ : state) {
        if (state.range(0) == 1) {
            // The walk itself is not timed, nor counted.
            state.PauseTiming();
            board.listening = [] { return false; };
            QKeyEvent walk(QEvent::KeyPress, Qt::Key_Up, Qt::ShiftModifier);
            QCoreApplication::sendEvent(&board, &walk);
            board.listening = [] { return true; };
            state.ResumeTiming();
        }
        const int64_t before = g_allocations.load(std::memory_order_relaxed);
        board.reportMove(gap, tile);
        moveAllocations += g_allocations.load(std::memory_order_relaxed) - before;
    }
    state.counters["allocations_per_move"] =
        static_cast<double>(moveAllocations) / static_cast<double>(state.iterations());
    state.counters["events_per_move"] =
        static_cast<double>(g_events) / static_cast<double>(state.iterations());
    board.listening = &QAccessible::isActive;
    board.tell = &QAccessible::updateAccessibility;
}
BENCHMARK(BM_MoveSpeech30x30)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

// R on the 30 x 30 board with the reading listener: the words of the whole board, handed over.
void BM_ReadBoard30x30Listened(benchmark::State& state) {
    MainWindow& f = *bigPictureWindow().form;
    BoardWidget& board = *boardView(f);
    board.listening = [] { return true; };
    board.tell = readingListener;
    for (auto _ : state) {
        QKeyEvent read(QEvent::KeyPress, Qt::Key_R, Qt::NoModifier);
        QCoreApplication::sendEvent(&board, &read);
    }
    state.counters["chars"] = static_cast<double>(board.said().size());
    board.listening = &QAccessible::isActive;
    board.tell = &QAccessible::updateAccessibility;
    g_heardChars = 0;
}
BENCHMARK(BM_ReadBoard30x30Listened)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Playback at the fastest speed of a whole solve of a mixed 30 x 30 numbered board, driven by the
// real 1 ms timer through the event loop.
void BM_PlaybackMovesPerSecond30x30(benchmark::State& state) {
    Window w(test::numbersSettings(30, 30, 0));
    MainWindow& f = *w.form;
    int64_t moves = 0;
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        f.onNewTriggered();
        TestAccess::mixTiles(f);
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        f.onSolveTriggered();
        while (f.solveState() != 0)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        seconds += clock.nsecsElapsed() / 1e9;
        moves += f.solver().solutionLength();
    }
    state.counters["moves_per_s"] = static_cast<double>(moves) / seconds;
    state.counters["moves"] = static_cast<double>(moves) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PlaybackMovesPerSecond30x30)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

// User and system time of the whole process so far, in seconds.
double processCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The times at which a widget was painted.
class PaintTimes final : public QObject {
public:
    explicit PaintTimes(QWidget* widget) { widget->installEventFilter(this); }
    std::vector<int64_t> nanoseconds;
    QElapsedTimer clock;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) nanoseconds.push_back(clock.nsecsElapsed());
        return false;
    }
};

// A whole playback at the slowest speed (99 frames a slide, 1 ms after each frame) of a mixed
// 3 x 3 board, driven by the real timer: the share of a core the game takes meanwhile, the time
// per frame, the shortest time a frame stayed on the screen (from one paint of the board to the
// next; never under the 1 ms pause) and how many frames stayed under 0.9 ms.
void BM_PlaybackCpuShareSpeed33(benchmark::State& state) {
    Window w(test::numbersSettings(3, 3, 33));
    MainWindow& f = *w.form;
    PaintTimes paints(boardView(f));
    paints.nanoseconds.reserve(200000);
    paints.clock.start();
    int64_t shortestGap = std::numeric_limits<int64_t>::max();
    int64_t shortGaps = 0;
    double cpu = 0;
    double wall = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        f.onNewTriggered();
        RandomEngine random(5);
        mixTiles(TestAccess::board(f), 200, random);
        f.redrawBoard();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        const double cpuBefore = processCpuSeconds();
        QElapsedTimer clock;
        clock.start();
        paints.nanoseconds.clear();
        f.onSolveTriggered();
        while (f.solveState() != 0)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        wall += clock.nsecsElapsed() / 1e9;
        cpu += processCpuSeconds() - cpuBefore;
        frames += int64_t{f.solver().solutionLength()} * f.slideSteps();
        state.PauseTiming();
        for (std::size_t i = 1; i < paints.nanoseconds.size(); ++i) {
            const int64_t gap = paints.nanoseconds[i] - paints.nanoseconds[i - 1];
            shortestGap = std::min(shortestGap, gap);
            if (gap < 900000) ++shortGaps;
        }
        state.ResumeTiming();
    }
    state.counters["cpu_share"] = cpu / wall;
    state.counters["frame_ms"] = frames > 0 ? wall * 1000 / static_cast<double>(frames) : 0;
    state.counters["shortest_gap_ms"] = shortestGap == std::numeric_limits<int64_t>::max()
                                            ? 0
                                            : static_cast<double>(shortestGap) / 1e6;
    state.counters["gaps_under_0_9ms"] = static_cast<double>(shortGaps);
}
BENCHMARK(BM_PlaybackCpuShareSpeed33)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// Start-up in a language: the translations loaded (none for English), the main window, About and
// the best-time table made and shown, as the program starts. Arg 0 English, 1 German, 2 Japanese;
// a translation should cost under 5 % more than English.
void BM_StartupInLanguage(benchmark::State& state) {
    static const char* const kLocales[] = {"C", "de_DE", "ja_JP"};
    const QLocale locale(QString::fromLatin1(kLocales[state.range(0)]));
    for (auto _ : state) {
        const Translations translations(locale);
        Window window(numbersSettings(4, 4, 10));
        AboutBox about(window.form.get());
        BestTimesDialog table(window.form.get());
        window.form->setAboutBox(&about);
        window.form->setBestTimesDialog(&table);
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(window.form->windowTitle());
    }
    state.SetLabel(Translations(locale).language().toStdString());
}
BENCHMARK(BM_StartupInLanguage)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace quilmo::bench

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    quilmo::bench::bigWindowHolder().reset();
    return 0;
}
