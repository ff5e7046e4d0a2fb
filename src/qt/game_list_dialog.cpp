/*
 * Shows a collection's games in a table that can be sorted and filtered, and reports which one is
 * selected. The model turns the entries into Qt text once, and a proxy between model and table
 * does the sorting and filtering. Typing in the search box changes the proxy's pattern, then the
 * selection and the footer. Table rows are therefore proxy rows, and a choice has to be mapped
 * back to the model, whose rows follow the vector given at construction.
 */
#include "qt/game_list_dialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>

#include <array>

namespace {

constexpr std::array<const char*, 7> ColumnTitles{"#", "White", "Black", "Result", "Event", "Date", "Moves"};
// The values index ColumnTitles, so both lists must keep the same order.
enum TColumn : int {
    NumberColumn,
    WhiteColumn,
    BlackColumn,
    ResultColumn,
    EventColumn,
    DateColumn,
    MovesColumn
};

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Full moves, as a score sheet counts them: a last move of White alone counts as one.
int FullMoves(const TPGNGameEntry& game) {
    // Integer division rounds an odd count up: 5 half moves give 3, 4 give 2 and 0 gives 0.
    return (game.HalfMoves + 1) / 2;
}

} // namespace

TGameListModel::TGameListModel(const std::vector<TPGNGameEntry>& games, QObject* parent)
    : QAbstractTableModel(parent) {
    // Tags and Moves grow together, one element per game, so the same row number indexes both.
    Tags.reserve(games.size());
    Moves.reserve(games.size());
    for (const TPGNGameEntry& game : games) {
        // The order must follow the columns from White to Date, because data() finds a tag by its
        // distance from WhiteColumn.
        Tags.push_back({FromUtf8(game.White), FromUtf8(game.Black), FromUtf8(game.Result),
                        FromUtf8(game.Event), FromUtf8(game.Date)});
        Moves.push_back(FullMoves(game));
    }
}

int TGameListModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells of a flat table have no rows below them.
    return parent.isValid() ? 0 : static_cast<int>(Tags.size());
}

int TGameListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(ColumnTitles.size());
}

QVariant TGameListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::TextAlignmentRole)) return {};
    const bool number = index.column() == NumberColumn || index.column() == MovesColumn;
    if (role == Qt::TextAlignmentRole)
        return number ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                      : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    const auto row = static_cast<std::size_t>(index.row());
    // The value stays an int so that the proxy puts 9 before 10; as text, "10" would come first.
    if (index.column() == NumberColumn) return index.row() + 1;
    if (index.column() == MovesColumn) return Moves[row];
    // White, column 1, reads tag 0, and Date, column 5, reads tag 4.
    return Tags[row][static_cast<std::size_t>(index.column() - WhiteColumn)];
}

QVariant TGameListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= static_cast<int>(ColumnTitles.size()))
        return {};
    return QString(ColumnTitles[static_cast<std::size_t>(section)]);
}

TGameListDialog::TGameListDialog(const QString& title, const std::vector<TPGNGameEntry>& games,
                                 QWidget* parent)
    : QDialog(parent), Model(new TGameListModel(games, this)), Filter(new QSortFilterProxyModel(this)),
      Table(new QTableView(this)), Search(new QLineEdit(this)), Count(new QLabel(this)) {
    setWindowTitle(title);
    Filter->setSourceModel(Model);
    // -1 means all columns to Qt; the default, column 0, would match the game number alone.
    Filter->setFilterKeyColumn(-1);
    Filter->setFilterCaseSensitivity(Qt::CaseInsensitive);
    Table->setModel(Filter);
    Table->setSortingEnabled(true);
    // Enabling sorting sorts at once by the header's current indicator, so the wanted order is set
    // after it.
    Table->sortByColumn(NumberColumn, Qt::AscendingOrder);
    Table->setSelectionBehavior(QAbstractItemView::SelectRows);
    Table->setSelectionMode(QAbstractItemView::SingleSelection);
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table->verticalHeader()->hide();
    // Rows of one fixed height, a line of text each: more games in view, and no row is measured.
    Table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Table->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    Table->horizontalHeader()->setStretchLastSection(false);
    Table->horizontalHeader()->setSectionResizeMode(EventColumn, QHeaderView::Stretch);
    // A game is selected from the start, so OK works at once; with an empty list nothing is
    // selected.
    Table->selectRow(0);

    Search->setPlaceholderText("Filter: a player, an event, a date...");
    Search->setClearButtonEnabled(true);
    Search->installEventFilter(this);
    connect(Search, &QLineEdit::textChanged, this, [this](const QString& text) {
        Filter->setFilterFixedString(text);
        // The proxy has already dropped the rows that no longer match. A selection that survived
        // is kept; otherwise the first match takes its place, and with no match ChosenGame()
        // returns -1.
        if (!Table->selectionModel()->hasSelection()) Table->selectRow(0);
        ShowCount();
    });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(Table, &QTableView::doubleClicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Search);
    layout->addWidget(Table);
    layout->addWidget(Count);
    layout->addWidget(buttons);
    resize(760, 420);
    // The fixed widths add up to 570 of the 760 pixels; the Event column stretches over what is
    // left.
    Table->setColumnWidth(NumberColumn, 60);
    Table->setColumnWidth(WhiteColumn, 150);
    Table->setColumnWidth(BlackColumn, 150);
    Table->setColumnWidth(ResultColumn, 60);
    Table->setColumnWidth(DateColumn, 90);
    Table->setColumnWidth(MovesColumn, 60);
    ShowCount();
    // Typing filters at once; the arrows and the page keys still move through the list.
    Search->setFocus();
}

void TGameListDialog::ShowCount() {
    const int shown = Filter->rowCount(), total = Model->rowCount();
    Count->setText(shown == total ? QString("%1 games").arg(total)
                                  : QString("%1 of %2 games shown").arg(shown).arg(total));
}

bool TGameListDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched != Search || event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    switch (static_cast<QKeyEvent*>(event)->key()) {
    // These keys go to the table although the search box has the focus, and returning true keeps
    // the box from handling them too. Other keys, Home and End among them, stay with the box.
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: QCoreApplication::sendEvent(Table, event); return true;
    default: return false;
    }
}

int TGameListDialog::ChosenGame() const {
    const QModelIndexList rows = Table->selectionModel()->selectedRows();
    if (rows.isEmpty()) return -1;
    // Under a filter or another sort order the two row numbers differ: if the third game is the
    // only match, it is row 0 here and row 2 in the source.
    return Filter->mapToSource(rows.front()).row();
}
