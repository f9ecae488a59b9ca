// SPDX-License-Identifier: GPL-3.0-or-later
// Screenshots of the game in one language, for looking at: the main window in a timed game, the
// message of a finished game with a new best time, the best-time table, and How to Play. The real
// windows and message boxes, drawn by the offscreen platform with the system's fonts.
//   language_screenshots LANGUAGE OUTPUT-FOLDER     (writes LANGUAGE-main.png, -finished.png,
//                                                    -best-times.png, -help.png)
#include "app/about_box.h"
#include "app/best_times_dialog.h"
#include "app/dialogs.h"
#include "app/main_window.h"
#include "app/object_names.h"
#include "app/picture_window.h"
#include "app/translations.h"
#include "test_access.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

void write(const QString& name, const QByteArray& bytes) {
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) std::exit(1);
}

bool save(QWidget* widget, const QString& path) {
    const bool saved = widget->grab().save(path);
    std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
    return saved;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: language_screenshots LANGUAGE OUTPUT-FOLDER\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quilmo"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    const QString language = QString::fromLocal8Bit(argv[1]);
    const QString out = QDir(QString::fromLocal8Bit(argv[2])).absolutePath();
    const quilmo::Translations translations{QLocale(language)};

    QTemporaryDir dir;
    if (!dir.isValid() || !QDir::setCurrent(dir.path())) return 1;
    write(QStringLiteral("quilmo.dat"), "numbers\r\n\r\n4\r\n4\r\n10\r\n");
    write(QStringLiteral("hs.dat"), "9\r\n-\r\n-\r\n-\r\n16\r\n-\r\n-\r\n-\r\n25\r\n-\r\n-\r\n-\r\n");

    quilmo::QtDialogs dialogs;
    quilmo::AppServices services;
    services.dialogs = &dialogs;
    services.seed = 7;
    double now = 0.5;
    services.timeOfDay = [&now] { return now; };
    quilmo::MainWindow window(services);
    quilmo::AboutBox about(&window);
    quilmo::PictureWindow picture;
    quilmo::BestTimesDialog table(&window);
    window.setAboutBox(&about);
    window.setPictureWindow(&picture);
    window.setBestTimesDialog(&table);
    window.show();
    QApplication::processEvents();

    bool ok = true;
    window.onStartClicked();
    now += 83.0 / 86400;
    window.onClockTick();
    QApplication::processEvents();
    ok &= save(&window, out + QLatin1Char('/') + language + QStringLiteral("-main.png"));

    // The finish: the board one move from whole, the last tile clicked. Each box that comes up
    // is saved (the first, the congratulation) and answered with its default.
    int boxes = 0;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box) return;
        if (boxes++ == 0)
            ok &= save(box, out + QLatin1Char('/') + language + QStringLiteral("-finished.png"));
        QMetaObject::invokeMethod(box, "accept", Qt::QueuedConnection);
    });
    answer.start(100);
    quilmo::Board& board = quilmo::TestAccess::board(window);
    quilmo::resetBoard(board);
    quilmo::moveTile(board, board.cols - 1, board.rows, board.cols, board.rows);
    window.redrawBoard();
    const int tw = window.pictures().tileWidth;
    const int th = window.pictures().tileHeight;
    window.onBoardPressed(Qt::LeftButton, {}, (board.blankCol) * tw + tw / 2,
                          (board.blankRow - 1) * th + th / 2);
    answer.stop();
    QApplication::processEvents();
    ok &= save(&table, out + QLatin1Char('/') + language + QStringLiteral("-best-times.png"));
    table.close();

    window.onHowToPlayTriggered();
    QApplication::processEvents();
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && top->objectName() == QLatin1String(quilmo::object_name::kHelpWindow))
            ok &= save(top, out + QLatin1Char('/') + language + QStringLiteral("-help.png"));
    QDir::setCurrent(QDir::rootPath());
    return ok && boxes >= 1 ? 0 : 1;
}
