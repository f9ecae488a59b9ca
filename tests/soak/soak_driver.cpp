// SPDX-License-Identifier: GPL-3.0-or-later
// The soak: random events on the game's four windows, each followed by a check of everything the
// player can see or the files can hold. What each event must leave is written here from the table
// of control states by event and from the failure rules of the commands, not from the handlers:
// the soak keeps its own expected state (controls, flags, board, clock, best times) and compares
// the game with it after every event.

#include "soak_driver.h"

#include "shown_controls.h"
#include "soak_expect.h"

#include "app/about_box.h"
#include "app/best_times_dialog.h"
#include "app/board_widget.h"
#include "app/main_window.h"
#include "app/object_names.h"
#include "app/picture_window.h"
#include "board/board.h"
#include "runtime/memory.h"
#include "solver/solver.h"
#include "test_access.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmapCache>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <random>
#include <unistd.h>

namespace quilmo::test {
namespace {

using namespace soak;

using SteadyClock = std::chrono::steady_clock;

constexpr size_t kLogLength = 50;
const char* const kConfirmText = "Are you sure you want to change the grid for which best time is "
                                 "stored?\rWARNING: Best time will be restored.";

// ---- Answers the dialogs get ----

struct Answer {
    const char* text;
    int32_t value; // what the game takes from it; 0 for an answer it refuses
    int weight;
};

// Grid: a count from 2 to 30 in the runtime's integer syntax is taken, anything else refused.
constexpr Answer kGridAnswers[] = {
    {"1", 0, 2},   {"31", 0, 2},  {"0", 0, 1},     {"", 0, 2},    {"x", 0, 1},   {" 5", 5, 2},
    {"5 ", 0, 1},  {"$A", 10, 1}, {"0x3", 3, 1},   {"X2", 2, 1},  {"+4", 4, 1},  {"-3", 0, 1},
    {"abc", 0, 1}, {"07", 7, 1},  {"0X1E", 30, 1}, {"2", 2, 6},   {"3", 3, 8},   {"4", 4, 6},
    {"5", 5, 3},   {"6", 6, 2},   {"8", 8, 1},     {"12", 12, 1}, {"30", 30, 1},
};

// The best-time dialog's tile count: 4 to 900 is taken.
constexpr Answer kTileAnswers[] = {
    {"4", 4, 2},    {"900", 900, 1}, {"3", 0, 1},    {"901", 0, 1},   {"abc", 0, 1}, {"", 0, 1},
    {" 16", 16, 1}, {"16 ", 0, 1},   {"$10", 16, 1}, {"0x19", 25, 1}, {"9", 9, 3},   {"25", 25, 1},
    {"6", 6, 2},    {"12", 12, 1},   {"-9", 0, 1},   {"x4", 4, 1},    {"16", 16, 2},
};

const std::array<std::string, 9> kNameAnswers = {
    "Ann",         "",           "  spaced  ",          "two\r\nlines", "tab\there",
    "end\x1a end", "Zo\xc3\xab", std::string(300, 'n'), "line\rbreak",
};

template <size_t N> const Answer& pickAnswer(const Answer (&table)[N], RandomEngine& rng) {
    int total = 0;
    for (const Answer& a : table)
        total += a.weight;
    int roll = std::uniform_int_distribution<int>(0, total - 1)(rng);
    for (const Answer& a : table) {
        if (roll < a.weight) return a;
        roll -= a.weight;
    }
    return table[0];
}

// ---- Events ----

// The kinds of event, in the order of the table in SoakRun::eventOf.
enum class Kind {
    Click,
    GuidedClick,
    MouseMove,
    Start,
    Minimise,
    Restore,
    ClockTick,
    PlaybackTick,
    RunTimers,
    New,
    Mix,
    ShowImage,
    Solve,
    ShowBestTimes,
    SourceFile,
    SourceNumbers,
    ImageFile,
    Grid,
    EditBestTimes,
    About,
    CloseAbout,
    CloseImageWindow,
    CloseBestTimes,
    TilesCell,
    Speed,
    Restart,
    ArrowKey,
    Count
};

class SoakRun {
public:
    SoakRun(const SoakHost& host, uint32_t seed, const SoakLimits& limits)
        : m_host(host), m_dialogs(*host.dialogs), m_limits(limits), m_rng(seed),
          m_solver(std::make_unique<Solver>()) {}

    ~SoakRun() { endWindows(); }

    SoakReport run();

private:
    // Windows.
    void writeFirstFiles();
    void startWindows();
    void endWindows();
    void expectStartUp();

    // The event loop, run until the playback timer has ticked `playbackTicks` times (or stopped).
    void pumpEvents(int playbackTicks);

    // One event.
    void playEvent();
    Kind chooseEvent();
    // Each kind of event: its name in the log and the soak's handler.
    struct Event {
        const char* name;
        void (SoakRun::*play)();
    };
    static const Event& eventOf(Kind kind);
    void passTime();
    int32_t roll(int32_t from, int32_t to) {
        return std::uniform_int_distribution<int32_t>(from, to)(m_rng);
    }
    bool chance(int percent) { return roll(0, 99) < percent; }
    void note(const std::string& what) { m_event += " " + what; }

    // Event handlers of the soak.
    void click() { clickAt(false); }
    void guidedClick() { clickAt(true); }
    void clickAt(bool guided);
    void mouseMove();
    QPoint boardPoint();
    void start();
    void minimise();
    void restore();
    void clockTick();
    void playbackTick();
    void runTimers();
    void newGame();
    void mixAgain();
    void showImage();
    void solve();
    void showBestTimes() { openBestTimes(false); }
    void editBestTimes() { openBestTimes(true); }
    void openBestTimes(bool edit);
    void sourceFile();
    void sourceNumbers();
    void imageFile();
    void grid();
    void about();
    void closeAbout();
    void closeImageWindow();
    void closeBestTimes();
    void tilesCell();
    void speed();
    void restart();
    void arrowKey();

    // The expected state's rules.
    void playbackStep();
    void realClockTick();
    void finishGame();
    void freshBoard();
    void adoptMixedBoard();
    void closeShowImageWindow();
    void beforeFilePicture();
    bool pictureBuilt(const PictureFile* picture);
    const PictureFile& pictureNamed(const std::string& path) const;
    void queueBestTimeAnswers();

    // Checks.
    void checkDialogs();
    void dialogsJudged();
    void checkControls();
    void checkBoard();
    void checkPictures();
    void checkClock();
    void checkBestTimes();
    void checkBestTimeFile();
    Controls observe() const;

    MainWindow& form() { return *m_form; }

    const SoakHost& m_host;
    ScriptedDialogs& m_dialogs;
    const SoakLimits m_limits;
    RandomEngine m_rng;
    std::unique_ptr<Solver> m_solver;
    std::vector<PictureFile> m_pictures;

    MainWindow* m_form = nullptr;
    AboutBox* m_about = nullptr;
    BestTimesDialog* m_hs = nullptr;
    std::unique_ptr<PictureWindow> m_pictureWindow;
    int m_tmTicks = 0;   // ticks of the clock timer not yet accounted for
    int m_mvtmTicks = 0; // likewise, of the playback timer

    // The expected state.
    Controls m_want;
    Board m_board;
    Records m_records{};
    int64_t m_nowMs = kDayMs / 2;
    int64_t m_clockStartMs = 0;
    int64_t m_elapsedMs = 0;
    std::vector<std::pair<Cell, Cell>> m_plan; // the playback's moves, from and to
    size_t m_played = 0;
    bool m_finishedLook = false;
    bool m_picturesEmpty = false;
    bool m_checkBestTimeFile = false;

