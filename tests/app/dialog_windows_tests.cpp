// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/about_box.h"
#include "app/best_times_dialog.h"
#include "app/dialogs.h"
#include "app/object_names.h"
#include "app/picture_dialog.h"
#include "picture_fixtures.h"
#include "runtime/error.h"
#include "window_controls.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QImage>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

namespace quilmo::test {
namespace {

// Checks the error box, the About box, the best-time dialog and the picture dialog by building the
// real widgets and comparing their geometry, text, colours and behaviour with fixed values. Open
// dialogs are driven by events sent straight to a widget or by clicking buttons. Where a call
// blocks in a modal loop, a zero timer is armed first, and its slot inspects and closes the modal
// widget from inside that loop. The picture tests share a fixture with a temporary folder of its
// own for each test. Where a folder's listing arrives late, the test pumps events until it is
// there or a deadline passes.
const QColor kSilver(192, 192, 192);
const QColor kTeal(0, 128, 128);
const QColor kMaroon(128, 0, 0);

// The available geometry leaves out space that panels or a taskbar reserve, so it can be smaller
// than the screen and need not start at 0,0. An application object must exist, or there is no
// primary screen to ask.
QRect screenArea() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// Takes the outer size, frame included, because callers compare the result with
// frameGeometry().topLeft(). Halves round down: in an 800 x 800 area at the origin, a 501 x 289
// frame lands at (149, 255), from 299 / 2 and 511 / 2.
QPoint centredOnScreen(QSize outer) {
    const QRect area = screenArea();
    return {area.left() + (area.width() - outer.width()) / 2,
            area.top() + (area.height() - outer.height()) / 2};
}

// sendEvent delivers at once, so the widget's handlers have run when this returns and a caller can
// check the outcome on the next line. The release goes out even if the press hid the widget, so
// the widget must outlive both events.
void pressKey(QWidget* w, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

// Presses and releases at the widget's centre. The event goes straight to `w` with no search for
// what lies under the point, so a sibling drawn on top does not catch it; an event that `w`
// ignores still passes on to its parent.
void pressMouse(QWidget* w, Qt::MouseButton button) {
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), button, button,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    // The last button argument is the state after the event: the press lists the button as held,
    // the release lists none.
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), button, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

// rgb() reduces both colours to 8 bits a channel with full opacity, so colours that differ just in
// alpha, or in how they were specified, count as equal. QColor's own == would tell them apart.
bool sameRgb(const QColor& a, const QColor& b) {
    return a.rgb() == b.rgb();
}

// ---- Error box ----

// The size the error box takes for `text`, read while it is open, and whether it was open.
QSize errorBoxSize(const QString& text) {
    // A default QSize is invalid (-1 x -1) and stays so unless the timer finds an error box;
    // callers read that as "no box was open".
    QSize size;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            // Some other modal widget would keep showError from returning and hang the run, so it
            // is closed and the size stays invalid.
            if (QWidget* other = QApplication::activeModalWidget()) other->close();
            return;
        }
        // Read before the click, which ends the box. The frame is included because the whole
        // window has to fit the screen.
        size = box->frameGeometry().size();
        box->button(QMessageBox::Ok)->click();
    });
    // Must be started before showError, which does not return until the box is closed; the timeout
    // is then handled by the box's own event loop.
    timer.start(0);
    QtDialogs().showError(nullptr, text);
    return size;
}

// A message from elsewhere (the quilmo command's refusal, given to the error-box option) is cut
// as the game shows it, so that the box with its OK button fits the screen's height whatever came
// in. (Its width the message box bounds itself, at about 80 characters of text.)
TEST(ErrorBox, AMessageFromElsewhereFitsTheScreenHoweverLongOrTall) {
    // Each text is made when its row runs: a table of 100 KB strings is more than the compiler's
    // bounds checks follow.
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas in the table can capture nothing.
        std::string (*text)();
    };
    // The rows strain different things: a word with no place to wrap, text that wraps into very
    // many lines, two kinds of line break that add height without any visible text, and characters
    // of several bytes each.
    const Case cases[] = {
        {"100 KB in one word", [] { return std::string(100 * 1024, 'x'); }},
        {"100 KB of words",
         [] {
             std::string words;
             while (words.size() < 100 * 1024)
                 words += "quilmo cannot open the picture ";
             return words;
         }},
        {"50000 lines", [] { return std::string(50000, '\n'); }},
        {"50000 carriage returns", [] { return std::string(50000, '\r'); }},
        {"100 KB of wide characters",
         [] {
             // The loop counts bytes, not characters: it stops at 34134 characters, which is
             // 102402 bytes, the first multiple of three not below 102400.
             std::string wide;
             while (wide.size() < 100 * 1024)
                 wide += "\xe5\xad\x97"; // a CJK character, three bytes
             return wide;
         }},
    };
    const QSize screen = screenArea().size();
    for (const Case& c : cases) {
        // shownMessage works on the bytes, and decoding to QString comes after it, so the box
        // receives the shortened text.
        const QSize size = errorBoxSize(QString::fromLocal8Bit(shownMessage(c.text())));
        // Has to stop the test here: an invalid size has height -1, which would pass the
        // comparison below and hide a box that never opened.
        ASSERT_TRUE(size.isValid()) << c.what << ": no error box";
        EXPECT_LE(size.height(), screen.height()) << c.what;
    }
}

// ---- About box ----

TEST(AboutBox, WindowAsDesigned) {
    AboutBox box;
    EXPECT_EQ(box.objectName(), "AboutBox");
    EXPECT_EQ(box.windowTitle(), "About");
    EXPECT_EQ(box.size(), QSize(171, 180));
    EXPECT_EQ(box.minimumSize(), box.maximumSize()) << "a dialog border does not resize";
    const Qt::WindowFlags flags = box.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowContextHelpButtonHint));
    // family() gives the family that was asked for, not the one the system found for it, so this
    // holds on a machine without that font.
    EXPECT_EQ(box.font().family(), "MS Sans Serif");
    EXPECT_EQ(box.font().pixelSize(), 11);
    // The background is compared with the application's own button colour rather than a fixed
    // value, so the check holds under any system palette.
    EXPECT_TRUE(sameRgb(box.palette().color(QPalette::Window),
                        QApplication::palette().color(QPalette::Button)));
    EXPECT_FALSE(box.isVisible());
}

