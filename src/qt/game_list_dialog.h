#pragma once
#include "game/pgn_index.h"

#include <QAbstractTableModel>
#include <QDialog>
#include <QString>

#include <array>
#include <vector>

class QLabel;
class QLineEdit;
class QSortFilterProxyModel;
class QTableView;

// The games of a collection as a table: number, White, Black, Result, Event, Date and moves. The numbers
// sort as numbers; every column is searched by the filter box.
class TGameListModel : public QAbstractTableModel {
  public:
    explicit TGameListModel(const std::vector<TPGNGameEntry>& games, QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    // The tag columns as Qt text, made once: sorting and filtering read them again and again.
    std::vector<std::array<QString, 5>> Tags;
    std::vector<int> Moves;
};

// Picks one game of the list: OK, Enter or a double click loads the selected game. Typing goes to the
// filter box, and the footer counts the games the filter shows.
class TGameListDialog : public QDialog {
  public:
    TGameListDialog(const QString& title, const std::vector<TPGNGameEntry>& games, QWidget* parent);
    // The index in the list of the selected game; -1 when none is selected.
    int ChosenGame() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void ShowCount();

    TGameListModel* Model;
    QSortFilterProxyModel* Filter;
    QTableView* Table;
    QLineEdit* Search;
    QLabel* Count;
};
