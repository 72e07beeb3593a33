/*
 * Holds the typed lines of the game form as a Qt table and, beside them, an optional list of
 * season results matched to them by row number alone. setText and setLines change the typed text
 * and emit linesChanged; setSeason changes only the values shown below and stays silent on that
 * signal, so a listener that answers linesChanged with setSeason does not loop. Reads pass through
 * text and seasonText, between which data chooses by role.
 */
#include "gamelinesmodel.h"

#include "sheetprofile.h"

#include <QCoreApplication>

GameLinesModel::GameLinesModel(QList<TypedLine> lines, QObject *parent)
    : QAbstractTableModel(parent)
    , lines_(std::move(lines))
{}

void GameLinesModel::setLines(const QList<TypedLine> &lines)
{
    beginResetModel();
    lines_ = lines;
    // The season results belong to the old rows by position, so they must go before the reset ends
    // and views read again.
    season_.reset();
    endResetModel();
    emit linesChanged();
}

std::optional<std::size_t> GameLinesModel::gameColumnAt(int column)
{
    // With the name in column 0, table column 1 is game column 0 and lastColumn() is game column
    // GameColumnCount - 1; anything outside that range gives nothing.
    if (column <= NameColumn || column > lastColumn())
        return std::nullopt;
    return std::size_t(column - 1);
}

QString GameLinesModel::text(int row, int column) const
{
    if (row < 0 || row >= lines_.size())
        return {};
    const TypedLine &line = lines_.at(row);
    const std::optional<std::size_t> game = gameColumnAt(column);
    return game ? line.cells.at(*game) : line.name;
}

void GameLinesModel::setText(int row, int column, const QString &text)
{
    // Unchanged text returns early, so no signal goes out and listeners do no needless work.
    if (row < 0 || row >= lines_.size() || text == this->text(row, column))
        return;
    TypedLine &line = lines_[row];
    if (const std::optional<std::size_t> game = gameColumnAt(column))
        line.cells[*game] = text;
    else
        line.name = text;
    emit dataChanged(index(row, column), index(row, column), {Qt::DisplayRole});
    emit linesChanged();
}

QStringList GameLinesModel::keys() const
{
    QStringList keys;
    for (const TypedLine &line : lines_)
        keys << playerKey(line.name);
    return keys;
}

void GameLinesModel::setSeason(const std::optional<QList<SeasonLines>> &season)
{
    // The list may be shorter than the lines or absent: seasonOf checks the row against the season
    // list's own size.
    season_ = season;
    // With no rows there is no valid index to build a range from. Only SeasonRole is named, as the
    // typed text is untouched.
    if (!lines_.isEmpty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, lastColumn()), {SeasonRole});
}

const SeasonLines *GameLinesModel::seasonOf(int row) const
{
    if (!season_ || row < 0 || row >= season_->size())
        return nullptr;
    return &season_->at(row);
}

// The season sheet's cell the column adds to, as the sheet will show it.
QString GameLinesModel::seasonText(int row, int column) const
{
    const SeasonLines *season = seasonOf(row);
    const std::optional<std::size_t> game = gameColumnAt(column);
    if (!season || !game)
        return {};
    const GameColumn &each = gameColumns().at(*game);
    const QStringList &sheetRow = season->sheets.at(slotOf(each.sheet));
    // The row's texts start at the sheet's column 1, the name.
    return each.sheetColumn > 0 ? sheetRow.value(each.sheetColumn - 1) : QString();
}

int GameLinesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(lines_.size());
}

int GameLinesModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : lastColumn() + 1;
}

QVariant GameLinesModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole: return text(index.row(), index.column());
    case Qt::AccessibleTextRole:
        // The season value is painted by the delegate, not part of the display text, so
        // accessibility tools get both joined here.
        return text(index.row(), index.column()) + u' ' + seasonText(index.row(), index.column());
    case SeasonRole: return seasonText(index.row(), index.column());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(index.column() == NameColumn ? Qt::AlignLeft | Qt::AlignVCenter
                                                                : Qt::AlignCenter);
    default: return {};
    }
}

QVariant GameLinesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    if (const std::optional<std::size_t> game = gameColumnAt(section))
        return gameColumnHeading(*game);
    return sheetProfile(SheetKind::Batting).headings.value(0); // "Name"
}

Qt::ItemFlags GameLinesModel::flags(const QModelIndex &index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