// Controls are looked up twice, by a literal name and by the object_name constant, and both must
// lead to the same widget. Changing a constant without renaming the control, or the reverse, fails
// here.
TEST(AboutBox, ControlsAsDesigned) {
    AboutBox box;
    ASSERT_EQ(box.findChild<QFrame*>("Panel1"), control<QFrame>(box, object_name::kAboutPanel));
    EXPECT_EQ(control<QFrame>(box, object_name::kAboutPanel)->geometry(), QRect(8, 8, 153, 129));
    EXPECT_EQ(control<QFrame>(box, object_name::kAboutPanel)->frameShape(), QFrame::Box);
    EXPECT_EQ(control<QFrame>(box, object_name::kAboutPanel)->frameShadow(), QFrame::Sunken);

    ASSERT_EQ(box.findChild<QLabel*>("ProgramIcon"),
              control<QLabel>(box, object_name::kProgramIcon));
    EXPECT_EQ(control<QLabel>(box, object_name::kProgramIcon)->parentWidget(),
              control<QFrame>(box, object_name::kAboutPanel));
    // Child geometry is relative to the parent, so (8, 8) counts from the panel's corner. With the
    // panel itself at (8, 8), the icon sits at (16, 16) in the box.
    EXPECT_EQ(control<QLabel>(box, object_name::kProgramIcon)->geometry(), QRect(8, 8, 32, 32));
    EXPECT_TRUE(control<QLabel>(box, object_name::kProgramIcon)->hasScaledContents());
    EXPECT_EQ(control<QLabel>(box, object_name::kProgramIcon)->pixmap().size(), QSize(32, 32));

    // Each label starts at its designed place, is at least its designed size, shows its whole
    // text and stays on the panel.
    struct Label {
        const char* name;
        // Place and size relative to the panel. The position must match exactly, while width and
        // height are lower bounds, since a label may need more room with the font in use.
        QRect design;
        QString text;
    };
    const Label labels[] = {
        {"ProductName", {72, 8, 58, 16}, "QUILMO"},
        {"Version", {72, 32, 53, 13}, "Version 2.3"},
        {"Copyright", {8, 64, 94, 13}, "Copyright \u00a9 Quilmo team"},
        {"Comments", {8, 88, 71, 26}, "The Quilmo developers\nquilmo@example.org"},
    };
    for (const Label& l : labels) {
        auto* label = box.findChild<QLabel*>(QString::fromLatin1(l.name));
        ASSERT_NE(label, nullptr) << l.name;
        EXPECT_EQ(label->parentWidget(), control<QFrame>(box, object_name::kAboutPanel)) << l.name;
        EXPECT_EQ(label->text(), l.text) << l.name;
        EXPECT_EQ(label->pos(), l.design.topLeft()) << l.name;
        EXPECT_GE(label->width(), l.design.width()) << l.name;
        EXPECT_GE(label->height(), l.design.height()) << l.name;
        const QFontMetrics metrics(label->font());
        // Splits at the hard line breaks, so "Comments" gives two lines. Each must fit the label's
        // width unwrapped; a wider one could wrap into an extra line that the height check below
        // does not count.
        const QStringList lines = l.text.split('\n');
        for (const QString& line : lines)
            EXPECT_LE(metrics.horizontalAdvance(line), label->width())
                << l.name << " " << line.toStdString();
        EXPECT_LE(lines.size() * metrics.height(), label->height()) << l.name;
        // contentsRect leaves out the panel's border, and the label's geometry is in the same
        // coordinates because the panel is its parent. A label that grew past its design must
        // still end inside the border.
        EXPECT_TRUE(control<QFrame>(box, object_name::kAboutPanel)
                        ->contentsRect()
                        .contains(label->geometry()))
            << l.name;
    }
    EXPECT_EQ(control<QLabel>(box, "ProductName")->font().pixelSize(), 13);
    EXPECT_TRUE(control<QLabel>(box, "ProductName")->font().bold());
    EXPECT_TRUE(sameRgb(control<QLabel>(box, "ProductName")->palette().color(QPalette::WindowText),
                        Qt::blue));
    EXPECT_EQ(control<QLabel>(box, "Version")->font().pixelSize(), 11);
    EXPECT_TRUE(control<QLabel>(box, "Comments")->wordWrap());

    ASSERT_EQ(box.findChild<QPushButton*>("OKButton"),
              control<QPushButton>(box, object_name::kAboutOk));
    // The button belongs to the box, not to the panel, so its geometry on the next line counts
    // from the window's corner.
    EXPECT_EQ(control<QPushButton>(box, object_name::kAboutOk)->parentWidget(), &box);
    EXPECT_EQ(control<QPushButton>(box, object_name::kAboutOk)->geometry(), QRect(63, 148, 50, 25));
    EXPECT_EQ(control<QPushButton>(box, object_name::kAboutOk)->text(), "OK");
    EXPECT_TRUE(control<QPushButton>(box, object_name::kAboutOk)->isDefault());
}

TEST(AboutBox, IconIsAFiveByFiveGridOfThreeColoursWithTheCornerMissing) {
    // programIcon is static, so the picture can be checked without building a box.
    const QImage icon = AboutBox::programIcon().pixmap(32, 32).toImage();
    ASSERT_EQ(icon.size(), QSize(32, 32));
    const std::set<QRgb> palette = {qRgb(0, 0, 255), qRgb(128, 128, 128), qRgb(0, 0, 0)};
    // Centres of the 5 x 5 squares of 6 pixels, one pixel in from the edge.
    auto colourAt = [&](int row, int col) { return icon.pixel(1 + col * 6 + 3, 1 + row * 6 + 3); };
    // Collects the colours met, so that the end of the test can show all three are in use. The
    // grid fills 1 + 5 x 6 + 1 = 32 pixels: square 4 covers pixels 25 to 30 and is sampled at 1 +
    // 24 + 3 = 28.
    std::set<QRgb> used;
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 5; ++col) {
            const QRgb c = colourAt(row, col);
            if (row == 4 && col == 4) {
                EXPECT_EQ(qAlpha(c), 0) << "the blank square is transparent";
                // Skipping the rest keeps the transparent colour out of `used`, which would
                // otherwise hold four entries instead of three.
                continue;
            }
            EXPECT_EQ(qAlpha(c), 255) << row << "," << col;
            // The alpha bits are forced on before the lookup, so a wrong opacity is reported by
            // the line above and a wrong colour by this one.
            EXPECT_TRUE(palette.count(c | 0xff000000u))
                << row << "," << col << " " << std::hex << c;
            used.insert(c);
            // Squares sharing a side must be told apart.
            if (col > 0) {
                // Looking left and up is enough: every pair of squares with a common side is met
                // once, from the later of the two.
                EXPECT_NE(c, colourAt(row, col - 1));
            }
            if (row > 0) {
                EXPECT_NE(c, colourAt(row - 1, col));
            }
        }
    EXPECT_EQ(used.size(), 3u);
}

