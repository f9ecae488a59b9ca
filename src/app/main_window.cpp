// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's construction: its controls at their sizes and places, the menu, the wiring
// of every handler through the error guard, and the window's geometry.

#include "app/main_window.h"

#include "app/about_box.h"
#include "app/accessibility.h"
#include "app/best_times_dialog.h"
#include "app/board_widget.h"
#include "app/captions.h"
#include "app/fonts.h"
#include "app/guard.h"
#include "app/help_window.h"
#include "app/labels.h"
#include "app/locale_time.h"
#include "app/object_names.h"
#include "app/picture_window.h"
#include "app/window_placement.h"
#include "picture/picture_geometry.h"
#include "runtime/text_util.h"
#include "scores/day_time.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLabel>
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

SessionServices sessionServices(const AppServices& services) {
    SessionServices session;
    session.timeOfDay = services.timeOfDay ? services.timeOfDay : systemTimeOfDay;
    const std::optional<uint32_t> seed = services.seed;
    session.seed = [seed] {
        return seed ? *seed : static_cast<uint32_t>(QTime::currentTime().msecsSinceStartOfDay());
    };
    session.timeFormat =
        services.timeFormat ? *services.timeFormat : longTimeFormatOf(QLocale::system());
    return session;
}

// A notice a screen reader speaks as it appears; it never shows on the screen.
class NewsAccessible final : public QAccessibleWidget {
public:
    explicit NewsAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return static_cast<QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* newsInterfaceFor(const QString& className, QObject* object) {
    if (className == QLatin1String("QLabel") && object->objectName() == QLatin1String("solverNews"))
        return new NewsAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

// Watches the game's other windows, and the board and Start: a window that closes gives the
// keyboard back to the main window, and a board or Start that can take the keyboard again takes
// it from the window, which holds it only while neither can.
class KeyboardWatch final : public QObject {
public:
    explicit KeyboardWatch(MainWindow* window) : QObject(window), m_window(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget) return false;
        if (widget->isWindow()) {
            // A minimised window is hidden by the window system: that is a break, not a close.
            // The keyboard is taken back once the command that closed the window is over, so
            // that a break it began is seen.
            if (event->type() == QEvent::Hide && !event->spontaneous())
                QMetaObject::invokeMethod(
                    m_window, [window = m_window] { window->takeKeyboardBack(); },
                    Qt::QueuedConnection);
        } else if (event->type() == QEvent::EnabledChange ||
                   event->type() == QEvent::ShowToParent) {
            // Once the command has shown all its controls, so that the board, when it is back,
            // is the one to take it.
            if (widget->isEnabled())
                QMetaObject::invokeMethod(
                    m_window,
                    [window = m_window] {
                        QWidget* holder = window->focusWidget();
                        if (!holder || holder == window) window->landKeyboard();
                    },
                    Qt::QueuedConnection);
        }
        return false;
    }

private:
    MainWindow* m_window;
};

} // namespace

MainWindow::MainWindow(const AppServices& services, QWidget* parent)
    : QMainWindow(parent), m_dialogs(*services.dialogs), m_session(sessionServices(services)) {
    setObjectName(QString::fromLatin1(object_name::kMainWindow));
    setWindowTitle(QStringLiteral("QUILMO"));
    setAcceptDrops(true);
    createControls();
    createMenu();
    connectHandlers();
    m_keyboardWatch = new KeyboardWatch(this);
    m_boardView->installEventFilter(m_keyboardWatch);
    m_startButton->installEventFilter(m_keyboardWatch);
    setClientSize(kDesignClientW, kDesignClientH);
    centreOnScreen();
    startGame();
}

MainWindow::~MainWindow() = default;

void MainWindow::setBestTimesDialog(BestTimesDialog* form) {
    m_bestTimesDialog = form;
    connect(form, &BestTimesDialog::rowClicked, this,
            [this](int slot) { handle([this, slot] { onBestTimeRowClicked(slot); }); });
    form->onClose = [this] {
        return guarded(m_dialogs, m_bestTimesDialog, [this] { onBestTimesDialogClosed(); });
    };
    returnKeyboardFrom(form);
}

