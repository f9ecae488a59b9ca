// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/dialogs.h"
#include "app/guard.h"
#include "board/board.h"
#include "board/board_point.h"
#include "game/game_session.h"
#include "picture/pictures.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

class QAction;
class QLabel;
class QMimeData;
class QMenu;
class QPushButton;
class QScrollArea;
class QSlider;
class QTimer;

namespace quilmo {

class AboutBox;
class BestTimesDialog;
class BoardWidget;
class HelpWindow;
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

// The main window: the board, the Start button with the clock, the speed bar and the menu. The
// game itself is the session: the window hands it every command, carries out what the command
// returns (pictures, slides, dialogs, files) and shows the session's controls, all in
// carryOut and applyControls. Its code is split by what it does:
//   main_window.cpp          construction, the menu, the wiring of every handler
//   window_events.cpp        the restore after a break, coming to the front, drops, geometry
//   command_effects.cpp      carrying out a command's effects and showing the controls
//   startup_and_exit.cpp     the start-up, Exit and closing
//   game_commands.cpp        the menu commands
//   board_view.cpp           building and drawing the pictures, the Show Image window
//   tile_moves.cpp           a player's move and the slide animation
//   clock_and_best_times.cpp the clock, finishing a game, the best-time dialog
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(const AppServices& services, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The windows created after this one; the main window opens and closes them.
    void setPictureWindow(PictureWindow* window);
    void setAboutBox(AboutBox* box);
    void setBestTimesDialog(BestTimesDialog* dialog);

    // Client area: the part below the menu bar.
    QSize clientSize() const;

    // The game, read by tests and by the other windows.
    const GameSession& session() const { return m_session; }
    const Pictures& pictures() const { return m_pictures; }
    const std::string& imageName() const { return m_session.imageName(); }
    bool isJpeg() const { return m_session.isJpeg(); }
    int32_t mixMoves() const { return m_session.mixMoves(); }
    int32_t slideSteps() const { return m_session.slideSteps(); }
    int32_t slideDelay() const { return m_session.slideDelay(); }
    bool gameOn() const { return m_session.clock().gameOn(); }
    int32_t solveState() const { return m_session.playback().solveState(); }
    bool imageShown() const { return m_session.imageShown(); }
    bool editBest() const { return m_session.editBest(); }
    double elapsed() const { return m_session.clock().elapsed(); }
    const BestTimes& bestTimes() const { return m_session.bestTimes(); }
    const LongTimeFormat& timeFormat() const { return m_session.timeFormat(); }
    const Solver& solver() const { return m_session.playback().solver(); }
    // Frames and pause of a slide, set directly: for measuring tools, which need frames without
    // the wait that every speed but the fastest has.
    void setSlideTiming(int32_t steps, int32_t delayMs) {
        m_session.setSlideTiming(steps, delayMs);
    }

    // Drawing, for tests and measuring tools as much as for the commands.
    void redrawBoard();
    void drawGridLines();
    void makeNumbersPicture();
    void loadPicture();
    void buildPicture();
    void fitWindow();
    void drawFinishedLook();
    void saveSettings();
    void centreOnScreen();

    // What the player or the system did: each is handed to the session.
    void onBoardPressed(Qt::MouseButton button, Qt::KeyboardModifiers keys, int x, int y);
    void onBoardHovered(Qt::KeyboardModifiers keys, int x, int y);
    // An arrow key on the board: the tile on that side of the gap, moved as a click moves it.
    void onArrowKey(Arrow arrow);
    // The player's move of the tile in `cell`, from a click, a key or a screen reader's press.
    void playerMove(Cell cell);
    void onSpeedChanged();
    void onShowImageTriggered();
    void onSolveTriggered();
    void onStartClicked();
    void onClockTick();
    void onShowBestTimeTriggered();
    void onBestTimeSettingsTriggered();
    void onBestTimeRowClicked(int slot);
    bool onBestTimesDialogClosed();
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
    // A break by Start minimised the program and it has not come back yet.
    bool isOnBreak() const { return m_session.isOnBreak(); }

    // Gives the keyboard to the board, or to Start when the board takes no moves; when neither
    // can take it (the finished look), the window itself holds it, so that no arrow reaches the
    // speed bar the player did not choose.
    void landKeyboard();
    // Takes the keyboard back after a dialog or another window of the game closed: the window is
    // made the active one again, and a keyboard left on no control, or on the menu bar with no
    // menu open, lands as landKeyboard says.
    void takeKeyboardBack();
    // F10: the menu bar takes the keyboard on its first item, exactly as after a tap of Alt.
    void openMenuBarFromKeyboard();

protected:
    bool event(QEvent* event) override;
    // A control that had the keyboard and is disabled or hidden hands it on as landKeyboard
    // says, never along the Tab chain to the speed bar.
    bool focusNextPrevChild(bool next) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Tests and measuring tools change the board past the session only through this.
    friend class TestAccess;

    // The board itself, changed only by the session's commands.
    const Board& board() const { return m_session.board(); }
    Board& board() { return m_session.board(); }
    RandomEngine& random() { return m_session.random(); }
    // Mixes the tiles straight on the board, without a command.
    void mixTiles();
    // Slides the tile on (tileCol, tileRow) into the gap at (toCol, toRow) and moves it on the
    // board.
    void slideTile(int32_t tileCol, int32_t tileRow, int32_t toCol, int32_t toRow);

    // Construction.
    void createControls();
    void createMenu();
    void connectHandlers();
    // Watches a window of the game beside this one: when it closes, the keyboard comes back here.
    void returnKeyboardFrom(QWidget* window);
    // Has a screen reader say the solver's line when a solve shows its first move, pauses,
    // goes on or ends; `before` are the controls from before the command.
    void tellSolverNews(const Controls& before);
    // Every handler is entered through the error guard, so an error skips the rest of it and
    // shows the error box.
    template <typename Handler> void handle(Handler&& handler) {
        guarded(m_dialogs, this, std::forward<Handler>(handler));
    }

    // A command's effects carried out in their order, and the session's controls shown.
    void carryOut(Effects effects);
    void applyControls();
    void showControls(const Controls& controls);
    void rememberShown(const Controls& controls);
    void runTimers(const Controls& controls);
    void setSolverLine(const Controls& controls);
    void showFileName(std::string_view name);

    // Start-up and exit.
    void startGame();
    void endEventLoop();

    // The window's geometry.
    void setClientSize(int width, int height);
    void fitOuterSize();
    int menuBarHeight() const;

    // Commands' steps.
    void buildPicture(bool file);
    void animateSlide(Cell from, Cell to);
    void usePictureFile(const std::string& path);
    void showPictureWindow();
    // The one picture file a drag carries, when the window can take it now.
    std::optional<std::string> droppablePicture(const QMimeData* data) const;
    void askForBestTimeRecord();
    void saveBestTimes();
    void showBestTimeDialog(bool edit);
    void fillBestTimeRows();
    void showBestTimeRow(int slot);

    // The break by Start: the program minimised, what the window system did with the window
    // (told to the session, which decides when the break ends), and the break's end.
    void takeBreak();
    void reportWindowEvent(GameSession::WindowEvent event);
    void comeBackFromBreak();
    void showAgain(QWidget& window);

    Dialogs& m_dialogs;
    GameSession m_session;
    Pictures m_pictures;
    // The controls as last shown, so a command that changes none of them costs nothing.
    std::optional<Controls> m_shown;
    std::string m_shownFileName;

    PictureWindow* m_pictureWindow = nullptr;
    AboutBox* m_aboutBox = nullptr;
    HelpWindow* m_helpWindow = nullptr;
    BestTimesDialog* m_bestTimesDialog = nullptr;
    // The other windows a break minimised, to be restored with the main window.
    QList<QPointer<QWidget>> m_windowsOnBreak;
    std::optional<std::string> m_pendingPicture;
    bool m_exiting = false;
    bool m_shownOnce = false;

    QScrollArea* m_scroll = nullptr;
    QWidget* m_client = nullptr;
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
    QTimer* m_pictureRetry = nullptr;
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
    QObject* m_keyboardWatch = nullptr;
    // Spoken by a screen reader as they appear: the solver's news, which the window shows in the
    // solver's line without taking the keyboard from the board. A screen reader reads a notice's
    // text when it gets to it, which may be moves later; so each piece of news has a notice of its
    // own, taken in turn, that keeps its text until its turn comes again.
    std::array<QLabel*, 4> m_solverNews{};
    size_t m_nextNews = 0;
};

} // namespace quilmo
