// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFileDialog>

class QLabel;

namespace quilmo {

// The open-picture dialog: Qt's own file dialog (never the desktop's, which could not hold a
// preview) with a preview of the selected picture beside the list.
class PictureDialog : public QFileDialog {
    Q_OBJECT
public:
    // The one filter entry; Qt takes the patterns from the last parentheses.
    static QString nameFilter();

    explicit PictureDialog(QWidget* parent = nullptr);

    // Runs the dialog on fileName's folder with that file selected. Returns the chosen path after
    // Open (a typed name need not exist) and fileName unchanged after Cancel.
    static QString getPictureName(QWidget* parent, const QString& fileName);

    // Opens on fileName's folder with the file selected, and previews it. Without a name, or
    // when its folder is gone, opens on the player's Pictures folder, else the home folder: never
    // on the folder the game runs in, which holds only the game's own files.
    void selectPicture(const QString& fileName);
    // That folder, from the two places to fall back on (either may be empty or missing).
    static QString startFolder(const QString& fileName, const QString& pictures,
                               const QString& home);
    // Shows `path` scaled to fit the preview, or "No preview" when it cannot be read as a picture.
    void updatePreview(const QString& path);

    // What the preview shows: the scaled picture (null when there is none) and its text.
    QPixmap previewPixmap() const;
    QString previewText() const;
    // The picture's own size under the preview, e.g. "640 x 480"; empty without a picture.
    QString previewSizeText() const;

private:
    // Previews the file Open would open now: the selected one, or the typed name.
    void previewChosenFile();

    QLabel* m_preview = nullptr;
    QLabel* m_sizeLabel = nullptr;
};

} // namespace quilmo