void MainWindow::setPictureWindow(PictureWindow* form) {
    m_pictureWindow = form;
    form->onClose = [this] { handle([this] { onPictureWindowClosed(); }); };
    returnKeyboardFrom(form);
}

void MainWindow::setAboutBox(AboutBox* box) {
    m_aboutBox = box;
    returnKeyboardFrom(box);
}

void MainWindow::createControls() {
    setFont(sansFont(11));

    installAccessibility();
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    // Only there to scroll a picture larger than the screen: no stop of its own for Tab.
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_scroll->setWidgetResizable(true);
    m_client = new QWidget;
    m_client->setObjectName(QString::fromLatin1(object_name::kClient));
    QPalette white = m_client->palette();
    white.setColor(QPalette::Window, Qt::white);
    m_client->setPalette(white);
    m_client->setAutoFillBackground(true);
    m_scroll->setWidget(m_client);
    m_scroll->viewport()->setPalette(white);
    setCentralWidget(m_scroll);

    m_startButton = new QPushButton(caption::start(), m_client);
    m_startButton->setObjectName(QString::fromLatin1(object_name::kStartButton));
    m_startButton->setGeometry(2, 2, 49, 25);
    m_startButton->setFont(serifFont(19));
    m_startButton->setToolTip(
        tr("Mix the board and start the clock; press again to pause"));

    m_fastLabel = makeLabel(m_client, object_name::kFastLabel, 
                            //: The speed bar's fast end, left of the bar; "max" is the top speed.
                            tr("Speed:  max"),
                            {70, 7, 57, 15}, serifFont(12));

    m_speedSlider = new QSlider(Qt::Horizontal, m_client);
    m_speedSlider->setObjectName(QString::fromLatin1(object_name::kSpeedSlider));
    m_speedSlider->setGeometry(128, 5, 97, 22);
    m_speedSlider->setRange(kFastestSpeed, kSlowestSpeed);
    m_speedSlider->setTickPosition(QSlider::TicksBelow);
    m_speedSlider->setTickInterval(1);
    m_speedSlider->setSingleStep(1);
    m_speedSlider->setPageStep(2);
    m_speedSlider->setAccessibleName(tr("Speed"));
    m_speedSlider->setAccessibleDescription(
        tr("The left end is fastest, the right end slowest"));
    m_speedSlider->setToolTip(
        tr("How fast a tile slides: fastest at the left, slowest at the right"));

    m_slowLabel = makeLabel(m_client, object_name::kSlowLabel, 
                            //: The speed bar's slow end, right of the bar.
                            tr("min"),
                            {224, 7, 18, 15}, serifFont(12));
    // Labels are sized to their text and drawn over the bar's ends, so no face clips them. The
    // fast end's label reaches into the bar as far as the design's English one does and no
    // further: a longer translation grows to the left, into the room after the Start button.
    const QString fastText = m_fastLabel->text();
    m_fastLabel->setText(QStringLiteral("Speed:  max"));
    m_fastLabel->adjustSize();
    const int fastRight = m_fastLabel->geometry().right();
    m_fastLabel->setText(fastText);
    for (QLabel* label : {m_fastLabel, m_slowLabel}) {
        label->adjustSize();
        label->raise();
    }
    if (m_fastLabel->geometry().right() > fastRight)
        m_fastLabel->move(fastRight + 1 - m_fastLabel->width(), m_fastLabel->y());
    m_solverCount =
        makeLabel(m_client, object_name::kSolverCount, QString(), {270, 8, 3, 15}, serifFont(13));
    m_solverCount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_solverText =
        makeLabel(m_client, object_name::kSolverText, QString(), {275, 8, 3, 15}, serifFont(13));

    m_bestTimeBadge = new QLabel(m_client);
    m_bestTimeBadge->setObjectName(QString::fromLatin1(object_name::kBestTimeBadge));
    m_bestTimeBadge->setGeometry(8, 32, 14, 14);
    m_bestTimeBadge->setScaledContents(true);
    m_bestTimeBadge->setPixmap(bestTimeBadge());
    m_bestTimeBadge->setToolTip(tr("Best Time is stored"));
    m_bestTimeBadge->setAccessibleName(m_bestTimeBadge->toolTip());

    m_boardView = new BoardWidget(m_client);
    m_boardView->setObjectName(QString::fromLatin1(object_name::kBoard));
    m_boardView->setGeometry(kPictureMargin, kPictureMargin, 595, 515);
    m_boardView->setBoard(&m_session.board());
    m_boardView->setAccessibleName(tr("Board"));
    m_boardView->setToolTip(tr("Click a tile next to the gap, or use the arrow keys"));

    // The speed bar comes first in the tab order, then the Start button, then the board; but the
    // board has the keyboard at start-up, so the arrows play and change the speed only once the
    // player has chosen the speed bar.
    QWidget::setTabOrder(m_speedSlider, m_startButton);
    QWidget::setTabOrder(m_startButton, m_boardView);
    m_boardView->setFocus();

    m_fileNameLabel = makeLabel(m_client, object_name::kFileNameLabel, QString(), {8, 552, 3, 15},
                                serifFont(13, true));

    static const bool newsReadable = [] {
        QAccessible::installFactory(newsInterfaceFor);
        return true;
    }();
    (void)newsReadable;
    for (QLabel*& news : m_solverNews) {
        news = new QLabel(this);
        news->setObjectName(QString::fromLatin1(object_name::kSolverNews));
        news->hide();
    }

    m_playbackTimer = new QTimer(this);
    m_playbackTimer->setObjectName(QString::fromLatin1(object_name::kPlaybackTimer));
    m_playbackTimer->setInterval(1);
    m_playbackTimer->setTimerType(Qt::PreciseTimer);
    m_clockTimer = new QTimer(this);
    m_clockTimer->setObjectName(QString::fromLatin1(object_name::kClockTimer));
    m_clockTimer->setInterval(1000);
    // A tick adds the time since the last reading and shows whole seconds. A repeating coarse
    // timer may fire a little early, and a tick that lands just under a whole second shows the
    // second before; so each tick arms the next one, a full second after its own last reading.
    m_clockTimer->setSingleShot(true);
    m_clockTimer->setTimerType(Qt::PreciseTimer);

    // A picture handed over while Image's File is out of reach looks again this often.
    m_pictureRetry = new QTimer(this);
    m_pictureRetry->setObjectName(QString::fromLatin1(object_name::kPictureRetry));
    m_pictureRetry->setSingleShot(true);
    m_pictureRetry->setInterval(200);
    connect(m_pictureRetry, &QTimer::timeout, this, &MainWindow::openWaitingPicture);

    m_client->setMinimumSize(m_boardView->geometry().right() + 1 + kPictureMargin,
                             m_boardView->geometry().bottom() + 1 + kPictureMargin);
}

