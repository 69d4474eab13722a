/*
 * Turns a QTableWidget into a grid that the program drives through a current cell, a far selection
 * corner and lengths in twips. Values set on a cell are kept in item roles, and refreshCell turns
 * them into colours, alignment and flags. The fixed rows and columns are drawn by three overlaid
 * views on the same model, which follow the grid's sizes and scrolling. Moves by the program reach
 * the table through applyCurrent, moves by the user come back through the selection handlers, and
 * m_syncing keeps the one from setting off the other. The cell setters act on the current cell, so
 * Row and Col must be set first.
 */
#include "desktop/controls/flex_grid.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QPalette>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "desktop/controls/numeric_filter.h"
#include "desktop/ui/qt_text.h"
#include "forms/coefficient_cells.h"
#include "forms/grid_cells.h"
#include "framework/clipboard.h"
#include "framework/context.h"
#include "framework/messages.h"
#include "framework/settings_files.h"
#include "framework/unit_systems.h"
#include "platform/c_numbers.h"

namespace controls {
namespace {

constexpr int kRoleAlignment = Qt::UserRole + 1;  // short; absent: the column's
constexpr int kRoleBackColor = Qt::UserRole + 2;  // OLE colour set on the cell
constexpr int kRoleForeColor = Qt::UserRole + 3;
// A mark the program keeps on a cell; refreshCell does not read it, so it changes nothing on the
// screen.
constexpr int kRoleFlag = Qt::UserRole + 4;

// At 96 dots per inch one pixel is 15 twips.
constexpr int kTwipsPerInch = 1440;

// OLE colours: 0x00BBGGRR, or a system colour index with the high bit set.
QColor colorFromOle(std::uint32_t ole, const QPalette& palette) {
    // Red sits in the lowest byte, so 0x000000FF gives pure red and 0x00FF0000 pure blue.
    if ((ole & 0x80000000u) == 0)
        return QColor(int(ole & 0xFF), int((ole >> 8) & 0xFF), int((ole >> 16) & 0xFF));
    // The low byte is the index: 0x8000000F comes to case 15, the palette's button colour. An
    // index without a case gets the window colour.
    switch (ole & 0xFF) {
        case 5:
            return palette.color(QPalette::Base);
        case 8:
            return palette.color(QPalette::Text);
        case 13:
            return palette.color(QPalette::Highlight);
        case 14:
            return palette.color(QPalette::HighlightedText);
        case 15:
            return palette.color(QPalette::Button);
        case 16:
            return palette.color(QPalette::Mid);
        case 18:
            return palette.color(QPalette::ButtonText);
        case 20:
            return palette.color(QPalette::Light);
        default:
            return palette.color(QPalette::Window);
    }
}

// Codes 0 to 8 go through the three horizontal places, each with three vertical ones: 7 / 3 is 2
// for right and 7 % 3 is 1 for centred. Any other code aligns by content, numbers right and other
// text left.
Qt::Alignment alignmentFor(short code, const QString& text) {
    if (code < 0 || code > 8) {
        // The result depends on the text, so a cell must be refreshed after its text changes, as
        // SetTextMatrix and Clear do.
        const bool number = platform::parseDoubleStrict(ui::toCp1252(text)).has_value();
        return Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft);
    }
    static constexpr std::array<Qt::AlignmentFlag, 3> horizontal = {Qt::AlignLeft, Qt::AlignHCenter,
                                                                    Qt::AlignRight};
    static constexpr std::array<Qt::AlignmentFlag, 3> vertical = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    return horizontal[std::size_t(code / 3)] | vertical[std::size_t(code % 3)];
}

// The clipboard's plain text as pasted, in UTF-8; each piece is read as a
// number field reads a paste (ReadNumberAsTyped): a minus sign (U+2212, what
// word processors and web pages write) is a minus and a full-width form its
// ASCII character; any other character the code page lacks refuses its
// piece rather than being dropped, and the refusal quotes the piece as
// pasted. Nothing when the clipboard holds no text.
std::optional<std::string> clipboardText() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (data == nullptr || !data->hasText())
        return std::nullopt;
    // toStdString encodes as UTF-8, which is why pasteWith names TextCoding::utf8 to the reader.
    return data->text().toStdString();
}

// The piece is a view into a longer text and need not end in a null, so its length goes along with
// the pointer.
forms::TypedNumber readPastedPiece(std::string_view piece) {
    return ReadNumberAsTyped(QString::fromUtf8(piece.data(), qsizetype(piece.size())));
}

}  // namespace

