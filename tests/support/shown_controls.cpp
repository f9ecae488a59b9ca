// SPDX-License-Identifier: GPL-3.0-or-later
#include "shown_controls.h"

#include "app/object_names.h"
#include "runtime/error.h"
#include "scores/time_format.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QWidget>

namespace quilmo::test {

namespace {

// Compares the live widgets of a window with a Controls value and returns the disagreements as
// text. shownControlsMismatch looks each widget up by object name through find, reads its state
// and passes it with the expected value to one Differences object, which appends an entry for a
// mismatch or a missing widget. The expected captions are built apart, by startCaption,
// solveCaption and solverLine. Nothing stops at the first difference, so one call reports them
// all, and text that stays empty means agreement.
class Differences {
public:
    // Both values deduce the same T, so a caller must pass equal types; that type then picks the
    // describe overload.
    template <typename T> void check(const char* what, const T& got, const T& expected) {
        if (got != expected) m_text += line(what, describe(got), describe(expected));
    }
    void missing(const char* name) { m_text += std::string("\n    no widget named ") + name; }
    std::string text() const { return m_text; }

private:
    static std::string describe(bool value) { return value ? "on" : "off"; }
    static std::string describe(int value) { return std::to_string(value); }
    // The quotes keep an empty caption or a leading space visible in the report.
    static std::string describe(const QString& value) { return "'" + value.toStdString() + "'"; }
    static std::string line(const char* what, const std::string& got, const std::string& want) {
        return std::string("\n    ") + what + " is " + got + ", expected " + want;
    }
    std::string m_text;
};

// A widget of the right name but another type counts as missing too. The miss is recorded here, so
// a caller only skips that widget's checks on null and carries on.
template <typename T> T* find(const QWidget& window, const char* name, Differences& out) {
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    if (!found) out.missing(name);
    return found;
}

// The separator and clockTime matter only for StartCaption::Clock, which leaves the switch for the
// return below.
QString startCaption(const Controls& c, char separator) {
    switch (c.startCaption) {
    case StartCaption::Start:
        return QStringLiteral("Start");
    case StartCaption::ClockZero:
        return QStringLiteral("00:00");
    case StartCaption::Clock:
        break;
    }
    return QString::fromLocal8Bit(clockCaption(c.clockTime, separator));
}

QString solveCaption(SolveCaption caption) {
    return caption == SolveCaption::Pause      ? QStringLiteral("Pause")
           : caption == SolveCaption::Continue ? QStringLiteral("Continue")
                                               : QStringLiteral("Solve");
}

// With solverCount 12 and solutionLength 80, Progress gives "12 out of 80 moves"; a count of 0 is
// left out, giving " out of 80 moves" with its leading space.
QString solverLine(const Controls& c) {
    const QString count = c.solverCount > 0 ? QString::number(c.solverCount) : QString();
    switch (c.solverLine) {
    case SolverLine::Progress:
        return count + QStringLiteral(" out of %1 moves").arg(c.solutionLength);
    case SolverLine::Solved:
        return QStringLiteral("solved in %1 moves").arg(c.solutionLength);
    case SolverLine::Empty:
        break;
    }
    return QString();
}

} // namespace

std::string shownControlsMismatch(const QWidget& window, const Controls& c, char separator) {
    Differences out;
    if (const auto* start = find<QPushButton>(window, object_name::kStartButton, out)) {
        out.check("Start's caption", start->text(), startCaption(c, separator));
        out.check("Start's being enabled", start->isEnabled(), c.startEnabled);
        // isHidden tells whether the button itself was hidden; isVisible would also be false
        // whenever the window is not on screen.
        out.check("Start's being shown", !start->isHidden(), c.startVisible);
    }
    if (const auto* mix = find<QAction>(window, object_name::kMixAgain, out))
        out.check("Mix again's being enabled", mix->isEnabled(), c.mixAgainEnabled);
    if (const auto* solve = find<QAction>(window, object_name::kSolve, out)) {
        out.check("Solve's being enabled", solve->isEnabled(), c.solveEnabled);
        // The action's text may hold '&' to mark its shortcut letter, which is not part of the
        // caption compared.
        out.check("Solve's caption", solve->text().remove(QLatin1Char('&')),
                  solveCaption(c.solveCaption));
    }
    if (const auto* options = find<QMenu>(window, object_name::kOptionsMenu, out))
        out.check("Options' being enabled", options->menuAction()->isEnabled(), c.optionsEnabled);
    if (const auto* file = find<QAction>(window, object_name::kFileSource, out))
        out.check("Source > File's tick", file->isChecked(), c.fileSourceChecked);
    // Both source ticks are checked against one flag, so exactly one of them is expected to be on.
    if (const auto* numbers = find<QAction>(window, object_name::kNumbersSource, out))
        out.check("Source > Numbers' tick", numbers->isChecked(), !c.fileSourceChecked);
    if (const auto* showImage = find<QAction>(window, object_name::kShowImage, out))
        out.check("Show Image's being enabled", showImage->isEnabled(), c.showImageEnabled);
    if (const auto* board = find<QWidget>(window, object_name::kBoard, out))
        out.check("the board's taking moves", board->isEnabled(), c.boardEnabled);
    if (const auto* badge = find<QLabel>(window, object_name::kBestTimeBadge, out))
        out.check("the best-time badge's being shown", !badge->isHidden(), c.bestTimeBadgeVisible);
    if (const auto* name = find<QLabel>(window, object_name::kFileNameLabel, out)) {
        out.check("the file name's being shown", !name->isHidden(), c.fileNameVisible);
        // A name longer than any file's comes from a damaged settings file and is shortened.
        const std::string shown =
            c.fileName.size() > 255 ? shownValue(c.fileName) : std::string(c.fileName);
        // The text is compared only when the label should be shown; what a hidden label holds does
        // not matter.
        if (c.fileNameVisible)
            out.check("the file name", name->text(), QString::fromLocal8Bit(shown));
    }
    // Both labels are looked up before either is tested, so each missing one is reported.
    const auto* count = find<QLabel>(window, object_name::kSolverCount, out);
    const auto* line = find<QLabel>(window, object_name::kSolverText, out);
    // The line is split over two labels and joined without a space, which is why the Progress text
    // starts with one.
    if (count && line) out.check("the solver's line", count->text() + line->text(), solverLine(c));
    if (const auto* speed = find<QSlider>(window, object_name::kSpeedSlider, out))
        out.check("the speed bar's place", speed->value(), static_cast<int>(c.speedPosition));
    if (const auto* clock = find<QTimer>(window, object_name::kClockTimer, out))
        out.check("the clock's ticker running", clock->isActive(), c.clockRunning);
    if (const auto* playback = find<QTimer>(window, object_name::kPlaybackTimer, out))
        out.check("the playback timer running", playback->isActive(), c.playbackRunning);
    return out.text();
}

} // namespace quilmo::test