void MainWindow::createMenu() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QString::fromLatin1(object_name::kMenuBar));
    // Every caption carries an Alt+letter key, the letter underlined; the words stay the same.
    // Solve's caption is the session's (Solve, Pause, Continue) and has none.
    // The menu bar keeps the desktop's menu font, like its drop-down menus, not the window's.
    bar->setFont(QApplication::font("QMenuBar"));
    auto item = [this](const char* name, const QString& text) {
        auto* action = new QAction(text, this);
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    m_newAction = item(object_name::kNew, tr("&New"));
    bar->addAction(m_newAction);

    m_toolsMenu = bar->addMenu(tr("&Tools"));
    m_toolsMenu->setObjectName(QString::fromLatin1(object_name::kToolsMenu));
    m_mixAgainAction = item(object_name::kMixAgain, tr("&Mix again"));
    m_showImageAction = item(object_name::kShowImage, tr("Show &Image"));
    m_solveAction = item(object_name::kSolve, caption::solve());
    m_showBestTimeAction = item(object_name::kShowBestTime, tr("Show &Best Time"));
    m_toolsMenu->addActions(
        {m_mixAgainAction, m_showImageAction, m_solveAction, m_showBestTimeAction});

    m_optionsMenu = bar->addMenu(tr("&Options"));
    m_optionsMenu->setObjectName(QString::fromLatin1(object_name::kOptionsMenu));
    m_sourceMenu = m_optionsMenu->addMenu(tr("&Source"));
    m_sourceMenu->setObjectName(QString::fromLatin1(object_name::kSourceMenu));
    m_fileSourceAction = item(object_name::kFileSource, tr("&File"));
    m_fileSourceAction->setCheckable(true);
    m_numbersSourceAction = item(object_name::kNumbersSource, tr("&Numbers"));
    m_numbersSourceAction->setCheckable(true);
    m_sourceMenu->addActions({m_fileSourceAction, m_numbersSourceAction});
    m_imageFileAction = item(object_name::kImageFile, tr("Image's &File"));
    m_gridAction = item(object_name::kGrid, tr("&Grid"));
    m_bestTimeSettingsAction = item(object_name::kBestTimeSettings, tr("&Best Time"));
    m_optionsMenu->addActions({m_imageFileAction, m_gridAction, m_bestTimeSettingsAction});

    m_helpMenu = bar->addMenu(tr("&Help"));
    m_helpMenu->setObjectName(QString::fromLatin1(object_name::kHelpMenu));
    m_howToPlayAction = item(object_name::kHowToPlay, tr("How to &Play"));
    m_howToPlayAction->setShortcut(QKeySequence::HelpContents);
    m_aboutAction = item(object_name::kAbout, tr("&About"));
    m_helpMenu->addActions({m_howToPlayAction, m_aboutAction});

    m_exitAction = item(object_name::kExit, tr("E&xit"));
    // The usual desktop keys for a new game and for leaving.
    m_newAction->setShortcut(QKeySequence::New);
    m_exitAction->setShortcut(QKeySequence::Quit);
    bar->addAction(m_exitAction);
    // F10 takes the keyboard to the menu bar, as on the desktop.
    auto* menuKey = new QAction(this);
    menuKey->setObjectName(QString::fromLatin1(object_name::kMenuKey));
    menuKey->setShortcut(Qt::Key_F10);
    addAction(menuKey);
    connect(menuKey, &QAction::triggered, this, &MainWindow::openMenuBarFromKeyboard);

    // Qt moves a tick item's tick as it is clicked: that is undone at once, as the tick is the
    // session's to set.
    for (QAction* tick : {m_fileSourceAction, m_numbersSourceAction})
        connect(tick, &QAction::triggered, tick,
                [tick](bool checked) { tick->setChecked(!checked); });
}