// Both column tables start as long as the two columns. A width of -1 means that none was set, and
// widthAsSet then takes the header's default.
CMsflexgrid1::CMsflexgrid1(QWidget* parent)
    : QTableWidget(2, 2, parent), m_colAlignments(2, kAlignGeneral), m_colWidths(2, -1) {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setDefaultSectionSize(fontMetrics().averageCharWidth() * 12);
    // The table opens no editor by itself; typing is only reported, through KeyDown and KeyPress.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The selection is one rectangle, which lets onSelectionChanged read the first range alone.
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setTextElideMode(Qt::ElideNone);
    setWordWrap(false);
    // Tab goes on to the next control instead of the next cell.
    setTabKeyNavigation(false);
    // Pixel steps let the cells slide under the fixed rows and columns.
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_frozenRows = makeFrozenView(QStringLiteral("frozenRows"));
    m_frozenCols = makeFrozenView(QStringLiteral("frozenCols"));
    m_frozenCorner = makeFrozenView(QStringLiteral("frozenCorner"));
    // Made in this order, they lie on top of each other, the corner highest;
    // the cells go beneath all three.
    viewport()->stackUnder(m_frozenRows);
    // Each overlay has headers of its own, so a new width has to be copied to all three. Placing
    // follows, because a fixed column's width moves the edge of the overlays.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int col, int, int width) {
        for (QTableView* view : {m_frozenRows, m_frozenCols, m_frozenCorner})
            view->setColumnWidth(col, width);
        placeFrozen();
    });
    connect(verticalHeader(), &QHeaderView::sectionResized, this, [this](int row, int, int height) {
        for (QTableView* view : {m_frozenRows, m_frozenCols, m_frozenCorner})
            view->setRowHeight(row, height);
        placeFrozen();
    });
    // These connections come after the overlays took the model, so their headers already know the
    // new rows and columns when the sizes are copied.
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved,
                        &QAbstractItemModel::columnsInserted, &QAbstractItemModel::columnsRemoved})
        connect(model(), signal, this, [this] {
            syncFrozenSizes();
            placeFrozen();
        });
    // The frozen rows follow sideways scrolling and the frozen columns follow up and down; the
    // corner follows neither.
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, m_frozenRows->horizontalScrollBar(),
            &QScrollBar::setValue);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, m_frozenCols->verticalScrollBar(),
            &QScrollBar::setValue);
    // A range that follows late would clamp the value the grid passed on.
    connect(m_frozenRows->horizontalScrollBar(), &QScrollBar::rangeChanged, this,
            [this] { m_frozenRows->horizontalScrollBar()->setValue(horizontalScrollBar()->value()); });
    connect(m_frozenCols->verticalScrollBar(), &QScrollBar::rangeChanged, this,
            [this] { m_frozenCols->verticalScrollBar()->setValue(verticalScrollBar()->value()); });
    fillItems();
    syncFrozenSizes();
    connect(this, &QTableWidget::currentCellChanged, this,
            [this](int row, int col) { onCurrentCellChanged(row, col); });
    connect(this, &QTableWidget::itemSelectionChanged, this, [this] { onSelectionChanged(); });
    // The handlers are connected by now, but these moves do not come back through them, since
    // applyCurrent raises m_syncing.
    SetRow(1);
    SetCol(1);
}

CMsflexgrid1::~CMsflexgrid1() = default;

