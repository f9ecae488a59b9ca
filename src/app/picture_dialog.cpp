// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/picture_dialog.h"
#include "app/object_names.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QImageReader>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace quilmo {

namespace {

// Side of the preview's square, border included.
constexpr int kPreviewSide = 180;
constexpr int kDialogW = 800;
constexpr int kDialogH = 440;

} // namespace

// Qt takes a filter's patterns from its last parentheses, and the entry's own text ends in
// "(*.bmp)"; so the patterns of all three kinds follow it, and the dialog hides them from view.
QString PictureDialog::nameFilter() {
    //: The file dialog's one file type; keep the patterns in parentheses as they are.
    return tr("JPEG Image File (*.jpg; *.jpeg); Bitmaps (*.bmp)") +
           QStringLiteral(" (*.jpg *.jpeg *.bmp)");
}

PictureDialog::PictureDialog(QWidget* parent) : QFileDialog(parent) {
    setObjectName(QString::fromLatin1(object_name::kPictureDialog));
    // Before anything else, so every later setting goes to Qt's own widgets.
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(QFileDialog::AcceptOpen);
    // A typed name need not exist, and none gets an extension added.
    setFileMode(QFileDialog::AnyFile);
    setDefaultSuffix(QString());
    setOption(QFileDialog::HideNameFilterDetails);
    setNameFilter(nameFilter());
    // Image files come as .JPG as often as .jpg; the patterns must match in any letter case,
    // whatever the platform's default.
    setFilter(filter() & ~QDir::CaseSensitive);

    auto* pane = new QWidget(this);
    pane->setObjectName(QString::fromLatin1(object_name::kPreviewPane));
    auto* column = new QVBoxLayout(pane);
    column->setContentsMargins(0, 0, 0, 0);
    m_preview = new QLabel(pane);
    m_preview->setObjectName(QString::fromLatin1(object_name::kPreview));
    m_preview->setFixedSize(kPreviewSide, kPreviewSide);
    m_preview->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_preview->setAlignment(Qt::AlignCenter);
    m_sizeLabel = new QLabel(pane);
    m_sizeLabel->setObjectName(QString::fromLatin1(object_name::kPreviewSize));
    m_sizeLabel->setAlignment(Qt::AlignCenter);
    column->addWidget(m_preview);
    column->addWidget(m_sizeLabel);
    column->addStretch();
    // Qt's dialog lays itself out on a grid whose second row holds the folder view; the preview
    // takes a new column beside it.
    if (auto* grid = qobject_cast<QGridLayout*>(layout()))
        grid->addWidget(pane, 1, grid->columnCount(), 1, 1);

    // Qt's own size leaves the list's columns and the filter text cut short beside the preview.
    resize(kDialogW, kDialogH);

    // The preview shows what Open would open: the selection, or the typed name without one. The
    // list's focus row can differ from both (keyboard moves that do not select), so every change
    // to any of them looks again.
    connect(this, &QFileDialog::currentChanged, this, &PictureDialog::previewChosenFile);
    if (auto* list = findChild<QListView*>(QStringLiteral("listView")))
        connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                &PictureDialog::previewChosenFile);
    if (auto* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        connect(name, &QLineEdit::textChanged, this, &PictureDialog::previewChosenFile);
    updatePreview(QString());
}

QString PictureDialog::getPictureName(QWidget* parent, const QString& fileName) {
    PictureDialog dialog(parent);
    dialog.selectPicture(fileName);
    if (dialog.exec() != QDialog::Accepted) return fileName;
    const QStringList files = dialog.selectedFiles();
    return files.isEmpty() ? fileName : files.first();
}

QString PictureDialog::startFolder(const QString& fileName, const QString& pictures,
                                   const QString& home) {
    if (!fileName.isEmpty()) {
        const QFileInfo info(fileName);
        if (info.absoluteDir().exists()) return info.absolutePath();
    }
    if (!pictures.isEmpty() && QFileInfo(pictures).isDir()) return pictures;
    return home;
}

void PictureDialog::selectPicture(const QString& fileName) {
    const QString folder =
        startFolder(fileName, QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
                    QDir::homePath());
    setDirectory(folder);
    if (!fileName.isEmpty() && QFileInfo(fileName).absolutePath() == folder)
        selectFile(QFileInfo(fileName).fileName());
    // Selecting a file by program says nothing through currentChanged.
    previewChosenFile();
}

void PictureDialog::previewChosenFile() {
    updatePreview(selectedFiles().value(0));
}

void PictureDialog::updatePreview(const QString& path) {
    QImage image;
    QSize fullSize;
    if (!path.isEmpty() && QFileInfo(path).isFile()) {
        QImageReader reader(path);
        // The game turns a photo upright by its orientation tag, so the preview does too.
        reader.setAutoTransform(true);
        const QSize box = m_preview->contentsRect().size();
        fullSize = reader.size();
        // Decoding at the preview's size keeps a large photo quick: JPEG scales while decoding.
        if (fullSize.isValid() &&
            (fullSize.width() > box.width() || fullSize.height() > box.height()))
            reader.setScaledSize(fullSize.scaled(box, Qt::KeepAspectRatio).expandedTo({1, 1}));
        image = reader.read();
        // The size as the picture stands upright, as the game will cut it.
        if (reader.transformation().testFlag(QImageIOHandler::TransformationRotate90))
            fullSize.transpose();
        if (!image.isNull() && !fullSize.isValid()) {
            fullSize = image.size();
            if (image.width() > box.width() || image.height() > box.height())
                image = image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        }
    }
    if (image.isNull()) {
        m_preview->setText(tr("No preview"));
        m_sizeLabel->clear();
        return;
    }
    m_preview->setPixmap(QPixmap::fromImage(image));
    m_sizeLabel->setText(
            //: A picture's width by its height, in pixels.
            tr("%1 x %2").arg(fullSize.width()).arg(fullSize.height()));
}

QPixmap PictureDialog::previewPixmap() const {
    return m_preview->pixmap();
}

QString PictureDialog::previewText() const {
    return m_preview->text();
}

QString PictureDialog::previewSizeText() const {
    return m_sizeLabel->text();
}

} // namespace quilmo
