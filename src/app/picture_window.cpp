// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/picture_window.h"
#include "app/object_names.h"

#include "app/accessibility.h"
#include "app/image_view.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include <algorithm>

namespace quilmo {

PictureWindow::PictureWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QString::fromLatin1(object_name::kPictureWindow));
    installAccessibility();
    // Closing it hides it; it must not keep the program alive once the main window has gone.
    setAttribute(Qt::WA_QuitOnClose, false);
    m_view = new ImageView(this);
    m_view->setObjectName(QString::fromLatin1(object_name::kBoard));
    m_view->setStretch(true);
    m_view->setAccessibleName(tr("The whole picture"));
    resize(300, 200);
}

void PictureWindow::showPicture(const QImage& picture, int width, int height) {
    resize(width, height);
    m_view->setGeometry(0, 0, width, height);
    if (width > 0 && height > 0 && !picture.isNull()) {
        // At the picture's own density: a picture drawn for a dense screen stays as fine here.
        const int scale = std::max(1, qRound(picture.devicePixelRatio()));
        QImage scaled = picture.scaled(width * scale, height * scale, Qt::IgnoreAspectRatio,
                                       Qt::FastTransformation);
        scaled.setDevicePixelRatio(scale);
        m_view->setPicture(scaled);
    } else {
        m_view->setPicture(QImage());
    }
}

void PictureWindow::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void PictureWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    if (onClose) onClose();
}

} // namespace quilmo
