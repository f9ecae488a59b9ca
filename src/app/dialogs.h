// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QEvent>
#include <QString>

class QWidget;

namespace quilmo {

// Sent to the window a modal dialog came from, as soon as the dialog has closed: some window
// managers give the keyboard to no window then, so the window takes it back itself.
QEvent::Type modalDialogClosedEvent();

// Every modal dialog the game opens goes through here, so tests can answer them without a screen.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    // The standard error box: stop icon, title "quilmo", one OK button. `text` is shown as given.
    virtual void showError(QWidget* parent, const QString& text) = 0;
    // An information box titled "Information" with an OK button. A "\r" in `text` breaks the line.
    virtual void information(QWidget* parent, const QString& text) = 0;
    // A confirmation box titled "Confirm" with Yes and No; true for Yes. "\r" breaks the line.
    virtual bool confirm(QWidget* parent, const QString& text) = 0;
    // A one-line input box (at most 255 characters, the default all selected). Cancel gives back
    // the default.
    virtual QString inputBox(QWidget* parent, const QString& caption, const QString& prompt,
                             const QString& defaultText) = 0;
    // The open-picture dialog with a preview, opened on `fileName` (its folder, the file
    // selected). Returns the chosen path; Cancel gives back `fileName`.
    virtual QString openPicture(QWidget* parent, const QString& fileName) = 0;
};

// The real dialogs, on Qt's message boxes, input dialog and file dialog.
class QtDialogs final : public Dialogs {
public:
    void showError(QWidget* parent, const QString& text) override;
    void information(QWidget* parent, const QString& text) override;
    bool confirm(QWidget* parent, const QString& text) override;
    QString inputBox(QWidget* parent, const QString& caption, const QString& prompt,
                     const QString& defaultText) override;
    QString openPicture(QWidget* parent, const QString& fileName) override;
};

} // namespace quilmo
