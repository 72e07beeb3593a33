/*
 * Makes the report's table and chart widgets and puts data into them. newTable and newChartView
 * return empty widgets without a parent, which the caller has to place or delete. fill and
 * replaceChart can be called repeatedly on the same widget, each time replacing what it showed.
 */
#include "reportwidgets.h"

#include "reportcharts.h"
#include "reporttables.h"

#include <QChart>
#include <QChartView>
#include <QHeaderView>
#include <QTableWidget>
#include <QtMath>

namespace reportwidgets {

QTableWidget *newTable(const QString &name)
{
    auto *table = new QTableWidget;
    table->setObjectName(name);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    return table;
}

// The columns are measured once, when all the cells are in, rather than again with every
// cell put in.
void fill(QTableWidget &table, const season::ReportTable &data)
{
    QHeaderView &header = *table.horizontalHeader();
    header.setSectionResizeMode(QHeaderView::Interactive);
    // Removes the old cells and headings but not the rows and columns, so both counts are set
    // again below.
    table.clear();
    table.setColumnCount(int(data.headings.size()));
    table.setHorizontalHeaderLabels(data.headings);
    // The total row takes one more row, the last: 12 rows and a total make 13, with the total at
    // index 12.
    const int rows = int(data.rows.size()) + (data.totalRow.isEmpty() ? 0 : 1);
    table.setRowCount(rows);
    const QList<bool> numeric = season::numericColumns(data);
    const auto putRow = [&table, &numeric](int row, const QStringList &cells, bool bold) {
        for (int column = 0; column < cells.size(); ++column) {
            auto *item = new QTableWidgetItem(cells.at(column));
            item->setTextAlignment((numeric.value(column) ? Qt::AlignRight : Qt::AlignLeft)
                                   | Qt::AlignVCenter);
            if (bold) {
                QFont font = item->font();
                font.setBold(true);
                item->setFont(font);
            }
            // The table takes ownership of the item and deletes it when it is cleared.
            table.setItem(row, column, item);
        }
    };
    for (int row = 0; row < data.rows.size(); ++row)
        putRow(row, data.rows.at(row), false);
    if (!data.totalRow.isEmpty())
        putRow(rows - 1, data.totalRow, true);
    header.setSectionResizeMode(QHeaderView::ResizeToContents);
}

// The number of rows stands between headings and cells: title A, headings H and ERA and one row 3,
// 2.50 give A, H, ERA, 1, 3, 2.50. An empty total row adds nothing.
QStringList flattened(const season::ReportTable &data)
{
    QStringList texts{data.title};
    texts << data.headings << QString::number(data.rows.size());
    for (const QStringList &row : data.rows)
        texts << row;
    return texts << data.totalRow;
}

void replaceChart(QChartView &view, std::unique_ptr<QChart> chart)
{
    // The view gives up its former chart when it gets a new one, so the old pointer is fetched
    // first and deleted last. The new chart must not be null, and its height and title are read
    // before release() empties the pointer.
    QChart *old = view.chart();
    view.setMinimumHeight(qCeil(reportcharts::naturalHeight(*chart)));
    view.setAccessibleName(chart->title());
    view.setChart(chart.release());
    delete old;
}

QChartView *newChartView(const QString &name)
{
    auto *view = new QChartView;
    view->setObjectName(name);
    view->setRenderHint(QPainter::Antialiasing);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return view;
}

} // namespace reportwidgets
