#include "app/main_window.h"

#include "app/about_box.h"
#include "app/fonts.h"
#include "app/guard.h"
#include "app/hs_form.h"
#include "app/image_form.h"
#include "app/image_view.h"
#include "app/locale_time.h"
#include "app/settings_file.h"
#include "app/window_placement.h"
#include "board/slide_geometry.h"
#include "picture/image_file.h"
#include "picture/picture_geometry.h"
#include "runtime/int_conv.h"
#include "runtime/text_file.h"
#include "runtime/text_util.h"
#include "scores/day_time.h"
#include "solver/solver.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSlider>
#include <QThread>
#include <QTime>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <thread>

namespace quilmo {

namespace {

// Size of the window's client area as designed, before any picture has been fitted.
constexpr int kDesignClientW = 666;
constexpr int kDesignClientH = 580;
// Grid of a start-up that stopped before a valid size was read: the default board.
constexpr int32_t kFallbackSide = 4;

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, QRect geometry,
                  const QFont& font) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    label->setGeometry(geometry);
    return label;
}

// The best-time indicator's art: a light-blue disc with a thin dark outline and a black tick,
// drawn on white.
QPixmap bestTimeBadge() {
    QPixmap pixmap(155, 155);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 0, 96), 5));
    painter.setBrush(QColor(150, 200, 255));
    painter.drawEllipse(QRectF(6, 6, 143, 143));
    painter.setPen(QPen(Qt::black, 16, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygonF{QPointF(42, 80), QPointF(68, 108), QPointF(114, 48)});
    return pixmap;
}

// Keeps a frame on the screen for `ms` milliseconds and hardly longer. The pause is at most a
// millisecond, and waking from a sleep that short costs a few tenths of one (measured: a 30-frame
// slide took 42 ms sleeping, 35 ms waiting this way), which would slow every slide by a third.
// The thread is held by the slide either way; yielding leaves the core to anything else.
void pauseAfterFrame(int32_t ms) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(ms);
    while (Clock::now() < end)
        std::this_thread::yield();
}

QRect cellRect(int32_t col, int32_t row, int32_t tw, int32_t th) {
    return {(col - 1) * tw, (row - 1) * th, tw, th};
}

} // namespace

template <typename Handler> void TForm1::handle(Handler&& handler) {
    guarded(m_dialogs, this, std::forward<Handler>(handler));
}

TForm1::TForm1(const AppServices& services, QWidget* parent)
    : QMainWindow(parent), m_dialogs(*services.dialogs), m_seed(services.seed),
      m_solver(std::make_unique<Solver>()),
      m_timeOfDay(services.timeOfDay ? services.timeOfDay : [] {
          const QTime t = QTime::currentTime();
          return timeOfDayDays(t.hour(), t.minute(), t.second(), t.msec());
      }),
      m_timeFormat(services.timeFormat ? *services.timeFormat
                                       : longTimeFormatOf(QLocale::system())) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("QUILMO"));
    createControls();
    createMenu();
    setClientSize(kDesignClientW, kDesignClientH);
    centreOnScreen();
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::setHsForm(ThsForm* form) {
    m_hsForm = form;
    connect(form, &ThsForm::tilesCellClicked, this,
            [this](int slot) { handle([this, slot] { tilesCellClick(slot); }); });
    form->onClose = [this] { return guarded(m_dialogs, m_hsForm, [this] { hsFormClose(); }); };
}

void TForm1::setImageForm(TImageForm* form) {
    m_imageForm = form;
    form->onClose = [this] { handle([this] { imageFormClosed(); }); };
}

