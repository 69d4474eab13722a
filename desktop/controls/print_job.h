#pragma once

// One print job: what a result window's Print command prints. Every page
// carries the same two-line header: the program title with the job's title,
// then the subtitle with the date and time at which the job was made (a
// subtitle too wide for the page cut in the middle of its folder first,
// FitSubtitleLine). The owner makes one job per command, calls one print
// operation and drops it.
//
// Each operation first captures what it prints (a window as shown), then
// asks for the printer with the print dialog through the dialog runner, on
// the program's shared printer, then draws the pages on a page sink made for
// that printer (page_sink.h). The job prints the copies itself, so that page
// numbers restart with each copy. Results: 1 printed, -1 cancelled, refused
// by the printer (with the message "Could not start print job."), or
// aborted because a page could not be ended.

#include <ctime>
#include <functional>
#include <string>

class QWidget;

namespace framework {
class ResultGrid;
}

namespace controls {

class PageSink;

// The error shown when a grid report cannot fit the printed page.
inline constexpr const char* kTableDoesNotFitText = "The table does not fit on the printed page.";
inline constexpr const char* kCouldNotStartPrintText = "Could not start print job.";

class CPrintJob {
public:
    // Local time, broken down.
    using LocalClock = std::function<std::tm()>;

    // Texts are Windows-1252. The date text is fixed here, from the clock
    // (the system's local time when empty).
    CPrintJob(const std::string& title, const std::string& subtitle, const LocalClock& clock = {});
    virtual ~CPrintJob();
    CPrintJob(const CPrintJob&) = delete;
    CPrintJob& operator=(const CPrintJob&) = delete;

    // The pages are about a study: the subtitle becomes the window's own
    // text of it, in UTF-8, which names the study's file as the file system
    // does ("Results - /home/a/Цикл.tcf", where the code page would drop the
    // letters), and the print dialog offers that file's name for printing to
    // a file ("Цикл.pdf"): the text after the subtitle's last '/', the
    // whole subtitle when it has none. A first print to a file is offered
    // in the study's folder, the text from the subtitle's first '/' to its
    // last ("/home/a"); later ones in the folder of the last file printed.
    void NameStudy(const std::string& shownSubtitle);

    // The window's picture, scaled to its parent's size on the page.
    int PrintWindow(QWidget* window);
    // The chart's picture and, below it, the legend's.
    int PrintWindowWithLegend(QWidget* chart, QWidget* legend);
    // The grid's cells as a boxed table over as many pages as it needs,
    // rows before `headerRows` and columns before `repeatedColumns` on
    // every page, with the footer "Page n of total". A table that cannot
    // fit the page is refused with kTableDoesNotFitText before any document
    // starts (-1); a grid without data rows or without other columns than
    // the repeated ones prints nothing (1).
    int PrintGridReport(const framework::ResultGrid& grid, int headerRows, int repeatedColumns);

    // "- %d/%m/%y %H:%M -" of the time the job was made.
    const std::string& GetDateText() const { return m_dateText; }
    // The configured program title, ": " and the title: the first header
    // line and the document's name.
    const std::string& GetTitleLine() const { return m_titleLine; }
    // The second header line, in UTF-8, before it is fitted to the page:
    // the subtitle, a blank and the date text.
    std::string GetSubtitleLine() const { return m_subtitle + " " + m_dateText; }

private:
    // Prepares the document on the sink once the printer is chosen: the
    // number of pages of one copy, or -1 to stop without a document.
    using Prepare = std::function<int(PageSink&)>;
    using DrawPage = std::function<void(PageSink&, int page)>;
    int print(QWidget* dialogParent, const Prepare& prepare, const DrawPage& draw);

    std::string m_dateText;
    std::string m_titleLine;
    std::string m_subtitle;     // UTF-8
    std::string m_offeredName;  // UTF-8; empty: the dialog's own offer
    std::string m_studyFolder;  // UTF-8; empty: none named
};

}  // namespace controls
