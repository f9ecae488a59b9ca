#include "app/image_form.h"

#include "app/accessibility.h"
#include "app/image_view.h"

#include <QCloseEvent>

namespace quilmo {

TImageForm::TImageForm(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("ImageForm"));
    installAccessibility();
    // Closing it hides it; it must not keep the program alive once the main window has gone.
    setAttribute(Qt::WA_QuitOnClose, false);
    im = new ImageView(this);
    im->setObjectName(QStringLiteral("im"));
    im->setStretch(true);
    im->setAccessibleName(QStringLiteral("The whole picture"));
    resize(300, 200);
}

void TImageForm::showPicture(const QImage& picture, int width, int height) {
    resize(width, height);
    im->setGeometry(0, 0, width, height);
    if (width > 0 && height > 0 && !picture.isNull())
        im->setPicture(
            picture.scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    else
        im->setPicture(QImage());
}

void TImageForm::closeEvent(QCloseEvent* event) {
    event->accept();
    if (onClose) onClose();
}

} // namespace quilmo