void TForm1::createControls() {
    setFont(sansFont(11));

    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_client = new QWidget;
    m_client->setObjectName(QStringLiteral("client"));
    QPalette white = m_client->palette();
    white.setColor(QPalette::Window, Qt::white);
    m_client->setPalette(white);
    m_client->setAutoFillBackground(true);
    m_scroll->setWidget(m_client);
    m_scroll->viewport()->setPalette(white);
    setCentralWidget(m_scroll);

    tml = new QPushButton(QStringLiteral("Start"), m_client);
    tml->setObjectName(QStringLiteral("tml"));
    tml->setGeometry(2, 2, 49, 25);
    tml->setFont(serifFont(19));

    maxl =
        makeLabel(m_client, "maxl", QStringLiteral("Speed:  max"), {70, 7, 57, 15}, serifFont(12));

    sltbar = new QSlider(Qt::Horizontal, m_client);
    sltbar->setObjectName(QStringLiteral("sltbar"));
    sltbar->setGeometry(128, 5, 97, 22);
    sltbar->setRange(0, 33);
    sltbar->setValue(10);
    sltbar->setTickPosition(QSlider::TicksBelow);
    sltbar->setTickInterval(1);
    sltbar->setSingleStep(1);
    sltbar->setPageStep(2);
    connect(sltbar, &QSlider::valueChanged, this, [this] { handle([this] { sltbarChange(); }); });

    minl = makeLabel(m_client, "minl", QStringLiteral("min"), {224, 7, 18, 15}, serifFont(12));
    // Labels are sized to their text and drawn over the bar's ends, so no face clips them.
    for (QLabel* label : {maxl, minl}) {
        label->adjustSize();
        label->raise();
    }
    solcL = makeLabel(m_client, "solcL", QString(), {270, 8, 3, 15}, serifFont(13));
    solcL->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    soltL = makeLabel(m_client, "soltL", QString(), {275, 8, 3, 15}, serifFont(13));

    clim = new QLabel(m_client);
    clim->setObjectName(QStringLiteral("clim"));
    clim->setGeometry(8, 32, 14, 14);
    clim->setScaledContents(true);
    clim->setPixmap(bestTimeBadge());
    clim->setToolTip(QStringLiteral("Best Time is stored"));
    clim->hide();

    im = new ImageView(m_client);
    im->setObjectName(QStringLiteral("im"));
    im->setGeometry(kPictureMargin, kPictureMargin, 595, 515);
    im->onMouseDown = [this](Qt::MouseButton b, Qt::KeyboardModifiers k, int x, int y) {
        handle([&] { imMouseDown(b, k, x, y); });
    };
    im->onMouseMove = [this](Qt::KeyboardModifiers k, int x, int y) {
        handle([&] { imMouseMove(k, x, y); });
    };

    // The speed bar comes first in the tab order, then the Start button.
    QWidget::setTabOrder(sltbar, tml);
    sltbar->setFocus();

    titlel = makeLabel(m_client, "titlel", QString(), {8, 552, 3, 15}, serifFont(13, true));

    mvtm = new QTimer(this);
    mvtm->setObjectName(QStringLiteral("mvtm"));
    mvtm->setInterval(1);
    mvtm->setTimerType(Qt::PreciseTimer);
    tm = new QTimer(this);
    tm->setObjectName(QStringLiteral("tm"));
    tm->setInterval(1000);

    m_client->setMinimumSize(im->geometry().right() + 1 + kPictureMargin,
                             im->geometry().bottom() + 1 + kPictureMargin);
}

