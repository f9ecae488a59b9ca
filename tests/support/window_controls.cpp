// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_controls.h"

#include "app/board_widget.h"
#include "app/object_names.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

namespace quilmo::test {

// Typed getters for the main window's controls, thin wrappers over the control template, which
// searches a window's children by type and object name. A failed search ends here, in an exception
// that names the type, the wanted name and the window's own object name, so the getters never
// return null.
void throwMissingControl(const QObject& window, const char* type, const char* objectName) {
    throw MissingControl(std::string("no ") + type + " named \"" + objectName + "\" in \"" +
                         window.objectName().toStdString() + "\"");
}

// Defined here because control needs T's meta-object, while the header only forward-declares these
// classes.
QPushButton* startButton(const QObject& window) {
    return control<QPushButton>(window, object_name::kStartButton);
}
QSlider* speedSlider(const QObject& window) {
    return control<QSlider>(window, object_name::kSpeedSlider);
}
BoardWidget* boardView(const QObject& window) {
    return control<BoardWidget>(window, object_name::kBoard);
}
QTimer* playbackTimer(const QObject& window) {
    return control<QTimer>(window, object_name::kPlaybackTimer);
}
QTimer* clockTimer(const QObject& window) {
    return control<QTimer>(window, object_name::kClockTimer);
}

// The caller gives the name, since a window can hold several labels.
QLabel* label(const QObject& window, const char* objectName) {
    return control<QLabel>(window, objectName);
}

QAction* action(const QObject& window, const char* objectName) {
    return control<QAction>(window, objectName);
}

QMenu* menu(const QObject& window, const char* objectName) {
    return control<QMenu>(window, objectName);
}

} // namespace quilmo::test
