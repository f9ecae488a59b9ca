// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/dialogs.h"
#include "board/board.h"
#include "board/board_point.h"
#include "picture/pictures.h"
#include "scores/best_times.h"
#include "scores/game_clock.h"
#include "scores/time_format.h"
#include "solver/playback.h"

#include <QMainWindow>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class QAction;
class QLabel;
class QMimeData;
class QMenu;
class QPushButton;
class QScrollArea;
class QSlider;
class QTimer;

namespace quilmo {

class BoardWidget;
class HelpWindow;
class AboutBox;
class BestTimesDialog;
class PictureWindow;

// What the main window takes from outside, so tests can run it without a screen or a clock.
struct AppServices {
    Dialogs* dialogs = nullptr;
    // The random engine's seed; by default the time of day in milliseconds.
    std::optional<uint32_t> seed;
    // The local time of day in days (0 at midnight); by default the system clock.
    std::function<double()> timeOfDay;
    // The long time format of the best-time file; by default the user's regional settings.
    std::optional<LongTimeFormat> timeFormat;
};

// The main window: the board, the clock button, the speed bar, the menu, and the game's state.
// The rules live beside their subsystems (board/, picture/, solver/, scores/); the window holds the
// controls and applies each rule's result to them. Its code is split by subsystem:
//   main_window.cpp          construction, the menu, the window's geometry
//   startup_and_exit.cpp     the start-up sequence, the settings file, Exit and closing
//   game_commands.cpp        New, Mix again, Source, Image's File, Grid, About, How to Play
//   board_view.cpp           building and drawing the pictures, the Show Image window
//   tile_moves.cpp           a player's move (click, arrow key, a screen reader's Press), the
//                            slide animation, the speed bar
//   solve_playback.cpp       Solve, Pause and Continue, the playback timer
//   clock_and_best_times.cpp the clock on the Start button, finishing a game, the best times
// main_window.cpp also holds the restore after a break and coming to the front for another start.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(const AppServices& services, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The windows created after this one; the main window opens and closes them.
    void setPictureWindow(PictureWindow* form);
    void setAboutBox(AboutBox* box) { m_aboutBox = box; }
    void setBestTimesDialog(BestTimesDialog* form);

    // Client area: the part below the menu bar.
    QSize clientSize() const;

    // State, read by tests and by the other windows.
    const Board& board() const { return m_board; }
    Board& board() { return m_board; }
    const Pictures& pictures() const { return m_pictures; }
    const std::string& imageName() const { return m_imageName; }
    bool isJpeg() const { return m_isJpeg; }
    int32_t mixMoves() const { return m_mixMoves; }
    int32_t slideSteps() const { return m_slideSteps; }
    int32_t slideDelay() const { return m_slideDelay; }
    bool gameOn() const { return m_clock.gameOn(); }
    int32_t solveState() const { return m_playback.solveState(); }
    bool imageShown() const { return m_imageShown; }
    bool editBest() const { return m_editBest; }
    double elapsed() const { return m_clock.elapsed(); }
    const BestTimes& bestTimes() const { return m_bestTimes; }
    const LongTimeFormat& timeFormat() const { return m_timeFormat; }
    RandomEngine& random() { return m_random; }
    const Solver& solver() const { return m_playback.solver(); }
    // Frames and frame wait of a slide, set directly: for measuring tools, which need frames
    // without the wait that every speed but the fastest has.
    void setSlideTiming(int32_t steps, int32_t delayMs) {
        m_slideSteps = steps;
        m_slideDelay = delayMs;
    }

    // The board's and the window's steps that the handlers and the tools call: mixing, drawing,
    // building the picture, sizing the window, sliding a tile, saving the settings.
    void mixTiles();
    void redrawBoard();
    void drawGridLines();
    void makeNumbersPicture();
    void loadPicture();
    void buildPicture();
    void fitWindow();
    void slideTile(int32_t tileCol, int32_t tileRow, int32_t toCol, int32_t toRow);
    void drawFinishedLook();
    void saveSettings();
    void centreOnScreen();

