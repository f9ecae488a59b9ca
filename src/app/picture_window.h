// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <functional>

namespace quilmo {

class ImageView;

// The Show Image window: the whole picture in solved order, beside the main window.
class PictureWindow : public QWidget {
    Q_OBJECT
public:
    explicit PictureWindow(QWidget* parent = nullptr);

    // Sizes the window's client area and its image to width x height (logical pixels) and shows a
    // copy of the picture scaled to that size, at the picture's device pixel ratio.
    void showPicture(const QImage& picture, int width, int height);

    std::function<void()> onClose;

protected:
    void closeEvent(QCloseEvent* event) override;
    // It holds nothing that takes the keyboard: Escape closes it, as the close box does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Object name im.
    ImageView* m_view = nullptr;
};

} // namespace quilmo
