#pragma once

#include "reporttable.h"

#include <QString>
#include <QStringList>

#include <memory>

class QChart;
class QChartView;
class QTableWidget;

// The report's tables and charts as widgets, the same on every tab.
namespace reportwidgets {

QTableWidget *newTable(const QString &name);
// The table's rows, the team's row last and in bold.
void fill(QTableWidget &table, const season::ReportTable &data);
// The table's texts in one list, to tell whether a new fill would change anything.
QStringList flattened(const season::ReportTable &data);

QChartView *newChartView(const QString &name);
// The view takes the new chart, as tall as its rows need; the old one is no longer its and
// goes.
void replaceChart(QChartView &view, std::unique_ptr<QChart> chart);

} // namespace reportwidgets