// The grid is the view's parent and deletes it. The view stays hidden until placeFrozen finds a
// fixed area for it to cover.
QTableView* CMsflexgrid1::makeFrozenView(const QString& name) {
    auto* view = new QTableView(this);
    view->setObjectName(name);
    view->setModel(model());
    // It only shows: the keys stay with the grid, and clicks pass through to
    // the grid beneath, which maps them to the fixed cells (indexAt).
    view->setFocusPolicy(Qt::NoFocus);
    view->setAttribute(Qt::WA_TransparentForMouseEvents);
    view->horizontalHeader()->hide();
    view->verticalHeader()->hide();
    view->horizontalHeader()->setMinimumSectionSize(1);
    view->verticalHeader()->setMinimumSectionSize(1);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll bar values are handed over as they are, so the overlay must count in pixels like
    // the grid; in steps of whole cells the same value would mean another place.
    view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->setSelectionMode(QAbstractItemView::NoSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setFrameShape(QFrame::NoFrame);
    view->setTextElideMode(Qt::ElideNone);
    view->setWordWrap(false);
    view->hide();
    return view;
}

// Copies every size, not just those of the fixed cells, because the frozen rows show all columns
// and the frozen columns all rows.
void CMsflexgrid1::syncFrozenSizes() {
    for (QTableView* view : {m_frozenRows, m_frozenCols, m_frozenCorner}) {
        if (view == nullptr)
            return;
        for (int col = 0; col < columnCount(); ++col)
            view->setColumnWidth(col, columnWidth(col));
        for (int row = 0; row < rowCount(); ++row)
            view->setRowHeight(row, rowHeight(row));
    }
}

// SetFixedRows sets no upper limit, so the count is held to the rows there are: 3 fixed rows in a
// grid of 2 give the height of 2.
int CMsflexgrid1::frozenHeight() const {
    int height = 0;
    for (int row = 0; row < std::min(m_fixedRows, rowCount()); ++row)
        height += rowHeight(row);
    return height;
}

int CMsflexgrid1::frozenWidth() const {
    int width = 0;
    for (int col = 0; col < std::min(m_fixedCols, columnCount()); ++col)
        width += columnWidth(col);
    return width;
}

// Lays the overlays over the top and left edges of the cells and hides those with nothing to show.
void CMsflexgrid1::placeFrozen() {
    // A layout can be asked for while the constructor is still at work. The corner is made last,
    // so once it exists all three do.
    if (m_frozenCorner == nullptr)
        return;
    // The overlays are children of the grid, not of its viewport, so they need the viewport's
    // place in the grid's coordinates.
    const QRect area = viewport()->geometry();
    // Without this limit, fixed rows higher than the window would paint over the scroll bar and
    // the frame.
    const int height = std::min(frozenHeight(), area.height());
    const int width = std::min(frozenWidth(), area.width());
    const auto place = [](QTableView* view, bool shown, const QRect& rect) {
        view->setVisible(shown);
        if (shown)
            view->setGeometry(rect);
    };
    place(m_frozenRows, height > 0, QRect(area.x(), area.y(), area.width(), height));
    place(m_frozenCols, width > 0, QRect(area.x(), area.y(), width, area.height()));
    place(m_frozenCorner, height > 0 && width > 0, QRect(area.x(), area.y(), width, height));
    // A change of size can change an overlay's scroll range, and with it the value, so the grid's
    // position is set again.
    m_frozenRows->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
    m_frozenCols->verticalScrollBar()->setValue(verticalScrollBar()->value());
}

// The base class settles the viewport first; the overlays are then measured against its new place.
void CMsflexgrid1::updateGeometries() {
    QTableWidget::updateGeometries();
    placeFrozen();
}

// Maps a point to the cell the user sees there. The base class knows only the scrolled cells, and
// under an overlay it would name the one hidden beneath.
QModelIndex CMsflexgrid1::indexAt(const QPoint& point) const {
    const int height = frozenHeight();
    const int width = frozenWidth();
    if (point.y() >= height && point.x() >= width)
        return QTableWidget::indexAt(point);
    // The fixed rows and columns lie unscrolled from the top left.
    const auto fixedAt = [](int position, int count, auto size) {
        // Adds up sizes until the position falls inside one: with rows of 20 pixels, 25 is past
        // the first (0 to 19) and within the second (20 to 39), so the answer is 1.
        for (int i = 0, start = 0; i < count; start += size(i), ++i)
            if (position >= start && position < start + size(i))
                return i;
        return -1;
    };
    // Each direction is decided by itself. Over the frozen rows but right of the frozen columns,
    // the row comes from the fixed part and the column from the scrolled one.
    const int row = point.y() < height ? fixedAt(point.y(), std::min(m_fixedRows, rowCount()),
                                                 [this](int r) { return rowHeight(r); })
                                       : rowAt(point.y());
    const int col = point.x() < width ? fixedAt(point.x(), std::min(m_fixedCols, columnCount()),
                                                [this](int c) { return columnWidth(c); })
                                      : columnAt(point.x());
    if (row < 0 || col < 0)
        return {};
    return model()->index(row, col);
}

// The base class counts a cell as visible even when an overlay covers it, so a second step is
// needed.
void CMsflexgrid1::scrollTo(const QModelIndex& index, ScrollHint hint) {
    QTableWidget::scrollTo(index, hint);
    if (!index.isValid())
        return;
    // A cell that ended up under the fixed rows or columns comes out from
    // beneath them.
    const int height = frozenHeight();
    const int top = rowViewportPosition(index.row());
    // With 20 pixels of fixed rows and a cell whose top is at 5, the scroll value drops by 15 and
    // the cell comes to rest at 20. Fixed rows are left out, since their overlay shows them at any
    // scroll position.
    if (index.row() >= m_fixedRows && top < height)
        verticalScrollBar()->setValue(verticalScrollBar()->value() - (height - top));
    const int width = frozenWidth();
    const int left = columnViewportPosition(index.column());
    if (index.column() >= m_fixedCols && left < width)
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - (width - left));
}

