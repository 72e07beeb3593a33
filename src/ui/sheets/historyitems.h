#pragma once

class QMenu;
class WorkbookHistory;

// Appends Undo and Redo to a sheet's Edit menu after a separator. They act on the workbook's
// one history, are greyed when it has nothing to undo or redo and name the step they would
// take back or do again: "&Undo Typing in Row 4".
void addHistoryItems(QMenu &edit, WorkbookHistory &history);
