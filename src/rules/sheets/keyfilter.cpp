/*
 * Decides what one typed key does to a grid. applyKey settles cursor movement first, then refuses
 * keys for a full name or a locked column, and only then edits, handing count cells to
 * typeInCountCell. Cell texts are written here, while the beep, the message, the cursor move and
 * the recalculation are left to the caller through KeyOutcome.
 */
#include "keyfilter.h"

#include "cellvalue.h"
#include "grid.h"
#include "sheetprofile.h"

#include <QCoreApplication>

namespace {

bool isDigitCode(int code)
{
    return code >= '0' && code <= '9';
}

// Tab moves one cell on along the row, on to the next row's name after the last column;
// Shift+Tab is its mirror. Nothing where there is no cell to go to.
std::optional<GridCell> alongRow(GridCell from, const SheetProfile &profile, bool back)
{
    const int column = from.column + (back ? -1 : 1);
    if (column >= Grid::NameColumn && column <= profile.lastColumn())
        return GridCell{from.row, column};
    const int nextRow = from.row + (back ? -1 : 1);
    // Tab in the last row's last column and Shift+Tab in the first row's name end here; applyKey
    // then neither moves nor recalculates.
    if (nextRow < Grid::FirstPlayerRow || nextRow > Grid::LastPlayerRow)
        return std::nullopt;
    return GridCell{nextRow, back ? profile.lastColumn() : Grid::NameColumn};
}

KeyOutcome typeInCountCell(Grid &grid, GridCell cell, int code)
{
    KeyOutcome outcome;
    const auto setText = [&](const QString &written) {
        grid.setText(cell.row, cell.column, written);
    };
    QString text = grid.text(cell.row, cell.column);
    if (code == '+' || code == '-') {
        // The value plus or minus one is what gets rounded: "2.5" goes up to 4, down to 2.
        const double step = code == '+' ? 1 : -1;
        const double result = cellvalue::rounded(cellvalue::cellValue(text) + step);
        // A plus that leaves the range changes nothing: 999 + 1 gives 1000, so the cell keeps its
        // text and no recalculation is asked for.
        if (code == '+' && (result < 0 || result > MaxCount)) {
            outcome.notice = countRangeNotice();
            outcome.recalculate = false;
            return outcome;
        }
        // A minus below 0 does write: 0 - 1 gives -1, so the cell becomes "0", the message is
        // shown and the recalculation still runs.
        if (result < 0) {
            outcome.notice = countRangeNotice();
            setText(QStringLiteral("0"));
        } else {
            setText(cellvalue::plainNumber(result));
        }
        return outcome;
    }
    if (code == keycode::Backspace) {
        text.chop(1);
        setText(text);
        return outcome;
    }
    // The text stays as it is, but the row is still recalculated. Enter gets this far only on the
    // last player row.
    if (code == keycode::Escape || code == keycode::Enter)
        return outcome;
    if (isDigitCode(code))
        text += QChar(code);
    else
        outcome.refusedBeep = true;
    // The digit is appended first and taken off again if it made the text too long: "123" and a 4
    // give "1234", which goes back to "123" with the message.
    if (text.size() > MaxTypedCountLength) {
        outcome.notice = countRangeNotice();
        text.chop(1);
    }
    setText(text);
    return outcome;
}

} // namespace

Notice lockedColumnNotice()
{
    return {QCoreApplication::translate("KeyFilter", "Can Not Input In This Column"),
            shortCaption()};
}

Notice countRangeNotice()
{
    return {QCoreApplication::translate("KeyFilter", "All input must be between 0 and 999"),
            longCaption()};
}

KeyOutcome applyKey(Grid &grid, const SheetProfile &profile, GridCell cursor, int code,
                    const QString &text)
{
    KeyOutcome outcome;
    // Enter and Tab move the cursor; Tab's other steps then act on the new cell with no key.
    if (code == keycode::Enter && cursor.row < Grid::LastPlayerRow) {
        // Enter goes to the start of the next row, not to the cell below. On the last player row
        // the condition fails and Enter is treated as a key in the current cell.
        outcome.moveTo = GridCell{cursor.row + 1, Grid::NameColumn};
        outcome.recalculate = false;
        return outcome;
    }
    const bool hasKey = code != keycode::Tab && code != keycode::BackTab;
    if (!hasKey) {
        outcome.moveTo = alongRow(cursor, profile, code == keycode::BackTab);
        if (!outcome.moveTo) {
            outcome.recalculate = false;
            return outcome;
        }
    }

    // After Tab this is the cell moved to, for other keys the one under the cursor; the checks
    // below apply to either.
    const GridCell cell = outcome.moveTo.value_or(cursor);
    const QString current = grid.text(cell.row, cell.column);
    const bool nameColumn = cell.column == Grid::NameColumn;

    // Backspace must pass even when the name is full, or a name of 23 characters could not be
    // shortened.
    if (nameColumn && hasKey && code != keycode::Backspace && code != keycode::Escape
        && code != keycode::Enter && current.size() > MaxTypedNameLength - 1) {
        outcome.refusedBeep = true;
        outcome.recalculate = false;
        return outcome;
    }
    if (profile.isLocked(cell.column)) {
        // Tab may land on a locked column without a message; only a key meant for the cell brings
        // one.
        if (hasKey)
            outcome.notice = lockedColumnNotice();
        outcome.recalculate = false;
        return outcome;
    }
    if (!hasKey)
        return outcome;

    if (nameColumn) {
        if (code == keycode::Backspace) {
            QString name = current;
            name.chop(1);
            grid.setText(cell.row, cell.column, name);
        } else if (code >= 32) {
            grid.setText(cell.row, cell.column, current + text);
        }
        return outcome;
    }
    if (profile.isCountColumn(cell.column))
        return typeInCountCell(grid, cell, code);
    return outcome;
}