void TForm1::createMenu() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("menu"));
    // The menu bar keeps the desktop's menu font, like its drop-down menus, not the window's.
    bar->setFont(QApplication::font("QMenuBar"));
    auto item = [this](const char* name, const QString& caption) {
        auto* action = new QAction(caption, this);
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    New = item("new", QStringLiteral("New"));
    bar->addAction(New);

    Tools1 = bar->addMenu(QStringLiteral("Tools"));
    Tools1->setObjectName(QStringLiteral("Tools1"));
    Mix = item("Mix", QStringLiteral("Mix again"));
    ShowImage = item("ShowImage", QStringLiteral("Show Image"));
    Solve = item("Solve", QStringLiteral("Solve"));
    ShowHighScores1 = item("ShowHighScores1", QStringLiteral("Show Best Time"));
    Tools1->addActions({Mix, ShowImage, Solve, ShowHighScores1});

    Options = bar->addMenu(QStringLiteral("Options"));
    Options->setObjectName(QStringLiteral("Options"));
    Image = Options->addMenu(QStringLiteral("Source"));
    Image->setObjectName(QStringLiteral("Image"));
    fromFile = item("fromFile", QStringLiteral("File"));
    fromFile->setCheckable(true);
    fromFile->setChecked(true);
    Numbers = item("Numbers", QStringLiteral("Numbers"));
    Numbers->setCheckable(true);
    Image->addActions({fromFile, Numbers});
    ImageFile = item("ImageFile", QStringLiteral("Image's File"));
    Grid = item("Grid", QStringLiteral("Grid"));
    HighScores1 = item("HighScores1", QStringLiteral("Best Time"));
    Options->addActions({ImageFile, Grid, HighScores1});

    Hint1 = bar->addMenu(QStringLiteral("Help"));
    Hint1->setObjectName(QStringLiteral("Hint1"));
    About = item("About", QStringLiteral("About"));
    Hint1->addAction(About);

    Exit = item("Exit", QStringLiteral("Exit"));
    // The usual desktop keys for a new game and for leaving.
    New->setShortcut(QKeySequence::New);
    Exit->setShortcut(QKeySequence::Quit);
    bar->addAction(Exit);

    // A tick item keeps its tick when clicked; only the handlers decide which source is ticked.
    for (QAction* tick : {fromFile, Numbers})
        connect(tick, &QAction::triggered, tick,
                [tick](bool checked) { tick->setChecked(!checked); });
    connect(ShowImage, &QAction::triggered, this, [this] { handle([this] { ShowImageClick(); }); });
    connect(Exit, &QAction::triggered, this, [this] { ExitClick(); });
    connect(Solve, &QAction::triggered, this, [this] { handle([this] { SolveClick(); }); });
    connect(mvtm, &QTimer::timeout, this, [this] { handle([this] { mvtmTimer(); }); });
    connect(New, &QAction::triggered, this, [this] { handle([this] { newClick(); }); });
    connect(Mix, &QAction::triggered, this, [this] { handle([this] { MixClick(); }); });
    connect(fromFile, &QAction::triggered, this, [this] { handle([this] { fromFileClick(); }); });
    connect(Numbers, &QAction::triggered, this, [this] { handle([this] { NumbersClick(); }); });
    connect(tml, &QPushButton::clicked, this, [this] { handle([this] { tmlClick(); }); });
    connect(tm, &QTimer::timeout, this, [this] { handle([this] { tmTimer(); }); });
    connect(ShowHighScores1, &QAction::triggered, this,
            [this] { handle([this] { ShowHighScores1Click(); }); });
    connect(HighScores1, &QAction::triggered, this,
            [this] { handle([this] { HighScores1Click(); }); });
    connect(Grid, &QAction::triggered, this, [this] { handle([this] { GridClick(); }); });
    connect(ImageFile, &QAction::triggered, this, [this] { handle([this] { ImageFileClick(); }); });
    connect(About, &QAction::triggered, this, [this] { handle([this] { AboutClick(); }); });
}

void TForm1::FormCreate() {
    if (!guarded(m_dialogs, nullptr, [this] { startUp(); })) ensureUsableBoard();
}

void TForm1::startUp() {
    readSettings();
    loadhsfile(std::string(kBestTimesFileName), m_timeFormat, m_bestTimes);
    // At start-up the indicator is only ever shown; it is hidden as designed.
    if (hasBestTimeFor(m_bestTimes, m_board.rows * m_board.cols)) clim->show();
    m_mixMoves = m_board.rows * m_board.cols * m_board.rows * m_board.cols;
    seedRandom();
    buildPicture();
    resetBoard(m_board);
    drawGridLines();
    m_solveState = 0;
    m_imageShown = false;
    im->setEnabled(true);
    Solve->setEnabled(true);
    m_gameOn = false;
    m_restoreBound = true;
}

void TForm1::readSettings() {
    SettingsValues read;
    // The lines before a failing one stay in effect: apply what was read, then let the error go on.
    const auto apply = [&] {
        if (read.linesRead < 2) return;
        m_imageName = read.imageName;
        Numbers->setChecked(!read.fileMode);
        fromFile->setChecked(read.fileMode);
        if (read.fileMode)
            showTitle();
        else
            titlel->hide();
        ShowImage->setEnabled(read.fileMode);
        m_isJpeg = isJpegName(m_imageName);
        if (read.linesRead >= 3) m_board.rows = read.rows;
        if (read.linesRead >= 4) m_board.cols = read.cols;
        if (read.linesRead < 5) return;
        sltbar->setValue(read.speedPosition);
        const SlideSpeed speed = speedFor(sltbar->value());
        m_slideSteps = speed.steps;
        m_slideDelay = speed.delayMs;
    };
    try {
        readSettingsFile(std::string(kSettingsFileName), read);
    } catch (const QuilmoError&) {
        apply();
        throw;
    }
    apply();
}