TEST(AboutBox, EscapeEnterAndOkClose) {
    AboutBox box;
    box.showCentred();
    ASSERT_TRUE(box.isVisible());
    // QDialog's own answer to Escape is reject(), which leaves the result Rejected. The Accepted
    // expected below therefore holds only if the box treats the key differently.
    pressKey(&box, Qt::Key_Escape);
    EXPECT_FALSE(box.isVisible()) << "Escape closes the box as OK does";
    EXPECT_EQ(box.result(), QDialog::Accepted);

    box.showCentred();
    ASSERT_TRUE(box.isVisible());
    // Sent to the dialog and not to the button: QDialog answers Enter by clicking its default
    // button, so this also depends on the OK button being the default.
    pressKey(&box, Qt::Key_Return);
    EXPECT_FALSE(box.isVisible()) << "Enter presses the default button";

    box.showCentred();
    ASSERT_TRUE(box.isVisible());
    control<QPushButton>(box, object_name::kAboutOk)->click();
    EXPECT_FALSE(box.isVisible());
    // Hidden, not gone: the next About shows the same box, unchanged.
    box.showCentred();
    EXPECT_TRUE(box.isVisible());
    EXPECT_EQ(control<QLabel>(box, "Version")->text(), "Version 2.3");
    // close() takes the same path as the window frame's close button, through a close event and
    // not through the OK button.
    box.close();
    EXPECT_FALSE(box.isVisible()) << "the close box still closes it";
}

// The expected text is joined at compile time from the build's version macro. Other tests here
// spell out "Version 2.3", so a new project version means changing those literals too.
TEST(AboutBox, NamesTheProjectVersion) {
    AboutBox box;
    EXPECT_EQ(control<QLabel>(box, "Version")->text(),
              QStringLiteral("Version " QUILMO_PROJECT_VERSION));
}

TEST(AboutBox, CentredWhenShownAndOnlyRaisedWhenAlreadyOpen) {
    QWidget owner;
    // The owner deletes its children, so the box is created with new and never deleted here.
    auto* box = new AboutBox(&owner);
    box->showCentred();
    // Measured after showing, because the size of a window's frame may not be known before that.
    // The same point serves again for the last check, which holds as long as the box keeps its
    // size.
    const QPoint centre = centredOnScreen(box->frameGeometry().size());
    EXPECT_EQ(box->frameGeometry().topLeft(), centre);

    // Moves the box well away from the centre, so that a second centring would show in its
    // position.
    box->move(5, 7);
    box->showCentred();
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->pos(), QPoint(5, 7)) << "a second About only brings it to the front";
    EXPECT_EQ(owner.findChildren<AboutBox*>().size(), 1);
    // Counts over all top-level windows, since a second box made without this owner would escape
    // the findChildren check above.
    int boxes = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<AboutBox*>(w) && w->isVisible()) ++boxes;
    EXPECT_EQ(boxes, 1);

    // Closing is what makes the next showCentred centre again; while the box is visible its
    // position is left alone.
    control<QPushButton>(*box, object_name::kAboutOk)->click();
    box->showCentred();
    EXPECT_EQ(box->frameGeometry().topLeft(), centre) << "centred again on the next showing";
}

// ---- Best-time dialog ----

QString cellName(int slot, int column) {
    // Slot first, then column, both from 1: slot 2, column 3 gives "gr23". Slot 0 would give the
    // names of the headers, "gr01" to "gr04", which are not cells.
    return QStringLiteral("gr%1%2").arg(slot).arg(column);
}

TEST(BestTimeDialog, WindowAsDesigned) {
    QWidget owner;
    auto* form = new BestTimesDialog(&owner);
    EXPECT_EQ(form->objectName(), "hsForm");
    EXPECT_EQ(form->windowTitle(), "Best Time");
    // A widget with a parent is normally drawn inside it; this one has to stay a window of its own
    // although the owner deletes it.
    EXPECT_TRUE(form->isWindow());
    EXPECT_FALSE(form->isModal());
    EXPECT_FALSE(form->isVisible());
    const Qt::WindowFlags flags = form->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_NE(form->minimumSize(), form->maximumSize()) << "a sizeable border";
    EXPECT_EQ(form->font().family(), "MS Sans Serif");
    EXPECT_EQ(form->font().pixelSize(), 11);
    EXPECT_TRUE(sameRgb(form->palette().color(QPalette::Window), Qt::white));

    // The first showing sets both place and size: 501 x 289 including the frame, centred. Later
    // showings must leave both as they are.
    form->showInFront();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->frameGeometry().size(), QSize(501, 289));
    EXPECT_EQ(form->frameGeometry().topLeft(), centredOnScreen({501, 289}));

    // Where the player leaves it is where it comes back.
    form->move(3, 4);
    // resize() sets the inner size, without the frame, and size() reads the same measure back,
    // while move() and pos() both refer to the frame's corner. Each pair is consistent, so the
    // test does not depend on how wide the frame is.
    form->resize(600, 300);
    form->close();
    form->showInFront();
    EXPECT_EQ(form->pos(), QPoint(3, 4));
    EXPECT_EQ(form->size(), QSize(600, 300));
}

