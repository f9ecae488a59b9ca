// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/dialogs.h"
#include "app/main_window.h"
#include "scores/day_time.h"
#include "window_controls.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quilmo::test {

// Answers the game's dialogs without a screen and remembers what they said. Input boxes and
// confirmations take their answers from queues; an empty queue answers as Cancel (or No) would.
class ScriptedDialogs final : public Dialogs {
public:
    void showError(QWidget*, const QString& text) override { errors.push_back(text.toStdString()); }
    void information(QWidget*, const QString& text) override {
        messages.push_back(text.toStdString());
    }
    bool confirm(QWidget*, const QString& text) override {
        confirmations.push_back(text.toStdString());
        if (confirmAnswers.empty()) return false;
        const bool yes = confirmAnswers.front();
        confirmAnswers.erase(confirmAnswers.begin());
        return yes;
    }
    QString inputBox(QWidget*, const QString& caption, const QString& prompt,
                     const QString& defaultText) override {
        inputs.push_back((caption + "|" + prompt + "|" + defaultText).toStdString());
        if (inputAnswers.empty()) return defaultText;
        const QString answer = QString::fromStdString(inputAnswers.front());
        inputAnswers.erase(inputAnswers.begin());
        return answer;
    }
    QString openPicture(QWidget*, const QString& fileName) override {
        pictureDialogs.push_back(fileName.toStdString());
        if (pictureAnswers.empty()) return fileName;
        const QString answer = QString::fromStdString(pictureAnswers.front());
        pictureAnswers.erase(pictureAnswers.begin());
        return answer;
    }

    std::vector<std::string> errors;
    std::vector<std::string> messages;
    std::vector<std::string> confirmations;
    std::vector<bool> confirmAnswers;
    std::vector<std::string> inputs; // "caption|prompt|default"
    std::vector<std::string> inputAnswers;
    std::vector<std::string> pictureDialogs;
    std::vector<std::string> pictureAnswers;
};

// What `shown` must hold for a board: every cell redrawn from `source`, with the grid lines.
QImage expectedShown(const Pictures& pictures, const Board& board);

// Centre of a cell in the board image's (logical) coordinates.
QPoint cellCentre(const MainWindow& f, int col, int row);

// Holds a started solve: its timer stopped, so that the test plays the moves by calling the
// window's tick itself.
void holdPlayback(MainWindow& f);

// Runs each test in a fresh current directory, where the game looks for its files.
class AppTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes `bytes` to a file of the test's folder.
    void writeFile(const std::string& name, const std::string& bytes);
    std::string readFile(const std::string& name) const;
    bool fileExists(const std::string& name) const;
    std::string path(const std::string& name) const;

    // The settings file of a numbers game.
    void writeNumbersSettings(int rows, int cols, int speed = 10);
    // The best-time file with three empty slots for these tile counts.
    void writeBestTimes(int tiles1 = 9, int tiles2 = 16, int tiles3 = 25);

    // Starts the main window as the program does (hidden), with a fixed random seed.
    MainWindow& start(uint32_t seed = 1);

    // Moves the time of day on by `seconds` and lets the clock tick once.
    void tick(MainWindow& f, double seconds);
    // Leaves the board one move from solved: the tile left of the blank slid right.
    static void oneMoveFromSolved(MainWindow& f);
    // Clicks the tile that completes the picture of a board one move from solved.
    static void finishingClick(MainWindow& f);

    QTemporaryDir dir;
    QString oldDir;
    ScriptedDialogs dialogs;
    // The time of day the window reads, in days; tests move it on by hand.
    double clockNow = 0.5;
    // Called at every reading of the time of day, before it is answered.
    std::function<void()> onClockRead;
    std::unique_ptr<MainWindow> form;
};

} // namespace quilmo::test
