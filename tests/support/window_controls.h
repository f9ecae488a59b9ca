// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <stdexcept>
#include <string>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QSlider;
class QTimer;

namespace quilmo {
class BoardWidget;
}

namespace quilmo::test {

// A window lacks the control a caller looks for. Thrown rather than handing back a null pointer,
// so a test fails with the control's name instead of crashing.
class MissingControl : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

[[noreturn]] void throwMissingControl(const QObject& window, const char* type,
                                      const char* objectName);

// The child of `window` (at any depth) of type T named `objectName`: how tests, the soak and the
// benchmarks reach the windows' controls, by the same names assistive technology sees.
template <typename T> T* control(const QObject& window, const char* objectName) {
    if (T* found = window.findChild<T*>(QString::fromLatin1(objectName))) return found;
    throwMissingControl(window, T::staticMetaObject.className(), objectName);
}

// The main window's controls.
QPushButton* startButton(const QObject& window);
QSlider* speedSlider(const QObject& window);
BoardWidget* boardView(const QObject& window);
QTimer* playbackTimer(const QObject& window);
QTimer* clockTimer(const QObject& window);
QLabel* label(const QObject& window, const char* objectName);
QAction* action(const QObject& window, const char* objectName);
QMenu* menu(const QObject& window, const char* objectName);

} // namespace quilmo::test