void CMsflexgrid1::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    // The program moves the current cell to fill and format cells; that
    // scrolls nothing, neither now nor when the grid is shown later.
    if (m_syncing) {
        // The earlier setting is put back afterwards, not simply switched on, so a grid set not to
        // scroll by itself stays that way.
        const bool autoScroll = hasAutoScroll();
        setAutoScroll(false);
        QTableWidget::currentChanged(current, previous);
        setAutoScroll(autoScroll);
        return;
    }
    QTableWidget::currentChanged(current, previous);
}

// Null outside the grid. The cell getters and setters go through here, so on an emptied grid,
// where Row and Col stay at 0, they do nothing.
QTableWidgetItem* CMsflexgrid1::cell(int row, int col) const {
    if (row < 0 || col < 0 || row >= rowCount() || col >= columnCount())
        return nullptr;
    return item(row, col);
}

// Gives every cell an item, which Clear counts on when it uses item() without a check. Cells that
// had one are refreshed too, as they may have become fixed or stopped being so.
void CMsflexgrid1::fillItems() {
    for (int row = 0; row < rowCount(); ++row)
        for (int col = 0; col < columnCount(); ++col) {
            if (item(row, col) == nullptr)
                setItem(row, col, new QTableWidgetItem);
            refreshCell(row, col);
        }
}

