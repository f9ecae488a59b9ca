// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QLabel>
#include <QRect>
#include <QString>

namespace quilmo {

// A label of the windows' designs: its component name, text, place and size, and face.
inline QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, QRect geometry,
                         const QFont& font) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    label->setGeometry(geometry);
    return label;
}

} // namespace quilmo
