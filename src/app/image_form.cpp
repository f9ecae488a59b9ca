// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/image_form.h"

#include "app/accessibility.h"
#include "app/image_view.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include <algorithm>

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
    if (width > 0 && height > 0 && !picture.isNull()) {
        // At the picture's own density: a picture drawn for a dense screen stays as fine here.
        const int scale = std::max(1, qRound(picture.devicePixelRatio()));
        QImage scaled = picture.scaled(width * scale, height * scale, Qt::IgnoreAspectRatio,
                                       Qt::FastTransformation);
        scaled.setDevicePixelRatio(scale);
        im->setPicture(scaled);
    } else {
        im->setPicture(QImage());
    }
}

void TImageForm::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TImageForm::closeEvent(QCloseEvent* event) {
    event->accept();
    if (onClose) onClose();
}

} // namespace quilmo
