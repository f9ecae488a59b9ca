// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's construction: its controls at their sizes and places, the menu, the wiring
// of every handler through the error guard, and the window's geometry.

#include "app/main_window.h"

#include "app/accessibility.h"
#include "app/board_widget.h"
#include "app/captions.h"
#include "app/fonts.h"
#include "app/guard.h"
#include "app/help_form.h"
#include "app/hs_form.h"
#include "app/image_form.h"
#include "app/labels.h"
#include "app/locale_time.h"
#include "app/window_placement.h"
#include "picture/picture_geometry.h"
#include "runtime/text_util.h"
#include "scores/day_time.h"

#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QLocale>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QTime>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <QWindowStateChangeEvent>

#include <utility>

namespace quilmo {

namespace {

// Size of the window's client area at start, before any picture has been fitted.
constexpr int kDesignClientW = 666;
constexpr int kDesignClientH = 580;

double systemTimeOfDay() {
    const QTime t = QTime::currentTime();
    return timeOfDayDays(t.hour(), t.minute(), t.second(), t.msec());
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

} // namespace

template <typename Handler> void TForm1::handle(Handler&& handler) {
    guarded(m_dialogs, this, std::forward<Handler>(handler));
}

TForm1::TForm1(const AppServices& services, QWidget* parent)
    : QMainWindow(parent), m_dialogs(*services.dialogs), m_seed(services.seed),
      m_clock(services.timeOfDay ? services.timeOfDay : systemTimeOfDay),
      m_timeFormat(services.timeFormat ? *services.timeFormat
                                       : longTimeFormatOf(QLocale::system())) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("QUILMO"));
    setAcceptDrops(true);
    createControls();
    createMenu();
    connectHandlers();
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

    installAccessibility();
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    // Only there to scroll a picture larger than the screen: no stop of its own for Tab.
    m_scroll->setFocusPolicy(Qt::NoFocus);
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

    tml = new QPushButton(caption::kStart, m_client);
    tml->setObjectName(QStringLiteral("tml"));
    tml->setGeometry(2, 2, 49, 25);
    tml->setFont(serifFont(19));
    tml->setToolTip(QStringLiteral("Mix the board and start the clock; press again to pause"));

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
    sltbar->setAccessibleName(QStringLiteral("Speed"));
    sltbar->setAccessibleDescription(
        QStringLiteral("The left end is fastest, the right end slowest"));
    sltbar->setToolTip(QStringLiteral("How fast a tile slides: fastest at the left, slowest at "
                                      "the right"));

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
    clim->setAccessibleName(clim->toolTip());
    clim->hide();

    im = new BoardWidget(m_client);
    im->setObjectName(QStringLiteral("im"));
    im->setGeometry(kPictureMargin, kPictureMargin, 595, 515);
    im->setBoard(&m_board);
    im->setAccessibleName(QStringLiteral("Board"));
    im->setToolTip(QStringLiteral("Click a tile next to the gap, or use the arrow keys"));

    // The speed bar comes first in the tab order, then the Start button, then the board.
    QWidget::setTabOrder(sltbar, tml);
    QWidget::setTabOrder(tml, im);
    sltbar->setFocus();

    titlel = makeLabel(m_client, "titlel", QString(), {8, 552, 3, 15}, serifFont(13, true));

    mvtm = new QTimer(this);
    mvtm->setObjectName(QStringLiteral("mvtm"));
    mvtm->setInterval(1);
    mvtm->setTimerType(Qt::PreciseTimer);
    tm = new QTimer(this);
    tm->setObjectName(QStringLiteral("tm"));
    tm->setInterval(1000);
    // A tick adds the time since the last reading and shows whole seconds. A repeating coarse
    // timer may fire a little early, and a tick that lands just under a whole second shows the
    // second before; so each tick arms the next one, a full second after its own last reading.
    tm->setSingleShot(true);
    tm->setTimerType(Qt::PreciseTimer);

    // A picture handed over while Image's File is out of reach looks again this often.
    m_pictureRetry = new QTimer(this);
    m_pictureRetry->setObjectName(QStringLiteral("pictureRetry"));
    m_pictureRetry->setSingleShot(true);
    m_pictureRetry->setInterval(200);
    connect(m_pictureRetry, &QTimer::timeout, this, &TForm1::openWaitingPicture);

