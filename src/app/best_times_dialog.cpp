// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/best_times_dialog.h"

#include "app/accessibility.h"
#include "app/fonts.h"
#include "app/labels.h"
#include "app/window_placement.h"
#include "picture/colours.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QTimer>

namespace quilmo {

namespace {

// Outer size of the window when it is first shown, frame and caption included.
constexpr int kOuterW = 501;
constexpr int kOuterH = 289;
constexpr int kCellH = 24;
constexpr int kRowTops[BestTimesDialog::kSlots] = {72, 112, 152};
constexpr int kColumnLefts[BestTimesDialog::kColumns] = {24, 104, 184, 320};
constexpr int kColumnWidths[BestTimesDialog::kColumns] = {81, 81, 138, 138};

// A static text with a plain black border of one pixel. A plain QFrame box takes the text's
// colour, and the warning's text is maroon.
class SingleBorderLabel final : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override {
        QLabel::paintEvent(event);
        QPainter painter(this);
        painter.setPen(Qt::black);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

QLabel* makeHeader(QWidget* parent, const char* name, const QString& text, QRect geometry) {
    QLabel* label = makeLabel(parent, name, text, geometry, parent->font());
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

} // namespace

void TileCountLabel::setTakesKeys(bool takes) {
    setFocusPolicy(takes ? Qt::StrongFocus : Qt::NoFocus);
    if (!takes && hasFocus()) clearFocus();
}

void TileCountLabel::mousePressEvent(QMouseEvent* event) {
    QLabel::mousePressEvent(event);
    if (event->button() == Qt::LeftButton) press();
}

void TileCountLabel::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (focusPolicy() != Qt::NoFocus) {
            event->accept();
            press();
            return;
        }
        break;
    default:
        break;
    }
    QLabel::keyPressEvent(event);
}

// A cell that has the keyboard shows it with the usual dotted frame inside its border.
void TileCountLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus()) return;
    QPainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = contentsRect().adjusted(1, 1, -1, -1);
    option.backgroundColor = palette().color(QPalette::Window);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

BestTimesDialog::BestTimesDialog(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("hsForm"));
    installAccessibility();
    setWindowTitle(QStringLiteral("Best Time"));
    // Closing it hides it; it must never keep the program alive on its own.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(sansFont(11));
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
    resize(kOuterW, kOuterH);

    m_okButton = new QPushButton(QStringLiteral("OK"), this);
    m_okButton->setObjectName(QStringLiteral("okB"));
    m_okButton->setGeometry(224, 200, 57, 25);
    // Outside a QDialog a button ignores Enter unless told otherwise.
    m_okButton->setAutoDefault(true);
    connect(m_okButton, &QPushButton::clicked, this, &QWidget::close);

    m_tilesHeader =
        makeHeader(this, "gr01", QStringLiteral("Number of Tiles in the grid"), {23, 24, 77, 26});
    m_timeHeader = makeHeader(this, "gr02", QStringLiteral("Best Time"), {104, 32, 81, 13});
    m_nameHeader = makeHeader(this, "gr03", QStringLiteral("Name"), {183, 32, 138, 13});
    m_commentHeader = makeHeader(this, "gr04", QStringLiteral("Comment"), {320, 32, 138, 13});

    const QFont cellFont = sansFont(16, true);
    for (int slot = 1; slot <= kSlots; ++slot)
        for (int column = 1; column <= kColumns; ++column) {
            const QByteArray name = QStringLiteral("gr%1%2").arg(slot).arg(column).toLatin1();
            const QRect place(kColumnLefts[column - 1], kRowTops[slot - 1],
                              kColumnWidths[column - 1], kCellH);
            QLabel* label = nullptr;
            if (column == 1) {
                auto* tiles = new TileCountLabel(this);
                tiles->setObjectName(QString::fromLatin1(name));
                tiles->setFont(cellFont);
                tiles->setGeometry(place);
                connect(tiles, &TileCountLabel::pressed, this,
                        [this, slot] { emit rowClicked(slot); });
                m_tileCells[slot - 1] = tiles;
                label = tiles;
            } else {
                label = makeLabel(this, name.constData(), QString(), place, cellFont);
            }
            label->setAlignment(Qt::AlignCenter);
            label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            label->setLineWidth(1);
            label->setAutoFillBackground(true);
            QPalette look = label->palette();
            if (column == 1) {
                look.setColor(QPalette::Window, QColor(kSilver));
            } else {
                // Only the enabled looks are teal, so a disabled cell keeps the greyed text.
                look.setColor(QPalette::Active, QPalette::WindowText, QColor(kTeal));
                look.setColor(QPalette::Inactive, QPalette::WindowText, QColor(kTeal));
            }
            label->setPalette(look);
            m_cells[slot - 1][column - 1] = label;
        }

    m_warning = new SingleBorderLabel(
        QStringLiteral("Please click on a grid's tiles number to change it..."), this);
    m_warning->setObjectName(QStringLiteral("warningST"));
    m_warning->setGeometry(24, 200, 449, 25);
    m_warning->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_warning->setAlignment(Qt::AlignCenter);
    m_warning->setFont(sansFont(13, true));
    m_warning->setAutoFillBackground(true);
    QPalette warning = m_warning->palette();
    warning.setColor(QPalette::Window, QColor(kSilver));
    warning.setColor(QPalette::WindowText, QColor(kMaroon));
    m_warning->setPalette(warning);
    // Made after the button, so it lies over it while shown.
    m_warning->raise();
    m_warning->hide();
}

QLabel* BestTimesDialog::cell(int slot, int column) const {
    if (slot < 1 || slot > kSlots || column < 1 || column > kColumns) return nullptr;
    return m_cells[slot - 1][column - 1];
}

void BestTimesDialog::setRow(int slot, const QString& tiles, const QString& time,
                             const QString& name, const QString& comment) {
    if (slot < 1 || slot > kSlots) return;
    const QString texts[kColumns] = {tiles, time, name, comment};
    for (int column = 1; column <= kColumns; ++column)
        cell(slot, column)->setText(texts[column - 1]);
}

void BestTimesDialog::setEditLook(bool edit) {
    for (int slot = 1; slot <= kSlots; ++slot) {
        TileCountLabel* tiles = m_tileCells[slot - 1];
        tiles->setTakesKeys(edit);
        if (edit)
            tiles->setCursor(Qt::PointingHandCursor);
        else
            tiles->unsetCursor();
        for (int column = 2; column <= kColumns; ++column)
            cell(slot, column)->setEnabled(!edit);
    }
    m_warning->setVisible(edit);
}

void BestTimesDialog::hideWarning() {
    m_warning->hide();
}

void BestTimesDialog::showInFront() {
    const bool first = !m_placed;
    m_placed = true;
    if (first) placeAsDesigned();
    show();
    if (first) {
        // Some platforms frame the window as it appears, others a moment later; fit again with
        // the real frame, unless the player has moved or sized the window meanwhile.
        placeAsDesigned();
        QTimer::singleShot(kFrameSettleMs, this, [this, placed = geometry()] {
            if (isVisible() && geometry() == placed) placeAsDesigned();
        });
    }
    raise();
    activateWindow();
}

void BestTimesDialog::placeAsDesigned() {
    const QSize outer(kOuterW, kOuterH);
    resize(outer - frameOf(*this));
    centreWindow(*this, outer);
}

void BestTimesDialog::closeEvent(QCloseEvent* event) {
    if (onClose && !onClose()) {
        event->ignore();
        return;
    }
    event->accept();
}

} // namespace quilmo
