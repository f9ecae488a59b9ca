// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

// The object names of the windows' widgets, timers, menus and menu items. They are the names of
// the windows' designs: tests, the soak and screen readers' scripts find the controls by them, so
// their values never change. Each says which control of the window it names.
namespace quilmo::object_name {

// The main window.
inline constexpr char kMainWindow[] = "Form1";      // the main window itself
inline constexpr char kClient[] = "client";         // the client area under the menu bar
inline constexpr char kStartButton[] = "tml";       // Start: mixes, then pauses and goes on
inline constexpr char kFastLabel[] = "maxl";        // "Speed:  max" at the speed bar's left
inline constexpr char kSpeedSlider[] = "sltbar";    // the speed bar of a slide
inline constexpr char kSlowLabel[] = "minl";        // "min" at the speed bar's right
inline constexpr char kSolverCount[] = "solcL";     // the solver's move count
inline constexpr char kSolverText[] = "soltL";      // the solver's line
inline constexpr char kBestTimeBadge[] = "clim";    // the badge shown when a best time is kept
inline constexpr char kBoard[] = "im";              // the board (also the picture window's view)
inline constexpr char kBoardFocus[] = "imFocus";    // the board's keyboard frame
inline constexpr char kBoardCursor[] = "imCursor";  // the board's reading cursor
inline constexpr char kFileNameLabel[] = "titlel";  // the picture file's name under the board
inline constexpr char kSolverNews[] = "solverNews"; // hidden notices a screen reader speaks
inline constexpr char kPlaybackTimer[] = "mvtm";    // steps a solve's moves
inline constexpr char kClockTimer[] = "tm";         // the game clock's ticker
inline constexpr char kPictureRetry[] = "pictureRetry";    // retries a handed-over picture
inline constexpr char kMenuBar[] = "menu";                 // the menu bar
inline constexpr char kNew[] = "new";                      // New
inline constexpr char kToolsMenu[] = "Tools1";             // the Tools menu
inline constexpr char kMixAgain[] = "Mix";                 // Tools > Mix again
inline constexpr char kShowImage[] = "ShowImage";          // Tools > Show Image
inline constexpr char kSolve[] = "Solve";                  // Tools > Solve (Pause, Continue)
inline constexpr char kShowBestTime[] = "ShowHighScores1"; // Tools > Show Best Time
inline constexpr char kOptionsMenu[] = "Options";          // the Options menu
inline constexpr char kSourceMenu[] = "Image";             // Options > Source
inline constexpr char kFileSource[] = "fromFile";          // Options > Source > File
inline constexpr char kNumbersSource[] = "Numbers";        // Options > Source > Numbers
inline constexpr char kImageFile[] = "ImageFile";          // Options > Image's File
inline constexpr char kGrid[] = "Grid";                    // Options > Grid
inline constexpr char kBestTimeSettings[] = "HighScores1"; // Options > Best Time
inline constexpr char kHelpMenu[] = "Hint1";               // the Help menu
inline constexpr char kHowToPlay[] = "HowToPlay";          // Help > How to Play
inline constexpr char kAbout[] = "About";                  // Help > About
inline constexpr char kExit[] = "Exit";                    // Exit
inline constexpr char kMenuKey[] = "menuKey";              // F10, the keyboard to the menu bar

// The picture window (Show Image).
inline constexpr char kPictureWindow[] = "ImageForm"; // the window; its view is kBoard
// The About box.
inline constexpr char kAboutBox[] = "AboutBox";       // the box itself
inline constexpr char kAboutPanel[] = "Panel1";       // the panel behind the texts
inline constexpr char kProgramIcon[] = "ProgramIcon"; // the program's icon
inline constexpr char kAboutOk[] = "OKButton";        // OK
// The best-time dialog.
inline constexpr char kBestTimesDialog[] = "hsForm";        // the dialog itself
inline constexpr char kBestTimesOk[] = "okB";               // OK
inline constexpr char kBestTimesTable[] = "bestTimesTable"; // the table of best times
inline constexpr char kBestTimesWarning[] = "warningST";    // the warning under the table
// The picture file dialog.
inline constexpr char kPictureDialog[] = "opd";       // the dialog itself
inline constexpr char kPreviewPane[] = "previewPane"; // the pane of the preview
inline constexpr char kPreview[] = "preview";         // the chosen picture, small
inline constexpr char kPreviewSize[] = "previewSize"; // the chosen picture's size
// How to Play.
inline constexpr char kHelpWindow[] = "HelpForm"; // the window itself
inline constexpr char kHelpText[] = "helpText";   // the text
inline constexpr char kHelpClose[] = "closeB";    // Close

struct ObjectName {
    std::string_view name;
    std::string_view role;
};

// Every named object of the main window, with its role.
inline constexpr std::array kObjectNames{
    ObjectName{kMainWindow, "the main window"},
    ObjectName{kClient, "the client area"},
    ObjectName{kStartButton, "Start"},
    ObjectName{kFastLabel, "the speed bar's fast end"},
    ObjectName{kSpeedSlider, "the speed bar"},
    ObjectName{kSlowLabel, "the speed bar's slow end"},
    ObjectName{kSolverCount, "the solver's move count"},
    ObjectName{kSolverText, "the solver's line"},
    ObjectName{kBestTimeBadge, "the best-time badge"},
    ObjectName{kBoard, "the board"},
    ObjectName{kBoardFocus, "the board's keyboard frame"},
    ObjectName{kBoardCursor, "the board's reading cursor"},
    ObjectName{kFileNameLabel, "the picture file's name"},
    ObjectName{kSolverNews, "the solver's spoken news"},
    ObjectName{kPlaybackTimer, "the solve's stepper"},
    ObjectName{kClockTimer, "the game clock's ticker"},
    ObjectName{kPictureRetry, "the handed-over picture's retry"},
    ObjectName{kMenuBar, "the menu bar"},
    ObjectName{kNew, "New"},
    ObjectName{kToolsMenu, "Tools"},
    ObjectName{kMixAgain, "Mix again"},
    ObjectName{kShowImage, "Show Image"},
    ObjectName{kSolve, "Solve"},
    ObjectName{kShowBestTime, "Show Best Time"},
    ObjectName{kOptionsMenu, "Options"},
    ObjectName{kSourceMenu, "Source"},
    ObjectName{kFileSource, "Source > File"},
    ObjectName{kNumbersSource, "Source > Numbers"},
    ObjectName{kImageFile, "Image's File"},
    ObjectName{kGrid, "Grid"},
    ObjectName{kBestTimeSettings, "Best Time"},
    ObjectName{kHelpMenu, "Help"},
    ObjectName{kHowToPlay, "How to Play"},
    ObjectName{kAbout, "About"},
    ObjectName{kExit, "Exit"},
    ObjectName{kMenuKey, "F10 to the menu bar"},
};

} // namespace quilmo::object_name
