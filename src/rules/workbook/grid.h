#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>
#include <QVector>

// One sheet's cells: 26 rows (row 0 the headings, rows 1 to 25 the players) by the sheet's
// columns (column 0 the row numbers, column 1 the name), each a plain text, and the
// current cell. The grid is the only store of the team's data.
class Grid : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int RowCount = 26;
    static constexpr int FirstPlayerRow = 1;
    static constexpr int LastPlayerRow = 25;
    static constexpr int NameColumn = 1;

    explicit Grid(int columns, QObject *parent = nullptr);

    int columns() const { return columns_; }
    int lastColumn() const { return columns_ - 1; }

    QString text(int row, int column) const;
    void setText(int row, int column, const QString &text);
    // Every cell, row after row: cell (row, column) is at row * columns() + column.
    const QVector<QString> &cells() const { return cells_; }

    int row() const { return row_; }
    int column() const { return column_; }
    void setCurrentCell(int row, int column);
    void setColumn(int column) { setCurrentCell(row_, column); }
    QString currentText() const { return text(row_, column_); }
    void setCurrentText(const QString &text) { setText(row_, column_, text); }

    // A player row's texts from column 1 to the last column.
    QStringList rowTexts(int row) const;
    // Writes a player row from column 1 on, telling the view once for the whole row.
    void setRowTexts(int row, const QStringList &texts);

    // Empties rows 1 to 25 from column 1 on; headings and row numbers stay.
    void clearPlayerRows();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

signals:
    void currentCellChanged(int row, int column);

private:
    int offset(int row, int column) const { return row * columns_ + column; }
    bool contains(int row, int column) const;

    int columns_;
    QVector<QString> cells_;
    int row_ = 0;
    int column_ = 0;
};

// Puts the grid's current cell back where it was when the guard was made.
class CurrentCellGuard
{
public:
    explicit CurrentCellGuard(Grid &grid)
        : grid_(grid)
        , row_(grid.row())
        , column_(grid.column())
    {}
    ~CurrentCellGuard() { grid_.setCurrentCell(row_, column_); }
    CurrentCellGuard(const CurrentCellGuard &) = delete;
    CurrentCellGuard &operator=(const CurrentCellGuard &) = delete;

private:
    Grid &grid_;
    int row_;
    int column_;
};
