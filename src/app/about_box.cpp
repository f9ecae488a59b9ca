// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/about_box.h"

#include "app/fonts.h"
#include "app/labels.h"
#include "app/object_names.h"
#include "app/window_placement.h"

#include <QFontMetrics>
#include <QFrame>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace quilmo {

namespace {

constexpr int kClientW = 171;
constexpr int kClientH = 180;
constexpr int kIconSide = 32;
constexpr int kIconCells = 5;
constexpr int kIconCell = 6;

// Places a label at its designed spot. Like a label that sizes itself to its text, it grows
// (within `maxWidth`) when its text is wider or taller than designed, so no line is cut off.
QLabel* makeGrowingLabel(QWidget* parent, const char* name, const QString& text, QRect design,
                         int maxWidth, const QFont& font) {
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    const int lines = static_cast<int>(text.count(QLatin1Char('\n'))) + 1;
    design.setWidth(std::clamp(widest, design.width(), maxWidth));
    design.setHeight(std::max(design.height(), lines * metrics.height()));
    return makeLabel(parent, name, text, design, font);
}

} // namespace

AboutBox::AboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QString::fromLatin1(object_name::kAboutBox));
    setWindowTitle(tr("About"));
    setFixedSize(kClientW, kClientH);
    setFont(sansFont(11));
    QPalette face = palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    setPalette(face);
    setAutoFillBackground(true);

    // A groove: lowered outside, raised inside.
    m_panel = new QFrame(this);
    m_panel->setObjectName(QString::fromLatin1(object_name::kAboutPanel));
    m_panel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    m_panel->setLineWidth(1);
    m_panel->setMidLineWidth(0);
    m_panel->setGeometry(8, 8, 153, 129);

    m_icon = new QLabel(m_panel);
    m_icon->setObjectName(QString::fromLatin1(object_name::kProgramIcon));
    m_icon->setScaledContents(true);
    m_icon->setPixmap(programIcon().pixmap(kIconSide, kIconSide));
    m_icon->setGeometry(8, 8, kIconSide, kIconSide);

    // Room to the panel's right edge, keeping the designed margin of 8.
    auto room = [this](int left) { return m_panel->width() - left - 8; };
    m_productName = makeGrowingLabel(m_panel, "ProductName", QStringLiteral("QUILMO"),
                                     {72, 8, 58, 16}, room(72), sansFont(13, true));
    QPalette blue = m_productName->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    m_productName->setPalette(blue);
    m_version = makeGrowingLabel(m_panel, "Version", tr("Version %1").arg(QStringLiteral("2.3")),
                                 {72, 32, 53, 13}, room(72), font());
    m_copyright =
        makeGrowingLabel(m_panel, "Copyright", tr("Copyright \u00a9 Quilmo team"),
                         {8, 64, 94, 13}, room(8), font());
    m_comments = makeGrowingLabel(m_panel, "Comments",
                                  tr("The Quilmo developers") + QStringLiteral("\nquilmo@example.org"),
                                  {8, 88, 71, 26}, room(8), font());
    m_comments->setWordWrap(true);
    // A translation may wrap where English does not (at a hyphen): the label takes the lines the
    // wrapping makes.
    const int wrapped = m_comments->fontMetrics()
                            .boundingRect(QRect(0, 0, m_comments->width(), kClientH),
                                          Qt::TextWordWrap, m_comments->text())
                            .height();
    if (wrapped > m_comments->height()) m_comments->resize(m_comments->width(), wrapped);

    m_okButton = new QPushButton(tr("OK"), this);
    m_okButton->setObjectName(QString::fromLatin1(object_name::kAboutOk));
    m_okButton->setGeometry(63, 148, 50, 25);
    m_okButton->setDefault(true);
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
}

QIcon AboutBox::programIcon() {
    QPixmap pixmap(kIconSide, kIconSide);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    // Three colours in a diagonal pattern, so no two squares that share a side look alike.
    const QColor colours[] = {QColor(0, 0, 255), QColor(128, 128, 128), QColor(0, 0, 0)};
    const int margin = (kIconSide - kIconCells * kIconCell) / 2;
    for (int row = 0; row < kIconCells; ++row)
        for (int col = 0; col < kIconCells; ++col) {
            if (row == kIconCells - 1 && col == kIconCells - 1) continue; // the blank
            painter.fillRect(margin + col * kIconCell, margin + row * kIconCell, kIconCell,
                             kIconCell, colours[(row + 2 * col) % 3]);
        }
    painter.end();
    return QIcon(pixmap);
}

void AboutBox::showCentred() {
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    centre();
    show();
    // Some platforms frame the window as it appears, others a moment later; centre again with
    // the real frame, unless the player has moved the box meanwhile.
    centre();
    QTimer::singleShot(kFrameSettleMs, this, [this, placed = pos()] {
        if (isVisible() && pos() == placed) centre();
    });
    raise();
    activateWindow();
}

void AboutBox::centre() {
    centreWindow(*this, size() + frameOf(*this));
}

void AboutBox::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace quilmo