// Every handler is entered through the error guard, so an error skips the rest of it and shows the
// error box. Exit guards only its own save.
void MainWindow::connectHandlers() {
    auto on = [this](QAction* action, void (MainWindow::*handler)()) {
        connect(action, &QAction::triggered, this,
                [this, handler] { handle([this, handler] { (this->*handler)(); }); });
    };
    on(m_newAction, &MainWindow::onNewTriggered);
    on(m_mixAgainAction, &MainWindow::onMixAgainTriggered);
    on(m_showImageAction, &MainWindow::onShowImageTriggered);
    connect(m_solveAction, &QAction::triggered, this, [this] {
        handle([this] {
            const Controls before = m_session.controls();
            onSolveTriggered();
            tellSolverNews(before);
        });
    });
    on(m_showBestTimeAction, &MainWindow::onShowBestTimeTriggered);
    on(m_fileSourceAction, &MainWindow::onFileSourceTriggered);
    on(m_numbersSourceAction, &MainWindow::onNumbersSourceTriggered);
    on(m_imageFileAction, &MainWindow::onImageFileTriggered);
    on(m_gridAction, &MainWindow::onGridTriggered);
    on(m_bestTimeSettingsAction, &MainWindow::onBestTimeSettingsTriggered);
    on(m_howToPlayAction, &MainWindow::onHowToPlayTriggered);
    on(m_aboutAction, &MainWindow::onAboutTriggered);
    connect(m_exitAction, &QAction::triggered, this, [this] { onExitTriggered(); });

    connect(m_startButton, &QPushButton::clicked, this,
            [this] { handle([this] { onStartClicked(); }); });
    connect(m_speedSlider, &QSlider::valueChanged, this,
            [this] { handle([this] { onSpeedChanged(); }); });
    connect(m_clockTimer, &QTimer::timeout, this, [this] { handle([this] { onClockTick(); }); });
    connect(m_playbackTimer, &QTimer::timeout, this, [this] {
        handle([this] {
            const Controls before = m_session.controls();
            onPlaybackTick();
            tellSolverNews(before);
        });
    });
    m_boardView->onMouseDown = [this](Qt::MouseButton b, Qt::KeyboardModifiers k, int x, int y) {
        handle([&] { onBoardPressed(b, k, x, y); });
    };
    m_boardView->onMouseMove = [this](Qt::KeyboardModifiers k, int x, int y) {
        handle([&] { onBoardHovered(k, x, y); });
    };
    m_boardView->onArrow = [this](Arrow arrow) { handle([&] { onArrowKey(arrow); }); };
    m_boardView->onPress = [this](Cell cell) { handle([&] { playerMove(cell); }); };
    m_boardView->shownControls = [this] { return m_session.controls(); };
}

