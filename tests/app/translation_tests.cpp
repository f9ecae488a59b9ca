// SPDX-License-Identifier: GPL-3.0-or-later
// The texts in other languages: every text a player meets goes through the translation (run under
// a pseudo-translation that marks every translated text), each shipped translation fits the
// widgets, and the language chosen follows the locale while English stays as it is.
#include "app/about_box.h"
#include "app/best_times_dialog.h"
#include "app/board_accessible.h"
#include "app/captions.h"
#include "app/guard.h"
#include "app/help_window.h"
#include "app/locale_time.h"
#include "app/message_text.h"
#include "app/object_names.h"
#include "app/picture_dialog.h"
#include "app/picture_window.h"
#include "app/translations.h"
#include "app_fixture.h"
#include "game/settings_file.h"
#include "runtime/command_line.h"
#include "runtime/error.h"
#include "scores/time_format.h"
#include "test_access.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QRegularExpression>
#include <QSlider>
#include <QTextBrowser>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace quilmo::test {
namespace {

// The languages the game ships, as their files are named.
const char* const kLanguages[] = {"de", "fr", "es", "it", "pt_BR", "nl", "pl", "ru", "ja", "zh_CN"};

// A text with a word of English left in it. Names the game keeps in every language, markup,
// file names, paths and mnemonics are not words; the pseudo-translation turns every letter of a
// word into an accented one, so two plain letters in a row are a text it never saw.
bool leftInEnglish(QString text) {
    static const QRegularExpression notWords(QStringLiteral(
        "<[^>]*>|&[a-z]+;|--[a-z-]+|\\S*[/@]\\S*|\\(\\*\\.[^)]*\\)|\\b(quilmo\\.dat|hs\\.dat|QUILMO|Quilmo|"
        "quilmo|JPEG|BMP|Ctrl\\+[NQ]|F10|F1|Alt|Shift|Tab|Home|Enter|Escape|Space)\\b|&\\w"));
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    text.remove(notWords);
    return text.contains(word);
}

// Every text a window and its parts show or give a screen reader, hidden ones too: a hidden
// label still shows later.
void collectTexts(QWidget* top, std::vector<QString>& texts) {
    std::vector<QWidget*> widgets{top};
    // Only the window's own parts: another window parented to it has its turn, and the file
    // dialog's own parts are Qt's, translated by Qt's translations.
    for (QWidget* w : top->findChildren<QWidget*>())
        if (w->window() == top) widgets.push_back(w);
    for (QWidget* w : widgets) {
        if (w->isWindow()) texts.push_back(w->windowTitle());
        texts.push_back(w->toolTip());
        texts.push_back(w->accessibleName());
        texts.push_back(w->accessibleDescription());
        if (auto* label = qobject_cast<QLabel*>(w)) texts.push_back(label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(w)) texts.push_back(button->text());
        if (auto* browser = qobject_cast<QTextBrowser*>(w)) texts.push_back(browser->toPlainText());
        if (auto* menu = qobject_cast<QMenu*>(w)) texts.push_back(menu->title());
        for (QAction* action : w->actions()) texts.push_back(action->text());
    }
}

// The rows a line of text really inks, drawn in `font`: a CJK face's line box is taller than a
// designed label, though its glyphs fit it.
int inkHeight(const QFont& font, const QString& line) {
    const QFontMetrics metrics(font);
    QImage image(metrics.horizontalAdvance(line) + 8, metrics.height() * 2, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(font);
    painter.drawText(4, metrics.height(), line);
    painter.end();
    int top = image.height();
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return bottom < top ? 0 : bottom - top + 1;
}

// The text as a label or button lays it out: a mnemonic's "&" takes no room.
QString laidOut(QString text) {
    return text.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
}

class TranslationTest : public AppTest {
protected:
    void TearDown() override {
        windows.clear();
        AppTest::TearDown();
        if (translator) QCoreApplication::removeTranslator(translator.get());
    }

    void installQm(const QString& path) {
        translator = std::make_unique<QTranslator>();
        ASSERT_TRUE(translator->load(path)) << path.toStdString();
        QCoreApplication::installTranslator(translator.get());
    }

    // The main window and every other window of the game, made after the translation is in.
    MainWindow& startAll() {
        writeNumbersSettings(3, 3);
        MainWindow& f = start();
        auto about = std::make_unique<AboutBox>(&f);
        auto table = std::make_unique<BestTimesDialog>(&f);
        auto picture = std::make_unique<PictureWindow>();
        f.setAboutBox(about.get());
        f.setBestTimesDialog(table.get());
        f.setPictureWindow(picture.get());
        auto help = std::make_unique<HelpWindow>(&f);
        help->showHelp(QDir::currentPath());
        help->hide();
        windows.push_back(std::move(help));
        windows.push_back(std::move(about));
        windows.push_back(std::move(table));
        windows.push_back(std::move(picture));
        windows.push_back(std::make_unique<PictureDialog>(&f));
        return f;
    }

    std::vector<QWidget*> allWindows() const {
        std::vector<QWidget*> all{form.get()};
        for (const auto& w : windows) all.push_back(w.get());
        return all;
    }

    std::unique_ptr<QTranslator> translator;
    std::vector<std::unique_ptr<QWidget>> windows;
};

TEST_F(TranslationTest, UnderThePseudoTranslationNoTextIsLeftInEnglish) {
    installQm(QStringLiteral(QUILMO_PSEUDO_QM));
    MainWindow& f = startAll();
    std::vector<QString> texts;

    // What the commands ask and tell: the grid, the best-time slots, a finished timed game with
    // its new best time, a solve under way.
    dialogs.inputAnswers = {"3", "3"};
    f.onGridTriggered();
    f.onBestTimeSettingsTriggered();
    dialogs.confirmAnswers = {true};
    dialogs.inputAnswers = {"9"};
    f.onBestTimeRowClicked(1);
    f.onStartClicked();
    oneMoveFromSolved(f);
    tick(f, 5);
    finishingClick(f);
    dialogs.pictureAnswers = {path("missing.jpg")};
    guarded(dialogs, &f, [&f] { f.onImageFileTriggered(); });
    f.onNewTriggered();
    f.onSolveTriggered();
    holdPlayback(f);
    f.onPlaybackTick();
    for (const auto* list : {&dialogs.errors, &dialogs.messages, &dialogs.confirmations})
        for (const std::string& text : *list) texts.push_back(QString::fromStdString(text));
    for (const std::string& input : dialogs.inputs)
        for (const QString& part : QString::fromStdString(input).split(QLatin1Char('|')))
            texts.push_back(part);
    EXPECT_FALSE(dialogs.inputs.empty());
    EXPECT_FALSE(dialogs.errors.empty());
    EXPECT_FALSE(dialogs.messages.empty());
    EXPECT_FALSE(dialogs.confirmations.empty());

    // The file dialog's own parts are Qt's, translated by Qt's translations.
    for (QWidget* w : allWindows())
        if (!qobject_cast<PictureDialog*>(w)) collectTexts(w, texts);
    // What a screen reader hears of the board.
    const Board& board = TestAccess::board(f);
    texts.push_back(boardDescription(board));
    texts.push_back(boardCellName(board, board.blankRow, board.blankCol));
    texts.push_back(moveReport(board, 1, Cell{1, 1}, Cell{2, 1}));
    texts.push_back(moveReport(board, 1, Cell{2, 1}, Cell{1, 1}));
    texts.push_back(moveReport(board, 1, Cell{1, 1}, Cell{1, 2}));
    texts.push_back(moveReport(board, 1, Cell{1, 2}, Cell{1, 1}));
    texts.push_back(PictureDialog::nameFilter());
    // What the board says as the reading cursor walks it, and the clock.
    SpeechPhrases phrases = translatedSpeechPhrases();
    phrases.forEachPattern([&texts](const std::string& pattern) {
        texts.push_back(QString::fromStdString(pattern));
    });
    for (const int count : {1, 2, 5, 21}) {
        texts.push_back(QString::fromStdString(phrases.minutes[count]));
        texts.push_back(QString::fromStdString(phrases.seconds[count]));
    }
    // The core's other messages: file errors, refused picture names, the command line.
    std::vector<Message> messages{emptyFileNameMessage(), invalidIntegerMessage("x"),
                                  invalidTimeMessage("x"), usageMessage(),
                                  unknownOptionMessage("--x")};
    for (const int error : {ENOENT, EACCES, EMFILE, ENOSPC, EIO})
        messages.push_back(ioErrorMessage(error));
    for (const PictureNameFault fault :
         {PictureNameFault::Empty, PictureNameFault::NoFileName, PictureNameFault::LineOrFileEnd,
          PictureNameFault::Nul})
        messages.push_back(pictureNameRefusalMessage(fault));
    for (const Message& message : messages) texts.push_back(messageText(message));

    int translated = 0;
    for (const QString& text : texts) {
        EXPECT_FALSE(leftInEnglish(text)) << "left in English: " << text.toStdString();
        translated += text.contains(QLatin1Char('~'));
    }
    // The pseudo-translation really was in: the menus alone have more than twenty.
    EXPECT_GT(translated, 20);
}

// The check itself: an English word is found, the pseudo form and the names are not.
TEST(LeftInEnglish, FindsAWordAndPassesNamesAndMarkup) {
    EXPECT_TRUE(leftInEnglish(QStringLiteral("[Šƥééđ~~] max")));
    EXPECT_TRUE(leftInEnglish(QStringLiteral("Start")));
    EXPECT_FALSE(leftInEnglish(QStringLiteral("[Ĥöŵ ţö &Pĺàý~~~]")));
    EXPECT_FALSE(leftInEnglish(QStringLiteral("QUILMO")));
    EXPECT_FALSE(leftInEnglish(QStringLiteral("<p>[íñ <tt>hs.dat</tt> /tmp/abc~]</p>")));
}

class ShippedTranslation : public TranslationTest,
                           public ::testing::WithParamInterface<const char*> {
protected:
    // A text's widget as laid out: where it is, and the text that must fit.
    struct Placed {
        QWidget* widget;
        QString text;
    };

    // Every text widget of the game's windows (and the speed bar, which labels overlap), keyed by
    // window and name, laid out with a solve under way so the solver's line is filled.
    std::map<QString, Placed> layOut() {
        MainWindow& f = startAll();
        f.onSolveTriggered();
        holdPlayback(f);
        f.onPlaybackTick();
        std::map<QString, Placed> placed;
        for (QWidget* top : allWindows()) {
            if (qobject_cast<PictureDialog*>(top) || qobject_cast<HelpWindow*>(top)) continue;
            for (QWidget* w : top->findChildren<QWidget*>()) {
                if (w->window() != top) continue;
                QString text;
                if (auto* label = qobject_cast<QLabel*>(w))
                    text = label->text();
                else if (auto* button = qobject_cast<QAbstractButton*>(w))
                    text = button->text();
                else if (!qobject_cast<QSlider*>(w))
                    continue;
                if (text.isEmpty() && !qobject_cast<QSlider*>(w)) continue;
                placed[top->objectName() + QLatin1Char('/') + w->objectName()] = {w, text};
            }
        }
        return placed;
    }

    // How far two widgets reach into each other, across.
    static int overlap(const QWidget* a, const QWidget* b) {
        const QRect both = a->geometry() & b->geometry();
        return both.isEmpty() ? 0 : both.width();
    }
};

// Each text fits its widget; a widget that grows to its text stays inside its window and overlaps
// its neighbours no more than in English (the design lays the speed labels over the bar's ends).
TEST_P(ShippedTranslation, EveryTextFitsItsWidget) {
    const QString language = QString::fromLatin1(GetParam());
    std::map<QString, QRect> englishPlaces;
    std::map<std::pair<QString, QString>, int> englishOverlaps;
    {
        const std::map<QString, Placed> english = layOut();
        for (const auto& [key, placed] : english) englishPlaces[key] = placed.widget->geometry();
        for (const auto& [a, pa] : english)
            for (const auto& [b, pb] : english)
                if (a < b && pa.widget->parentWidget() == pb.widget->parentWidget())
                    englishOverlaps[{a, b}] = overlap(pa.widget, pb.widget);
        windows.clear();
        form.reset();
    }
    installQm(Translations::folder() + QStringLiteral("/quilmo_") + language +
              QStringLiteral(".qm"));
    const std::map<QString, Placed> translated = layOut();
    for (const auto& [key, placed] : translated) {
        QWidget* w = placed.widget;
        const std::string where = language.toStdString() + ": " + key.toStdString() + " \"" +
                                  placed.text.toStdString() + "\"";
        ASSERT_TRUE(englishPlaces.count(key)) << where;
        const QFontMetrics metrics(w->font());
        const QRect room = w->contentsRect();
        const bool wraps = qobject_cast<QLabel*>(w) && static_cast<QLabel*>(w)->wordWrap();
        const QStringList lines = laidOut(placed.text).split(QLatin1Char('\n'));
        int width = 0;
        for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line));
        // One line must show its ink whole (a CJK face's line is taller than the designed
        // label, but its glyphs are not); several must each have their line.
        int height = lines.size() == 1 ? inkHeight(w->font(), lines.front())
                                       : static_cast<int>(lines.size()) * metrics.height();
        if (wraps) {
            const QRect wrapped = metrics.boundingRect(room, Qt::TextWordWrap, laidOut(placed.text));
            width = 0;
            for (const QString& word : laidOut(placed.text).split(QRegularExpression(
                     QStringLiteral("\\s+")), Qt::SkipEmptyParts))
                width = std::max(width, metrics.horizontalAdvance(word));
            // Wrapped onto one line, it is judged by its ink as any one line is.
            height = wrapped.height() < 2 * metrics.height() ? inkHeight(w->font(), laidOut(placed.text))
                                                             : wrapped.height();
        }
        // A button's frame takes a few pixels each side.
        const int frame = qobject_cast<QAbstractButton*>(w) ? 4 : 0;
        EXPECT_LE(width + frame, room.width()) << where;
        EXPECT_LE(height, room.height()) << where;
        EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry())) << where << " leaves its window";
    }
    for (const auto& [a, pa] : translated)
        for (const auto& [b, pb] : translated)
            if (a < b && pa.widget->parentWidget() == pb.widget->parentWidget()) {
                EXPECT_LE(overlap(pa.widget, pb.widget), (englishOverlaps[{a, b}]))
                    << language.toStdString() << ": " << a.toStdString() << " overlaps "
                    << b.toStdString() << " more than in English";
            }
}

