#pragma once

// Opening result windows. Every code that has results opens its "Working
// Results" window through OpenResultsWindow; the results window opens its
// "Detailed" and "Summary" windows through OpenDetailWindow.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "results/results_name.h"

namespace framework {
class CResultsNode;
class CResultsSet;
}  // namespace framework

namespace shell {
class CChildFrame;
class CDocument;
}  // namespace shell

namespace results {

// The study whose results a window shows: its document's title (a text of
// the code page) and the file it shows, as the file system names it (empty
// when it shows none), and the name the results carry.
struct ResultsOwner {
    std::string title;
    std::string path;
    // The study's document (shell::CDocument::Id()): its results windows
    // follow it when it is saved under another name. 0: none.
    std::uint64_t document = 0;
    // Whether the file holds other inputs than the results were calculated
    // from (the title then says " (inputs changed since)" after the name),
    // and how to tell it again once the file is not the one stamped;
    // without a stamp or that test, the window keeps what it was told.
    ResultsName name = {};

    // What a window shows of the study, in UTF-8: the file's own name, else
    // the title.
    std::string ShownName() const;
};
ResultsOwner OwnerOf(const shell::CDocument& document);

// Retitles every open "Working Results" window of the owner's document
// after the owner, as OpenResultsWindow titles a new one: a study saved
// under another name keeps its results windows named after it.
void RetitleResultsWindowsOf(const ResultsOwner& owner);
// The open "Working Results" windows of the study's document no longer
// follow it: another study took its place, and they keep the name of the
// one whose numbers they show.
void ReleaseResultsWindowsOf(const shell::CDocument& document);

// A "Working Results" window named after a file looks at it again
// (ReviewResultsName of results_name.h): where the file is not the one
// stamped when the results took its name (the status alone tells while the
// stamp's times vouch: one look at the path, nothing read; otherwise its
// bytes), its inputs are compared with those the results were calculated
// from (ResultsName::otherInputsIn), and the title says " (inputs changed since)" where they differ, or where the file
// cannot be read or is gone; it no longer says so once the file holds them
// again. Run when the window is opened, activated or printed, and for every
// such window when the program has written a study file. Run for a detail
// window, it reviews the results window it follows, if that is still open.
void ReviewResultsName(shell::CChildFrame& frame);
void ReviewResultsNames();

// A new "Working Results" window over a new result set that `fill` fills
// (copy a study's set into it, or read a results file into it). The set goes
// into the window's document and the views are updated: the window's view,
// when it is an updatable one (the results view), takes the set over and
// deletes it with itself. Title: "Results - " + the owner's title; the
// window shows "Results - " + the owner's shown name, so that two studies
// whose names the code page cannot hold keep apart; both end in
// " (inputs changed since)" for an owner whose inputs changed, as the
// window's first review finds them (ReviewResultsName). The set is filled before
// the window opens, so a fill that throws opens nothing (the exception goes
// to the caller). Null when no window could be opened; the set is then
// deleted.
shell::CChildFrame* OpenResultsWindow(const std::function<void(framework::CResultsSet&)>& fill,
                                      const ResultsOwner& owner);
// The same over an exact copy of `results` (CResultsSet::Assign).
shell::CChildFrame* OpenResultsWindow(const framework::CResultsSet& results, const ResultsOwner& owner);

// The document of the "Detailed" and "Summary" windows: it takes over a
// private copy of one result node and the window's title text.
class DetailNodeDocument {
public:
    virtual ~DetailNodeDocument() = default;
    virtual void TakeResultNode(std::unique_ptr<framework::CResultsNode> node, const std::string& title) = 0;

    // The document of the "Working Results" window the window was opened
    // from (shell::CDocument::Id()), whose name and mark its title follows;
    // 0: none.
    std::uint64_t resultsDocument = 0;
};

// A new window of the template `docName` over `node` (handed to its document
// when that is a DetailNodeDocument), titled `title`, showing `shownTitle`
// (UTF-8) when that is given, its views updated. Nothing happens when no
// such window can be opened.
shell::CChildFrame* OpenDetailWindow(const std::string& docName, std::unique_ptr<framework::CResultsNode> node,
                                     const std::string& title, const std::string& shownTitle = {});
// The same from the "Working Results" window whose document is `results`:
// titled DetailWindowTitle of its title and of what it shows, and, while
// both are open, retitled with it whenever its name or its mark changes
// (both ways), on screen, in the Window menu and on paper.
shell::CChildFrame* OpenDetailWindow(const std::string& docName, std::unique_ptr<framework::CResultsNode> node,
                                     const shell::CDocument& results);

}  // namespace results