TEST(BestTimeDialog, HeadersButtonAndWarningAsDesigned) {
    BestTimesDialog form;
    struct Header {
        const char* name;
        QRect geometry;
        QString text;
    };
    for (const Header& h : {Header{"gr01", {23, 24, 77, 26}, "Number of Tiles in the grid"},
                            Header{"gr02", {104, 32, 81, 13}, "Best Time"},
                            Header{"gr03", {183, 32, 138, 13}, "Name"},
                            Header{"gr04", {320, 32, 138, 13}, "Comment"}}) {
        auto* label = form.findChild<QLabel*>(QString::fromLatin1(h.name));
        ASSERT_NE(label, nullptr) << h.name;
        EXPECT_EQ(label->geometry(), h.geometry) << h.name;
        EXPECT_EQ(label->text(), h.text) << h.name;
        EXPECT_EQ(label->alignment(), Qt::AlignCenter) << h.name;
        EXPECT_TRUE(label->wordWrap()) << h.name;
    }
    // The first header wraps, and its two lines fit the designed height.
    EXPECT_GT(control<QLabel>(form, "gr01")->heightForWidth(77),
              control<QLabel>(form, "gr01")->heightForWidth(1000));
    EXPECT_LE(control<QLabel>(form, "gr01")->heightForWidth(77),
              control<QLabel>(form, "gr01")->height());

    ASSERT_EQ(form.findChild<QPushButton*>("okB"),
              control<QPushButton>(form, object_name::kBestTimesOk));
    EXPECT_EQ(control<QPushButton>(form, object_name::kBestTimesOk)->geometry(),
              QRect(224, 200, 57, 25));
    EXPECT_EQ(control<QPushButton>(form, object_name::kBestTimesOk)->text(), "OK");
    // The button is the only control that takes focus, so it is first in the tab order.
    for (QWidget* w : form.findChildren<QWidget*>()) {
        // Focus policies are bit sets: strong and wheel focus contain the tab bit, click focus
        // does not. Testing the bit catches each policy that would add a stop to the tab order.
        if (w->focusPolicy() & Qt::TabFocus) {
            EXPECT_EQ(w, control<QPushButton>(form, object_name::kBestTimesOk))
                << w->objectName().toStdString();
        }
    }

    ASSERT_EQ(form.findChild<QLabel*>("warningST"),
              control<QLabel>(form, object_name::kBestTimesWarning));
    EXPECT_EQ(control<QLabel>(form, object_name::kBestTimesWarning)->geometry(),
              QRect(24, 200, 449, 25));
    EXPECT_EQ(control<QLabel>(form, object_name::kBestTimesWarning)->text(),
              "Please click on a grid's tiles number to change it...");
    // isHidden() tells whether the label itself was hidden. isVisible() would be false in any case
    // here, because the form has not been shown.
    EXPECT_TRUE(control<QLabel>(form, object_name::kBestTimesWarning)->isHidden());
    EXPECT_EQ(control<QLabel>(form, object_name::kBestTimesWarning)->alignment(), Qt::AlignCenter);
    EXPECT_EQ(control<QLabel>(form, object_name::kBestTimesWarning)->frameShape(), QFrame::Box);
    EXPECT_EQ(control<QLabel>(form, object_name::kBestTimesWarning)->font().pixelSize(), 13);
    EXPECT_TRUE(control<QLabel>(form, object_name::kBestTimesWarning)->font().bold());
    EXPECT_TRUE(control<QLabel>(form, object_name::kBestTimesWarning)->autoFillBackground());
    EXPECT_TRUE(sameRgb(
        control<QLabel>(form, object_name::kBestTimesWarning)->palette().color(QPalette::Window),
        kSilver));
    EXPECT_TRUE(sameRgb(control<QLabel>(form, object_name::kBestTimesWarning)
                            ->palette()
                            .color(QPalette::WindowText),
                        kMaroon));
    // Later siblings are drawn over earlier ones: the warning covers the button.
    const QObjectList stack = form.children();
    EXPECT_GT(stack.indexOf(control<QLabel>(form, object_name::kBestTimesWarning)),
              stack.indexOf(control<QPushButton>(form, object_name::kBestTimesOk)));
}

TEST(BestTimeDialog, CellsAsDesigned) {
    BestTimesDialog form;
    // Indexed from 0 while slots and columns count from 1, hence the - 1 below. Neighbouring
    // columns overlap slightly: the first ends at 24 + 81 = 105 and the second starts at 104, so
    // their borders leave no gap.
    const int tops[] = {72, 112, 152};
    const int lefts[] = {24, 104, 184, 320};
    const int widths[] = {81, 81, 138, 138};
    const QColor systemText = QApplication::palette().color(QPalette::WindowText);
    for (int slot = 1; slot <= 3; ++slot)
        for (int column = 1; column <= 4; ++column) {
            const std::string where = cellName(slot, column).toStdString();
            QLabel* cell = form.findChild<QLabel*>(cellName(slot, column));
            ASSERT_NE(cell, nullptr) << where;
            EXPECT_EQ(cell, form.cell(slot, column)) << where;
            EXPECT_EQ(cell->geometry(),
                      QRect(lefts[column - 1], tops[slot - 1], widths[column - 1], 24))
                << where;
            EXPECT_EQ(cell->alignment(), Qt::AlignCenter) << where;
            EXPECT_EQ(cell->frameShape(), QFrame::Panel) << where;
            EXPECT_EQ(cell->frameShadow(), QFrame::Sunken) << where;
            EXPECT_EQ(cell->font().pixelSize(), 16) << where;
            EXPECT_TRUE(cell->font().bold()) << where;
            EXPECT_TRUE(cell->autoFillBackground()) << where;
            const QPalette& p = cell->palette();
            // The first column, the tile counts, looks like a fixed heading: silver with the
            // system's text colour. The other three are teal on white.
            const QColor background = column == 1 ? kSilver : QColor(Qt::white);
            const QColor text = column == 1 ? systemText : kTeal;
            EXPECT_TRUE(sameRgb(p.color(QPalette::Window), background)) << where;
            // Active and inactive windows use separate palette groups. Both are checked, or the
            // text could change colour when the dialog loses focus.
            EXPECT_TRUE(sameRgb(p.color(QPalette::Active, QPalette::WindowText), text)) << where;
            EXPECT_TRUE(sameRgb(p.color(QPalette::Inactive, QPalette::WindowText), text)) << where;
        }
    // Slots run from 1 to 3 and columns from 1 to 4. Outside that range cell() answers with null,
    // so a caller with an unchecked number has to test the result.
    EXPECT_EQ(form.cell(0, 1), nullptr);
    EXPECT_EQ(form.cell(4, 1), nullptr);
    EXPECT_EQ(form.cell(1, 5), nullptr);
}

