/*
 * Turns a workbook into a JSON recovery copy and back. RecoveredWorkbook::of takes the snapshot,
 * write lays it out as text, read checks the text and rebuilds the snapshot, and apply puts that
 * into a workbook. read builds a separate value and gives nothing at the first part that does not
 * fit, so a refused copy never reaches the workbook. Headings and row numbers are not stored; they
 * come from freshly made grids.
 */
#include "recoverycopy.h"

#include "grid.h"
#include "inningschoice.h"
#include "seasonfile.h"
#include "sheetprofile.h"
#include "teamfile.h"
#include "workbook.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace {

const QString Format = QStringLiteral("tallyhand-recovery");
// read accepts this version alone, so raising it makes it refuse the copies already written.
constexpr int FormatVersion = 1;

int columnsOf(SheetKind kind)
{
    return sheetProfile(kind).columns;
}

// Rows 1 to 25, each its cells from the name column on: the headings and row numbers are the
// sheet's own and are not kept.
QJsonArray playerRows(SheetKind kind, const QVector<QString> &cells)
{
    // The cells must cover the full grid even for a sheet that is not open, because at() requires
    // a valid index. With 10 columns, row 2 starts at 20 and its name is at 21.
    const int columns = columnsOf(kind);
    QJsonArray rows;
    for (int row = Grid::FirstPlayerRow; row <= Grid::LastPlayerRow; ++row) {
        QJsonArray texts;
        for (int column = Grid::NameColumn; column < columns; ++column)
            texts.append(cells.at(row * columns + column));
        rows.append(texts);
    }
    return rows;
}

QJsonObject sheetObject(SheetKind kind, const WorkbookState::Sheet &sheet)
{
    // Closed sheets are written too, with open false, so that the array keeps a place for each
    // kind.
    return {{QStringLiteral("open"), sheet.exists},
            {QStringLiteral("caption"), sheet.caption},
            {QStringLiteral("row"), sheet.row},
            {QStringLiteral("column"), sheet.column},
            {QStringLiteral("rows"), playerRows(kind, sheet.cells)}};
}

// A text a cell can hold: no longer than a team file keeps, and on one line.
bool isCell(const QJsonValue &value)
{
    // toString gives an empty text for a number or null, so isString has to tell those from an
    // empty cell.
    const QString text = value.toString();
    return value.isString() && text.size() <= teamfile::MaxValueLength && !text.contains(u'\n')
           && !text.contains(u'\r');
}

// The sheet as the copy holds it, its cells laid out as the grid's; nothing when it does not
// fit the sheet.
std::optional<WorkbookState::Sheet> readSheet(SheetKind kind, const QJsonObject &object)
{
    const int columns = columnsOf(kind);
    const QJsonArray rows = object.value(QStringLiteral("rows")).toArray();
    // LastPlayerRow serves as the count here, as player rows start at 1.
    if (rows.size() != Grid::LastPlayerRow)
        return std::nullopt;
    WorkbookState::Sheet sheet;
    sheet.exists = object.value(QStringLiteral("open")).toBool();
    sheet.caption = object.value(QStringLiteral("caption")).toString();
    // A missing or non-numeric position falls back to the first player's name cell, (1, 1).
    sheet.row = object.value(QStringLiteral("row")).toInt(Grid::FirstPlayerRow);
    sheet.column = object.value(QStringLiteral("column")).toInt(Grid::NameColumn);
    // Row 0 and column 0 are allowed, as the grid's cursor may stand there; with 10 columns, 0 to
    // 9 pass.
    if (sheet.row < 0 || sheet.row >= Grid::RowCount || sheet.column < 0 || sheet.column >= columns)
        return std::nullopt;
    // A new grid supplies the headings and row numbers the copy leaves out, and a vector of the
    // right size to write into.
    sheet.cells = newSheetGrid(kind)->cells();
    for (int index = 0; index < rows.size(); ++index) {
        const QJsonArray texts = rows.at(index).toArray();
        if (texts.size() != columns - Grid::NameColumn)
            return std::nullopt;
        // The array starts at the first player: with 10 columns, text 0 of array row 0 goes to row
        // 1, column 1, which is cell 11.
        const int row = Grid::FirstPlayerRow + index;
        for (int column = Grid::NameColumn; column < columns; ++column) {
            const QJsonValue text = texts.at(column - Grid::NameColumn);
            if (!isCell(text))
                return std::nullopt;
            sheet.cells[row * columns + column] = text.toString();
        }
    }
    return sheet;
}

} // namespace

RecoveredWorkbook RecoveredWorkbook::of(const Workbook &workbook)
{
    // The folder is carried beside the state, and apply sets it separately.
    return {WorkbookState::of(workbook), workbook.teamFolder()};
}

QString RecoveredWorkbook::teamShownName() const
{
    return state.teamName.toUpper();
}

