/*
 * Shows a game's header, clocks and moves, and turns clicks, keys and palette picks into requests
 * to the window events. A panel view comes in through Refresh or Show and is handed on to each
 * part of the panel. Requests go out through callbacks set in the panel's constructor. A request
 * does not move the mark in the table by itself; that happens when a later view carries the new
 * current half-move. The table is refilled on its first view and when the version of the moves
 * changes, otherwise only the mark moves.
 */
#include "qt/move_panel.h"

#include "gfx/panel_text.h"
#include "qt/score_graph.h"
#include "qt/setup_palette.h"

#include <QFormLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The values matter: the half-move arithmetic below relies on White being column 1 and Black
// column 2.
enum TMoveColumn : int { NumberColumn, WhiteColumn, BlackColumn };

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QTableWidgetItem* ReadOnlyItem(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    // Enabled but neither selectable nor editable, since the current move is shown by the colours
    // that Mark sets, not by a selection.
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

} // namespace

QString ClockText(long milliseconds) {
    const TClockFields clock = ClockFields(milliseconds);
    // Each field is padded with zeros to at least two digits, so 1, 2 and 3 give 01:02:03; hours
    // of 100 or more take the room they need.
    return QString("%1:%2:%3")
        .arg(clock.Hours, 2, 10, QChar('0'))
        .arg(clock.Minutes, 2, 10, QChar('0'))
        .arg(clock.Seconds, 2, 10, QChar('0'));
}

TMoveTable::TMoveTable(QWidget* parent) : QTableWidget(0, 3, parent) {
    setHorizontalHeaderLabels({"", "White", "Black"});
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setSectionResizeMode(NumberColumn, QHeaderView::ResizeToContents);
    horizontalHeader()->setSectionResizeMode(WhiteColumn, QHeaderView::Stretch);
    horizontalHeader()->setSectionResizeMode(BlackColumn, QHeaderView::Stretch);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumHeight(3 * (fontMetrics().height() + 6));
    connect(this, &QTableWidget::cellClicked, this, [this](int row, int column) {
        const int halfMove = HalfMoveAt(row, column);
        if (halfMove > 0 && GoToMove) GoToMove(halfMove);
    });
}

// A game that Black began has its first row's White cell empty.
int TMoveTable::HalfMoveAt(int row, int column) const {
    if (column != WhiteColumn && column != BlackColumn) return 0;
    // Half-moves count from 1. When White began, row 1 in Black's column gives 2 * 1 + 2 = 4; when
    // Black began, row 0 gives 0 for White's cell and 1 for Black's.
    const int halfMove = 2 * row + column - (BlackBegan ? 1 : 0);
    return halfMove >= 1 && halfMove <= Total ? halfMove : 0;
}

QTableWidgetItem* TMoveTable::CellOf(int halfMove) const {
    if (halfMove < 1 || halfMove > Total) return nullptr;
    // The inverse of HalfMoveAt, counting cells from 0. Half-move 4 with White to begin has index
    // 3, so row 1 and Black's column; when Black began, half-move 1 has index 1, so row 0 and
    // Black's column.
    const int index = halfMove - 1 + (BlackBegan ? 1 : 0);
    return item(index / 2, WhiteColumn + index % 2);
}

void TMoveTable::Fill(const TPanelView& view) {
    ShownVersion = view.MovesVersion;
    Filled = true;
    BlackBegan = view.BlackBegan;
    Total = static_cast<int>(view.Moves.size());
    // The replaced items took their colours with them, so no cell is marked now; -1 makes Show
    // mark the current move again even if its number is the same as before.
    Current = -1;
    // The empty White cell of a game that Black began counts as a cell: four moves then need five
    // cells, which round up to three rows.
    const int cells = Total + (BlackBegan ? 1 : 0);
    setRowCount((cells + 1) / 2);
    for (int row = 0; row < rowCount(); ++row) {
        setItem(row, NumberColumn, ReadOnlyItem(QString("%1.").arg(row + 1)));
        for (int column : {WhiteColumn, BlackColumn}) {
            const int halfMove = 2 * row + column - (BlackBegan ? 1 : 0);
            const bool exists = halfMove >= 1 && halfMove <= Total;
            // A half-move below 1 occurs only in the first White cell when Black began, which
            // shows dots; cells past the last move stay blank.
            setItem(row, column,
                    ReadOnlyItem(exists ? FromUtf8(view.Moves[static_cast<size_t>(halfMove - 1)])
                                        : QString(halfMove < 1 ? "..." : "")));
        }
    }
}

void TMoveTable::Mark(int halfMove) {
    // The old mark has to go while Current still names it. Empty brushes give the cell back its
    // default colours.
    if (QTableWidgetItem* old = CellOf(Current)) {
        old->setBackground(QBrush());
        old->setForeground(QBrush());
    }
    Current = halfMove;
    if (QTableWidgetItem* now = CellOf(Current)) {
        now->setBackground(palette().highlight());
        now->setForeground(palette().highlightedText());
    }
    ScrollToCurrent();
}

// Half-move 0, the position before the first move, has no cell, so the list goes to its top
// instead.
void TMoveTable::ScrollToCurrent() {
    if (QTableWidgetItem* now = CellOf(Current))
        scrollToItem(now);
    else
        scrollToTop();
}