// ---- Where the keyboard goes ----

void MainWindow::returnKeyboardFrom(QWidget* window) {
    if (window) window->installEventFilter(m_keyboardWatch);
}

void MainWindow::tellSolverNews(const Controls& before) {
    const Controls after = m_session.controls();
    const bool firstMove = after.solverLine == SolverLine::Progress && after.solverCount == 1 &&
                           before.solverCount != 1;
    const bool pausedOrGoingOn = before.solveCaption != after.solveCaption &&
                                 after.solveCaption != SolveCaption::Solve &&
                                 before.solveCaption != SolveCaption::Solve;
    const bool ended =
        after.solverLine == SolverLine::Solved && before.solverLine != after.solverLine;
    if (!firstMove && !pausedOrGoingOn && !ended) return;
    QLabel* news = m_solverNews[m_nextNews];
    m_nextNews = (m_nextNews + 1) % m_solverNews.size();
    // The line as the screen shows it: the counter and the text beside it.
    news->setText(m_solverText->accessibleName());
    // A screen reader takes a second "shown" with no "hidden" between for the same news again.
    QAccessibleEvent hidden(news, QAccessible::ObjectHide);
    QAccessible::updateAccessibility(&hidden);
    QAccessibleEvent shown(news, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

void MainWindow::landKeyboard() {
    for (QWidget* control :
         {static_cast<QWidget*>(m_boardView), static_cast<QWidget*>(m_startButton)})
        if (control->isEnabled() && control->isVisibleTo(this)) {
            control->setFocus(Qt::OtherFocusReason);
            return;
        }
    setFocus(Qt::OtherFocusReason);
}

void MainWindow::takeKeyboardBack() {
    if (m_exiting || isOnBreak() || !isVisible() || isMinimized()) return;
    // The next dialog of the same command has it already.
    if (QApplication::activeModalWidget()) return;
    activateWindow();
    QWidget* holder = focusWidget();
    const bool onMenuBarAlone = holder == menuBar() && !QApplication::activePopupWidget();
    if (!holder || !holder->isEnabled() || !holder->isVisibleTo(this) || onMenuBarAlone)
        landKeyboard();
}

void MainWindow::openMenuBarFromKeyboard() {
    // Qt offers no call for the menu bar's keyboard mode; it starts on a tap of Alt, which the
    // menu bar reads from the window's events: so F10 is told to it as that tap. The bar then
    // takes the keyboard on its first item, its arrows wrap round it, and Escape gives the
    // keyboard back to the control that had it.
    QKeyEvent altDown(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(this, &altDown);
    QKeyEvent altUp(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(menuBar(), &altUp);
}

bool MainWindow::event(QEvent* event) {
    if (event->type() == modalDialogClosedEvent()) {
        takeKeyboardBack();
        return true;
    }
    return QMainWindow::event(event);
}

bool MainWindow::focusNextPrevChild(bool next) {
    QWidget* holder = QApplication::focusWidget();
    if (holder && holder != this && holder->window() == this &&
        (!holder->isEnabled() || !holder->isVisibleTo(this))) {
        landKeyboard();
        return true;
    }
    return QMainWindow::focusNextPrevChild(next);
}

} // namespace quilmo