    m_client->setMinimumSize(im->geometry().right() + 1 + kPictureMargin,
                             im->geometry().bottom() + 1 + kPictureMargin);
}

void TForm1::createMenu() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("menu"));
    // The menu bar keeps the desktop's menu font, like its drop-down menus, not the window's.
    bar->setFont(QApplication::font("QMenuBar"));
    auto item = [this](const char* name, const QString& text) {
        auto* action = new QAction(text, this);
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    New = item("new", QStringLiteral("New"));
    bar->addAction(New);

    Tools1 = bar->addMenu(QStringLiteral("Tools"));
    Tools1->setObjectName(QStringLiteral("Tools1"));
    Mix = item("Mix", QStringLiteral("Mix again"));
    ShowImage = item("ShowImage", QStringLiteral("Show Image"));
    Solve = item("Solve", caption::kSolve);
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
    HowToPlay = item("HowToPlay", QStringLiteral("How to Play"));
    HowToPlay->setShortcut(QKeySequence::HelpContents);
    About = item("About", QStringLiteral("About"));
    Hint1->addActions({HowToPlay, About});

    Exit = item("Exit", QStringLiteral("Exit"));
    // The usual desktop keys for a new game and for leaving.
    New->setShortcut(QKeySequence::New);
    Exit->setShortcut(QKeySequence::Quit);
    bar->addAction(Exit);
    // F10 opens the menus from the keyboard, as on the desktop.
    auto* menuKey = new QAction(this);
    menuKey->setObjectName(QStringLiteral("menuKey"));
    menuKey->setShortcut(Qt::Key_F10);
    addAction(menuKey);
    connect(menuKey, &QAction::triggered, bar,
            [bar, tools = Tools1] { bar->setActiveAction(tools->menuAction()); });

    // A tick item keeps its tick when clicked; only the handlers decide which source is ticked.
    for (QAction* tick : {fromFile, Numbers})
        connect(tick, &QAction::triggered, tick,
                [tick](bool checked) { tick->setChecked(!checked); });
}

// Every handler is entered through the error guard, so an error skips the rest of it and shows the
// error box. Exit guards only its own save.
void TForm1::connectHandlers() {
    auto on = [this](QAction* action, void (TForm1::*handler)()) {
        connect(action, &QAction::triggered, this,
                [this, handler] { handle([this, handler] { (this->*handler)(); }); });
    };
    on(New, &TForm1::newClick);
    on(Mix, &TForm1::MixClick);
    on(ShowImage, &TForm1::ShowImageClick);
    on(Solve, &TForm1::SolveClick);
    on(ShowHighScores1, &TForm1::ShowHighScores1Click);
    on(fromFile, &TForm1::fromFileClick);
    on(Numbers, &TForm1::NumbersClick);
    on(ImageFile, &TForm1::ImageFileClick);
    on(Grid, &TForm1::GridClick);
    on(HighScores1, &TForm1::HighScores1Click);
    on(HowToPlay, &TForm1::HowToPlayClick);
    on(About, &TForm1::AboutClick);
    connect(Exit, &QAction::triggered, this, [this] { ExitClick(); });

    connect(tml, &QPushButton::clicked, this, [this] { handle([this] { tmlClick(); }); });
    connect(sltbar, &QSlider::valueChanged, this, [this] { handle([this] { sltbarChange(); }); });
    connect(tm, &QTimer::timeout, this, [this] { handle([this] { tmTimer(); }); });
    connect(mvtm, &QTimer::timeout, this, [this] { handle([this] { mvtmTimer(); }); });
    im->onMouseDown = [this](Qt::MouseButton b, Qt::KeyboardModifiers k, int x, int y) {
        handle([&] { imMouseDown(b, k, x, y); });
    };
    im->onMouseMove = [this](Qt::KeyboardModifiers k, int x, int y) {
        handle([&] { imMouseMove(k, x, y); });
    };
    im->onArrow = [this](Arrow arrow) { handle([&] { imArrowKey(arrow); }); };
    im->onPress = [this](Cell cell) { handle([&] { playerMove(cell); }); };
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (m_shownOnce) return;
    m_shownOnce = true;
    if (windowHandle()) windowHandle()->installEventFilter(this);
    // The first picture was fitted before the window had a frame; once the window system has
    // framed it, fit the outer size and the centring again with the real frame.
    QTimer::singleShot(kFrameSettleMs, this, [this] {
        if (!m_pictures.isEmpty() && frameOf(*this) != QSize(0, 0)) fitOuterSize();
    });
}