namespace recoverycopy {

QByteArray write(const RecoveredWorkbook &workbook)
{
    QJsonArray sheets;
    // read finds each sheet by slotOf, so the order of AllSheetKinds must agree with the slots.
    for (const SheetKind kind : AllSheetKinds)
        sheets.append(sheetObject(kind, workbook.state.sheets.at(slotOf(kind))));
    const QJsonObject root{
        {QStringLiteral("format"), Format},
        {QStringLiteral("version"), FormatVersion},
        {QStringLiteral("teamName"), workbook.state.teamName},
        {QStringLiteral("teamFile"), workbook.state.teamFile},
        {QStringLiteral("teamFolder"), workbook.teamFolder},
        {QStringLiteral("inningsPerGame"), workbook.state.inningsPerGame},
        {QStringLiteral("sheets"), sheets},
        {QStringLiteral("games"), seasonfile::gamesToJson(workbook.state.games)},
        {QStringLiteral("details"), workbook.state.teamDetails},
        {QStringLiteral("plans"), seasonfile::plansToJson(workbook.state.gameDayPlans)}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

std::optional<RecoveredWorkbook> read(const QByteArray &bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    const QJsonObject root = document.object();
    // A missing version reads as 0 and is refused like a wrong one.
    if (error.error != QJsonParseError::NoError || root.value(QStringLiteral("format")) != Format
        || root.value(QStringLiteral("version")).toInt() != FormatVersion)
        return std::nullopt;
    const QJsonArray sheets = root.value(QStringLiteral("sheets")).toArray();
    // Checked before the loop, which picks sheets by position; a copy with fewer or more sheets
    // than there are kinds is refused.
    if (sheets.size() != int(AllSheetKinds.size()))
        return std::nullopt;
    RecoveredWorkbook copy;
    for (const SheetKind kind : AllSheetKinds) {
        std::optional<WorkbookState::Sheet> sheet =
            readSheet(kind, sheets.at(int(slotOf(kind))).toObject());
        if (!sheet)
            return std::nullopt;
        copy.state.sheets[slotOf(kind)] = std::move(*sheet);
    }
    copy.state.teamName = root.value(QStringLiteral("teamName")).toString();
    copy.state.teamFile = root.value(QStringLiteral("teamFile")).toString();
    // A missing number reads as 0, and like any other it must be among InningsChoices.
    copy.state.inningsPerGame = root.value(QStringLiteral("inningsPerGame")).toInt();
    if (std::find(InningsChoices.begin(), InningsChoices.end(), copy.state.inningsPerGame)
        == InningsChoices.end())
        return std::nullopt;
    copy.teamFolder = root.value(QStringLiteral("teamFolder")).toString();
    // Copies written before games were logged hold none.
    if (const QJsonValue games = root.value(QStringLiteral("games")); !games.isUndefined()) {
        auto read = seasonfile::gamesFromJson(games);
        // The result holds either the games or a QString; the latter refuses the whole copy, so
        // games are not lost silently.
        if (std::holds_alternative<QString>(read))
            return std::nullopt;
        copy.state.games = std::move(std::get<QList<Game>>(read));
    }
    if (const QJsonValue details = root.value(QStringLiteral("details")); !details.isUndefined()) {
        // Absent details leave the object empty, while a value of another type, null included,
        // refuses the copy.
        if (!details.isObject())
            return std::nullopt;
        copy.state.teamDetails = details.toObject();
    }
    // Nor game-day plans, before those were kept.
    if (const QJsonValue plans = root.value(QStringLiteral("plans")); !plans.isUndefined()) {
        auto read = seasonfile::plansFromJson(plans);
        if (std::holds_alternative<QString>(read))
            return std::nullopt;
        copy.state.gameDayPlans = std::move(std::get<QList<GameDayPlan>>(read));
    }
    return copy;
}

void apply(Workbook &workbook, const RecoveredWorkbook &copy)
{
    for (const SheetKind kind : AllSheetKinds) {
        const WorkbookState::Sheet &sheet = copy.state.sheets.at(slotOf(kind));
        if (!sheet.exists) {
            // A sheet closed in the copy is dropped here even if the workbook has it open.
            workbook.discardGrid(kind);
            continue;
        }
        // Called for open sheets only, since grid() makes the sheet when there is none.
        Grid &grid = workbook.grid(kind);
        const int columns = grid.columns();
        // Row 0 is left out, so the headings stay the grid's own. With 10 columns, row 2 takes
        // cells 21 to 29, the nine texts setRowTexts expects from column 1 on.
        for (int row = Grid::FirstPlayerRow; row <= Grid::LastPlayerRow; ++row)
            grid.setRowTexts(row, QStringList(sheet.cells.begin() + row * columns + 1,
                                              sheet.cells.begin() + (row + 1) * columns));
        grid.setCurrentCell(sheet.row, sheet.column);
    }
    // After the sheets: making the pitching sheet reads the innings from the settings file.
    for (const SheetKind kind : AllSheetKinds)
        workbook.setCaption(kind, copy.state.sheets.at(slotOf(kind)).caption);
    workbook.setTeamName(copy.state.teamName);
    workbook.setTeamFile(copy.state.teamFile);
    workbook.setTeamFolder(copy.teamFolder);
    workbook.setInningsPerGame(copy.state.inningsPerGame);
    // Passed on even when the copy holds none, as an empty list; the details and plans go the same
    // way.
    workbook.setGames(copy.state.games);
    workbook.setTeamDetails(copy.state.teamDetails);
    workbook.setGameDayPlans(copy.state.gameDayPlans);
}

} // namespace recoverycopy
