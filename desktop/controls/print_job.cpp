#include "desktop/controls/print_job.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>
#include <algorithm>

#include "appcore/last_file_folder.h"
#include "desktop/controls/page_sink.h"
#include "desktop/controls/print_layout.h"
#include "desktop/controls/print_pages.h"
#include "desktop/ui/qt_text.h"
#include "desktop/ui/seams.h"
#include "desktop/ui/shared_printer.h"
#include "desktop/ui/wait_cursor.h"
#include "framework/context.h"
#include "framework/messages.h"
#include "framework/result_grid.h"
#include "framework/settings_files.h"
#include "platform/cp1252.h"

namespace controls {

namespace {

std::tm systemLocalTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

void showError(const char* text) {
    framework::CurrentPresenter().ShowError(framework::CurrentConfiguration().PROGRAMTITLE, text);
}

// The window as shown on screen, whatever decorations its frame has.
QImage capture(QWidget* window) {
    QImage image = window->grab().toImage().convertToFormat(QImage::Format_RGB888);
    image.setDevicePixelRatio(1.0);
    return image.scaled(window->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The reference of a window picture's scale: its parent's client area.
QSize parentClientSize(const QWidget* window) {
    const QWidget* parent = window->parentWidget();
    return parent != nullptr ? parent->size() : window->size();
}

// Puts the printer's copy count back when the job ends, so the next print
// dialog offers the user's choice again.
class CopyCountKeeper {
public:
    explicit CopyCountKeeper(QPrinter& printer) : m_printer(printer), m_copies(printer.copyCount()) {}
    ~CopyCountKeeper() { m_printer.setCopyCount(m_copies); }
    CopyCountKeeper(const CopyCountKeeper&) = delete;
    CopyCountKeeper& operator=(const CopyCountKeeper&) = delete;
    int copies() const { return std::max(m_copies, 1); }

private:
    QPrinter& m_printer;
    int m_copies;
};

// The print dialog offers a file for printing to a file: the document's name
// with ".pdf" for its extension (Qt's dialog makes it from the printer's
// document name), or, after a job printed to a file, that file's folder with
// the new name (the dialog offers the printer's file as it is).
void offerFileName(QPrinter& printer, const QString& name) {
    printer.setDocName(name);
    if (printer.outputFileName().isEmpty())
        return;
    QString stem = name;
    const qsizetype dot = stem.lastIndexOf(QLatin1Char('.'));
    if (dot > 0)
        stem.truncate(dot);
    printer.setOutputFileName(QFileInfo(printer.outputFileName()).dir().filePath(stem + QStringLiteral(".pdf")));
}

// A dialog's first offer to print to a file is made in the working folder,
// which is the program's own (bin/): it is made in `folder` instead, the
// study's (else that of the file last chosen in the program, else the home
// folder). The printer keeps a file printed to, and the dialog offers that
// file's folder; its choice of printer stays as it was.
void offerFolder(QPrintDialog& dialog, const QString& folder, const QString& name) {
    if (!dialog.printer()->outputFileName().isEmpty())
        return;
    auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
    if (field == nullptr)
        return;
    QString start = folder;
    if (start.isEmpty())
        start = QString::fromStdString(appcore::LastChosenFolder());
    if (start.isEmpty())
        start = QDir::homePath();
    QString file = name;
    if (file.isEmpty())
        file = QFileInfo(field->text()).fileName();
    if (file.isEmpty())
        file = QStringLiteral("print");
    const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
    if (dot > 0)
        file.truncate(dot);
    field->setText(QDir(start).filePath(file + QStringLiteral(".pdf")));
}

PageMetrics metricsOf(const PageSink& sink) {
    return ComputePageMetrics(sink.pageWidth(), sink.pageHeight(), sink.dotsPerInchY());
}

}  // namespace

CPrintJob::CPrintJob(const std::string& title, const std::string& subtitle, const LocalClock& clock)
    : m_titleLine(framework::CurrentConfiguration().PROGRAMTITLE + ": " + title),
      m_subtitle(platform::cp1252ToUtf8(subtitle)) {
    const std::tm local = clock ? clock() : systemLocalTime();
    char text[64];
    const std::size_t length = std::strftime(text, sizeof text, "- %d/%m/%y %H:%M -", &local);
    m_dateText.assign(text, length);
}

CPrintJob::~CPrintJob() = default;

void CPrintJob::NameStudy(const std::string& shownSubtitle) {
    m_subtitle = shownSubtitle;
    const std::size_t slash = shownSubtitle.rfind('/');
    m_offeredName = slash == std::string::npos ? shownSubtitle : shownSubtitle.substr(slash + 1);
    const std::size_t first = shownSubtitle.find('/');
    m_studyFolder = slash == std::string::npos ? std::string()
                    : slash == first           ? std::string("/")
                                               : shownSubtitle.substr(first, slash - first);
}

int CPrintJob::print(QWidget* dialogParent, const Prepare& prepare, const DrawPage& draw) {
    QPrinter& printer = ui::sharedPrinter();
    if (!m_offeredName.empty())
        offerFileName(printer, QString::fromUtf8(m_offeredName));
    {
        QPrintDialog dialog(&printer, dialogParent);
        dialog.setObjectName(QStringLiteral("printDialog"));
        // All pages only; printing to a file stays offered, on a machine
        // without a printer it is the only way to print.
        dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
        dialog.setPrintRange(QAbstractPrintDialog::AllPages);
        offerFolder(dialog, QString::fromUtf8(m_studyFolder), QString::fromUtf8(m_offeredName));
        if (ui::runDialog(dialog) != QDialog::Accepted)
            return -1;
    }

    const CopyCountKeeper keeper(printer);
    printer.setCopyCount(1);
    const std::unique_ptr<PageSink> sink = makePageSink(printer);
    const int pages = prepare(*sink);
    if (pages < 0)
        return -1;
    if (pages == 0)
        return 1;

    if (!sink->beginDocument(ui::toQString(m_titleLine))) {
        showError(kCouldNotStartPrintText);
        return -1;
    }
    const ui::WaitCursor waiting;
    for (int copy = 0; copy < keeper.copies(); ++copy) {
        for (int page = 0; page < pages; ++page) {
            if (!sink->beginPage()) {
                sink->abortDocument();
                return -1;
            }
            draw(*sink, page);
            if (!sink->endPage()) {
                sink->abortDocument();
                return -1;
            }
        }
    }
    sink->endDocument();
    return 1;
}

int CPrintJob::PrintWindow(QWidget* window) {
    const QImage image = capture(window);
    const QSize reference = parentClientSize(window);
    return print(
        window->window(), [](PageSink&) { return 1; },
        [&](PageSink& sink, int) {
            const PageMetrics page = metricsOf(sink);
            DrawPageHeader(sink, page, ui::toQString(m_titleLine), QString::fromUtf8(m_subtitle),
                           QString::fromUtf8(m_dateText));
            DrawWindowImages(sink, page, reference, image);
        });
}

int CPrintJob::PrintWindowWithLegend(QWidget* chart, QWidget* legend) {
    const QImage legendImage = capture(legend);
    const QImage chartImage = capture(chart);
    const QSize reference = parentClientSize(chart);
    return print(
        chart->window(), [](PageSink&) { return 1; },
        [&](PageSink& sink, int) {
            const PageMetrics page = metricsOf(sink);
            DrawPageHeader(sink, page, ui::toQString(m_titleLine), QString::fromUtf8(m_subtitle),
                           QString::fromUtf8(m_dateText));
            DrawWindowImages(sink, page, reference, chartImage, legendImage);
        });
}

int CPrintJob::PrintGridReport(const framework::ResultGrid& grid, int headerRows, int repeatedColumns) {
    PageMetrics page;
    GridReportLayout layout;
    const auto prepare = [&](PageSink& sink) {
        page = metricsOf(sink);
        const std::vector<int> widths = ReportColumnWidths(grid);
        layout = LayoutGridReport(widths, grid.GetRows(), headerRows, repeatedColumns, page.width, page.height);
        if (layout.fit != ReportFit::fits) {
            showError(kTableDoesNotFitText);
            return -1;
        }
        return layout.pageCount();
    };
    const auto draw = [&](PageSink& sink, int index) {
        DrawPageHeader(sink, page, ui::toQString(m_titleLine), QString::fromUtf8(m_subtitle),
                       QString::fromUtf8(m_dateText));
        DrawGridReportPage(sink, page, grid, layout, index);
    };
    return print(QApplication::activeWindow(), prepare, draw);
}

}  // namespace controls