TEST(BestTimeDialog, SetRowFillsOnlyItsRow) {
    BestTimesDialog form;
    form.setRow(2, "16", "00:01:23", "Ann", "quick");
    const QString row2[] = {"16", "00:01:23", "Ann", "quick"};
    for (int column = 1; column <= 4; ++column) {
        EXPECT_EQ(form.cell(2, column)->text(), row2[column - 1]);
        EXPECT_TRUE(form.cell(1, column)->text().isEmpty());
        EXPECT_TRUE(form.cell(3, column)->text().isEmpty());
    }
    // Slots 0 and 4 lie one step outside the range and must be ignored. If they were clamped to
    // the nearest row instead, "x" would turn up in row 1 or 3.
    form.setRow(0, "x", "x", "x", "x");
    form.setRow(4, "x", "x", "x", "x");
    for (int slot = 1; slot <= 3; ++slot)
        EXPECT_NE(form.cell(slot, 1)->text(), "x");
}

TEST(BestTimeDialog, EditAndViewLooks) {
    BestTimesDialog form;
    // The form must be on screen first, since a child of a hidden window never counts as visible
    // and the warning check below would fail in the edit look.
    form.showInFront();
    // Going through both looks twice shows that each switch fully undoes the other, not just that
    // the first change from a fresh form works.
    for (const bool edit : {true, false, true, false}) {
        form.setEditLook(edit);
        EXPECT_EQ(control<QLabel>(form, object_name::kBestTimesWarning)->isVisible(), edit);
        for (int slot = 1; slot <= 3; ++slot) {
            QLabel* tiles = form.cell(slot, 1);
            EXPECT_TRUE(tiles->isEnabled()) << "tile-count cells are never disabled";
            // The attribute is set while a widget has a cursor of its own. Leaving the edit look
            // must remove that cursor, not merely set an arrow, so that the cell takes its
            // parent's cursor again.
            EXPECT_EQ(tiles->testAttribute(Qt::WA_SetCursor), edit) << slot;
            EXPECT_EQ(tiles->cursor().shape(), edit ? Qt::PointingHandCursor : Qt::ArrowCursor);
            for (int column = 2; column <= 4; ++column) {
                QLabel* cell = form.cell(slot, column);
                EXPECT_EQ(cell->isEnabled(), !edit) << slot << column;
                // A disabled cell's text is greyed, not teal.
                if (edit) {
                    EXPECT_FALSE(sameRgb(
                        cell->palette().color(QPalette::Disabled, QPalette::WindowText), kTeal));
                }
            }
        }
    }
    form.setEditLook(true);
    // Hiding the warning is separate from leaving the edit look: the label goes, yet the cells
    // stay disabled until setEditLook(false).
    form.hideWarning();
    EXPECT_FALSE(control<QLabel>(form, object_name::kBestTimesWarning)->isVisible());
    EXPECT_FALSE(form.cell(1, 2)->isEnabled()) << "hiding the warning leaves the look";
}

TEST(BestTimeDialog, LeftPressOnATileCountCellReportsItsSlot) {
    BestTimesDialog form;
    form.showInFront();
    std::vector<int> reported;
    // Sender and receiver share a thread, so the lambda runs during the press itself and
    // `reported` is complete when pressMouse returns.
    QObject::connect(&form, &BestTimesDialog::rowClicked,
                     [&](int slot) { reported.push_back(slot); });
    struct Press {
        const char* cell;
        Qt::MouseButton button;
        std::vector<int> expected;
    };
    // An empty list means that no report may come: for the right button, for cells outside the
    // first column and for the header "gr01". The others expect exactly one entry, so a second
    // report on release would fail too.
    const Press presses[] = {
        {"gr21", Qt::LeftButton, {2}}, {"gr11", Qt::LeftButton, {1}}, {"gr31", Qt::LeftButton, {3}},
        {"gr21", Qt::RightButton, {}}, {"gr22", Qt::LeftButton, {}},  {"gr14", Qt::LeftButton, {}},
        {"gr01", Qt::LeftButton, {}},
    };
    // Clicks are reported in both looks; whether a click means anything at the moment is left to
    // whoever receives the signal.
    for (const bool edit : {false, true}) {
        form.setEditLook(edit);
        for (const Press& p : presses) {
            // Without this, reports from earlier presses would be counted against the current one.
            reported.clear();
            auto* target = form.findChild<QLabel*>(QString::fromLatin1(p.cell));
            ASSERT_NE(target, nullptr);
            pressMouse(target, p.button);
            EXPECT_EQ(reported, p.expected) << p.cell << " edit=" << edit;
        }
    }
}

TEST(BestTimeDialog, CloseAsksTheHookAndStaysOpenOnFalse) {
    BestTimesDialog form;
    form.showInFront();
    int asked = 0;
    bool allow = false;
    // The hook answers whether the dialog may close. Counting its calls shows that it is asked
    // once for each attempt, also when the attempt comes from the OK button.
    form.onClose = [&] {
        ++asked;
        return allow;
    };
    control<QPushButton>(form, object_name::kBestTimesOk)->click();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(form.isVisible()) << "a failed write keeps the dialog open";
    // close() returns false when the close event is refused, so the caller learns that the window
    // is still open.
    EXPECT_FALSE(form.close());
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(form.isVisible());

    allow = true;
    control<QPushButton>(form, object_name::kBestTimesOk)->click();
    EXPECT_EQ(asked, 3);
    EXPECT_FALSE(form.isVisible());

    // An empty hook counts as permission, so the dialog can be used without setting one.
    form.onClose = nullptr;
    form.showInFront();
    EXPECT_TRUE(form.close()) << "without a hook it just hides";
    EXPECT_FALSE(form.isVisible());
}

