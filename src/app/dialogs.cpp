// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs.h"

#include "app/picture_dialog.h"
#include "scores/best_times.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

namespace quilmo {

namespace {

// The game's texts break lines with a carriage return.
QString withLineBreaks(QString text) {
    return text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

void tellClosed(QWidget* parent) {
    if (!parent) return;
    QEvent closed(modalDialogClosedEvent());
    QCoreApplication::sendEvent(parent->window(), &closed);
}

// Runs a dialog and then tells the window it came from that it has closed.
int runModal(QDialog& dialog, QWidget* parent) {
    const int result = dialog.exec();
    tellClosed(parent);
    return result;
}

// The text of a message box, to a screen reader a paragraph rather than a loose label: a screen
// reader reads an alert's loose labels only when they are already on the screen as the alert
// comes up, and its description always; so the text goes by the description alone, once.
class MessageText final : public QAccessibleWidget {
public:
    explicit MessageText(QLabel* label) : QAccessibleWidget(label, QAccessible::Paragraph) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return static_cast<QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* messageTextFor(const QString& className, QObject* object) {
    if (className != QLatin1String("QLabel") ||
        object->objectName() != QLatin1String("qt_msgbox_label") ||
        !qobject_cast<QMessageBox*>(object->parent()))
        return nullptr;
    return new MessageText(static_cast<QLabel*>(object));
}

// A message box whose text a screen reader speaks with its title.
int runMessageBox(QMessageBox::Icon icon, const QString& title, const QString& text,
                  QMessageBox::StandardButtons buttons, QWidget* parent) {
    static const bool readable = [] {
        QAccessible::installFactory(messageTextFor);
        return true;
    }();
    (void)readable;
    QMessageBox box(icon, title, withLineBreaks(text), buttons, parent);
    box.setAccessibleDescription(box.text());
    return runModal(box, parent);
}

} // namespace

QEvent::Type modalDialogClosedEvent() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

void QtDialogs::showError(QWidget* parent, const QString& text) {
    runMessageBox(QMessageBox::Critical, QStringLiteral("quilmo"), text, QMessageBox::Ok, parent);
}

void QtDialogs::information(QWidget* parent, const QString& text) {
    runMessageBox(QMessageBox::Information, QCoreApplication::translate("quilmo::Dialogs", "Information"), text, QMessageBox::Ok,
                  parent);
}

bool QtDialogs::confirm(QWidget* parent, const QString& text) {
    return runMessageBox(QMessageBox::Question, QCoreApplication::translate("quilmo::Dialogs", "Confirm"), text,
                         QMessageBox::Yes | QMessageBox::No, parent) == QMessageBox::Yes;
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
    return runModal(dialog, parent) == QDialog::Accepted ? dialog.textValue() : defaultText;
}

QString QtDialogs::openPicture(QWidget* parent, const QString& fileName) {
    const QString chosen = PictureDialog::getPictureName(parent, fileName);
    tellClosed(parent);
    return chosen;
}

} // namespace quilmo
