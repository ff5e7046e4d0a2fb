// The game list of Load Game as real widgets on the offscreen platform: its columns, sorting, the filter
// and the game it hands back.
#include "qt/game_list_dialog.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

// The order differs by column: White gives indexes 1, 2, 0 and the half-moves give 2, 1, 0. Two
// games share the event "WCh", which gives the filter something to keep and something to drop.
std::vector<TPGNGameEntry> Games() {
    std::vector<TPGNGameEntry> games(3);
    games[0] = {0, "Carlsen", "Nakamura", "1-0", "Blitz", "2024.01.01", "", 81};
    games[1] = {100, "Anand", "Topalov", "1/2-1/2", "WCh", "2010.05.11", "", 40};
    games[2] = {200, "Botvinnik", "Tal", "0-1", "WCh", "1960.03.15", "", 9};
    return games;
}

QString Cell(const QAbstractItemModel& model, int row, int column) {
    return model.data(model.index(row, column), Qt::DisplayRole).toString();
}

TEST(GameListDialog, ShowsTheSevenColumnsOfEachGame) {
    const std::vector<TPGNGameEntry> games = Games();
    TGameListModel model(games);
    ASSERT_EQ(model.columnCount(), 7);
    ASSERT_EQ(model.rowCount(), 3);
    QStringList titles;
    for (int column = 0; column < 7; ++column)
        titles << model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    EXPECT_EQ(titles.join(','), "#,White,Black,Result,Event,Date,Moves");
    QStringList first;
    for (int column = 0; column < 7; ++column) first << Cell(model, 0, column);
    EXPECT_EQ(first.join(','), "1,Carlsen,Nakamura,1-0,Blitz,2024.01.01,41"); // 81 half-moves: 41 moves
    // Nine half-moves are rounded up to five moves, as Black did not answer the last one.
    EXPECT_EQ(Cell(model, 2, 6), "5");
}

// The chosen game is the one selected, whatever the order and the filter show.
TEST(GameListDialog, HandsBackTheSelectedGameThroughSortAndFilter) {
    const std::vector<TPGNGameEntry> games = Games();
    TGameListDialog dialog("Load Game", games, nullptr);
    // The widgets are found by type, so the test relies on the dialog holding one table and one
    // line edit.
    auto* table = dialog.findChild<QTableView*>();
    auto* filter = dialog.findChild<QLineEdit*>();
    ASSERT_NE(table, nullptr);
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(dialog.ChosenGame(), 0) << "the first game is selected at first";

    table->sortByColumn(1, Qt::AscendingOrder); // by White: Anand, Botvinnik, Carlsen
    table->selectRow(1);
    // Row 1 of the sorted table is Botvinnik, who is at index 2 in the list passed in; ChosenGame
    // gives that index, not the row.
    EXPECT_EQ(dialog.ChosenGame(), 2);

    // Lower case typing still matches "WCh", and the Blitz game drops out.
    QTest::keyClicks(filter, "wch");
    EXPECT_EQ(table->model()->rowCount(), 2);
    table->selectRow(0);
    EXPECT_EQ(dialog.ChosenGame(), 1);
    // Compared as text, "20" would come before "5" and row 0 would be the wrong game.
    table->sortByColumn(6, Qt::AscendingOrder); // moves as numbers: 5 before 20
    table->selectRow(0);
    EXPECT_EQ(dialog.ChosenGame(), 2);
}

TEST(GameListDialog, EnterAcceptsAndEscapeCancels) {
    const std::vector<TPGNGameEntry> games = Games();
    // Each key gets a fresh dialog, so the result of one cannot carry over to the other.
    for (auto [key, result] :
         {std::pair{Qt::Key_Return, QDialog::Accepted}, {Qt::Key_Escape, QDialog::Rejected}}) {
        TGameListDialog dialog("Load Game", games, nullptr);
        dialog.show();
        QTest::keyClick(dialog.findChild<QTableView*>(), key);
        EXPECT_EQ(dialog.result(), result);
    }
}

// Typing goes to the filter at once, the arrows still move through the list, and the footer counts the
// games the filter leaves.
TEST(GameListDialog, TypingFiltersAtOnceAndTheFooterCountsTheGamesShown) {
    const std::vector<TPGNGameEntry> games = Games();
    TGameListDialog dialog("Load Game", games, nullptr);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto* table = dialog.findChild<QTableView*>();
    auto* filter = dialog.findChild<QLineEdit*>();
    // Reads the label afresh on each call, finding it by the word "games"; without such a label it
    // gives an empty string.
    auto footer = [&dialog] {
        for (QLabel* label : dialog.findChildren<QLabel*>())
            if (label->text().contains("games")) return label->text();
        return QString();
    };
    EXPECT_EQ(footer(), "3 games");
    // The keys go to whichever widget has the focus, with no click on the filter first, so this
    // also checks where the focus is when the dialog opens.
    QTest::keyClicks(QApplication::focusWidget(), "wch");
    EXPECT_EQ(filter->text(), "wch");
    EXPECT_EQ(table->model()->rowCount(), 2);
    EXPECT_EQ(footer(), "2 of 3 games shown");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(dialog.ChosenGame(), 2) << "Down goes from Anand - Topalov to Botvinnik - Tal";
    // Added to the text already there, this makes the filter "wch nobody", which fits no game.
    QTest::keyClicks(QApplication::focusWidget(), " nobody");
    EXPECT_EQ(footer(), "0 of 3 games shown");
    filter->clear();
    EXPECT_EQ(footer(), "3 games");
}

} // namespace