    // The event being played.
    uint64_t m_eventNumber = 0;
    std::string m_event;
    size_t m_errorsSeen = 0;
    size_t m_messagesSeen = 0;
    size_t m_confirmsSeen = 0;
    size_t m_inputsSeen = 0;
    size_t m_pictureDialogsSeen = 0;
    std::vector<std::string> m_wantMessages;
    std::vector<std::string> m_wantConfirms;
    std::vector<std::string> m_wantInputs;
    std::vector<std::string> m_wantPictureDialogs;
    std::vector<std::string> m_nameAnswers; // for the best-time input boxes of a finish

    std::deque<std::string> m_log;
    std::map<std::string, uint64_t> m_counts;
};

// ---- Windows ----

void SoakRun::writeFirstFiles() {
    m_pictures = makePictureFiles(m_host.folder);
    const bool file = chance(50);
    m_want.fileTicked = file;
    m_want.imageName = m_pictures[static_cast<size_t>(roll(0, 5))].path; // a good picture
    m_want.rows = roll(2, 5);
    m_want.cols = roll(2, 5);
    applySpeed(m_want, 0);
    writeWholeFile(m_host.folder + "/quilmo.dat", std::string(file ? "file" : "numbers") + "\r\n" +
                                                      m_want.imageName + "\r\n" +
                                                      std::to_string(m_want.rows) + "\r\n" +
                                                      std::to_string(m_want.cols) + "\r\n0\r\n");
    std::string best;
    for (int i = 0; i < 3; ++i)
        best += std::to_string(std::array{4, 6, 9, 12, 16, 25}[static_cast<size_t>(roll(0, 5))]) +
                "\r\n-\r\nnobody\r\n-\r\n";
    writeWholeFile(m_host.folder + "/hs.dat", best);
}

void SoakRun::startWindows() {
    MainWindow& f = m_host.startForm(static_cast<uint32_t>(m_rng()));
    m_form = &f;
    // As the program does: the About box, the Show Image window and the best-time dialog, then the
    // main window is shown.
    m_about = new AboutBox(&f);
    m_pictureWindow = std::make_unique<PictureWindow>();
    m_hs = new BestTimesDialog(&f);
    f.setPictureWindow(m_pictureWindow.get());
    f.setAboutBox(m_about);
    f.setBestTimesDialog(m_hs);
    QObject::connect(clockTimer(f), &QTimer::timeout, clockTimer(f), [this] { ++m_tmTicks; });
    QObject::connect(playbackTimer(f), &QTimer::timeout, playbackTimer(f),
                     [this] { ++m_mvtmTicks; });
    f.show();
    pumpEvents(0);
}

void SoakRun::endWindows() {
    if (!m_form) return;
    m_host.endForm(); // the About box and the best-time dialog go with it
    m_pictureWindow.reset();
    // The soak's own planner, which mirrors the program's, starts afresh with the next program:
    // kept, its move lists would hold the pages of the longest plan of the whole run.
    m_solver = std::make_unique<Solver>();
    // The program's end hands its memory back to the system; here the process goes on, so the
    // heap's free pages are handed back as the game does after a picture change.
    releaseFreedMemory();
    m_form = nullptr;
    m_about = nullptr;
    m_hs = nullptr;
}

// The state the start-up sequence leaves, from the settings and best-time files on disk.
void SoakRun::expectStartUp() {
    std::string why;
    if (!parseBestTimeFile(readWholeFile(m_host.folder + "/hs.dat"), m_records, why))
        broken("the best-time file does not read: " + why);
    const Controls settings = m_want;
    m_want = Controls{};
    m_want.fileTicked = settings.fileTicked;
    m_want.numbersTicked = !settings.fileTicked;
    m_want.imageName = settings.imageName;
    m_want.rows = settings.rows;
    m_want.cols = settings.cols;
    applySpeed(m_want, settings.speed);
    m_want.startText = kStartText;
    m_want.solveText = kSolveText;
    m_want.showImageEnabled = settings.fileTicked;
    m_want.titleShown = settings.fileTicked;
    m_want.titleText = QString::fromStdString(fileNameOf(settings.imageName));
    m_want.climShown = hasBestTimeFor(m_records, settings.rows * settings.cols);
    m_want.mixMoves = settings.rows * settings.cols * settings.rows * settings.cols;
    m_board = Board{};
    m_board.rows = settings.rows;
    m_board.cols = settings.cols;
    resetBoard(m_board);
    m_elapsedMs = 0;
    m_plan.clear();
    m_finishedLook = false;
    m_tmTicks = 0;
    m_mvtmTicks = 0;
}

void SoakRun::pumpEvents(int playbackTicks) {
    const SteadyClock::time_point deadline = SteadyClock::now() + std::chrono::seconds(20);
    const int before = m_mvtmTicks;
    QCoreApplication::processEvents();
    // One pass of the loop fires each due timer at most once, so the count of playback ticks, and
    // with it the run, does not depend on how fast the machine is.
    while (playbackTimer(*m_form)->isActive() && m_mvtmTicks - before < playbackTicks) {
        if (SteadyClock::now() > deadline) broken("the playback timer stopped ticking");
        QCoreApplication::processEvents();
    }
}

// ---- The run ----

SoakReport SoakRun::run() {
    SoakReport report;
    const SteadyClock::time_point end = SteadyClock::now() + m_limits.duration;
    try {
        writeFirstFiles();
        *m_host.clockNow = static_cast<double>(m_nowMs) / kDayMs;
        m_event = "start the program";
        const bool fileStart = m_want.fileTicked;
        const std::string startName = m_want.imageName;
        m_errorsSeen = 0;
        startWindows();
        expectStartUp();
        if (!m_dialogs.errors.empty())
            broken("start-up showed " + printable(m_dialogs.errors.front()) + " (" +
                   (fileStart ? startName : "numbers") + ")");
        m_errorsSeen = m_dialogs.errors.size();
        checkControls();
        checkBoard();
        checkPictures();
        SteadyClock::time_point nextSample = SteadyClock::now();
        while (SteadyClock::now() < end &&
               (m_limits.maxEvents == 0 || m_eventNumber < m_limits.maxEvents)) {
            if (SteadyClock::now() >= nextSample) {
                report.residentKb.push_back(residentMemoryKb());
                nextSample += kResidentSampleEvery;
            }
            playEvent();
        }
    } catch (const Broken& b) {
        report.failure =
            "event #" + std::to_string(m_eventNumber) + " (" + m_event + "): " + b.what;
    } catch (const std::exception& e) {
        report.failure = "event #" + std::to_string(m_eventNumber) + " (" + m_event +
                         "): an exception reached the soak: " + e.what();
    }
    report.residentKb.push_back(residentMemoryKb());
    report.events = m_eventNumber;
    report.lastEvents.assign(m_log.begin(), m_log.end());
    for (const auto& [name, count] : m_counts)
        report.counts.emplace_back(name, count);
    return report;
}

void SoakRun::playEvent() {
    ++m_eventNumber;
    passTime();
    const Kind kind = chooseEvent();
    const Event& event = eventOf(kind);
    m_event = event.name;
    dialogsJudged();
    m_checkBestTimeFile = false;
    if (m_limits.trace)
        std::fprintf(stderr, "soak #%llu %s\n", static_cast<unsigned long long>(m_eventNumber),
                     m_event.c_str());
    // The log keeps the event even when it breaks a check.
    struct LogIt {
        SoakRun& run;
        ~LogIt() {
            run.m_log.push_back("#" + std::to_string(run.m_eventNumber) + " " + run.m_event);
            if (run.m_log.size() > kLogLength) run.m_log.pop_front();
        }
    } logIt{*this};
    ++m_counts[m_event];
    (this->*event.play)();
    // Answers left over belong to dialogs that did not open.
    m_dialogs.inputAnswers.clear();
    m_dialogs.confirmAnswers.clear();
    m_dialogs.pictureAnswers.clear();
    // Ticks of the real timers during the event (the clock's tick reads no new time: see passTime).
    while (m_tmTicks > 0) {
        --m_tmTicks;
        realClockTick();
    }
    while (m_mvtmTicks > 0) {
        --m_mvtmTicks;
        playbackStep();
    }
    checkDialogs();
    checkControls();
    checkBoard();
    checkPictures();
    checkClock();
    checkBestTimes();
    if (m_checkBestTimeFile) checkBestTimeFile();
}

Kind SoakRun::chooseEvent() {
    std::array<int, static_cast<size_t>(Kind::Count)> weight{};
    const auto set = [&](Kind k, int w) { weight[static_cast<size_t>(k)] = w; };
    const Controls& c = m_want;
    if (c.tmOn) set(Kind::ClockTick, 8);
    if (c.mvtmOn) set(Kind::PlaybackTick, 30);
    set(Kind::RunTimers, 2);
    if (c.minimised) {
        // Only the task bar reaches a minimised program.
        set(Kind::Restore, 10);
    } else {
        set(Kind::Click, 30);
        const bool canMove =
            c.imEnabled && c.solveState == 0 && !m_picturesEmpty && c.rows * c.cols <= 64;
        // A timed game gets the moves of a plan often enough to be finished now and then.
        if (canMove) set(Kind::GuidedClick, c.gameOn ? 150 : 4);
        set(Kind::ArrowKey, canMove && c.gameOn ? 40 : 10);
        set(Kind::MouseMove, 6);
        if (c.startShown && c.startEnabled) set(Kind::Start, c.gameOn ? 3 : 8);
        set(Kind::Minimise, 1);
        set(Kind::New, 2);
        if (c.mixEnabled) set(Kind::Mix, 2);
        if (c.showImageEnabled) set(Kind::ShowImage, 2);
        if (c.solveEnabled) set(Kind::Solve, c.rows * c.cols <= 100 ? 4 : 1);
        set(Kind::ShowBestTimes, 1);
        if (c.optionsEnabled) {
            set(Kind::SourceFile, 1);
            set(Kind::SourceNumbers, 1);
            set(Kind::ImageFile, 2);
            set(Kind::Grid, 3);
            set(Kind::EditBestTimes, 1);
        }
        set(Kind::About, 1);
        set(Kind::Speed, c.speed > 2 ? 20 : 1);
        set(Kind::Restart, 1);
    }
    if (c.aboutShown) set(Kind::CloseAbout, 2);
    if (c.imageWindowShown) set(Kind::CloseImageWindow, 1);
    if (c.hsShown) {
        set(Kind::CloseBestTimes, 2);
        set(Kind::TilesCell, 3);
    }
    int total = 0;
    for (int w : weight)
        total += w;
    int pick = roll(0, total - 1);
    for (size_t k = 0; k < weight.size(); ++k) {
        if (pick < weight[k]) return static_cast<Kind>(k);
        pick -= weight[k];
    }
    return Kind::RunTimers;
}

const SoakRun::Event& SoakRun::eventOf(Kind kind) {
    static const Event events[] = {
        {"click", &SoakRun::click},
        {"guided click", &SoakRun::guidedClick},
        {"mouse move", &SoakRun::mouseMove},
        {"Start", &SoakRun::start},
        {"minimise", &SoakRun::minimise},
        {"restore", &SoakRun::restore},
        {"clock tick", &SoakRun::clockTick},
        {"playback tick", &SoakRun::playbackTick},
        {"run the timers", &SoakRun::runTimers},
        {"New", &SoakRun::newGame},
        {"Mix again", &SoakRun::mixAgain},
        {"Show Image", &SoakRun::showImage},
        {"Solve", &SoakRun::solve},
        {"Show Best Time", &SoakRun::showBestTimes},
        {"Source > File", &SoakRun::sourceFile},
        {"Source > Numbers", &SoakRun::sourceNumbers},
        {"Image's File", &SoakRun::imageFile},
        {"Grid", &SoakRun::grid},
        {"Options > Best Time", &SoakRun::editBestTimes},
        {"About", &SoakRun::about},
        {"close About", &SoakRun::closeAbout},
        {"close Show Image", &SoakRun::closeImageWindow},
        {"close Best Time", &SoakRun::closeBestTimes},
        {"tile-count cell", &SoakRun::tilesCell},
        {"speed bar", &SoakRun::speed},
        {"exit and start again", &SoakRun::restart},
        {"arrow key", &SoakRun::arrowKey},
    };
    static_assert(std::size(events) == static_cast<size_t>(Kind::Count));
    return events[static_cast<size_t>(kind)];
}

// Time passes between events. While the clock's timer runs, the time of day moves on only at the
// soak's own ticks, each of which reads it; so a tick of the real timer, which may come in any
// pass of the event loop, reads no new time and changes nothing, and a seed replays the same run.
void SoakRun::passTime() {
    if (!m_want.tmOn) {
        const int r = roll(0, 99);
        if (r < 3)
            m_nowMs = kDayMs - roll(0, 20000); // the last seconds before midnight
        else if (r < 8)
            m_nowMs += roll(0, 7200000);
        else if (r < 30)
            m_nowMs += roll(0, 60000);
        else
            m_nowMs += roll(0, 2000);
        m_nowMs %= kDayMs;
    }
    *m_host.clockNow = static_cast<double>(m_nowMs) / kDayMs;
}

// ---- Board events ----

// A point of the board image: next to the blank, on the blank or a diagonal, anywhere, on a grid
// line, or outside the picture.
QPoint SoakRun::boardPoint() {
    const Pictures& p = form().pictures();
    if (p.isEmpty()) {
        const QSize size = boardView(form())->size();
        return {roll(-20, size.width() + 20), roll(-20, size.height() + 20)};
    }
    const int tw = p.tileWidth;
    const int th = p.tileHeight;
    const int w = p.shown.width();
    const int h = p.shown.height();
    const auto inCell = [&](int32_t col, int32_t row) {
        const auto along = [&](int size) {
            switch (roll(0, 4)) {
            case 0:
                return 0;
            case 1:
                return size - 1;
            case 2:
                return size / 2;
            default:
                return roll(0, size - 1);
            }
        };
        return QPoint((col - 1) * tw + along(tw), (row - 1) * th + along(th));
    };
    const int r = roll(0, 99);
    const Board& b = m_board;
    if (r < 45) {
        static constexpr int kSteps[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
        const auto& s = kSteps[roll(0, 3)];
        return inCell(b.blankCol + s[0], b.blankRow + s[1]);
    }
    if (r < 55) return inCell(b.blankCol + roll(-1, 1), b.blankRow + (roll(0, 1) ? 1 : -1));
    if (r < 75) return inCell(roll(1, b.cols), roll(1, b.rows));
    if (r < 88) {
        // One of the two pixels of a grid line beside the blank.
        if (chance(50))
            return {(b.blankCol - roll(0, 1)) * tw - roll(0, 1),
                    (b.blankRow - 1) * th + roll(0, th - 1)};
        return {(b.blankCol - 1) * tw + roll(0, tw - 1),
                (b.blankRow - roll(0, 1)) * th - roll(0, 1)};
    }
    switch (roll(0, 3)) {
    case 0:
        return {roll(-30, -1), roll(-30, h + 30)};
    case 1:
        return {roll(w, w + 30), roll(-30, h + 30)};
    case 2:
        return {roll(-30, w + 30), roll(-30, -1)};
    default:
        return {roll(-30, w + 30), roll(h, h + 30)};
    }
}

void SoakRun::clickAt(bool guided) {
    QPoint point;
    const Pictures& p = form().pictures();
    if (guided) {
        // The next move of a plan for the position: games get finished.
        m_solver->planMoves(m_board);
        m_solver->compactMoves();
        if (m_solver->solutionLength() == 0) return clickAt(false);
        const Cell cell = m_solver->moveFrom(1);
        point = {(cell.col - 1) * p.tileWidth + p.tileWidth / 2,
                 (cell.row - 1) * p.tileHeight + p.tileHeight / 2};
    } else {
        point = boardPoint();
    }
    static constexpr Qt::MouseButton kButtons[] = {Qt::LeftButton, Qt::LeftButton, Qt::LeftButton,
                                                   Qt::RightButton, Qt::MiddleButton};
    const Qt::MouseButton button = kButtons[roll(0, 4)];
    const bool twice = chance(10);
    note("at " + std::to_string(point.x()) + "," + std::to_string(point.y()) +
         (button == Qt::LeftButton    ? ""
          : button == Qt::RightButton ? " right"
                                      : " middle") +
         (twice ? " double" : ""));

    // The cell under the point, when it shares a side with the blank, slides into it.
    std::optional<Cell> moving;
    if (!p.isEmpty() && point.x() >= 0 && point.y() >= 0 && point.x() < p.shown.width() &&
        point.y() < p.shown.height()) {
        const Cell cell{point.x() / p.tileWidth + 1, point.y() / p.tileHeight + 1};
        if (isNextToBlank(m_board, cell.col, cell.row)) moving = cell;
    }
    const bool moves = moving && m_want.imEnabled && m_want.solveState == 0;
    if (moves && m_want.gameOn) queueBestTimeAnswers();

    ImageView* boardImage = boardView(form());
    const QPointF local(point);
    const QPointF global = boardImage->mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, button, button, Qt::NoModifier);
    QApplication::sendEvent(boardImage, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, button, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(boardImage, &release);
    if (moves) {
        moveTile(m_board, moving->col, moving->row, m_board.blankCol, m_board.blankRow);
        note("moves");
        if (m_want.gameOn) finishGame();
    }
    if (twice) {
        // The second press of a double click lands where the first one left the blank, or on a
        // cell that could not move: it moves nothing.
        QMouseEvent again(QEvent::MouseButtonDblClick, local, global, button, button,
                          Qt::NoModifier);
        QApplication::sendEvent(boardImage, &again);
        QApplication::sendEvent(boardImage, &release);
    }
}

// An arrow key on the board: the tile on the arrow's far side of the blank slides in, moving the
// arrow's way, as a click on it would; the soak makes sure the board has the keyboard first.
void SoakRun::arrowKey() {
    struct Arrow {
        int key;
        const char* name;
        int dc, dr; // the moving tile, seen from the blank
    };
    static constexpr Arrow kArrows[] = {{Qt::Key_Left, "Left", 1, 0},
                                        {Qt::Key_Right, "Right", -1, 0},
                                        {Qt::Key_Up, "Up", 0, 1},
                                        {Qt::Key_Down, "Down", 0, -1}};
    const Arrow& arrow = kArrows[roll(0, 3)];
    note(arrow.name);
    const Cell tile{m_board.blankCol + arrow.dc, m_board.blankRow + arrow.dr};
    const bool inGrid = m_board.rows > 0 && tile.col >= 1 && tile.col <= m_board.cols &&
                        tile.row >= 1 && tile.row <= m_board.rows;
    const bool moves = inGrid && !m_picturesEmpty && m_want.imEnabled && m_want.solveState == 0;
    if (moves && m_want.gameOn) queueBestTimeAnswers();
    QKeyEvent press(QEvent::KeyPress, arrow.key, Qt::NoModifier);
    QApplication::sendEvent(boardView(form()), &press);
    if (moves) {
        moveTile(m_board, tile.col, tile.row, m_board.blankCol, m_board.blankRow);
        note("moves");
        if (m_want.gameOn) finishGame();
    }
}

void SoakRun::mouseMove() {
    const QPoint point = boardPoint();
    note("at " + std::to_string(point.x()) + "," + std::to_string(point.y()));
    const Pictures& p = form().pictures();
    bool movable = false;
    if (!p.isEmpty() && point.x() >= 0 && point.y() >= 0 && point.x() < p.shown.width() &&
        point.y() < p.shown.height())
        movable = isNextToBlank(m_board, point.x() / p.tileWidth + 1, point.y() / p.tileHeight + 1);
    ImageView* boardImage = boardView(form());
    const Qt::CursorShape before = boardImage->cursor().shape();
    QMouseEvent move(QEvent::MouseMove, QPointF(point), boardImage->mapToGlobal(QPointF(point)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(boardImage, &move);
    // A disabled board image takes no mouse: its cursor stays.
    const Qt::CursorShape want = !m_want.imEnabled                     ? before
                                 : (m_want.solveState == 0 && movable) ? Qt::PointingHandCursor
                                                                       : Qt::ArrowCursor;
    if (boardImage->cursor().shape() != want)
        broken("the cursor over the board is " + std::to_string(boardImage->cursor().shape()) +
               ", expected " + std::to_string(want));
}

void SoakRun::start() {
    startButton(form())->click();
    if (m_want.gameOn) {
        // Start during a game pauses it: the clock stops and the program is minimised.
        m_want.tmOn = false;
        m_want.minimised = true;
        pumpEvents(m_want.mvtmOn ? 1 : 0);
        return;
    }
    adoptMixedBoard();
    m_want.gameOn = true;
    m_want.startText = kZeroText;
    m_want.imEnabled = true;
    m_want.tmOn = true;
    m_clockStartMs = m_nowMs;
    m_elapsedMs = 0;
}

void SoakRun::minimise() {
    form().showMinimized();
    m_want.minimised = true;
    pumpEvents(m_want.mvtmOn ? 1 : 0);
}

void SoakRun::restore() {
    form().showNormal();
    m_want.minimised = false;
    // The restore goes on with a game under way, counting from now.
    if (m_want.gameOn) {
        m_want.tmOn = true;
        m_clockStartMs = m_nowMs;
    }
    pumpEvents(m_want.mvtmOn ? 1 : 0);
}

void SoakRun::clockTick() {
    int64_t step = 0;
    const int r = roll(0, 99);
    if (r < 80)
        step = 1000 + roll(-30, 30);
    else if (r < 90)
        step = roll(0, 5000);
    else if (r < 95)
        step = roll(1, 3600000);
    if (m_nowMs + step >= kDayMs) ++m_counts["(clock ticks past midnight)"];
    m_nowMs = (m_nowMs + step) % kDayMs;
    *m_host.clockNow = static_cast<double>(m_nowMs) / kDayMs;
    note("+" + std::to_string(step) + " ms");
    QMetaObject::invokeMethod(clockTimer(form()), "timeout", Qt::DirectConnection);
    if (m_tmTicks != 1) broken("the clock's tick was not delivered once");
    m_tmTicks = 0;
    m_elapsedMs += (m_nowMs - m_clockStartMs + kDayMs) % kDayMs;
    m_clockStartMs = m_nowMs;
    m_want.startText = startCaptionFor(m_elapsedMs);
    m_want.tmOn = true;
}

// A tick of the clock's timer that the event loop delivered: the time of day has not moved since
// the last reading (see passTime), so the playing time stays and the button shows it.
void SoakRun::realClockTick() {
    m_elapsedMs += (m_nowMs - m_clockStartMs + kDayMs) % kDayMs;
    m_clockStartMs = m_nowMs;
    m_want.startText = startCaptionFor(m_elapsedMs);
    m_want.tmOn = true;
}

void SoakRun::playbackTick() {
    QMetaObject::invokeMethod(playbackTimer(form()), "timeout", Qt::DirectConnection);
    if (m_mvtmTicks != 1) broken("the playback tick was not delivered once");
    m_mvtmTicks = 0;
    playbackStep();
}

void SoakRun::runTimers() {
    const int ticks = m_want.mvtmOn ? roll(1, 8) : 0;
    note(std::to_string(ticks) + " playback ticks");
    pumpEvents(ticks);
}

// One tick of the playback: the next move of the plan, or the end of the solve.
void SoakRun::playbackStep() {
    if (!m_want.mvtmOn) broken("the playback timer ticked while it should be off");
    ++m_played;
    if (m_played <= m_plan.size()) {
        const auto& [from, to] = m_plan[m_played - 1];
        if (to.col != m_board.blankCol || to.row != m_board.blankRow ||
            !isNextToBlank(m_board, from.col, from.row))
            broken("move " + std::to_string(m_played) + " of the plan is not a legal slide");
        moveTile(m_board, from.col, from.row, to.col, to.row);
        m_want.solcText = QString::number(m_played);
        return;
    }
    if (!isSolved(m_board)) broken("the played plan did not solve the board");
    ++m_counts["(playbacks finished)"];
    m_want.mvtmOn = false;
    m_want.solveEnabled = false;
    m_want.soltText = QStringLiteral("solved in %1 moves").arg(m_plan.size());
    m_want.solcText.clear();
    m_want.solveState = 0;
    m_want.solveText = kSolveText;
    m_want.imEnabled = false;
    m_want.optionsEnabled = true;
    m_finishedLook = true;
    m_plan.clear();
}

// The player's move completed the picture in a timed game.
void SoakRun::finishGame() {
    if (!isSolved(m_board)) return;
    ++m_counts["(timed games finished)"];
    m_want.gameOn = false;
    m_want.tmOn = false;
    m_want.startEnabled = false;
    m_want.imEnabled = false;
    m_want.mixEnabled = false;
    m_want.solveEnabled = false;
    m_finishedLook = true;
    const int32_t tiles = m_board.rows * m_board.cols;
    int slot = 0;
    for (int s = 1; s <= 3; ++s)
        if (m_records[static_cast<size_t>(s - 1)].tiles == tiles) slot = s;
    const double elapsed = form().elapsed();
    const std::string time = clockText(m_elapsedMs);
    Record* record = slot ? &m_records[static_cast<size_t>(slot - 1)] : nullptr;
    if (!record || elapsed > record->bestTime) {
        m_wantMessages.push_back("Well done!\r\rTime: " + time);
        return;
    }
    ++m_counts["(new best times)"];
    m_wantMessages.push_back("CONGRATULATIONS!\rBest Time for this grid!\r\rTime: " + time);
    m_wantInputs.push_back("Best Time|What's your name?|Guest");
    m_wantInputs.push_back("Best Time|Any comments you'd like to store?|-");
    const std::vector<std::string>& answers = m_nameAnswers;
    record->bestTime = elapsed;
    record->name = storedLine(answers.size() > 0 ? answers[0] : "Guest");
    record->comment = storedLine(answers.size() > 1 ? answers[1] : "-");
    m_want.hsShown = true;
    m_want.hsEditLook = false;
    m_checkBestTimeFile = true;
}

void SoakRun::queueBestTimeAnswers() {
    m_nameAnswers.clear();
    const int answered = roll(0, 2); // the rest are cancelled
    for (int i = 0; i < answered; ++i)
        m_nameAnswers.push_back(kNameAnswers[static_cast<size_t>(roll(0, 8))]);
    m_dialogs.inputAnswers = m_nameAnswers;
}

void SoakRun::adoptMixedBoard() {
    // A mix is random: the board is taken as it is, and checkBoard sees that it is a position
    // the slides can reach.
    m_board = TestAccess::board(form());
    if (!m_picturesEmpty) m_finishedLook = false;
}

void SoakRun::freshBoard() {
    m_board.rows = m_want.rows;
    m_board.cols = m_want.cols;
    resetBoard(m_board);
    m_finishedLook = false;
    m_picturesEmpty = false;
    m_plan.clear();
}

// ---- Commands ----

const PictureFile& SoakRun::pictureNamed(const std::string& path) const {
    for (const PictureFile& p : m_pictures)
        if (p.path == path) return p;
    broken("internal: unknown picture " + path);
}

void SoakRun::closeShowImageWindow() {
    m_want.imageShown = false;
    m_want.imageWindowShown = false;
}

// Whether the command built its picture. A picture from a file that cannot be read stops the
// command with the error box, whose text must fit the file.
bool SoakRun::pictureBuilt(const PictureFile* picture) {
    const std::vector<std::string>& errors = m_dialogs.errors;
    const size_t count = errors.size() - m_errorsSeen;
    if (count == 0) {
        if (picture && picture->kind != PictureKind::Good)
            broken("the picture " + printable(picture->path) + " was taken without an error");
        return true;
    }
    const std::string& box = errors[m_errorsSeen];
    if (count > 1 || !picture || !legitBuildError(*picture, box))
        broken("error box " + printable(box) + " for " +
               (picture ? printable(picture->path) : std::string("a numbered picture")));
    m_errorsSeen = errors.size();
    ++m_counts["(pictures refused)"];
    // The texts seen, by file name rather than path, for the report.
    std::string seen = box;
    if (const size_t at = picture->path.empty() ? std::string::npos : seen.find(picture->path);
        at != std::string::npos)
        seen.replace(at, picture->path.size(), fileNameOf(picture->path));
    ++m_counts["(error box) " + printable(seen)];
    note("refused: " + printable(box));
    return false;
}

void SoakRun::newGame() {
    const PictureFile* picture = m_want.fileTicked ? &pictureNamed(m_want.imageName) : nullptr;
    action(form(), object_name::kNew)->trigger();
    closeShowImageWindow();
    if (!pictureBuilt(picture)) {
        m_want.startText = kZeroText;
        return;
    }
    freshBoard();
    toIdle(m_want);
    m_want.optionsEnabled = true;
}

void SoakRun::mixAgain() {
    action(form(), object_name::kMixAgain)->trigger();
    adoptMixedBoard();
    m_want.startText = kStartText;
    m_want.startShown = true;
    m_want.solveEnabled = true;
    m_want.tmOn = false;
    m_want.gameOn = false;
}

// What Source > File and Image's File do before the picture, and leave when it fails: the Show
// Image window closed, the clock's caption at zero, File ticked, the solve forgotten.
void SoakRun::beforeFilePicture() {
    closeShowImageWindow();
    m_want.startText = kZeroText;
    m_want.fileTicked = true;
    m_want.numbersTicked = false;
    m_want.solveState = 0;
    m_want.solcText.clear();
    m_want.soltText.clear();
    m_want.solveText = kSolveText;
}

void SoakRun::sourceFile() {
    const PictureFile& picture = pictureNamed(m_want.imageName);
    action(form(), object_name::kFileSource)->trigger();
    beforeFilePicture();
    if (!pictureBuilt(&picture)) return;
    freshBoard();
    m_want.titleShown = true;
    m_want.titleText = QString::fromStdString(fileNameOf(m_want.imageName));
    m_want.showImageEnabled = true;
    toIdle(m_want);
}

void SoakRun::sourceNumbers() {
    action(form(), object_name::kNumbersSource)->trigger();
    closeShowImageWindow();
    if (!pictureBuilt(nullptr)) return;
    m_want.fileTicked = false;
    m_want.numbersTicked = true;
    m_want.titleShown = false;
    m_want.showImageEnabled = false;
    freshBoard();
    toIdle(m_want);
}

void SoakRun::imageFile() {
    std::string chosen = m_want.imageName;
    if (chance(85)) {
        chosen =
            m_pictures[static_cast<size_t>(roll(0, static_cast<int>(m_pictures.size()) - 1))].path;
        m_dialogs.pictureAnswers.push_back(chosen);
        note(printable(fileNameOf(chosen)));
    } else {
        note("cancelled");
    }
    m_wantPictureDialogs.push_back(m_want.imageName);
    const PictureFile& picture = pictureNamed(chosen);
    // A picture that fails leaves the source as it was: the name, the ticks, the title and the
    // Show Image item.
    const auto kept = m_want;
    action(form(), object_name::kImageFile)->trigger();
    beforeFilePicture();
    m_want.imageName = chosen;
    m_want.titleShown = true;
    m_want.titleText = QString::fromStdString(fileNameOf(chosen));
    m_want.showImageEnabled = true;
    if (!pictureBuilt(&picture)) {
        m_want.imageName = kept.imageName;
        m_want.fileTicked = kept.fileTicked;
        m_want.numbersTicked = kept.numbersTicked;
        m_want.titleShown = kept.titleShown;
        m_want.titleText = kept.titleText;
        m_want.showImageEnabled = kept.showImageEnabled;
        return;
    }
    freshBoard();
    toIdle(m_want);
}

void SoakRun::grid() {
    int32_t rows = m_want.rows;
    int32_t cols = m_want.cols;
    m_wantInputs.push_back("Grid Settings|How many lines? (2 to 30)|" + std::to_string(rows));
    m_wantInputs.push_back("Grid Settings|How many columns? (2 to 30)|" + std::to_string(cols));
    // Each question answered or cancelled; a cancelled one keeps its dimension.
    const int answered = roll(0, 9) == 0 ? roll(0, 1) : 2;
    for (int i = 0; i < answered; ++i) {
        const Answer& a = pickAnswer(kGridAnswers, m_rng);
        m_dialogs.inputAnswers.push_back(a.text);
        note(printable(a.text));
        if (a.value) (i == 0 ? rows : cols) = a.value;
    }
    const PictureFile* picture = m_want.fileTicked ? &pictureNamed(m_want.imageName) : nullptr;
    action(form(), object_name::kGrid)->trigger();
    // A failed picture keeps the grid that the picture in use was cut for.
    if (!pictureBuilt(picture)) return;
    m_want.rows = rows;
    m_want.cols = cols;
    m_want.mixMoves = rows * cols * 100;
    m_want.climShown = hasBestTimeFor(m_records, rows * cols);
    freshBoard();
    toIdle(m_want);
}

void SoakRun::showImage() {
    action(form(), object_name::kShowImage)->trigger();
    if (!m_want.fileTicked || m_want.imageShown) return;
    m_want.imageShown = true;
    m_want.imageWindowShown = true;
    if (m_pictureWindow->windowTitle() != label(form(), object_name::kFileNameLabel)->text())
        broken("the Show Image window's caption is " +
               printable(text(m_pictureWindow->windowTitle())));
}

void SoakRun::solve() {
    action(form(), object_name::kSolve)->trigger();
    // Every press ends a timed game without a result.
    m_want.gameOn = false;
    m_want.tmOn = false;
    m_want.startShown = false;
    m_want.optionsEnabled = false;
    switch (m_want.solveState) {
    case 0: {
        m_solver->planMoves(m_board);
        m_solver->compactMoves();
        const int32_t length = m_solver->solutionLength();
        m_plan.clear();
        m_plan.reserve(static_cast<size_t>(length));
        for (int32_t i = 1; i <= length; ++i)
            m_plan.emplace_back(m_solver->moveFrom(i), m_solver->moveTo(i));
        m_played = 0;
        note(std::to_string(length) + " moves");
        m_want.mixEnabled = false;
        m_want.solveState = 1;
        m_want.soltText = QStringLiteral(" out of %1 moves").arg(length);
        m_want.solveText = kPauseText;
        m_want.mvtmOn = true;
        break;
    }
    case 1:
        m_want.solveState = -1;
        m_want.solveText = kContinueText;
        m_want.mvtmOn = false;
        break;
    default:
        m_want.solveState = 1;
        m_want.solveText = kPauseText;
        m_want.mvtmOn = true;
        break;
    }
}

void SoakRun::openBestTimes(bool edit) {
    (edit ? action(form(), object_name::kBestTimeSettings)
          : action(form(), object_name::kShowBestTime))
        ->trigger();
    m_want.editBest = edit;
    m_want.hsShown = true;
    m_want.hsEditLook = edit;
}

void SoakRun::tilesCell() {
    const int slot = roll(1, 3);
    const bool left = chance(85);
    const bool yes = chance(60);
    m_dialogs.confirmAnswers.push_back(yes);
    Record& record = m_records[static_cast<size_t>(slot - 1)];
    int32_t tiles = record.tiles; // a cancelled answer gives back the cell's count
    if (chance(85)) {
        const Answer& a = pickAnswer(kTileAnswers, m_rng);
        m_dialogs.inputAnswers.push_back(a.text);
        tiles = a.value;
        note("slot " + std::to_string(slot) + (yes ? " yes " : " no ") + printable(a.text));
    } else {
        note("slot " + std::to_string(slot) + (yes ? " yes" : " no") + " cancelled");
    }
    if (!left) note("right button");
    QLabel* cell = m_hs->cell(slot, 1);
    const Qt::MouseButton button = left ? Qt::LeftButton : Qt::RightButton;
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(4, 4), cell->mapToGlobal(QPointF(4, 4)),
                      button, button, Qt::NoModifier);
    QApplication::sendEvent(cell, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(4, 4), cell->mapToGlobal(QPointF(4, 4)),
                        button, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(cell, &release);
    if (!left || !m_want.editBest) return;
    m_wantConfirms.push_back(kConfirmText);
    if (!yes) return;
    m_wantInputs.push_back("Best Time Settings|How many tiles? (4 to 900)|" +
                           std::to_string(record.tiles));
    if (tiles < 4 || tiles > 900) return;
    ++m_counts["(best-time slots changed)"];
    record = Record{tiles, kNoBestTime, "-", "-"};
}

void SoakRun::closeBestTimes() {
    if (m_want.hsEditLook || chance(50))
        m_hs->close(); // the warning covers the OK button: the close box
    else
        control<QPushButton>(*m_hs, object_name::kBestTimesOk)->click();
    m_want.hsShown = false;
    m_want.hsEditLook = false;
    m_want.climShown = hasBestTimeFor(m_records, m_want.rows * m_want.cols);
    m_checkBestTimeFile = true;
}

void SoakRun::about() {
    action(form(), object_name::kAbout)->trigger();
    m_want.aboutShown = true;
}

void SoakRun::closeAbout() {
    if (chance(50))
        m_about->close();
    else
        control<QPushButton>(*m_about, object_name::kAboutOk)->click();
    m_want.aboutShown = false;
}

void SoakRun::closeImageWindow() {
    m_pictureWindow->close();
    closeShowImageWindow();
}

void SoakRun::speed() {
    // Mostly the fastest speed, so the run gets many events; a slow one is left again soon.
    int32_t position = 0;
    if (m_want.speed <= 2) {
        const int r = roll(0, 99);
        position = r < 70 ? 0 : r < 85 ? 1 : r < 95 ? 2 : roll(3, 33);
    }
    note(std::to_string(position));
    speedSlider(form())->setValue(position);
    applySpeed(m_want, position);
}

void SoakRun::restart() {
    // The program ends by Exit or by closing its window, each of which writes the settings.
    const bool exit = chance(50);
    note(exit ? "by Exit" : "by closing the window");
    if (exit)
        action(form(), object_name::kExit)->trigger();
    else
        form().close();
    const std::string settings = readWholeFile(m_host.folder + "/quilmo.dat");
    const std::string want = std::string(m_want.fileTicked ? "file" : "numbers") + "\r\n" +
                             m_want.imageName + "\r\n" + std::to_string(m_want.rows) + "\r\n" +
                             std::to_string(m_want.cols) + "\r\n" + std::to_string(m_want.speed) +
                             "\r\n";
    if (settings != want)
        broken("the settings file holds " + printable(settings) + ", expected " + printable(want));
    // Before the next program: this one's errors and answers are judged.
    checkDialogs();
    endWindows();
    const bool file = m_want.fileTicked;
    const PictureFile* picture = file ? &pictureNamed(m_want.imageName) : nullptr;
    startWindows();
    expectStartUp();
    // The start-up sequence stops at a picture that cannot be built: the board is solved, with
    // no picture, and the rest of the sequence is not done, but for the restore's binding.
    m_picturesEmpty = !pictureBuilt(picture);
    ++m_counts[m_picturesEmpty ? "(programs started without a picture)" : "(programs started)"];
}

// ---- Checks ----

Controls SoakRun::observe() const {
    const MainWindow& f = *m_form;
    Controls c;
    c.gameOn = f.gameOn();
    c.solveState = f.solveState();
    c.imageShown = f.imageShown();
    c.editBest = f.editBest();
    c.startText = startButton(f)->text();
    c.startShown = !startButton(f)->isHidden();
    c.startEnabled = startButton(f)->isEnabled();
    c.solveText = action(f, object_name::kSolve)->text().remove(QLatin1Char('&'));
    c.solveEnabled = action(f, object_name::kSolve)->isEnabled();
    c.mixEnabled = action(f, object_name::kMixAgain)->isEnabled();
    c.optionsEnabled = menu(f, object_name::kOptionsMenu)->menuAction()->isEnabled();
    c.showImageEnabled = action(f, object_name::kShowImage)->isEnabled();
    c.imEnabled = boardView(f)->isEnabled();
    c.tmOn = clockTimer(f)->isActive();
    c.mvtmOn = playbackTimer(f)->isActive();
    c.fileTicked = action(f, object_name::kFileSource)->isChecked();
    c.numbersTicked = action(f, object_name::kNumbersSource)->isChecked();
    c.titleShown = !label(f, object_name::kFileNameLabel)->isHidden();
    c.titleText = label(f, object_name::kFileNameLabel)->text();
    c.climShown = !label(f, object_name::kBestTimeBadge)->isHidden();
    c.solcText = label(f, object_name::kSolverCount)->text();
    c.soltText = label(f, object_name::kSolverText)->text();
    c.imageWindowShown = m_pictureWindow->isVisible();
    c.hsShown = m_hs->isVisible();
    c.hsEditLook = !control<QLabel>(*m_hs, object_name::kBestTimesWarning)->isHidden();
    c.aboutShown = m_about->isVisible();
    c.minimised = f.isMinimized();
    c.rows = TestAccess::board(f).rows;
    c.cols = TestAccess::board(f).cols;
    c.mixMoves = f.mixMoves();
    c.speed = speedSlider(f)->value();
    c.slideSteps = f.slideSteps();
    c.slideDelay = f.slideDelay();
    c.imageName = f.imageName();
    return c;
}

void SoakRun::checkControls() {
    const std::string diff = differences(observe(), m_want);
    if (!diff.empty()) broken("the window is not as expected:" + diff);
    // And the window shows the controls its game session says it has.
    const std::string shown =
        shownControlsMismatch(form(), form().session().controls(), form().timeFormat().separator);
    if (!shown.empty()) broken("the window does not show the session's controls:" + shown);
}

void SoakRun::checkDialogs() {
    const auto since = [](const std::vector<std::string>& all, size_t from) {
        return std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(from), all.end());
    };
    const auto expectSame = [&](const char* what, const std::vector<std::string>& got,
                                const std::vector<std::string>& want) {
        if (got == want) return;
        const auto listed = [](const std::vector<std::string>& texts) {
            std::string list;
            for (const std::string& s : texts)
                list.append(" ").append(printable(s));
            return list.empty() ? std::string(" none") : list;
        };
        broken(std::string(what) + ":" + listed(got) + "; expected" + listed(want));
    };
    if (m_dialogs.errors.size() > m_errorsSeen)
        broken("unexpected error box " + printable(m_dialogs.errors[m_errorsSeen]));
    expectSame("messages", since(m_dialogs.messages, m_messagesSeen), m_wantMessages);
    expectSame("confirmations", since(m_dialogs.confirmations, m_confirmsSeen), m_wantConfirms);
    expectSame("input boxes", since(m_dialogs.inputs, m_inputsSeen), m_wantInputs);
    expectSame("picture dialogs", since(m_dialogs.pictureDialogs, m_pictureDialogsSeen),
               m_wantPictureDialogs);
    dialogsJudged();
}

// What the dialogs said so far is judged; the next event's are to come.
void SoakRun::dialogsJudged() {
    // Judged records are dropped: kept, they would grow with every event of a long run and hide
    // what the game itself holds.
    m_dialogs.errors.clear();
    m_dialogs.messages.clear();
    m_dialogs.confirmations.clear();
    m_dialogs.inputs.clear();
    m_dialogs.pictureDialogs.clear();
    m_errorsSeen = 0;
    m_messagesSeen = 0;
    m_confirmsSeen = 0;
    m_inputsSeen = 0;
    m_pictureDialogsSeen = 0;
    m_wantMessages.clear();
    m_wantConfirms.clear();
    m_wantInputs.clear();
    m_wantPictureDialogs.clear();
}

void SoakRun::checkBoard() {
    const Board& b = TestAccess::board(form());
    if (b.rows < 2 || b.rows > kGridMax || b.cols < 2 || b.cols > kGridMax)
        broken("the grid is " + std::to_string(b.rows) + " x " + std::to_string(b.cols));
    const int32_t n = b.rows * b.cols;
    if (b.blankRow < 1 || b.blankRow > b.rows || b.blankCol < 1 || b.blankCol > b.cols)
        broken("the blank stands outside the grid");
    if (b.at(b.blankRow, b.blankCol) != 0) broken("the blank's cell does not hold 0");
    // Each value once; the permutation's parity must agree with the blank's distance from its home
    // for the position to be one that slides can reach.
    std::array<int32_t, kGridMax * kGridMax> position{};
    position.fill(-1);
    for (int32_t r = 1; r <= b.rows; ++r)
        for (int32_t c = 1; c <= b.cols; ++c) {
            const int32_t v = b.at(r, c);
            if (v < 0 || v >= n || position[static_cast<size_t>(v)] >= 0)
                broken("the board holds " + std::to_string(v) + " out of place or twice");
            position[static_cast<size_t>(v)] = (r - 1) * b.cols + (c - 1);
        }
    int32_t cycles = 0;
    std::array<bool, kGridMax * kGridMax> seen{};
    for (int32_t start = 0; start < n; ++start) {
        if (seen[static_cast<size_t>(start)]) continue;
        ++cycles;
        for (int32_t i = start; !seen[static_cast<size_t>(i)];) {
            seen[static_cast<size_t>(i)] = true;
            // Where the value that belongs at i stands (0 belongs at the last cell).
            i = position[static_cast<size_t>((i + 1) % n)];
        }
    }
    const int32_t distance = (b.rows - b.blankRow) + (b.cols - b.blankCol);
    if ((n - cycles) % 2 != distance % 2) broken("the board is in a position slides cannot reach");
    // And it is the position the events lead to.
    if (b.rows != m_board.rows || b.cols != m_board.cols || b.blankRow != m_board.blankRow ||
        b.blankCol != m_board.blankCol)
        broken("the board's blank or size is not where the moves put it");
    for (int32_t r = 1; r <= b.rows; ++r)
        for (int32_t c = 1; c <= b.cols; ++c)
            if (b.at(r, c) != m_board.at(r, c))
                broken("cell " + std::to_string(r) + "," + std::to_string(c) + " holds " +
                       std::to_string(b.at(r, c)) + ", expected " +
                       std::to_string(m_board.at(r, c)));
}

// The picture the player sees shows the board: each cell inside its white ring holds the tile the
// board puts there, cut from the solved picture, and the blank is white; the board image shows
// that picture, or its finished look.
void SoakRun::checkPictures() {
    const Pictures& p = form().pictures();
    if (p.isEmpty() != m_picturesEmpty)
        broken(p.isEmpty() ? "no picture is built" : "a picture is built where none should be");
    if (p.isEmpty()) return;
    const int tw = p.tileWidth;
    const int th = p.tileHeight;
    const Board& b = m_board;
    const QSize size(b.cols * tw, b.rows * th);
    if (p.source.size() != size || p.shown.size() != size)
        broken("the picture is not cut to the grid of " + std::to_string(b.rows) + " x " +
               std::to_string(b.cols));
    const ImageView* boardImage = boardView(form());
    if (boardImage->size() != size || boardImage->picture().size() != size)
        broken("the board image is not the size of the picture");
    if (!m_finishedLook) {
        if (boardImage->picture() != p.shown) broken("the board image does not show the picture");
    } else {
        for (int y = 0; y < size.height(); y += 3) {
            const auto* shown = reinterpret_cast<const QRgb*>(p.shown.constScanLine(y));
            const auto* seen =
                reinterpret_cast<const QRgb*>(boardImage->picture().constScanLine(y));
            for (int x = y % 5; x < size.width(); x += 5) {
                const QRgb want = shown[x] == kWhitePixel ? kSilverPixel : shown[x];
                if (seen[x] != want) broken("the finished look is not the picture turned silver");
            }
        }
    }
    if (tw < 3 || th < 3) return; // no pixel of a tile escapes the grid lines
    static const std::vector<QRgb> white(kGridMax * 100, kWhitePixel);
    const size_t inner = static_cast<size_t>(tw - 2) * sizeof(QRgb);
    if (inner > white.size() * sizeof(QRgb)) broken("internal: tiles wider than expected");
    for (int32_t r = 1; r <= b.rows; ++r)
        for (int32_t c = 1; c <= b.cols; ++c) {
            const int32_t v = b.at(r, c);
            const Cell home = v ? homeOf(v, b.cols) : Cell{};
            for (int y = 1; y < th - 1; ++y) {
                const auto* shown =
                    reinterpret_cast<const QRgb*>(p.shown.constScanLine((r - 1) * th + y)) +
                    (c - 1) * tw + 1;
                const QRgb* want = v ? reinterpret_cast<const QRgb*>(
                                           p.source.constScanLine((home.row - 1) * th + y)) +
                                           (home.col - 1) * tw + 1
                                     : white.data();
                if (std::memcmp(shown, want, inner) != 0)
                    broken("cell " + std::to_string(r) + "," + std::to_string(c) +
                           " does not show " + (v ? "tile " + std::to_string(v) : "the blank"));
            }
        }
}

void SoakRun::checkClock() {
    const int64_t got = daysToMs(form().elapsed());
    if (got != m_elapsedMs)
        broken("the playing time is " + std::to_string(got) + " ms, expected " +
               std::to_string(m_elapsedMs) + " ms");
}

void SoakRun::checkBestTimes() {
    const BestTimes& got = form().bestTimes();
    for (size_t i = 0; i < 3; ++i) {
        const Record& want = m_records[i];
        if (got[i].tiles != want.tiles || got[i].name != want.name ||
            got[i].comment != want.comment || std::abs(got[i].bestTime - want.bestTime) > 1e-9)
            broken("best-time slot " + std::to_string(i + 1) + " holds " +
                   std::to_string(got[i].tiles) + " " + printable(got[i].name) + " " +
                   printable(got[i].comment) + ", expected " + std::to_string(want.tiles) + " " +
                   printable(want.name) + " " + printable(want.comment));
    }
    if (!m_want.hsShown) return;
    // The dialog shows the records, in the look of the command that opened it.
    for (int slot = 1; slot <= 3; ++slot) {
        const Record& r = m_records[static_cast<size_t>(slot - 1)];
        const QString cells[4] = {
            QString::number(r.tiles), QString::fromStdString(clockText(daysToMs(r.bestTime))),
            QString::fromLocal8Bit(r.name), QString::fromLocal8Bit(r.comment)};
        for (int column = 1; column <= 4; ++column) {
            const QLabel* cell = m_hs->cell(slot, column);
            if (cell->text() != cells[column - 1])
                broken("best-time cell " + std::to_string(slot) + std::to_string(column) +
                       " reads " + printable(text(cell->text())) + ", expected " +
                       printable(text(cells[column - 1])));
            if (column > 1 && cell->isEnabled() == m_want.hsEditLook)
                broken("best-time cell " + std::to_string(slot) + std::to_string(column) +
                       (m_want.hsEditLook ? " is not greyed in the edit look"
                                          : " is greyed in the view look"));
        }
    }
}

// The file holds the records, times to the whole second.
void SoakRun::checkBestTimeFile() {
    Records file{};
    std::string why;
    if (!parseBestTimeFile(readWholeFile(m_host.folder + "/hs.dat"), file, why))
        broken("the best-time file does not read: " + why);
    for (size_t i = 0; i < 3; ++i) {
        const Record& want = m_records[i];
        const int64_t seconds = daysToMs(want.bestTime) / 1000 % 86400;
        if (file[i].tiles != want.tiles || file[i].name != want.name ||
            file[i].comment != want.comment || daysToMs(file[i].bestTime) != seconds * 1000)
            broken("the best-time file's slot " + std::to_string(i + 1) +
                   " does not hold the record");
    }
}

} // namespace

uint64_t residentMemoryKb() {
    // The second field of statm: resident pages.
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (statm == nullptr) return 0;
    unsigned long long size = 0;
    unsigned long long resident = 0;
    const int read = std::fscanf(statm, "%llu %llu", &size, &resident);
    std::fclose(statm);
    if (read != 2) return 0;
    return resident * static_cast<uint64_t>(::sysconf(_SC_PAGESIZE)) / 1024;
}

MemoryJudgement judgeResidentMemory(const std::vector<uint64_t>& samplesKb,
                                    uint64_t allowedGrowthKb) {
    MemoryJudgement judgement;
    const size_t third = samplesKb.size() / 3;
    if (third == 0) return judgement;
    const auto median = [&](size_t from, size_t to) {
        std::vector<uint64_t> part(samplesKb.begin() + static_cast<std::ptrdiff_t>(from),
                                   samplesKb.begin() + static_cast<std::ptrdiff_t>(to));
        std::nth_element(part.begin(), part.begin() + static_cast<std::ptrdiff_t>(part.size() / 2),
                         part.end());
        return part[part.size() / 2];
    };
    // The last third takes what does not divide evenly.
    judgement.warmUpKb = median(0, third);
    judgement.secondThirdKb = median(third, 2 * third);
    judgement.lastThirdKb = median(2 * third, samplesKb.size());
    judgement.grew = judgement.lastThirdKb > judgement.secondThirdKb + allowedGrowthKb;
    return judgement;
}

SoakReport runSoak(const SoakHost& host, uint32_t seed, const SoakLimits& limits) {
    // The soak plays thousands of programs in one process, where the game plays one. The style's
    // drawings go into the process's pixmap cache under keys unique to each program (its palettes,
    // its icon), and Qt 6.4 keeps the text key of every pixmap the cache drops or clears for the
    // rest of the process: about half a kilobyte a program, which scattered between the blocks
    // of later programs held the heap's pages (3 to 5 MB a minute). With no room in the cache the
    // style draws directly and no key stays.
    struct NoPixmapCache {
        int limit = QPixmapCache::cacheLimit();
        NoPixmapCache() { QPixmapCache::setCacheLimit(0); }
        NoPixmapCache(const NoPixmapCache&) = delete;
        NoPixmapCache& operator=(const NoPixmapCache&) = delete;
        ~NoPixmapCache() { QPixmapCache::setCacheLimit(limit); }
    } noPixmapCache;
    SoakRun run(host, seed, limits);
    return run.run();
}

} // namespace quilmo::test
