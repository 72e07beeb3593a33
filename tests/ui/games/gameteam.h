#pragma once

#include "grid.h"
#include "workbook.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <array>

// A team of eleven with half a season behind it, typed into the sheets by hand, and a model
// of the sheets written in the test's own terms: each sheet's rows in order, each row the
// player's name and his counts by sheet column. Adding a game to the model is the plain sum
// of its lines; it knows nothing of the program's game columns.
namespace gameteam {

// A game line in the scripts' words: "ab", "1b" ... "runs", "po", "a", "e", "outs" (outs
// pitched), "ph", "pbb" (the pitcher's hits and walks), "so", "er", "won", "loss", "save",
// "pitches", "sb", "cs".
using Counts = QMap<QString, int>;

struct SheetRow {
    QString name;
    QMap<int, int> counts; // sheet column to value
};

struct Sheets {
    std::array<QList<SheetRow>, SheetKindCount> rows;

    QList<SheetRow> &of(SheetKind kind) { return rows[slotOf(kind)]; }
    const QList<SheetRow> &of(SheetKind kind) const { return rows.at(slotOf(kind)); }
};

// Each sheet's columns the test knows: the counts and where they go.
struct Place {
    const char *count;
    SheetKind sheet;
    int column;
};
inline const QList<Place> &places()
{
    using enum SheetKind;
    static const QList<Place> table{
        {"ab", Batting, 2},    {"1b", Batting, 4},    {"2b", Batting, 5},    {"3b", Batting, 6},
        {"hr", Batting, 7},    {"bb", Batting, 8},    {"ko", Batting, 9},    {"rbi", Batting, 10},
        {"runs", Batting, 11}, {"po", Fielding, 2},   {"a", Fielding, 3},    {"e", Fielding, 4},
        {"ph", Pitching, 3},   {"pbb", Pitching, 4},  {"so", Pitching, 5},   {"er", Pitching, 6},
        {"won", Pitching, 7},  {"loss", Pitching, 8}, {"save", Pitching, 9}, {"sb", Stolen, 2},
        {"cs", Stolen, 3}};
    return table;
}
inline constexpr int BattingHits = 3;
inline constexpr int PitchingInnings = 2;
inline constexpr int BattingAverage = 12;

inline Sheets halfSeason()
{
    Sheets sheets;
    const auto batter = [&](const char *name, QList<int> counts) {
        // ab, 1b, 2b, 3b, hr, bb, ko, rbi, runs; hits are the four kinds
        SheetRow row{QString::fromUtf8(name), {}};
        const int columns[] = {2, 4, 5, 6, 7, 8, 9, 10, 11};
        for (int at = 0; at < 9; ++at)
            row.counts[columns[at]] = counts.at(at);
        row.counts[BattingHits] = counts.at(1) + counts.at(2) + counts.at(3) + counts.at(4);
        sheets.of(SheetKind::Batting) << row;
    };
    batter("Ana Garcia", {30, 7, 2, 1, 0, 5, 4, 6, 9});
    batter("Ben Torres", {28, 6, 1, 0, 1, 4, 6, 5, 7});
    batter("Cal Ruiz", {25, 5, 1, 0, 0, 2, 7, 4, 3});
    batter("Dan Lopez", {31, 6, 2, 0, 3, 3, 5, 11, 6});
    batter("Eve Moreno", {27, 5, 1, 0, 0, 6, 4, 3, 5});
    batter("Fay Ortiz", {29, 7, 0, 1, 0, 2, 8, 5, 4});
    batter("Gus Reyes", {24, 4, 1, 0, 0, 3, 9, 2, 3});
    batter("Hal Vargas", {30, 8, 2, 1, 0, 4, 5, 6, 8});
    batter("Ivy Castro", {22, 3, 0, 0, 0, 5, 7, 1, 2});
    batter("Jon Rivera", {18, 3, 1, 0, 0, 2, 6, 2, 1});
    batter("Kim Flores", {20, 4, 0, 0, 0, 3, 5, 2, 4});
    const auto row = [&](SheetKind kind, const char *name, QList<int> counts) {
        SheetRow made{QString::fromUtf8(name), {}};
        for (int at = 0; at < counts.size(); ++at)
            made.counts[2 + at] = counts.at(at);
        sheets.of(kind) << made;
    };
    using enum SheetKind;
    row(Fielding, "Ana Garcia", {12, 20, 3});
    row(Fielding, "Ben Torres", {15, 18, 2});
    row(Fielding, "Cal Ruiz", {3, 8, 1});
    row(Fielding, "Dan Lopez", {60, 4, 2});
    row(Fielding, "Eve Moreno", {55, 6, 1});
    row(Fielding, "Fay Ortiz", {10, 14, 4});
    row(Fielding, "Gus Reyes", {9, 1, 0});
    row(Fielding, "Hal Vargas", {14, 1, 1});
    row(Fielding, "Ivy Castro", {7, 0, 1});
    row(Fielding, "Jon Rivera", {2, 3, 0});
    row(Fielding, "Kim Flores", {5, 1, 1});
    // ip, hits, bb, so, er, won, loss, save
    row(Pitching, "Cal Ruiz", {20, 15, 9, 24, 7, 3, 1, 0});
    row(Pitching, "Jon Rivera", {12, 10, 6, 11, 5, 1, 2, 2});
    row(Pitching, "Ben Torres", {5, 6, 3, 4, 3, 0, 1, 0});
    row(Stolen, "Ana Garcia", {6, 1});
    row(Stolen, "Ben Torres", {4, 2});
    row(Stolen, "Hal Vargas", {5, 1});
    row(Stolen, "Eve Moreno", {1, 1});
    return sheets;
}

// Types the model's rows into the workbook's sheets, from row 1 on, as a coach had.
inline void writeInto(Workbook &book, const Sheets &sheets)
{
    for (const SheetKind kind : AllSheetKinds) {
        int row = Grid::FirstPlayerRow;
        for (const SheetRow &each : sheets.of(kind)) {
            Grid &grid = book.grid(kind);
            grid.setText(row, Grid::NameColumn, each.name);
            for (auto cell = each.counts.cbegin(); cell != each.counts.cend(); ++cell)
                grid.setText(row, cell.key(), QString::number(cell.value()));
            ++row;
        }
    }
}

// What a game adds: each line's counts onto the player's row of every sheet he has a count
// for, a new player in the sheet's next row; whole innings of the outs pitched; hits of the
// four kinds. `outsBefore` are the outs each pitcher had logged before, whose thirds carry.
inline void add(Sheets &sheets, const QList<QPair<QString, Counts>> &lines,
                const QMap<QString, int> &outsBefore = {})
{
    for (const auto &[name, counts] : lines) {
        const auto rowOf = [&](SheetKind kind) -> SheetRow & {
            QList<SheetRow> &rows = sheets.of(kind);
            for (SheetRow &row : rows)
                if (row.name == name)
                    return row;
            rows << SheetRow{name, {}};
            return rows.last();
        };
        for (const Place &place : places())
            if (counts.contains(QLatin1String(place.count)))
                rowOf(place.sheet).counts[place.column] += counts.value(QLatin1String(place.count));
        for (const char *kind : {"1b", "2b", "3b", "hr"})
            if (counts.contains(QLatin1String(kind)))
                rowOf(SheetKind::Batting).counts[BattingHits] += counts.value(QLatin1String(kind));
        // The pitches thrown have no column, yet make a pitcher's row.
        if (counts.contains(QStringLiteral("outs")) || counts.contains(QStringLiteral("pitches"))) {
            const int before = outsBefore.value(name);
            rowOf(SheetKind::Pitching).counts[PitchingInnings] +=
                (before + counts.value(QStringLiteral("outs"))) / 3 - before / 3;
        }
    }
}

// Where the sheets differ from the model: "<sheet> row <n>: <what>", empty when alike. Every
// row 1 to 25 is read; a row the model has not must be empty.
inline QStringList differences(const Workbook &book, const Sheets &sheets)
{
    QStringList found;
    for (const SheetKind kind : AllSheetKinds) {
        const Grid *grid = book.existingGrid(kind);
        const QList<SheetRow> &rows = sheets.of(kind);
        for (int row = Grid::FirstPlayerRow; row <= Grid::LastPlayerRow; ++row) {
            const QString where = QStringLiteral("sheet %1 row %2: ").arg(int(kind)).arg(row);
            const QString name = grid ? grid->text(row, Grid::NameColumn) : QString();
            if (row - 1 >= rows.size()) {
                if (!name.isEmpty())
                    found << where + QStringLiteral("unexpected ") + name;
                continue;
            }
            const SheetRow &expected = rows.at(row - 1);
            if (name != expected.name) {
                found << where + name + QStringLiteral(" is not ") + expected.name;
                continue;
            }
            for (auto cell = expected.counts.cbegin(); cell != expected.counts.cend(); ++cell)
                if (grid->text(row, cell.key()).toInt() != cell.value())
                    found << where
                                 + QStringLiteral("column %1 holds %2, not %3")
                                       .arg(cell.key())
                                       .arg(grid->text(row, cell.key()))
                                       .arg(cell.value());
        }
    }
    return found;
}

// The batting average as the sheet writes it: hits over at bats, to three places, half up.
inline QString averageText(int hits, int atBats)
{
    const int thousandths = (2 * 1000 * hits + atBats) / (2 * atBats);
    return QStringLiteral("%1.%2")
        .arg(thousandths / 1000)
        .arg(thousandths % 1000, 3, 10, QChar(u'0'));
}

} // namespace gameteam