// A start-up that stopped early leaves whatever it had read. Whatever that was, the board gets a
// valid grid in solved order, so every command that stays enabled works on a real position.
void TForm1::ensureUsableBoard() {
    if (m_board.rows < kMinSide || m_board.rows > kMaxSide) m_board.rows = kFallbackSide;
    if (m_board.cols < kMinSide || m_board.cols > kMaxSide) m_board.cols = kFallbackSide;
    resetBoard(m_board);
    if (!m_seeded) seedRandom();
}

void TForm1::seedRandom() {
    m_random.seed(m_seed ? *m_seed
                         : static_cast<uint32_t>(QTime::currentTime().msecsSinceStartOfDay()));
    m_seeded = true;
}

void TForm1::saveSettings() {
    writeFileReplacing(std::string(kSettingsFileName),
                       settingsText(fromFile->isChecked(), m_imageName, m_board.rows, m_board.cols,
                                    sltbar->value()));
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (m_shownOnce) return;
    m_shownOnce = true;
    // The first picture was fitted before the window had a frame; once the window system has
    // framed it, fit the outer size and the centring again with the real frame.
    QTimer::singleShot(kFrameSettleMs, this, [this] {
        if (!m_pictures.isEmpty() && frameExtra() != QSize(0, 0)) fitOuterSize();
    });
}

// The application's restore: the main window comes back from being minimised.
void TForm1::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !m_restoreBound) return;
    const auto* change = static_cast<QWindowStateChangeEvent*>(event);
    if (change->oldState().testFlag(Qt::WindowMinimized) && !isMinimized())
        handle([this] { backAgain(); });
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (m_exiting) {
        event->accept();
        return;
    }
    if (!guarded(m_dialogs, this, [this] { saveSettings(); })) {
        event->ignore();
        return;
    }
    event->accept();
    // The main window's end is the program's end, even with the picture window still open.
    m_exiting = true;
    endEventLoop();
}

// Ends the event loop once control is back in it. Without a running loop (a window driven by a
// test) there is nothing to end, and a pending exit would end the next loop at once instead.
void TForm1::endEventLoop() {
    if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
}

void TForm1::ExitClick() {
    if (!guarded(m_dialogs, this, [this] { saveSettings(); })) return;
    // Ends the event loop without closing the windows, so the settings are written only once.
    m_exiting = true;
    endEventLoop();
}

// ---- Geometry of the window ----

int TForm1::menuBarHeight() const {
    return menuBar()->sizeHint().height();
}

QSize TForm1::clientSize() const {
    return size() - QSize(0, menuBarHeight());
}

void TForm1::setClientSize(int width, int height) {
    resize(width, height + menuBarHeight());
}

QSize TForm1::frameExtra() const {
    return frameGeometry().size() - size();
}

QRect TForm1::screenArea() const {
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    return s->availableGeometry();
}

void TForm1::centreOnScreen() {
    const QRect area = screenArea();
    const QSize outer = frameGeometry().size();
    move(area.left() + centredPosition(area.width(), outer.width()),
         area.top() + centredPosition(area.height(), outer.height()));
}

void TForm1::fitWindow() {
    const QImage& shown = m_pictures.shown;
    im->resize(shown.size());
    im->setPicture(shown);
    m_client->setMinimumSize(shown.width() + 2 * kPictureMargin,
                             shown.height() + 2 * kPictureMargin);
    fitOuterSize();
}

void TForm1::fitOuterSize() {
    const QImage& shown = m_pictures.shown;
    const QRect area = screenArea();
    const QSize extra = frameExtra();
    const WindowFit fit =
        fitWindowGeometry(shown.width(), shown.height(), extra.width(),
                          extra.height() + menuBarHeight(), area.width(), area.height());
    setClientSize(fit.clientW, fit.clientH);
    move(area.left() + fit.left, area.top() + fit.top);
}

// ---- Pictures ----