    // Handlers: what the player or the system did, each run through the error guard.
    void onBoardPressed(Qt::MouseButton button, Qt::KeyboardModifiers keys, int x, int y);
    void onBoardHovered(Qt::KeyboardModifiers keys, int x, int y);
    // An arrow key on the board: the tile on that side of the gap, moved as a click moves it.
    void onArrowKey(Arrow arrow);
    // The player's move of the tile in `cell`, from a click, a key or a screen reader's press:
    // ignored during a solve, on the finished look, without a picture and unless the tile is next
    // to the gap.
    void playerMove(Cell cell);
    void onSpeedChanged();
    void onShowImageTriggered();
    void onSolveTriggered();
    void onStartClicked();
    void onClockTick();
    void onRestored();
    void finishGame();
    void showBestTimes();
    void onShowBestTimeTriggered();
    void onBestTimeSettingsTriggered();
    void onBestTimeRowClicked(int slot);
    bool onBestTimesDialogClosed();
    void updateBestTimeBadge();
    void saveBestTimes();
    void onGridTriggered();
    void onImageFileTriggered();
    void onAboutTriggered();
    void onHowToPlayTriggered();
    void onPlaybackTick();
    void onNewTriggered();
    void onMixAgainTriggered();
    void onFileSourceTriggered();
    void onNumbersSourceTriggered();
    void onExitTriggered();
    void onPictureWindowClosed();
    // Image's File with its dialog answered by `path`: for a picture dropped on the window or
    // handed over by another start of the game.
    void pictureChosen(const std::string& path);
    // Opens `path` through pictureChosen as soon as Image's File could be chosen: at once when
    // the window is idle, else once the open message box or the solve is over. A later request
    // replaces one still waiting.
    void openPictureWhenReady(const std::string& path);
    bool pictureWaiting() const { return m_pendingPicture.has_value(); }
    // Opens the waiting picture now when Image's File could be chosen now; else it waits on.
    void openWaitingPicture();
    // Another start of the game asked for it: the main window comes to the front, restored when
    // minimised with the same restore as after a break. `activationToken` is the desktop's leave
    // for the window to take the focus, when the other start had one.
    void comeToFront(const QByteArray& activationToken = {});
    // Start took a break in a timed game: the program is minimised and has not come back yet.
    bool isOnBreak() const { return m_onBreak; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Construction.
    void createControls();
    void createMenu();
    void connectHandlers();
    template <typename Handler> void handle(Handler&& handler);

    // Start-up and exit.
    void prepareGame();
    void startUp();
    void readSettings();
    void ensureUsableBoard();
    void seedRandom();
    void endEventLoop();

    // The window's geometry.
    void setClientSize(int width, int height);
    void fitOuterSize();
    int menuBarHeight() const;

    // Game commands.
    void switchSource(bool file);
    void usePictureFile(const std::string& path);
    // The one picture file a drag carries, when the window can take it now.
    std::optional<std::string> droppablePicture(const QMimeData* data) const;
    void closePictureWindow();
    void showTitle();
    void abandonSolve();
    void returnToIdle();

    // Clock and best times.
    void stopClock();
    // The application's restore: the windows a break minimised come back, and the clock goes on.
    void restoreAfterBreak();
    // The window is back after a break although the window system never said it was restored.
    void backWithoutRestore();
    void showAgain(QWidget& window);
    void fillBestTimeRows();
    void showBestTimeDialog(bool edit);

    // Playback labels.
    void setSolverCount(const QString& text);
    void setSolverText(const QString& text);
    void speakSolverLine();

    // The window's controls. Tests and assistive technology find them by their object names
    // ("tml", "Solve", ...), which stay as they are whatever the members are called.
    QPushButton* m_startButton = nullptr;
    QLabel* m_fastLabel = nullptr;
    QSlider* m_speedSlider = nullptr;
    QLabel* m_slowLabel = nullptr;
    QLabel* m_solverCount = nullptr;
    QLabel* m_solverText = nullptr;
    QLabel* m_bestTimeBadge = nullptr;
    BoardWidget* m_boardView = nullptr;
    QLabel* m_fileNameLabel = nullptr;
    QTimer* m_playbackTimer = nullptr;
    QTimer* m_clockTimer = nullptr;
    QAction* m_newAction = nullptr;
    QMenu* m_toolsMenu = nullptr;
    QAction* m_mixAgainAction = nullptr;
    QAction* m_showImageAction = nullptr;
    QAction* m_solveAction = nullptr;
    QAction* m_showBestTimeAction = nullptr;
    QMenu* m_optionsMenu = nullptr;
    QMenu* m_sourceMenu = nullptr;
    QAction* m_fileSourceAction = nullptr;
    QAction* m_numbersSourceAction = nullptr;
    QAction* m_imageFileAction = nullptr;
    QAction* m_gridAction = nullptr;
    QAction* m_bestTimeSettingsAction = nullptr;
    QMenu* m_helpMenu = nullptr;
    QAction* m_howToPlayAction = nullptr;
    QAction* m_aboutAction = nullptr;
    QAction* m_exitAction = nullptr;

    Dialogs& m_dialogs;
    std::optional<uint32_t> m_seed;
    GameClock m_clock;
    LongTimeFormat m_timeFormat;
    PictureWindow* m_pictureWindow = nullptr;
    AboutBox* m_aboutBox = nullptr;
    HelpWindow* m_helpWindow = nullptr;
    BestTimesDialog* m_bestTimesDialog = nullptr;
    // The other windows a break minimised, to be restored with the main window.
    QList<QPointer<QWidget>> m_windowsOnBreak;
    // Set by a break until the restore. A Wayland compositor tells a window nothing when it comes
    // back from being minimised; then the window's next activation, or its being shown again
    // after the compositor hid it, stands for the restore.
    bool m_onBreak = false;
    bool m_hiddenDuringBreak = false;
    std::optional<std::string> m_pendingPicture;
    QTimer* m_pictureRetry = nullptr;
    QScrollArea* m_scroll = nullptr;
    QWidget* m_client = nullptr;

    Board m_board;
    Playback m_playback;
    Pictures m_pictures;
    RandomEngine m_random;
    BestTimes m_bestTimes{};
    std::string m_imageName;
    bool m_isJpeg = false;
    int32_t m_mixMoves = 0;
    int32_t m_slideSteps = 0;
    int32_t m_slideDelay = 0;
    bool m_imageShown = false;
    bool m_editBest = false;
    bool m_seeded = false;
    bool m_restoreBound = false;
    // The best-time file failed to read at start-up and has not been replaced since.
    bool m_backUpBestTimes = false;
    bool m_exiting = false;
    bool m_shownOnce = false;
};

} // namespace quilmo
