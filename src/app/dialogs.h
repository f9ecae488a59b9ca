#pragma once

#include <QString>

class QWidget;

namespace quilmo {

// Every modal dialog the game opens goes through here, so tests can answer them without a screen.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    // The standard error box: stop icon, title "quilmo", one OK button. `text` is shown as given.
    virtual void showError(QWidget* parent, const QString& text) = 0;
};

// The real dialogs, on Qt's message boxes.
class QtDialogs final : public Dialogs {
public:
    void showError(QWidget* parent, const QString& text) override;
};

} // namespace quilmo