void TForm1::makeNumbersPicture() {
    const QSize client = clientSize();
    quilmo::makeNumbersPicture(m_pictures, m_board.rows, m_board.cols, client.width(),
                               client.height());
    fitWindow();
}

// The picture of the chosen source: the image file or numbered tiles.
void TForm1::buildPicture() {
    if (fromFile->isChecked())
        loadPicture();
    else
        makeNumbersPicture();
}

void TForm1::loadPicture() {
    // Read first: a file that fails leaves the picture in use untouched.
    const QImage image = readImageFile(m_imageName, m_isJpeg);
    const QSize client = clientSize();
    makeFilePicture(m_pictures, image, m_board.rows, m_board.cols, client.width(), client.height());
    fitWindow();
    titlel->move(titlel->x(), clientSize().height() - 23);
}

void TForm1::drawGridLines() {
    quilmo::drawGridLines(m_pictures, m_board.rows, m_board.cols);
    im->setPicture(m_pictures.shown);
}

void TForm1::redrawBoard() {
    if (m_pictures.isEmpty()) return;
    redrawCells(m_pictures, m_board);
    im->setPicture(m_pictures.shown);
    im->repaint();
}

void TForm1::mixTiles() {
    quilmo::mixTiles(m_board, m_mixMoves, m_random);
    redrawBoard();
}

void TForm1::drawFinishedLook() {
    quilmo::drawFinishedLook(m_pictures.shown, im->picture());
    im->update();
    im->setEnabled(false);
}

// ---- Moving tiles ----

bool TForm1::cellUnderMouse(int x, int y, int32_t& col, int32_t& row) const {
    // Without a picture there are no cells, and the tile size must never be divided by.
    if (m_pictures.isEmpty() || im->width() <= 0 || im->height() <= 0) return false;
    if (x < 0 || y < 0 || x >= im->width() || y >= im->height()) return false;
    const int32_t px = roundEven(static_cast<double>(x * m_pictures.shown.width()) / im->width());
    const int32_t py = roundEven(static_cast<double>(y * m_pictures.shown.height()) / im->height());
    col = px / m_pictures.tileWidth + 1;
    row = py / m_pictures.tileHeight + 1;
    return col <= m_board.cols && row <= m_board.rows;
}

void TForm1::imMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
    if (m_solveState != 0) return;
    int32_t col = 0;
    int32_t row = 0;
    if (!cellUnderMouse(x, y, col, row) || !isNextToBlank(m_board, col, row)) return;
    slideTile(col, row, m_board.blankCol, m_board.blankRow);
    if (m_gameOn) finishGame();
}