// ---- Open-picture dialog ----

class PictureDialogTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }
    // The format is given apart from the name, so a test can store a BMP under a .jpg name. The
    // default colour is the one the preview test looks for. Failure is noted with EXPECT, because
    // ASSERT cannot be used in a function that returns a value.
    QString writeImage(const QString& name, QSize size, const char* format,
                       QColor colour = QColor(200, 30, 40)) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        EXPECT_TRUE(image.save(path(name), format)) << name.toStdString();
        return path(name);
    }
    // Replaces whatever the file held. The file is closed when this returns, so the bytes are on
    // disk before the caller uses the path.
    QString writeBytes(const QString& name, const QByteArray& bytes) {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path(name);
    }

    // A new fixture object is made for each test, so each starts with an empty folder, which is
    // removed with its contents afterwards.
    QTemporaryDir dir;
};

TEST_F(PictureDialogTest, OpensForAnyNameWithOneFilterEntryAndAPreview) {
    PictureDialog dialog;
    // A native dialog would have no Qt child widgets to find or drive; the tests below rely on the
    // list, the type box and the file model being there.
    EXPECT_TRUE(dialog.testOption(QFileDialog::DontUseNativeDialog));
    EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptOpen);
    // AnyFile lets a name be accepted that does not exist, and the empty suffix means that nothing
    // is appended to what was typed.
    EXPECT_EQ(dialog.fileMode(), QFileDialog::AnyFile);
    EXPECT_TRUE(dialog.defaultSuffix().isEmpty());
    // The one entry reads exactly as the player is meant to see it; its patterns cover all three
    // kinds (the list shows them: ListShowsPicturesInAnyLetterCaseOnly).
    auto* types = dialog.findChild<QComboBox*>("fileTypeCombo");
    ASSERT_NE(types, nullptr);
    ASSERT_EQ(types->count(), 1);
    EXPECT_EQ(types->itemText(0), "JPEG Image File (*.jpg; *.jpeg); Bitmaps (*.bmp)");
    EXPECT_FALSE(dialog.filter().testFlag(QDir::CaseSensitive));
    auto* preview = dialog.findChild<QLabel*>("preview");
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(dialog.isAncestorOf(preview));
    EXPECT_EQ(dialog.previewText(), "No preview");
}

TEST_F(PictureDialogTest, PreviewFitsThePictureOrSaysThereIsNone) {
    const QString wideBmp = writeImage("wide.bmp", {400, 200}, "BMP");
    const QString tallJpeg = writeImage("tall.jpg", {300, 900}, "JPEG");
    const QString smallJpeg = writeImage("small.JPEG", {50, 40}, "JPEG");
    const QString bmpNamedJpg = writeImage("odd.jpg", {60, 30}, "BMP");
    // Starts like a JPEG and goes on with junk. The four marker bytes and 11 characters make 15,
    // so the length of 16 takes in the literal's closing null as well.
    const QString broken = writeBytes("broken.jpg", QByteArray("\xff\xd8\xff\xe0 not really", 16));
    const QString emptyBmp = writeBytes("empty.bmp", QByteArray());
    const QString cutBmp = [&] {
        // The first 40 bytes are read before writeBytes empties the same file. They hold the
        // 14-byte file header and 26 of the 40 bytes of the info header, so the file looks like a
        // BMP but has no pixels.
        QFile whole(writeImage("cut.bmp", {100, 100}, "BMP"));
        whole.open(QIODevice::ReadOnly);
        return writeBytes("cut.bmp", whole.read(40));
    }();

    PictureDialog dialog;
    const QSize box = dialog.findChild<QLabel*>("preview")->contentsRect().size();
    ASSERT_FALSE(box.isEmpty());
    struct Case {
        QString file;
        QSize shown; // invalid: "No preview"
        QString sizeText;
    };
    // Good and bad files alternate so that each failure has to clear the picture and size text
    // left by the one before. Large pictures shrink to the box with their shape kept: in a box of
    // 200 x 200, 400 x 200 would become 200 x 100. Small ones stay at their own size, and
    // "odd.jpg" shows that content counts, not the extension.
    const Case cases[] = {
        {wideBmp, QSize(400, 200).scaled(box, Qt::KeepAspectRatio), "400 x 200"},
        {broken, {}, ""},
        {tallJpeg, QSize(300, 900).scaled(box, Qt::KeepAspectRatio), "300 x 900"},
        {path("missing.jpg"), {}, ""},
        {smallJpeg, {50, 40}, "50 x 40"},
        {emptyBmp, {}, ""},
        {bmpNamedJpg, {60, 30}, "60 x 30"},
        {cutBmp, {}, ""},
        {dir.path(), {}, ""},
        {QString(), {}, ""},
    };
    for (const Case& c : cases) {
        dialog.updatePreview(c.file);
        const std::string where = c.file.toStdString();
        const QPixmap pixmap = dialog.previewPixmap();
        if (!c.shown.isValid()) {
            EXPECT_TRUE(pixmap.isNull()) << where;
            EXPECT_EQ(dialog.previewText(), "No preview") << where;
            EXPECT_TRUE(dialog.previewSizeText().isEmpty()) << where;
            continue;
        }
        ASSERT_FALSE(pixmap.isNull()) << where;
        EXPECT_TRUE(dialog.previewText().isEmpty()) << where;
        // Decoders may round a scaled size by a pixel.
        EXPECT_NEAR(pixmap.width(), c.shown.width(), 1) << where;
        EXPECT_NEAR(pixmap.height(), c.shown.height(), 1) << where;
        // The tolerance above goes both ways, but rounding up must not push the picture over the
        // edge of the box.
        EXPECT_LE(pixmap.width(), box.width()) << where;
        EXPECT_LE(pixmap.height(), box.height()) << where;
        EXPECT_EQ(dialog.previewSizeText(), c.sizeText) << where;
        // The picture itself, not just a frame of the right size (JPEG is lossy).
        const QColor centre = pixmap.toImage().pixelColor(pixmap.width() / 2, pixmap.height() / 2);
        // The channels of writeImage's default colour, with room for what JPEG compression
        // changes.
        EXPECT_NEAR(centre.red(), 200, 12) << where;
        EXPECT_NEAR(centre.green(), 30, 12) << where;
        EXPECT_NEAR(centre.blue(), 40, 12) << where;
    }
}