// Works out the cell's look anew from its roles, its text and whether it is fixed, so it can be
// called again at any time with the same result.
void CMsflexgrid1::refreshCell(int row, int col) const {
    QTableWidgetItem* it = cell(row, col);
    if (it == nullptr)
        return;
    const bool fixed = isFixed(row, col);
    // A colour set on the cell wins, even in a fixed row or column. The empty brush at the end
    // takes back a colour left from before.
    const QVariant back = it->data(kRoleBackColor);
    if (back.isValid())
        it->setBackground(colorFromOle(back.toUInt(), palette()));
    else if (fixed)
        it->setBackground(colorFromOle(framework::kButtonFaceColor, palette()));
    else
        it->setBackground(QBrush());
    const QVariant fore = it->data(kRoleForeColor);
    it->setForeground(fore.isValid() ? QBrush(colorFromOle(fore.toUInt(), palette()))
                                     : QBrush(palette().color(fixed ? QPalette::ButtonText : QPalette::Text)));
    const QVariant align = it->data(kRoleAlignment);
    short code = kAlignGeneral;
    // The cell's own code comes first, then the column's. Fixed cells skip the column's code, so a
    // heading is aligned by its content unless it was given a code itself.
    if (align.isValid())
        code = short(align.toInt());
    else if (!fixed && std::size_t(col) < m_colAlignments.size())
        code = m_colAlignments[std::size_t(col)];
    it->setTextAlignment(alignmentFor(code, it->text()));
    // Without the selectable flag a fixed cell stays out of a selection the user drags.
    it->setFlags(fixed ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
}

std::string CMsflexgrid1::GetText() const { return GetTextMatrix(m_row, m_col); }

void CMsflexgrid1::SetText(const std::string& text) { SetTextMatrix(m_row, m_col, text); }

int CMsflexgrid1::GetRows() const { return rowCount(); }

// A negative count is taken as 0.
void CMsflexgrid1::SetRows(int rows) {
    const bool shrinking = std::max(rows, 0) < rowCount();
    setRowCount(std::max(rows, 0));
    fillItems();
    if (shrinking)
        fitColumns();  // a removed row may have held a column's widest text
    // An index past the new end comes back to the last row: with 5 rows left, 7 becomes 4. With no
    // rows left it becomes 0, and applyCurrent then does nothing.
    if (m_row >= rowCount() || m_rowSel >= rowCount()) {
        m_row = std::min(m_row, std::max(rowCount() - 1, 0));
        m_rowSel = std::min(m_rowSel, std::max(rowCount() - 1, 0));
        applyCurrent();
    }
}

int CMsflexgrid1::GetCols() const { return columnCount(); }

void CMsflexgrid1::SetCols(int cols) {
    setColumnCount(std::max(cols, 0));
    // Both tables must have their new length before fillItems, which reads the alignments. Columns
    // that stay keep their values, and added ones start without a set width.
    m_colAlignments.resize(std::size_t(columnCount()), kAlignGeneral);
    m_colWidths.resize(std::size_t(columnCount()), -1);
    fillItems();
    if (m_col >= columnCount() || m_colSel >= columnCount()) {
        m_col = std::min(m_col, std::max(columnCount() - 1, 0));
        m_colSel = std::min(m_colSel, std::max(columnCount() - 1, 0));
        applyCurrent();
    }
}

// Cells that change sides need other colours and flags, so all are refreshed before the overlays
// are placed.
void CMsflexgrid1::SetFixedRows(int rows) {
    m_fixedRows = std::max(rows, 0);
    fillItems();
    placeFrozen();
}

void CMsflexgrid1::SetFixedCols(int cols) {
    m_fixedCols = std::max(cols, 0);
    fillItems();
    placeFrozen();
}

// Drops any selected block, as the far corner moves to the new cell. To select rows 2 to 5, set
// Row to 2 first and RowSel to 5 after it. A row outside the grid is ignored.
void CMsflexgrid1::SetRow(int row) {
    if (row < 0 || row >= rowCount())
        return;
    // Sent before the move, so a handler that asks for GetText still gets the cell being left.
    if (row != m_row)
        emit LeaveCell();
    m_row = row;
    m_rowSel = row;
    m_colSel = m_col;
    applyCurrent();
}

void CMsflexgrid1::SetCol(int col) {
    if (col < 0 || col >= columnCount())
        return;
    if (col != m_col)
        emit LeaveCell();
    m_col = col;
    m_colSel = col;
    m_rowSel = m_row;
    applyCurrent();
}

// Moves only the far corner: the current cell stays and LeaveCell is not sent.
void CMsflexgrid1::SetRowSel(int row) {
    if (row < 0 || row >= rowCount())
        return;
    m_rowSel = row;
    applyCurrent();
}

void CMsflexgrid1::SetColSel(int col) {
    if (col < 0 || col >= columnCount())
        return;
    m_colSel = col;
    applyCurrent();
}

// Moves the table's current cell along, so that the user's keys go on from
// there, but paints no selection: the program sets the current cell to
// format cells one by one, and the last cell formatted would otherwise stay
// highlighted. Copying reads the selection from Row/Col and RowSel/ColSel.
void CMsflexgrid1::applyCurrent() {
    if (rowCount() == 0 || columnCount() == 0)
        return;
    // Raised around both calls, because each can lead back into currentChanged,
    // onCurrentCellChanged or onSelectionChanged, and these would overwrite the corner just set.
    m_syncing = true;
    selectionModel()->setCurrentIndex(model()->index(m_row, m_col), QItemSelectionModel::NoUpdate);
    selectionModel()->clearSelection();
    m_syncing = false;
}

// Takes over a move by the user. As in SetRow, LeaveCell goes out while Row and Col still name the
// old cell, and the selection shrinks to the new one.
void CMsflexgrid1::onCurrentCellChanged(int row, int col) {
    if (m_syncing || row < 0 || col < 0)
        return;
    if (row != m_row || col != m_col)
        emit LeaveCell();
    m_row = row;
    m_col = col;
    m_rowSel = row;
    m_colSel = col;
}

// A selection the user drags: its corner opposite the current cell.
void CMsflexgrid1::onSelectionChanged() {
    if (m_syncing)
        return;
    const QList<QTableWidgetSelectionRange> ranges = selectedRanges();
    if (ranges.isEmpty())
        return;
    const QTableWidgetSelectionRange& range = ranges.front();
    // With the current row at 5 and a block from 2 to 5, the top is not the current row, so RowSel
    // becomes 2. With the current row at 2 it becomes 5.
    m_rowSel = range.topRow() == m_row ? range.bottomRow() : range.topRow();
    m_colSel = range.leftColumn() == m_col ? range.rightColumn() : range.leftColumn();
}

// Whole-number division drops the fraction: at 96 dots per inch 100 twips become 6 pixels, and
// these read back as 90 twips.
int CMsflexgrid1::twipsToPixelsX(int twips) const { return twips * logicalDpiX() / kTwipsPerInch; }
int CMsflexgrid1::twipsToPixelsY(int twips) const { return twips * logicalDpiY() / kTwipsPerInch; }
int CMsflexgrid1::pixelsToTwipsX(int pixels) const { return pixels * kTwipsPerInch / logicalDpiX(); }
int CMsflexgrid1::pixelsToTwipsY(int pixels) const { return pixels * kTwipsPerInch / logicalDpiY(); }

// Position and size of the current cell. The position counts from the viewport's edge and moves
// with scrolling, so it is negative for a cell scrolled out to the left or top.
int CMsflexgrid1::GetCellLeft() const { return pixelsToTwipsX(columnViewportPosition(m_col)); }
int CMsflexgrid1::GetCellTop() const { return pixelsToTwipsY(rowViewportPosition(m_row)); }
int CMsflexgrid1::GetCellWidth() const { return pixelsToTwipsX(columnWidth(m_col)); }
int CMsflexgrid1::GetCellHeight() const { return pixelsToTwipsY(rowHeight(m_row)); }

// The colour is stored as a role because refreshCell sets the brush anew each time; a brush alone
// would be lost at the next text change.
void CMsflexgrid1::SetCellBackColor(std::uint32_t oleColor) {
    if (QTableWidgetItem* it = cell(m_row, m_col)) {
        it->setData(kRoleBackColor, oleColor);
        refreshCell(m_row, m_col);
    }
}

void CMsflexgrid1::SetCellForeColor(std::uint32_t oleColor) {
    if (QTableWidgetItem* it = cell(m_row, m_col)) {
        it->setData(kRoleForeColor, oleColor);
        refreshCell(m_row, m_col);
    }
}

void CMsflexgrid1::SetCellAlignment(short alignment) {
    if (QTableWidgetItem* it = cell(m_row, m_col)) {
        it->setData(kRoleAlignment, int(alignment));
        refreshCell(m_row, m_col);
    }
}

// A cell that was never marked has no value in this role and reads as false.
bool CMsflexgrid1::GetCellFlag() const {
    const QTableWidgetItem* it = cell(m_row, m_col);
    return it != nullptr && it->data(kRoleFlag).toBool();
}

void CMsflexgrid1::SetCellFlag(bool on) {
    if (QTableWidgetItem* it = cell(m_row, m_col))
        it->setData(kRoleFlag, on);
}

// Cells with an alignment of their own, and fixed cells, keep theirs; refreshCell sees to that.
void CMsflexgrid1::SetColAlignment(int col, short alignment) {
    if (col < 0 || col >= columnCount())
        return;
    m_colAlignments[std::size_t(col)] = alignment;
    for (int row = 0; row < rowCount(); ++row)
        refreshCell(row, col);
}

// Remembers the width as asked for and then fits the column, which may come out wider. A width
// that comes to 0 pixels hides the column.
void CMsflexgrid1::SetColWidth(int col, int twips) {
    if (col < 0 || col >= columnCount())
        return;
    m_colWidths[std::size_t(col)] = std::max(twipsToPixelsX(twips), 0);
    fitColumn(col);
}

// Gives the width the program set, not the one on the screen, so a column widened by a long text
// still reports its set width, rounded to whole pixels.
int CMsflexgrid1::GetColWidth(int col) const {
    if (col < 0 || col >= columnCount())
        return 0;
    return pixelsToTwipsX(widthAsSet(col));
}

// The column's width in pixels as the program set it, before any widening.
int CMsflexgrid1::widthAsSet(int col) const {
    // 0 is a real setting, that of a hidden column; only a negative value means unset.
    const int set = std::size_t(col) < m_colWidths.size() ? m_colWidths[std::size_t(col)] : -1;
    return set >= 0 ? set : horizontalHeader()->defaultSectionSize();
}

// Pixels a cell's text needs: the text in the grid's font, the margins the
// style keeps on both sides and the grid line.
int CMsflexgrid1::textWidth(int row, int col) const {
    const QTableWidgetItem* it = cell(row, col);
    if (it == nullptr || it->text().isEmpty())
        return 0;
    // With a style margin of 2, a text 40 pixels wide needs 40 + 2 * 3 + 1 = 47 pixels while the
    // grid lines are shown.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    return fontMetrics().horizontalAdvance(it->text()) + 2 * margin + (showGrid() ? 1 : 0);
}

// The set width, or the widest text's when that is more; hidden columns
// stay hidden.
void CMsflexgrid1::fitColumn(int col) {
    // Starts from the set width and not the present one, so a column can also become narrower once
    // its long text is gone.
    int width = widthAsSet(col);
    if (width > 0)
        for (int row = 0; row < rowCount(); ++row)
            width = std::max(width, textWidth(row, col));
    setColumnWidth(col, width);
}

void CMsflexgrid1::fitColumns() {
    for (int col = 0; col < columnCount(); ++col)
        fitColumn(col);
}

void CMsflexgrid1::SetRowHeight(int row, int twips) {
    if (row >= 0 && row < rowCount())
        setRowHeight(row, twipsToPixelsY(twips));
}

int CMsflexgrid1::GetRowHeight(int row) const { return pixelsToTwipsY(rowHeight(row)); }

std::string CMsflexgrid1::GetTextMatrix(int row, int col) const {
    const QTableWidgetItem* it = cell(row, col);
    return it == nullptr ? std::string() : ui::toCp1252(it->text());
}

void CMsflexgrid1::SetTextMatrix(int row, int col, const std::string& text) {
    if (QTableWidgetItem* it = cell(row, col)) {
        it->setText(ui::toQString(text));
        refreshCell(row, col);
        // Only ever widens, and measures just this cell, so filling a long grid does not measure
        // the whole column at each text. A hidden column stays hidden.
        if (widthAsSet(col) > 0)
            setColumnWidth(col, std::max(columnWidth(col), textWidth(row, col)));
    }
}

// The selected block as text, with tabs between columns and a lone carriage return between rows,
// none after the last. The far corner may lie above or left of the current cell, hence the min and
// max.
std::string CMsflexgrid1::GetClip() const {
    if (rowCount() == 0 || columnCount() == 0)
        return {};
    std::string clip;
    for (int row = std::min(m_row, m_rowSel); row <= std::max(m_row, m_rowSel); ++row) {
        if (row != std::min(m_row, m_rowSel))
            clip += '\r';
        for (int col = std::min(m_col, m_colSel); col <= std::max(m_col, m_colSel); ++col) {
            if (col != std::min(m_col, m_colSel))
                clip += '\t';
            clip += GetTextMatrix(row, col);
        }
    }
    return clip;
}

// Empties the cells and their own formats, also the fixed ones. The grid's size, the column
// alignments and the set widths stay.
void CMsflexgrid1::Clear() {
    for (int row = 0; row < rowCount(); ++row)
        for (int col = 0; col < columnCount(); ++col) {
            QTableWidgetItem* it = item(row, col);
            it->setText(QString());
            // An invalid QVariant makes the role count as absent, so refreshCell goes back to the
            // defaults.
            it->setData(kRoleAlignment, QVariant());
            it->setData(kRoleBackColor, QVariant());
            it->setData(kRoleForeColor, QVariant());
            it->setData(kRoleFlag, QVariant());
            refreshCell(row, col);
        }
    // Columns widened by the old texts return to their set widths.
    fitColumns();
}

void CMsflexgrid1::CopyToClipboard() { framework::CopyGridSelectionToClipboard(*this); }

std::string CMsflexgrid1::FormatNumber(double x) { return forms::FormatPastedNumber(x); }

// Returns true only for a key it has used up. Control is followed through its own press and
// release, so the caller must pass both; without the release, a plain C would later count as a
// copy.
bool CMsflexgrid1::PreTranslateKeys(const QKeyEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    const bool pressed = event->type() == QEvent::KeyPress;
    if (event->key() == Qt::Key_Control) {
        m_ctrlHeld = pressed;
        return false;
    }
    // While another widget has the focus, such as an editor on top of a cell, Ctrl+C is left to
    // it.
    if (pressed && event->key() == Qt::Key_C && m_ctrlHeld && hasFocus()) {
        CopyToClipboard();
        return true;
    }
    return false;
}

bool CMsflexgrid1::HoldsPastedNumber(int /*row*/, double /*shown*/) const { return true; }

// Pastes all or nothing: the whole text is read, and each number tested with holds, before convert
// writes the first cell. False means that nothing was written, either for lack of text or after a
// refusal, and only the refusal shows a message.
template <typename Convert, typename Holds>
bool CMsflexgrid1::pasteWith(Convert convert, Holds holds) {
    const std::optional<std::string> text = clipboardText();
    if (!text)
        return false;
    // Writing starts at the far corner of the selection, moved out of the fixed part: with one
    // fixed row and RowSel 0 it starts at row 1.
    const forms::PastedNumbers pasted =
        forms::ReadPastedNumbers(*text, std::max(m_rowSel, m_fixedRows), std::max(m_colSel, m_fixedCols),
                                 rowCount(), columnCount(), holds, forms::TextCoding::utf8, readPastedPiece);
    if (!pasted.refusal.empty()) {
        framework::CurrentPresenter().ShowErrorUtf8(framework::CurrentConfiguration().PROGRAMTITLE, pasted.refusal);
        return false;
    }
    for (const forms::PastedNumber& cell : pasted.cells)
        SetTextMatrix(cell.row, cell.col, convert(cell.value));
    return true;
}

bool CMsflexgrid1::PasteFromClipboard() {
    return pasteWith([](double value) { return FormatNumber(value); },
                     [this](int row, double value) { return HoldsPastedNumber(row, value); });
}

// Pasted values are converted to the display unit and written with that unit's number of decimals.
// Without units nothing is pasted.
bool CMsflexgrid1::PasteFromClipboardInUnits(const framework::CUnitSystems* units, int unitKind) {
    if (units == nullptr)
        return false;
    // The test looks at the converted value, because a finite number can overflow in the
    // conversion and has to be refused before any cell is written.
    return pasteWith(
        [units, unitKind](double value) {
            return platform::formatShownNumber(units->ToDisplay(value, unitKind), units->GetDecimals(unitKind));
        },
        [units, unitKind](int, double value) { return std::isfinite(units->ToDisplay(value, unitKind)); });
}

// Without units, or with a negative kind, the coefficients are written as they were pasted.
bool CMsflexgrid1::PasteCoefficientsFromClipboard(const framework::CUnitSystems* units, int unitKind) {
    const bool converted = units != nullptr && unitKind >= 0;
    // The test and the text share this one conversion, so what was judged is what gets written.
    const auto shown = [units, unitKind, converted](double value) {
        return converted ? units->ToDisplay(value, unitKind) : value;
    };
    return pasteWith([shown](double value) { return forms::FormatCoefficient(shown(value)); },
                     [shown](int, double value) { return std::isfinite(shown(value)); });
}

namespace {

// The character a key event types, as the grid's key-press event reports
// it: control characters for Ctrl+letter, 13 for Enter, 27 for Escape.
int typedCharacter(const QKeyEvent* event) {
    const int key = event->key();
    // Ctrl+C gives 3, as C lies two after A. This comes before the look at the event's text, which
    // is not used for Ctrl combinations.
    if ((event->modifiers() & Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z)
        return key - Qt::Key_A + 1;
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return 13;
    if (key == Qt::Key_Escape)
        return 27;
    if (key == Qt::Key_Backspace)
        return 8;
    const QString text = event->text();
    if (text.isEmpty() || event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return 0;
    const QChar c = text.front();
    // Keys that type nothing printable give 0, and keyPressEvent then sends no KeyPress.
    return c.isPrint() ? int(c.unicode()) : 0;
}

// Both Enter keys share one code. A key without a code here gives 0 and sends no KeyDown.
int virtualKey(const QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return kVkEnter;
        case Qt::Key_Control:
            return kVkControl;
        case Qt::Key_Escape:
            return kVkEscape;
        case Qt::Key_Delete:
            return kVkDelete;
        case Qt::Key_F1:
            return kVkF1;
        case Qt::Key_F2:
            return kVkF2;
        default:
            break;
    }
    const int key = event->key();
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
        return key;  // the same codes
    return 0;
}

}  // namespace

bool IsGridNavigationKey(int key) {
    switch (key) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            return true;
        default:
            return false;
    }
}

// textWidth depends on the font and on the style's margin, so a change of either makes the fitted
// widths stale.
void CMsflexgrid1::changeEvent(QEvent* event) {
    QTableWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fitColumns();
}

void CMsflexgrid1::keyPressEvent(QKeyEvent* event) {
    const int vk = virtualKey(event);
    int shift = 0;
    // One bit for each held key: Shift is 1, Ctrl 2 and Alt 4, so Ctrl+Shift arrives as 3.
    if (event->modifiers() & Qt::ShiftModifier)
        shift |= 1;
    if (event->modifiers() & Qt::ControlModifier)
        shift |= 2;
    if (event->modifiers() & Qt::AltModifier)
        shift |= 4;
    // KeyDown goes out before KeyPress for the same key: Escape sends its key code first and then
    // 27. Arrows and paging keys have no code here and send neither.
    if (vk != 0)
        emit KeyDown(vk, shift);
    // Arrows and pages move the current cell; typing never searches or edits.
    if (IsGridNavigationKey(event->key())) {
        QTableWidget::keyPressEvent(event);
        return;
    }
    const int typed = typedCharacter(event);
    if (typed != 0)
        emit KeyPress(typed);
    // An ignored key would go on to the parent, where Enter or Escape could act on a dialog.
    event->accept();
}

// DblClick is sent wherever in the cell area the click falls, also on a fixed cell, as the
// overlays let the mouse through.
void CMsflexgrid1::mouseDoubleClickEvent(QMouseEvent* event) {
    QTableWidget::mouseDoubleClickEvent(event);
    emit DblClick();
}

}  // namespace controls
