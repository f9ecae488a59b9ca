#pragma once

#include "app/dialogs.h"
#include "app/main_window.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quilmo::test {

// Answers the game's dialogs without a screen and remembers what they said.
class ScriptedDialogs final : public Dialogs {
public:
    void showError(QWidget*, const QString& text) override { errors.push_back(text.toStdString()); }
    std::vector<std::string> errors;
};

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

    // Starts the main window as the program does (hidden), with a fixed random seed.
    TForm1& start(uint32_t seed = 1);

    QTemporaryDir dir;
    QString oldDir;
    ScriptedDialogs dialogs;
    std::unique_ptr<TForm1> form;
};

} // namespace quilmo::test
