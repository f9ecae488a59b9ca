#pragma once

#include <QDialog>

namespace quilmo {

// The About box. Created hidden at start-up, like every window of the game.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr) : QDialog(parent) {
        setObjectName(QStringLiteral("AboutBox"));
    }
};

// The best-time dialog. Created hidden at start-up.
class ThsForm : public QDialog {
    Q_OBJECT
public:
    explicit ThsForm(QWidget* parent = nullptr) : QDialog(parent) {
        setObjectName(QStringLiteral("hsForm"));
        setWindowTitle(QStringLiteral("Best Time"));
    }
};

} // namespace quilmo
