/*
 * Keeps a sheet's cells in one flat vector, row after row, and serves them to Qt views as a table
 * model. Reads outside the grid give an empty text and writes there are dropped. Writers change
 * the vector first and then emit dataChanged, once per cell or once per block. The current cell is
 * kept here too, and its moves are announced so that the undo history can end a typing step.
 */
#include "grid.h"

Grid::Grid(int columns, QObject *parent)
    : QAbstractTableModel(parent)
    , columns_(columns)
    , cells_(RowCount * columns)
{
    // Row r shows its number after a blank, as a non-negative number is written as text.
    for (int row = FirstPlayerRow; row <= LastPlayerRow; ++row)
        cells_[offset(row, 0)] = u' ' + QString::number(row);
}

bool Grid::contains(int row, int column) const
{
    // The column needs its own check, as offset() would wrap: with 10 columns, (0, 10) lands on
    // cell (1, 0).
    return row >= 0 && row < RowCount && column >= 0 && column < columns_;
}

QString Grid::text(int row, int column) const
{
    return contains(row, column) ? cells_.at(offset(row, column)) : QString();
}

void Grid::setText(int row, int column, const QString &text)
{
    if (!contains(row, column))
        return;
    QString &cell = cells_[offset(row, column)];
    if (cell == text)
        return;
    cell = text;
    const QModelIndex changed = index(row, column);
    emit dataChanged(changed, changed, {Qt::DisplayRole});
    // Headers are drawn from row 0 and column 0, and views refresh them on this signal, not on
    // dataChanged.
    if (row == 0 || column == 0)
        emit headerDataChanged(row == 0 ? Qt::Horizontal : Qt::Vertical, row == 0 ? column : row,
                               row == 0 ? column : row);
}

void Grid::setCurrentCell(int row, int column)
{
    if (!contains(row, column) || (row == row_ && column == column_))
        return;
    row_ = row;
    column_ = column;
    emit currentCellChanged(row_, column_);
}

QStringList Grid::rowTexts(int row) const
{
    QStringList texts;
    texts.reserve(columns_ - NameColumn);
    for (int column = NameColumn; column < columns_; ++column)
        texts << text(row, column);
    return texts;
}

void Grid::setRowTexts(int row, const QStringList &texts)
{
    if (row < FirstPlayerRow || row > LastPlayerRow)
        return;
    // Surplus texts are dropped and missing ones leave their cells alone: with 10 columns, 12
    // texts fill columns 1 to 9, and 3 texts fill 1 to 3.
    const int count = qMin(int(texts.size()), columns_ - NameColumn);
    for (int index = 0; index < count; ++index)
        cells_[offset(row, NameColumn + index)] = texts.at(index);
    if (count > 0)
        emit dataChanged(index(row, NameColumn), index(row, NameColumn + count - 1),
                         {Qt::DisplayRole});
}

void Grid::clearPlayerRows()
{
    for (int row = FirstPlayerRow; row <= LastPlayerRow; ++row)
        for (int column = NameColumn; column < columns_; ++column)
            cells_[offset(row, column)].clear();
    // One signal covers the whole block, sent after the last cell is emptied.
    emit dataChanged(index(FirstPlayerRow, NameColumn), index(LastPlayerRow, lastColumn()),
                     {Qt::DisplayRole});
}

int Grid::rowCount(const QModelIndex &parent) const
{
    // Cells have no children, so a valid parent has no rows; the table itself is the invalid
    // parent.
    return parent.isValid() ? 0 : RowCount;
}

int Grid::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : columns_;
}

QVariant Grid::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    // Names read from the left, the statistics line up in the middle of their columns.
    if (role == Qt::TextAlignmentRole)
        return int((index.column() > NameColumn ? Qt::AlignHCenter : Qt::AlignLeft)
                   | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    return text(index.row(), index.column());
}

// The view hides row 0 and column 0 and shows them as its fixed headers instead.
QVariant Grid::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    return orientation == Qt::Horizontal ? text(0, section) : text(section, 0);
}

Qt::ItemFlags Grid::flags(const QModelIndex &index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
