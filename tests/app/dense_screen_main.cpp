// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the high-density tests inside a QApplication whose offscreen screen has 800 x 800 logical
// pixels, the plain offscreen screen's size, scaled the way a desktop scales a real screen with
// QT_SCALE_FACTOR: by --scale-factor=F, 2 unless given.
#include <QApplication>
#include <QFile>
#include <QFont>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string_view>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests needs no application.
    if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
    QByteArray factor = "2";
    constexpr std::string_view kFactor = "--scale-factor=";
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]).substr(0, kFactor.size()) == kFactor)
            factor = QByteArray(argv[i] + kFactor.size());
    bool ok = false;
    const double f = factor.toDouble(&ok);
    if (!ok || f < 1) {
        std::fprintf(stderr, "--scale-factor wants a number of at least 1\n");
        return 2;
    }
    // The screen's device size, in a file of the run's own folder that the platform reads.
    const QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screen.json"));
    const int side = static_cast<int>(std::lround(800 * f));
    QFile file(config);
    if (!dir.isValid() || !file.open(QIODevice::WriteOnly) ||
        file.write(QStringLiteral("{ \"screens\": [ { \"name\": \"dense\", \"x\": 0, \"y\": 0, "
                                  "\"width\": %1, \"height\": %1 } ] }\n")
                       .arg(side)
                       .toUtf8()) < 0)
        return 2;
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    qputenv("QT_SCALE_FACTOR", factor);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quilmo"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    return RUN_ALL_TESTS();
}
