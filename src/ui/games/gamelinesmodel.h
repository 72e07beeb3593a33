#pragma once

#include "gameentry.h"
#include "gameops.h"

#include <QAbstractTableModel>
#include <QList>

#include <cstddef>
#include <optional>

// The game form's table: a row a player, column 0 his name and then the game columns in the
// order of gameColumns(), each cell the text typed into it; under each typed cell the season
// sheet's value it adds to, as it will be after the game (SeasonRole).
class GameLinesModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int NameColumn = 0;
    // The season value under a cell: the sheet's text after the game, or nothing.
    static constexpr int SeasonRole = Qt::UserRole + 1;

    explicit GameLinesModel(QList<TypedLine> lines, QObject *parent = nullptr);

    // The game column of a table column; nothing for the name.
    static std::optional<std::size_t> gameColumnAt(int column);
    static int tableColumnOf(std::size_t gameColumn) { return int(gameColumn) + 1; }
    static int lastColumn() { return int(GameColumnCount); }

    const QList<TypedLine> &lines() const { return lines_; }
    QString text(int row, int column) const;
    void setText(int row, int column, const QString &text);
    // Every row anew.
    void setLines(const QList<TypedLine> &lines);
    // The players' keys, row by row ("" for a row without a name).
    QStringList keys() const;

    // Each row's season lines after the game, in row order; nothing when the sheets could not
    // take the game.
    void setSeason(const std::optional<QList<SeasonLines>> &season);
    const SeasonLines *seasonOf(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

signals:
    // A cell's text changed.
    void linesChanged();

private:
    QString seasonText(int row, int column) const;

    QList<TypedLine> lines_;
    std::optional<QList<SeasonLines>> season_;
};
