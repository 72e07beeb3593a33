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
// Shift+Tab is its mirror. False where there is no cell to go to.
bool moveAlongRow(Grid &grid, const SheetProfile &profile, bool back)
{
    const int row = grid.row();
    const int column = grid.column() + (back ? -1 : 1);
    if (column >= Grid::NameColumn && column <= profile.lastColumn()) {
        grid.setColumn(column);
        return true;
    }
    const int nextRow = row + (back ? -1 : 1);
    if (nextRow < Grid::FirstPlayerRow || nextRow > Grid::LastPlayerRow)
        return false;
    grid.setCurrentCell(nextRow, back ? profile.lastColumn() : Grid::NameColumn);
    return true;
}

// Enter and Tab move the cursor; the other steps then act on the new cell with no key.
bool moveForEnterOrTab(Grid &grid, const SheetProfile &profile, int code, bool &consumed)
{
    if (code == keycode::Enter && grid.row() < Grid::LastPlayerRow) {
        grid.setCurrentCell(grid.row() + 1, Grid::NameColumn);
        return true;
    }
    if (code == keycode::Tab || code == keycode::BackTab) {
        consumed = true;
        if (!moveAlongRow(grid, profile, code == keycode::BackTab))
            return true;
    }
    return false;
}

KeyOutcome typeInCountCell(Grid &grid, int code)
{
    KeyOutcome outcome;
    QString text = grid.currentText();
    if (code == '+' || code == '-') {
        // The value plus or minus one is what gets rounded: "2.5" goes up to 4, down to 2.
        const double step = code == '+' ? 1 : -1;
        const double result = cellvalue::rounded(cellvalue::cellValue(text) + step);
        if (code == '+' && (result < 0 || result > MaxCount)) {
            outcome.notice = countRangeNotice();
            outcome.recalculate = false;
            return outcome;
        }
        if (result < 0) {
            outcome.notice = countRangeNotice();
            grid.setCurrentText(QStringLiteral("0"));
        } else {
            grid.setCurrentText(cellvalue::plainNumber(result));
        }
        return outcome;
    }
    if (code == keycode::Backspace) {
        text.chop(1);
        grid.setCurrentText(text);
        return outcome;
    }
    if (code == keycode::Escape || code == keycode::Enter)
        return outcome;
    if (isDigitCode(code))
        text += QChar(code);
    else
        outcome.refusedBeep = true;
    if (text.size() > MaxTypedCountLength) {
        outcome.notice = countRangeNotice();
        text.chop(1);
    }
    grid.setCurrentText(text);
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

KeyOutcome applyKey(Grid &grid, const SheetProfile &profile, int code, const QString &text)
{
    KeyOutcome outcome;
    bool consumed = false;
    if (moveForEnterOrTab(grid, profile, code, consumed)) {
        outcome.recalculate = false;
        return outcome;
    }

    const int column = grid.column();
    const bool nameColumn = column == Grid::NameColumn;
    const bool hasKey = !consumed;

    if (nameColumn && hasKey && code != keycode::Backspace && code != keycode::Escape
        && code != keycode::Enter && grid.currentText().size() > MaxTypedNameLength - 1) {
        outcome.refusedBeep = true;
        outcome.recalculate = false;
        return outcome;
    }
    if (profile.isLocked(column)) {
        if (hasKey)
            outcome.notice = lockedColumnNotice();
        outcome.recalculate = false;
        return outcome;
    }
    if (!hasKey)
        return outcome;

    if (nameColumn) {
        if (code == keycode::Backspace) {
            QString name = grid.currentText();
            name.chop(1);
            grid.setCurrentText(name);
        } else if (code >= 32) {
            grid.setCurrentText(grid.currentText() + text);
        }
        return outcome;
    }
    if (profile.isCountColumn(column))
        return typeInCountCell(grid, code);
    return outcome;
}
