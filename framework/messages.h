#pragma once

// Messages by code: every user error, limit complaint and confirmation of the
// program is shown through these functions, which take the text from fixed
// tables (errors, limits and questions are separate tables: one number can
// mean different texts). They reach the user through a MessagePresenter that
// the desktop program installs (message boxes captioned with the configured
// program title); tests install one that records.

#include <string>
#include <vector>

namespace platform {
class FileError;
class WorkingFilesLock;
}  // namespace platform

namespace framework {

class CUnitSystems;

// Answers of AskQuestion and AskYesNoCancel.
inline constexpr int kIdCancel = 2;
inline constexpr int kIdYes = 6;
inline constexpr int kIdNo = 7;

class MessagePresenter {
public:
    virtual ~MessagePresenter() = default;
    // An error box (error icon, OK); returns when the user has closed it.
    virtual void ShowError(const std::string& caption, const std::string& text) = 0;
    // A plain box (OK, no icon); returns when the user has closed it.
    virtual void ShowPlain(const std::string& caption, const std::string& text) = 0;
    // A Yes/No box without icon; returns kIdYes or kIdNo.
    virtual int AskYesNo(const std::string& caption, const std::string& text) = 0;
    // A Yes/No box with the question icon; returns kIdYes or kIdNo. A
    // presenter that does not override it asks as AskYesNo does.
    virtual int AskYesNoQuestion(const std::string& caption, const std::string& text) {
        return AskYesNo(caption, text);
    }
    // A Yes/No/Cancel box (question icon); returns kIdYes, kIdNo or
    // kIdCancel. A presenter that offers no such box answers Cancel, so that
    // nothing unsaved is ever let go without the user's word.
    virtual int AskYesNoCancel(const std::string& caption, const std::string& text) {
        (void)caption;
        (void)text;
        return kIdCancel;
    }
    // ShowPlain, ShowError, AskYesNo and AskYesNoCancel for a text in UTF-8:
    // a text that names a file holds the file system's name, which may have
    // characters the code page lacks. The caption stays in the code page. A
    // presenter that does not override them shows the text in the code page,
    // each character it lacks as "?".
    virtual void ShowPlainUtf8(const std::string& caption, const std::string& text);
    virtual void ShowErrorUtf8(const std::string& caption, const std::string& text);
    virtual int AskYesNoUtf8(const std::string& caption, const std::string& text);
    virtual int AskYesNoCancelUtf8(const std::string& caption, const std::string& text);
    // AskYesNoUtf8 with No as the default button, the one Return presses:
    // a question whose Yes replaces another's work. A presenter that does
    // not override it asks as AskYesNoUtf8 does.
    virtual int AskYesNoDefaultNoUtf8(const std::string& caption, const std::string& text) {
        return AskYesNoUtf8(caption, text);
    }
};

// Installs the presenter (not owned; it must outlive its use). Null restores
// the default, which writes errors and plain texts to stderr and answers
// every question No.
void SetMessagePresenter(MessagePresenter* presenter);
MessagePresenter& GetMessagePresenter();

// The caption of every box: the configured program title (PROGRAMTITLE).
// Codes without an entry show an empty text.
void ShowErrorMessage(int code);
// A text that is not from the tables (an exception's text, a log's warnings)
// in a plain box.
void ShowPlainMessage(const std::string& text);
// The same for a text in UTF-8, as a text that names a file or folder is.
void ShowPlainMessageUtf8(const std::string& text);
// The limit template of the code, filled with the value (SI) in display
// units, the kind's decimals and its unit label (CurrentUnitSystems()).
void ShowLimitMessage(int code, double siValue, int unitKind);
int AskQuestion(int code);
// A question of the program's own that is not in the tables, with Yes, No
// and Cancel ("Save changes to Theo1?").
int AskYesNoCancel(const std::string& text);
// A Yes/No question whose text is in UTF-8, as a text that names a file is
// (see MessagePresenter::AskYesNoUtf8).
int AskYesNoUtf8(const std::string& text);
// AskYesNoCancel for a text in UTF-8 ("Save changes to .../Цикл.tcf?").
int AskYesNoCancelUtf8(const std::string& text);
// AskYesNoUtf8 with No as the default button (MessagePresenter::
// AskYesNoDefaultNoUtf8).
int AskYesNoDefaultNoUtf8(const std::string& text);
// A save that failed: the code's text ("Error Saving File."), then on the
// next line the file as the file system names it and the reason, in an
// error box whose text is in UTF-8:
// "Error Saving File.\n/home/a/Цикл.tcf: Permission denied". Where the
// code's text guesses at a cause (1001's "Maybe you don't have enough space
// in your hard disk.", 1006's and 5024's "Maybe the selected file is not in
// a valid format."), the reason takes the guess's place.
void ShowSaveFailedMessage(int code, const std::string& path, const std::string& reason);
// The same for a failed write of the file chosen at `path`: the reason is
// the FileError's, the system's (strerror's text, in the language of the
// process locale) or, where the save refused what it met, the step and the
// thing ("/data/bin/ListaMateriales.bin: checking what is there: a pipe
// (FIFO), not a regular file"); a file behind links that could not be
// written is named after the link ("/a/current.tcf (a link to
// /b/plant.tcf): Permission denied").
void ShowSaveFailedMessage(int code, const std::string& path, const platform::FileError& failure);
// Another copy of the program is calculating with the working files of the
// data folder whose bin/ is `folder` (as the file system names it): a plain
// box in UTF-8 says so, "Another copy of Calyx is calculating in the data
// folder\n/data/bin\nCalculate again when it has finished.".
std::string WorkingFilesBusyText(const std::string& folder);
void ShowWorkingFilesBusyMessage(const std::string& folder);
// The lock on the working files cannot be held, or was lost while held
// (platform::WorkingFilesLock Unavailable or Lost): another copy of the
// program could use the files meanwhile, so `undone` was left undone. A
// plain box in UTF-8 names the lock file (or its folder, where that failed)
// as the file system names it and why: "The working files of the data folder cannot be locked against other
// copies of Calyx: nothing was calculated.\n/data/bin/.calyx-solver.lock:
// Is a directory"; a lost lock "did not stay locked" there.
std::string WorkingFilesLockText(const platform::WorkingFilesLock& lock, const std::string& undone);
void ShowWorkingFilesLockMessage(const platform::WorkingFilesLock& lock, const std::string& undone);
// A file that could not be opened or read, as a failed save is shown: the
// code's text ("Error Opening File."), then the file and the system's
// reason, in UTF-8; the reason takes the place of the text's guess.
void ShowOpenFailedMessage(int code, const std::string& path, const std::string& reason);
// A file read whose content is not what it should be: the code's whole
// text, its guess included ("Error Opening File. Maybe the selected file is
// not in a valid format."), then the file and what was wrong with the
// content, in UTF-8.
void ShowInvalidContentMessage(int code, const std::string& path, const std::string& what);
// Code 5102 only: the outlet must differ from the inlet by at least the
// difference (SI) because the exchanger has that role ("Condenser" or
// "Evaporator") in the cycle.
void ShowSecondaryFluidOutletMessage(int code, double siDifference, const std::string& role, int unitKind);
// Code 5101 only: the first difference and the first two limits (SI), each
// converted to display units. Missing elements count as 0.
void ShowSecondaryFluidDifferenceMessage(int code, const std::vector<double>& differences,
                                         const std::vector<double>& limits, int unitKind);

// The texts the functions above show.
std::string ErrorMessageText(int code);  // 1004 and 1011 end with COMPANY and "."
std::string LimitMessageText(int code, double siValue, int unitKind, const CUnitSystems& units);
std::string QuestionText(int code);
std::string SaveFailedMessageText(int code, const std::string& path, const std::string& reason);
std::string SecondaryFluidOutletMessageText(int code, double siDifference, const std::string& role, int unitKind,
                                            const CUnitSystems& units);
std::string SecondaryFluidDifferenceMessageText(int code, const std::vector<double>& differences,
                                                const std::vector<double>& limits, int unitKind,
                                                const CUnitSystems& units);

}  // namespace framework
