// How large the grid view asks to be.

#include "gridview.h"

#include "grid.h"

#include <QHeaderView>
#include <QScrollBar>

namespace {

// Rows a sheet shows at least when it is not maximised.
constexpr int RowsShown = 10;

} // namespace

QSize GridView::sizeHint() const
{
    const int frame = 2 * frameWidth();
    int rows = 0;
    int shown = 0;
    for (int row = Grid::FirstPlayerRow; row < grid_.rowCount() && shown < RowsShown; ++row) {
        if (isRowHidden(row))
            continue;
        rows += rowHeight(row);
        ++shown;
    }
    // The other rows are a scroll away.
    const bool scrolls = shown < grid_.rowCount() - Grid::FirstPlayerRow;
    const int scrollBar =
        scrolls ? style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, verticalScrollBar())
                : 0;
    return {frame + verticalHeader()->width() + horizontalHeader()->length() + scrollBar,
            frame + horizontalHeader()->sizeHint().height() + rows};
}