// The application's restore: the main window comes back from being minimised.
void TForm1::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange) {
        if (isActiveWindow()) backWithoutRestore();
        return;
    }
    if (event->type() != QEvent::WindowStateChange) return;
    const auto* change = static_cast<QWindowStateChangeEvent*>(event);
    if (!change->oldState().testFlag(Qt::WindowMinimized) || isMinimized()) return;
    restoreAfterPause();
}

// The windows a pause sent to the task bar with the main window come back too, and the clock goes
// on.
void TForm1::restoreAfterPause() {
    m_awaitingRestore = false;
    m_hiddenSincePause = false;
    for (const QPointer<QWidget>& window : std::exchange(m_pausedWindows, {})) {
        if (!window || !window->isVisible()) continue;
        if (window->isMinimized()) window->showNormal();
        showAgain(*window);
    }
    if (m_restoreBound) handle([this] { backAgain(); });
}

// A Wayland window cannot ask to leave the compositor's minimised state; one the compositor
// keeps hidden is mapped anew, and so shown again.
void TForm1::showAgain(QWidget& window) {
    if (QGuiApplication::platformName() != QLatin1String("wayland")) return;
    if (!window.windowHandle() || window.windowHandle()->isExposed()) return;
    window.hide();
    window.show();
}

void TForm1::backWithoutRestore() {
    if (!m_awaitingRestore) return;
    // Still minimised as far as the window knows: leaving that state is the restore itself.
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    else
        restoreAfterPause();
}

// Seen on the window itself: a compositor that hides a minimised window stops showing it, and
// shows it again when the player brings it back.
bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Expose && watched == windowHandle() && m_awaitingRestore) {
        if (!windowHandle()->isExposed())
            m_hiddenSincePause = true;
        else if (m_hiddenSincePause)
            backWithoutRestore();
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::comeToFront(const QByteArray& activationToken) {
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    else
        backWithoutRestore();
    showAgain(*this);
    show();
    raise();
    // Qt's Wayland plugin, where it speaks the desktop's activation protocol, passes the token
    // in XDG_ACTIVATION_TOKEN to the compositor with the request to activate.
    if (!activationToken.isEmpty() && QGuiApplication::platformName() == QLatin1String("wayland"))
        qputenv("XDG_ACTIVATION_TOKEN", activationToken);
    activateWindow();
}

// ---- A picture dropped on the window ----

std::optional<std::string> TForm1::droppablePicture(const QMimeData* data) const {
    // Only while Image's File could be chosen: never during a solve.
    if (!data || !Options->menuAction()->isEnabled() || !ImageFile->isEnabled()) return {};
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.front().isLocalFile()) return {};
    std::string path = urls.front().toLocalFile().toLocal8Bit().toStdString();
    if (!isPictureFileName(path)) return {};
    return path;
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
    if (droppablePicture(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TForm1::dragMoveEvent(QDragMoveEvent* event) {
    if (droppablePicture(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TForm1::dropEvent(QDropEvent* event) {
    const std::optional<std::string> path = droppablePicture(event->mimeData());
    if (!path) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    handle([this, &path] { pictureChosen(*path); });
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

void TForm1::centreOnScreen() {
    centreWindow(*this, frameGeometry().size());
}

// Outer size and place for the picture in `shown`: the client area is the picture with its
// margins, held within the smallest window and the screen, and centred.
void TForm1::fitOuterSize() {
    const QRect area = screenAreaOf(*this);
    const QSize extra = frameOf(*this);
    const WindowFit fit =
        fitWindowGeometry(m_pictures.width(), m_pictures.height(), extra.width(),
                          extra.height() + menuBarHeight(), area.width(), area.height());
    setClientSize(fit.clientW, fit.clientH);
    move(area.left() + fit.left, area.top() + fit.top);
}

} // namespace quilmo