// A phone photo stands upright in the preview, as the game shows it, and its size is given upright.
TEST_F(PictureDialogTest, PreviewTurnsAPhotoUprightByItsOrientationTag) {
    // Stored 60 x 30, red on the left half: orientation 6 turns it a quarter clockwise, so it
    // stands 30 x 60 with the red on top.
    QImage stored(60, 30, QImage::Format_RGB32);
    stored.fill(QColor(0, 0, 200));
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x)
            stored.setPixel(x, y, qRgb(200, 0, 0));
    const QString file = path("phone.jpg");
    fixtures::JpegOptions options;
    options.exifOrientation = 6;
    ASSERT_TRUE(fixtures::writeJpeg(file.toStdString(), stored, options));
    PictureDialog dialog;
    dialog.updatePreview(file);
    // The turn moves stored pixel (x, y) to (29 - y, x). Shown pixel (15, 10) thus comes from
    // stored (10, 14) in the red half, and (15, 50) from stored (50, 14) in the blue half.
    const QImage shown = dialog.previewPixmap().toImage();
    ASSERT_EQ(shown.size(), QSize(30, 60));
    // The limit of 150 lies well below the stored 200, leaving room for JPEG loss, and well above
    // the 0 that the other half has in this channel.
    EXPECT_GT(qRed(shown.pixel(15, 10)), 150) << "the left half is on top";
    EXPECT_GT(qBlue(shown.pixel(15, 50)), 150);
    EXPECT_EQ(dialog.previewSizeText(), "30 x 60");
}

