#include "app/dialogs.h"

#include <QMessageBox>

namespace quilmo {

void QtDialogs::showError(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("quilmo"), text, QMessageBox::Ok, parent);
    box.exec();
}

} // namespace quilmo