void TForm1::imMouseMove(Qt::KeyboardModifiers, int x, int y) {
    int32_t col = 0;
    int32_t row = 0;
    const bool movable =
        m_solveState == 0 && cellUnderMouse(x, y, col, row) && isNextToBlank(m_board, col, row);
    im->setCursor(movable ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TForm1::slideTile(int32_t tileCol, int32_t tileRow, int32_t toCol, int32_t toRow) {
    const SlideDirection dir = slideDirection(tileCol, tileRow, toCol, toRow);
    if (!m_pictures.isEmpty() && dir != SlideDirection::None) {
        const int32_t tw = m_pictures.tileWidth;
        const int32_t th = m_pictures.tileHeight;
        const int32_t size = dir == SlideDirection::Down || dir == SlideDirection::Up ? th : tw;
        // Every frame stays within the two cells, so only they are handed over and repainted.
        const QRect dirty = cellRect(tileCol, tileRow, tw, th) | cellRect(toCol, toRow, tw, th);
        grabTile(m_pictures, tileCol, tileRow);
        for (int32_t k = 1; k <= m_slideSteps; ++k) {
            const int32_t off = slideOffset(k, size, m_slideSteps);
            drawSlideFrame(m_pictures,
                           slideFrame(dir, tileCol, tileRow, toCol, toRow, tw, th, off));
            im->updateRect(m_pictures.shown, dirty);
            if (m_slideDelay > 0) pauseAfterFrame(m_slideDelay);
        }
    }
    moveTile(m_board, tileCol, tileRow, toCol, toRow);
}

void TForm1::sltbarChange() {
    const SlideSpeed speed = speedFor(sltbar->value());
    m_slideSteps = speed.steps;
    m_slideDelay = speed.delayMs;
}

// ---- Show Image window ----

void TForm1::ShowImageClick() {
    if (!fromFile->isChecked() || m_imageShown || !m_imageForm) return;
    const QRect area = screenArea();
    move(area.left(), frameGeometry().top());
    m_imageShown = true;
    m_imageForm->setWindowTitle(titlel->text());
    // A window that has never been shown has no frame yet; it will get the same kind of frame as
    // the main window.
    const int frameW =
        std::max(m_imageForm->frameGeometry().width() - m_imageForm->width(), frameExtra().width());
    const int mainOuterW = frameGeometry().width();
    const ImageWindowSize size = imageWindowSize(
        area.width(), mainOuterW, frameW, m_pictures.source.width(), m_pictures.source.height());
    m_imageForm->showPicture(m_pictures.source, size.width, size.height);
    // Right of the main window; a window given its minimum size stays on the screen.
    const int left = std::max(0, std::min(mainOuterW, area.width() - size.width - frameW));
    m_imageForm->move(area.left() + left, frameGeometry().top());
    m_imageForm->show();
}

void TForm1::imageFormClosed() {
    centreOnScreen();
    m_imageShown = false;
}

// ---- Automatic solver ----

void TForm1::SolveClick() {
    m_gameOn = false;
    tm->stop();
    tml->hide();
    Options->menuAction()->setEnabled(false);
    if (m_solveState == 0) {
        m_solver->planMoves(m_board);
        m_solver->setMovePos(0);
        m_solver->compactMoves();
        Mix->setEnabled(false);
        m_solveState = 1;
        setSolverText(QStringLiteral(" out of %1 moves").arg(m_solver->solutionLength()));
        Solve->setText(QStringLiteral("Pause"));
        mvtm->start();
    } else if (m_solveState == 1) {
        m_solveState = -1;
        Solve->setText(QStringLiteral("Continue"));
        mvtm->stop();
    } else {
        m_solveState = 1;
        Solve->setText(QStringLiteral("Pause"));
        mvtm->start();
    }
}

void TForm1::mvtmTimer() {
    const int32_t pos = m_solver->movePos() + 1;
    m_solver->setMovePos(pos);
    if (pos <= m_solver->solutionLength()) {
        const Cell from = m_solver->moveFrom(pos);
        const Cell to = m_solver->moveTo(pos);
        slideTile(from.col, from.row, to.col, to.row);
        setSolverCount(QString::number(pos));
        return;
    }
    mvtm->stop();
    Solve->setEnabled(false);
    setSolverText(QStringLiteral("solved in %1 moves").arg(m_solver->solutionLength()));
    setSolverCount(QString());
    m_solveState = 0;
    Solve->setText(QStringLiteral("Solve"));
    drawFinishedLook();
    Options->menuAction()->setEnabled(true);
}

// ---- Game commands ----

void TForm1::closeImageForm() {
    if (!m_imageShown) return;
    if (m_imageForm) m_imageForm->close();
    m_imageShown = false;
}

// The idle state after a fresh board: no timed game, no playback.
void TForm1::returnToIdle() {
    Mix->setEnabled(true);
    Solve->setEnabled(true);
    mvtm->stop();
    m_solveState = 0;
    Solve->setText(QStringLiteral("Solve"));
    setSolverCount(QString());
    setSolverText(QString());
    tm->stop();
    im->setEnabled(true);
    tml->setText(QStringLiteral("Start"));
    tml->show();
    tml->setEnabled(true);
    m_gameOn = false;
}

void TForm1::newClick() {
    tml->setText(QStringLiteral("00:00"));
    closeImageForm();
    buildPicture();
    resetBoard(m_board);
    drawGridLines();
    Options->menuAction()->setEnabled(true);
    returnToIdle();
}

void TForm1::MixClick() {
    tml->setText(QStringLiteral("00:00"));
    mixTiles();
    Solve->setEnabled(true);
    tm->stop();
    tml->setText(QStringLiteral("Start"));
    tml->show();
    m_gameOn = false;
}

void TForm1::NumbersClick() {
    switchSource(false);
}

void TForm1::fromFileClick() {
    switchSource(true);
}

// Both source commands: the same steps around a different picture. A picture that fails to build
// stops the command there, with the tick already moved.
void TForm1::switchSource(bool file) {
    tml->setText(QStringLiteral("00:00"));
    closeImageForm();
    if (!file) mvtm->stop();
    Numbers->setChecked(!file);
    fromFile->setChecked(file);
    m_solveState = 0;
    setSolverCount(QString());
    setSolverText(QString());
    Solve->setText(QStringLiteral("Solve"));
    if (file)
        loadPicture();
    else
        makeNumbersPicture();
    resetBoard(m_board);
    drawGridLines();
    if (file)
        showTitle();
    else
        titlel->hide();
    ShowImage->setEnabled(file);
    returnToIdle();
}

void TForm1::showTitle() {
#ifdef Q_OS_WIN
    // Windows paths may use either separator.
    titlel->setText(QString::fromLocal8Bit(afterLast(afterLast(m_imageName, '\\'), '/')));
#else
    titlel->setText(QString::fromLocal8Bit(afterLast(m_imageName, '/')));
#endif
    titlel->adjustSize();
    titlel->show();
}

// ---- Game clock ----

double TForm1::now() const {
    return m_timeOfDay();
}

void TForm1::tmlClick() {
    if (m_gameOn) {
        // Pause: the clock stops and the whole program goes to the task bar until restored.
        tm->stop();
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible()) window->showMinimized();
        return;
    }
    mixTiles();
    m_gameOn = true;
    tml->setText(QStringLiteral("00:00"));
    im->setEnabled(true);
    m_startTime = now();
    m_elapsed = 0;
    tm->start();
}

void TForm1::tmTimer() {
    m_elapsed = tickElapsed(now(), m_elapsed, m_startTime);
    tml->setText(QString::fromLocal8Bit(clockCaption(m_elapsed, m_timeFormat.separator)));
    m_startTime = now();
}

void TForm1::backAgain() {
    if (!m_gameOn) return;
    m_startTime = now();
    tm->start();
}

// ---- Finishing a game and best times ----

namespace {

// A name or comment goes into a line of the best-time file: line breaks and other control
// characters (Ctrl+Z would end the file) would break it, so they are left out.
std::string fileLineText(const QString& answer) {
    std::string text = answer.left(255).toLocal8Bit().toStdString();
    std::erase_if(text, [](char c) { return static_cast<unsigned char>(c) < 32; });
    return text;
}

} // namespace

void TForm1::finishGame() {
    if (!isSolved(m_board)) return;
    m_gameOn = false;
    tm->stop();
    tml->setEnabled(false);
    drawFinishedLook();
    Mix->setEnabled(false);
    Solve->setEnabled(false);
    const int slot = bestTimeSlot(m_bestTimes, m_board.rows * m_board.cols);
    const QString time = QString::fromLocal8Bit(formatClock(m_elapsed, m_timeFormat.separator));
    if (slot == 0 || m_elapsed > m_bestTimes[slot - 1].bestTime) {
        m_dialogs.information(this, QStringLiteral("Well done!\r\rTime: ") + time);
        return;
    }
    m_dialogs.information(
        this, QStringLiteral("CONGRATULATIONS!\rBest Time for this grid!\r\rTime: ") + time);
    HsRec& record = m_bestTimes[slot - 1];
    record.bestTime = m_elapsed;
    record.name = fileLineText(m_dialogs.inputBox(this, QStringLiteral("Best Time"),
                                                  QStringLiteral("What's your name?"),
                                                  QStringLiteral("Guest")));
    record.comment = fileLineText(m_dialogs.inputBox(
        this, QStringLiteral("Best Time"), QStringLiteral("Any comments you'd like to store?"),
        QStringLiteral("-")));
    savehsfile();
    showBestTimes();
}

void TForm1::savehsfile() {
    quilmo::savehsfile(std::string(kBestTimesFileName), m_timeFormat, m_bestTimes);
}

void TForm1::fillBestTimeRows() {
    for (int slot = 1; slot <= 3; ++slot) {
        const HsRec& r = m_bestTimes[slot - 1];
        m_hsForm->setRow(slot, QString::number(r.tiles),
                         QString::fromLocal8Bit(formatClock(r.bestTime, m_timeFormat.separator)),
                         QString::fromLocal8Bit(r.name), QString::fromLocal8Bit(r.comment));
    }
}

void TForm1::showBestTimes() {
    if (!m_hsForm) return;
    fillBestTimeRows();
    m_hsForm->setEditLook(false);
    m_hsForm->showInFront();
}

void TForm1::ShowHighScores1Click() {
    m_editBest = false;
    showBestTimes();
}

void TForm1::HighScores1Click() {
    m_editBest = true;
    if (!m_hsForm) return;
    fillBestTimeRows();
    m_hsForm->setEditLook(true);
    m_hsForm->showInFront();
}

void TForm1::tilesCellClick(int slot) {
    if (!m_editBest || slot < 1 || slot > 3) return;
    if (!m_dialogs.confirm(m_hsForm, QStringLiteral("Are you sure you want to change the grid for "
                                                    "which best time is stored?\rWARNING: Best "
                                                    "time will be restored.")))
        return;
    HsRec& record = m_bestTimes[slot - 1];
    const QString answer = m_dialogs.inputBox(m_hsForm, QStringLiteral("Best Time Settings"),
                                              QStringLiteral("How many tiles? (4 to 900)"),
                                              QString::number(record.tiles));
    int32_t tiles = 0;
    if (!tryStrToInt(answer.toLocal8Bit().toStdString(), tiles) || tiles < 4 || tiles > 900) return;
    resetSlot(record, tiles);
    m_hsForm->setRow(slot, QString::number(tiles), QStringLiteral("23:59:59"), QStringLiteral("-"),
                     QStringLiteral("-"));
}

bool TForm1::hsFormClose() {
    m_hsForm->hideWarning();
    updateClim();
    savehsfile();
    return true;
}

void TForm1::updateClim() {
    clim->setVisible(hasBestTimeFor(m_bestTimes, m_board.rows * m_board.cols));
}

// ---- Grid, image file, About ----

void TForm1::GridClick() {
    auto ask = [this](const QString& prompt, int32_t current) {
        const QString answer = m_dialogs.inputBox(this, QStringLiteral("Grid Settings"), prompt,
                                                  QString::number(current));
        int32_t value = 0;
        const bool valid = tryStrToInt(answer.toLocal8Bit().toStdString(), value) &&
                           value >= kMinSide && value <= kMaxSide;
        return valid ? value : current;
    };
    const int32_t oldRows = m_board.rows;
    const int32_t oldCols = m_board.cols;
    m_board.rows = ask(QStringLiteral("How many lines? (2 to 30)"), m_board.rows);
    m_board.cols = ask(QStringLiteral("How many columns? (2 to 30)"), m_board.cols);
    try {
        buildPicture();
    } catch (...) {
        // The picture in use still fits the old grid: keep the two together.
        m_board.rows = oldRows;
        m_board.cols = oldCols;
        throw;
    }
    tml->setText(QStringLiteral("00:00"));
    resetBoard(m_board);
    drawGridLines();
    m_mixMoves = m_board.rows * m_board.cols * 100;
    updateClim();
    returnToIdle();
}

void TForm1::ImageFileClick() {
    closeImageForm();
    const QString chosen = m_dialogs.openPicture(this, QString::fromLocal8Bit(m_imageName));
    m_imageName = chosen.toLocal8Bit().toStdString();
    m_isJpeg = isJpegName(m_imageName);
    showTitle();
    ShowImage->setEnabled(true);
    Numbers->setChecked(false);
    fromFile->setChecked(true);
    tml->setText(QStringLiteral("00:00"));
    m_solveState = 0;
    setSolverCount(QString());
    setSolverText(QString());
    Solve->setText(QStringLiteral("Solve"));
    loadPicture();
    resetBoard(m_board);
    drawGridLines();
    returnToIdle();
}

void TForm1::AboutClick() {
    if (m_aboutBox) m_aboutBox->showCentred();
}

// ---- Solver labels ----

void TForm1::setSolverCount(const QString& text) {
    // Right-aligned and sized to its text: it grows to the left from its right edge.
    const int right = solcL->geometry().right();
    solcL->setText(text);
    solcL->adjustSize();
    solcL->move(right + 1 - solcL->width(), solcL->y());
}

void TForm1::setSolverText(const QString& text) {
    soltL->setText(text);
    soltL->adjustSize();
}

} // namespace quilmo
