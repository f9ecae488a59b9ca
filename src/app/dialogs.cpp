// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs.h"

#include "app/picture_dialog.h"
#include "scores/best_times.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

namespace quilmo {

namespace {

// The game's texts break lines with a carriage return.
QString withLineBreaks(QString text) {
    return text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

} // namespace

void QtDialogs::showError(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("quilmo"), withLineBreaks(text),
                    QMessageBox::Ok, parent);
    box.exec();
}

void QtDialogs::information(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Information, QStringLiteral("Information"), withLineBreaks(text),
                    QMessageBox::Ok, parent);
    box.exec();
}

bool QtDialogs::confirm(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"), withLineBreaks(text),
                    QMessageBox::Yes | QMessageBox::No, parent);
    return box.exec() == QMessageBox::Yes;
}

QString QtDialogs::inputBox(QWidget* parent, const QString& caption, const QString& prompt,
                            const QString& defaultText) {
    QInputDialog dialog(parent);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(caption);
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultText);
    // The edit field exists once the dialog has its input mode. Answers go into one line of a
    // file, so they are capped at 255 characters, and the default is all selected to be typed over.
    if (auto* edit = dialog.findChild<QLineEdit*>()) {
        edit->setMaxLength(kMaxBestTimeTextLength);
        QTimer::singleShot(0, edit, &QLineEdit::selectAll);
    }
    return dialog.exec() == QDialog::Accepted ? dialog.textValue() : defaultText;
}

QString QtDialogs::openPicture(QWidget* parent, const QString& fileName) {
    return PictureDialog::getPictureName(parent, fileName);
}

} // namespace quilmo