// Alt and a letter open one menu item: within the menu bar and within each menu, the letters of
// a translation differ, the Solve item's three captions counted each.
TEST_P(ShippedTranslation, MenuLettersDifferWithinEachMenu) {
    installQm(Translations::folder() + QStringLiteral("/quilmo_") +
              QString::fromLatin1(GetParam()) + QStringLiteral(".qm"));
    MainWindow& f = startAll();
    const auto letterOf = [](const QString& text) {
        static const QRegularExpression mnemonic(QStringLiteral("&([^&\\s])"));
        const QRegularExpressionMatch match = mnemonic.match(text);
        return match.hasMatch() ? match.captured(1).toLower() : QString();
    };
    std::vector<QWidget*> menus{f.menuBar()};
    for (QMenu* menu : f.menuBar()->findChildren<QMenu*>()) menus.push_back(menu);
    for (QWidget* menu : menus) {
        std::map<QString, QString> taken;
        for (QAction* action : menu->actions()) {
            QStringList captions{action->text()};
            if (action == f.menuBar()->findChild<QAction*>(QString::fromLatin1(object_name::kSolve)))
                captions = {caption::solve(), caption::pause(), caption::resume()};
            for (const QString& caption : captions) {
                const QString letter = letterOf(caption);
                EXPECT_FALSE(letter.isEmpty()) << GetParam() << ": no letter in " << caption.toStdString();
                if (letter.isEmpty()) continue;
                const bool sameItem = taken.count(letter) && captions.contains(taken[letter]);
                EXPECT_TRUE(!taken.count(letter) || sameItem)
                    << GetParam() << ": " << caption.toStdString() << " and "
                    << taken[letter].toStdString() << " share the letter " << letter.toStdString();
                taken.emplace(letter, caption);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedTranslation, ::testing::ValuesIn(kLanguages));

// The language follows the locale: the game's texts and Qt's own buttons, both or neither.
TEST_F(TranslationTest, TheLocaleChoosesTheLanguageOfTheGameAndOfQtsButtons) {
    struct Case {
        QLocale locale;
        const char* language;
        const char* newItem;
        const char* cancel;
    };
    const Case cases[] = {
        {QLocale(QStringLiteral("de_DE")), "de", nullptr, "Abbrechen"},
        {QLocale(QStringLiteral("ja_JP")), "ja", nullptr, nullptr},
        {QLocale(QStringLiteral("pt_BR")), "pt_BR", nullptr, nullptr},
        {QLocale(QStringLiteral("en_US")), "en", "&New", "Cancel"},
        {QLocale::c(), "en", "&New", "Cancel"},
        // No translation of the game: English throughout, Qt's buttons too.
        {QLocale(QStringLiteral("sv_SE")), "en", "&New", "Cancel"},
    };
    for (const Case& c : cases) {
        const Translations translations(c.locale);
        SCOPED_TRACE(c.locale.name().toStdString());
        EXPECT_EQ(translations.language().toStdString(), c.language);
        const QString item = QCoreApplication::translate("quilmo::MainWindow", "&New");
        const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
        if (c.newItem) {
            EXPECT_EQ(item.toStdString(), c.newItem);
        } else {
            EXPECT_NE(item.toStdString(), "&New");
        }
        if (c.cancel) {
            EXPECT_EQ(cancel.toStdString(), c.cancel);
        } else {
            EXPECT_NE(cancel.toStdString(), "Cancel");
        }
    }
}

// As gettext has it: LANGUAGE counts only when the locale for messages is a real one.
TEST(DesktopLocale, TheCLocaleKeepsTheTextsEnglishWhateverLanguageSays) {
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        bool plain;
    };
    const Case cases[] = {
        {"", "", "", true},
        {"", "", "C", true},
        {"", "", "C.UTF-8", true},
        {"POSIX", "", "de_DE.UTF-8", true},
        {"C", "de_DE.UTF-8", "de_DE.UTF-8", true},
        {"", "C", "de_DE.UTF-8", true},
        {"", "", "de_DE.UTF-8", false},
        {"", "ja_JP.UTF-8", "C", false},
        {"de_DE.UTF-8", "C", "C", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Translations::plainMessages(c.lcAll, c.lcMessages, c.lang), c.plain)
            << c.lcAll << "|" << c.lcMessages << "|" << c.lang;
}

// English, the C locale and a language without a translation show exactly the texts the game
// shows with no translation at all.
TEST_F(TranslationTest, EnglishTextsAreTheSourceTexts) {
    const auto textsOfAllWindows = [this] {
        startAll();
        std::vector<QString> texts;
        for (QWidget* w : allWindows()) collectTexts(w, texts);
        windows.clear();
        form.reset();
        return texts;
    };
    const std::vector<QString> plain = textsOfAllWindows();
    for (const QLocale& locale : {QLocale(QStringLiteral("en_GB")), QLocale::c(),
                                  QLocale(QStringLiteral("sv_SE"))}) {
        const Translations translations(locale);
        EXPECT_EQ(textsOfAllWindows(), plain) << locale.name().toStdString();
    }
}

// The best-time file is written in the regional settings' time format, whatever language the
// game speaks: a file written under the settings of one shipped language reads under any other's.
TEST(RegionalTimes, AFileWrittenUnderOneShippedLanguageReadsUnderEveryOther) {
    const char* const regions[] = {"en_US", "en_GB", "de_DE", "fr_FR", "es_ES", "it_IT", "pt_BR",
                                   "nl_NL", "pl_PL", "ru_RU", "ja_JP", "zh_CN"};
    // Before noon and after, with one-digit hours either way.
    const double times[] = {(9 * 3600 + 5 * 60 + 7) / 86400.0, (21 * 3600 + 59 * 60 + 1) / 86400.0};
    for (const char* writer : regions) {
        const LongTimeFormat written = longTimeFormatOf(QLocale(QString::fromLatin1(writer)));
        for (const double time : times) {
            const std::string line = formatLongTime(time, written);
            for (const char* reader : regions) {
                double read = -1;
                EXPECT_TRUE(parseTime(line, longTimeFormatOf(QLocale(QString::fromLatin1(reader))),
                                      read))
                    << writer << " wrote \"" << line << "\", " << reader << " cannot read it";
                EXPECT_NEAR(read, time, 0.5 / 86400.0) << writer << " -> " << reader;
            }
        }
    }
}

} // namespace
} // namespace quilmo::test
