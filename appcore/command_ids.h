/*
 * Gives each command a distinct compile-time number, usable as a case label. A toolbar button and
 * the menu entry of the same name have different numbers, such as kToolOpen 32783 and kOpen 57601,
 * so code that serves both must test both. The numbers follow neither the order of the list nor
 * its groups, so compare them by name and not by range. A new id must differ from those in every
 * group, since handlers receive only the number.
 */
#pragma once

// Command ids of the menu, toolbar and accelerators. Views, documents and
// frames test these numbers in their command handlers.

namespace appcore::cmd {

// File
inline constexpr int kNew = 57600;
// Keep these in an int: a signed 16-bit variable would turn 57601 into -7935.
inline constexpr int kOpen = 57601;
inline constexpr int kClose = 57602;
inline constexpr int kSave = 57603;
inline constexpr int kSaveAs = 57604;
inline constexpr int kPrintSetup = 57606;
inline constexpr int kPrint = 57607;
inline constexpr int kExit = 57665;
// Edit keys (accelerators only)
inline constexpr int kCopy = 57634;
inline constexpr int kCut = 57635;
inline constexpr int kPaste = 57637;
inline constexpr int kUndo = 57643;
inline constexpr int kNextPane = 57680;
inline constexpr int kPreviousPane = 57681;
// View
inline constexpr int kToolBar = 59392;
inline constexpr int kStatusBar = 59393;
// Window
inline constexpr int kArrangeIcons = 57649;
inline constexpr int kCascade = 57650;
// Help
inline constexpr int kAbout = 57664;
inline constexpr int kHelp = 32813;
inline constexpr int kUserLicense = 32814;
// Modules (menu)
inline constexpr int kSaturation = 32771;
inline constexpr int kSuperheated = 32774;
inline constexpr int kTheoreticalCycle = 32773;
inline constexpr int kWorkingCycle = 32775;
inline constexpr int kCorvexComponent = 32817;
inline constexpr int kPreferences = 32780;
// Tools (menu)
inline constexpr int kDefaultValues = 32798;
// This number lies between kSaturation (32771) and kTheoreticalCycle (32773), so a range test over
// the modules would catch it as well.
inline constexpr int kParametricStudies = 32772;
inline constexpr int kCalculate = 1036;
inline constexpr int kLastResults = 32803;
inline constexpr int kDetailedOutput = 32801;
inline constexpr int kPlotGraph = 1231;
// Toolbar
inline constexpr int kToolOpen = 32783;
inline constexpr int kToolSave = 32784;
inline constexpr int kToolPrint = 32792;
inline constexpr int kToolSaturation = 32786;
inline constexpr int kToolSuperheated = 32787;
inline constexpr int kToolPropertiesSpacer = 32808;
inline constexpr int kToolTheoreticalCycle = 32777;
inline constexpr int kToolWorkingCycle = 32779;
inline constexpr int kToolCorvexComponent = 32816;
inline constexpr int kToolPreferences = 32805;
inline constexpr int kToolDefaultValues = 32796;
inline constexpr int kToolParametricStudies = 32790;
inline constexpr int kToolCalculate = 32785;
// The blank button between Calculate and Last Results.
inline constexpr int kToolCalculateSpacer = 32807;
inline constexpr int kToolLastResults = 32788;
inline constexpr int kToolPlotGraph = 32797;
inline constexpr int kToolDetailedOutput = 32794;
inline constexpr int kToolHelp = 32811;
inline constexpr int kToolClose = 32789;
// Unlike kToolClose, which has kClose beside it, this one has no menu id in the list.
inline constexpr int kToolCloseAll = 32791;

}  // namespace appcore::cmd