// The preview shows the file Open would open: the selection, or the typed name. Moving the list's
// focus row without selecting (as the keyboard can) must not change it.
TEST_F(PictureDialogTest, PreviewShowsWhatOpenWouldOpen) {
    const QString red = writeImage("a.bmp", {20, 10}, "BMP", QColor(200, 0, 0));
    const QString blue = writeImage("b.bmp", {20, 10}, "BMP", QColor(0, 0, 200));
    PictureDialog dialog;
    // Fetches the preview anew on each call. The files are BMPs, which lose nothing, and at 20 x
    // 10 they are not scaled, so the value is exactly 200 for a.bmp and 0 for b.bmp.
    auto previewRed = [&] { return qRed(dialog.previewPixmap().toImage().pixel(10, 5)); };

    dialog.selectPicture(red);
    ASSERT_FALSE(dialog.previewPixmap().isNull());
    EXPECT_EQ(previewRed(), 200);
    // Compared in canonical form, because the temporary folder may be reached through a symbolic
    // link and then has two spellings.
    EXPECT_EQ(QDir(dialog.directory()).canonicalPath(), QDir(dir.path()).canonicalPath());
    EXPECT_EQ(QFileInfo(dialog.selectedFiles().value(0)).canonicalFilePath(),
              QFileInfo(red).canonicalFilePath());

    auto* model = dialog.findChild<QFileSystemModel*>();
    auto* list = dialog.findChild<QListView*>("listView");
    ASSERT_NE(model, nullptr);
    ASSERT_NE(list, nullptr);
    // The folder is read on a worker thread; wait for it, within a generous bound.
    QDeadlineTimer deadline(5000);
    // Both files must be listed, and a.bmp selected, before the list is touched. A selection that
    // arrived later would undo the steps below.
    while (!model->index(blue).isValid() || !model->index(red).isValid() ||
           !list->selectionModel()->isSelected(model->index(red))) {
        if (deadline.hasExpired()) FAIL() << "the folder was never listed with a.bmp selected";
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }

    // NoUpdate moves the current row and leaves the selection alone.
    list->selectionModel()->setCurrentIndex(model->index(blue), QItemSelectionModel::NoUpdate);
    EXPECT_EQ(previewRed(), 200) << "the focus row moved, the selection did not";
    EXPECT_EQ(QFileInfo(dialog.selectedFiles().value(0)).fileName(), "a.bmp");

    list->selectionModel()->setCurrentIndex(
        model->index(blue), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    EXPECT_EQ(previewRed(), 0) << "selecting b.bmp previews it";

    // Emitted by hand to imitate a change of the current file without any change of selection;
    // b.bmp has to stay in the preview.
    emit dialog.currentChanged(red);
    EXPECT_EQ(previewRed(), 0) << "the current file alone changes nothing";

    // A missing file must also clear the preview, or b.bmp would remain on view beside a name that
    // cannot be opened.
    dialog.selectPicture(path("nothing.bmp"));
    EXPECT_TRUE(dialog.previewPixmap().isNull());
    EXPECT_EQ(dialog.previewText(), "No preview");
}

// Image's File opens on the current picture's folder; without one, on the Pictures folder, else
// home; never on the folder the game runs in.
TEST_F(PictureDialogTest, StartsInThePicturesFolderElseHome) {
    const QString pictures = dir.filePath(QStringLiteral("Pictures"));
    const QString home = dir.filePath(QStringLiteral("home"));
    // Only "Pictures" is created. "home" never exists, yet it is expected as a result, so the last
    // resort is returned without a look at the disk.
    QDir().mkpath(pictures);
    const QString sea = writeImage("sea.bmp", {30, 30}, "BMP");
    struct Case {
        QString fileName;
        QString pictures;
        QString expected;
    };
    // The file itself may be gone as long as its folder is there, as in the second row. With the
    // folder missing too, the Pictures folder is taken, and home comes last, when Pictures is
    // missing or unnamed.
    const std::vector<Case> cases = {
        {sea, pictures, dir.path()},
        {dir.filePath(QStringLiteral("gone.bmp")), pictures, dir.path()},
        {dir.filePath(QStringLiteral("no such folder/sea.bmp")), pictures, pictures},
        {QString(), pictures, pictures},
        {QString(), dir.filePath(QStringLiteral("no Pictures")), home},
        {QString(), QString(), home},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PictureDialog::startFolder(c.fileName, c.pictures, home).toStdString(),
                  c.expected.toStdString())
            << c.fileName.toStdString() << " with Pictures " << c.pictures.toStdString();

    // The dialog itself, run in the test's folder with no picture yet.
    PictureDialog dialog;
    // An empty name stands for no picture yet. The folder is then worked out from the system's own
    // Pictures and home locations, so the expected value is computed the same way and not written
    // out.
    dialog.selectPicture(QString());
    EXPECT_NE(dialog.directory().absolutePath(), QDir::currentPath());
    EXPECT_EQ(dialog.directory().absolutePath(),
              PictureDialog::startFolder(
                  QString(), QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
                  QDir::homePath()));
    dialog.selectPicture(sea);
    EXPECT_EQ(dialog.directory().absolutePath(), dir.path());
    EXPECT_EQ(QFileInfo(dialog.selectedFiles().value(0)).fileName(), "sea.bmp");
}

TEST_F(PictureDialogTest, ListShowsPicturesInAnyLetterCaseOnly) {
    // Each file holds a single "x" and is no real picture, so the list can go by the name alone.
    for (const char* name : {"a.JPG", "b.Jpeg", "c.bmp", "d.BMP", "e.jpg", "f.txt", "g.png"})
        writeBytes(QString::fromLatin1(name), "x");
    PictureDialog dialog;
    auto* model = dialog.findChild<QFileSystemModel*>();
    ASSERT_NE(model, nullptr);
    dialog.setDirectory(dir.path());
    const QModelIndex root = model->index(dir.path());
    // The folder is read on a worker thread; wait for it, within a generous bound.
    const QStringList wanted = {"a.JPG", "b.Jpeg", "c.bmp", "d.BMP", "e.jpg"};
    QDeadlineTimer deadline(5000);
    // The model can keep files that miss the filter as disabled rows, so just the enabled ones
    // count as shown. Names are sorted because the row order is the model's own, and `wanted` is
    // written in that sorted order.
    auto listed = [&] {
        QStringList names;
        for (int i = 0; i < model->rowCount(root); ++i) {
            const QModelIndex index = model->index(i, 0, root);
            if (model->flags(index).testFlag(Qt::ItemIsEnabled)) names << model->fileName(index);
        }
        names.sort();
        return names;
    };
    // Ends as soon as the list matches. If it never does, the comparison below fails and prints
    // both lists.
    while (listed() != wanted && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(listed().join(", ").toStdString(), wanted.join(", ").toStdString());
}

// The main window's Exit ends the application's event loop even where none runs, as in the tests
// before this one; then every later exec() returns at once. Running the loop once clears that.
void clearPendingQuit() {
    // Queued before exec(), which would otherwise have nothing to end it; the timer fires inside
    // the loop and stops it.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

// Runs getPictureName and, once its dialog is up, lets `answer` look at it and close it.
QString runPictureDialog(const QString& fileName,
                         const std::function<void(PictureDialog&)>& answer) {
    // Has to come first: with a quit still pending, the dialog's loop would return at once and
    // `answer` would never run.
    clearPendingQuit();
    bool answered = false;
    // Owned here, so it can never fire after this function has returned.
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        answered = true;
        auto* dialog = qobject_cast<PictureDialog*>(QApplication::activeModalWidget());
        // Null both when nothing modal is open and when the modal widget is of another kind. The
        // second must be closed, or getPictureName would not return.
        if (!dialog) {
            ADD_FAILURE() << "no modal picture dialog";
            if (QWidget* other = QApplication::activeModalWidget()) other->close();
            return;
        }
        // `answer` has to accept or reject the dialog itself, since nothing else here ends its
        // loop.
        answer(*dialog);
    });
    timer.start(0);
    const QString result = PictureDialog::getPictureName(nullptr, fileName);
    // Catches a call that returned without running its loop; the tests would otherwise take its
    // result for the user's choice.
    EXPECT_TRUE(answered) << "the dialog did not run";
    return result;
}

TEST_F(PictureDialogTest, RunsOnTheFileAndReturnsTheChoiceOrTheOldName) {
    const QString current = writeImage("current.jpg", {30, 30}, "JPEG");
    const QString other = writeImage("other.BMP", {30, 30}, "BMP");
    const QString canonicalDir = QDir(dir.path()).canonicalPath();

    QString openedIn;
    bool previewed = false;
    EXPECT_EQ(runPictureDialog(current,
                               [&](PictureDialog& d) {
                                   // Noted while the dialog is open and checked later, because the
                                   // dialog object is out of reach once the call has returned.
                                   openedIn = QDir(d.directory()).canonicalPath();
                                   previewed = !d.previewPixmap().isNull();
                                   d.reject();
                               }),
              current)
        << "Cancel gives back the old name";
    EXPECT_EQ(openedIn, canonicalDir);
    EXPECT_TRUE(previewed);

    const QString chosen = runPictureDialog(current, [&](PictureDialog& d) {
        // A bare file name is taken relative to the folder the dialog shows, here that of
        // current.jpg, and the result must still be an absolute path.
        d.selectFile(QFileInfo(other).fileName());
        // accept() is virtual, so the file dialog's own version still runs through the base class
        // and applies its checks to the chosen name.
        static_cast<QDialog&>(d).accept(); // QFileDialog hides its override
    });
    EXPECT_EQ(QFileInfo(chosen).canonicalFilePath(), QFileInfo(other).canonicalFilePath());
    EXPECT_TRUE(QFileInfo(chosen).isAbsolute());

    const QString typed = runPictureDialog(current, [&](PictureDialog& d) {
        // No such file exists. The name must come back as typed, within the open folder, so a
        // caller has to be ready for a path that cannot be opened.
        d.selectFile("typed-but-missing.jpg");
        static_cast<QDialog&>(d).accept(); // QFileDialog hides its override
    });
    EXPECT_EQ(QFileInfo(typed).fileName(), "typed-but-missing.jpg") << "no extension added";
    EXPECT_EQ(QFileInfo(typed).absoluteDir().canonicalPath(), canonicalDir);
}

} // namespace
} // namespace quilmo::test