void TMoveTable::resizeEvent(QResizeEvent* event) {
    QTableWidget::resizeEvent(event);
    ScrollToCurrent();
}

void TMoveTable::Show(const TPanelView& view) {
    // Filled is needed beside the version because ShownVersion starts at 0, which a first view
    // might carry too.
    if (!Filled || view.MovesVersion != ShownVersion) Fill(view);
    if (view.CurrentHalfMove != Current) Mark(view.CurrentHalfMove);
}

void TMoveTable::keyPressEvent(QKeyEvent* event) {
    int target = -1;
    // With Ctrl, Alt or Meta held the key becomes 0 and falls to the default case, so such
    // combinations reach OtherKey; Shift makes no difference here.
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    switch (plain ? event->key() : 0) {
    case Qt::Key_Home: target = 0; break;
    case Qt::Key_End: target = Total; break;
    case Qt::Key_Left: target = Current - 1; break;
    case Qt::Key_Right: target = Current + 1; break;
    // Up and Down stop at the ends, so Up from half-move 1 goes to 0, while Left and Right may
    // step outside the range and are dropped by the check below.
    case Qt::Key_Up: target = std::max(0, Current - 2); break;
    case Qt::Key_Down: target = std::min(Total, Current + 2); break;
    default:
        if (!OtherKey || !OtherKey(event)) QTableWidget::keyPressEvent(event);
        return;
    }
    // A step that leads nowhere is still taken here and does not go on to OtherKey.
    if (target >= 0 && target <= Total && target != Current && GoToMove) GoToMove(target);
}

TMovePanel::TMovePanel(QWidget* parent)
    : QWidget(parent), WhiteClock(new QLabel(this)), BlackClock(new QLabel(this)),
      Table(new TMoveTable(this)), SetupPalette(new TSetupPalette(this)),
      ScoreGraph(new TScoreGraphWidget(this)) {
    auto* header = new QFormLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->setVerticalSpacing(2);
    // Show looks the labels up by these same names, so the two lists must agree: a name missing
    // here would make Show call through a null pointer.
    for (const char* field : {"White", "Black", "Event", "Date", "Result"}) {
        auto* value = new QLabel(this);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        header->addRow(QString(field) + ":", value);
        Fields[field] = value;
    }
    // The clocks stand as the picture has them: White's on the left, Black's on the right, whichever
    // side the board is seen from.
    auto* clocks = new QHBoxLayout;
    WhiteClock->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    BlackClock->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    clocks->addWidget(WhiteClock);
    clocks->addWidget(BlackClock);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(header);
    layout->addLayout(clocks);
    layout->addWidget(SetupPalette);
    layout->addWidget(Table, 1);
    layout->addWidget(ScoreGraph);
    SetupPalette->hide();
    // Events is read at the time of the click, so the panel can be built before SetEvents is
    // called.
    Table->GoToMove = [this](int halfMove) {
        if (Events) Events->EvGoToMove(halfMove);
    };
    // This copies the callback, so it must come after the table's is set, and giving the table
    // another one later leaves the graph with this one.
    ScoreGraph->GoToMove = Table->GoToMove;
    SetupPalette->PiecePicked = [this](int piece) {
        if (Events) Events->EvPickSetupPiece(piece);
        // Fetches a fresh view at once, so that the palette is shown as the events stand after the
        // pick.
        Refresh();
    };
}

void TMovePanel::ShowClocks(const TPanelView& view) {
    const QString mover = "<b>%1</b>";
    const QString white = "White " + ClockText(view.WhiteClock);
    const QString black = "Black " + ClockText(view.BlackClock);
    // The side to move is set in bold, 0 for White and 1 for Black; with another value neither
    // clock is bold.
    WhiteClock->setText(view.SideToMove == 0 ? mover.arg(white) : white);
    BlackClock->setText(view.SideToMove == 1 ? mover.arg(black) : black);
    WhiteClock->setToolTip("White's clock, on the left below the board");
    BlackClock->setToolTip("Black's clock, on the right below the board");
}

void TMovePanel::Refresh() {
    if (Events) Show(Events->PanelView());
}

void TMovePanel::Show(const TPanelView& view) {
    const TGameHeader& header = view.Header;
    const std::pair<const char*, const std::string*> fields[] = {{"White", &header.White},
                                                                 {"Black", &header.Black},
                                                                 {"Event", &header.Event},
                                                                 {"Date", &header.Date},
                                                                 {"Result", &header.Result}};
    for (const auto& [name, value] : fields) Fields[name]->setText(FromUtf8(*value));
    ShowClocks(view);
    SetupPalette->setVisible(view.SetupMode);
    if (view.SetupMode) SetupPalette->Show(view);
    Table->Show(view);
    ScoreGraph->Show(view.Graph, view.CurrentHalfMove);
}

QString TMovePanel::Shown(const QString& field) const {
    // The clock texts include the side's name and, for the side to move, the bold markup around
    // it.
    if (field == "White clock") return WhiteClock->text();
    if (field == "Black clock") return BlackClock->text();
    const auto found = Fields.find(field);
    // An unknown field gives an empty string; find is used so that asking does not add an entry to
    // the map.
    return found == Fields.end() ? QString() : found->second->text();
}
