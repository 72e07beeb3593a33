#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace season {

// One table of the report as text, the same for the window, the printout and the HTML.
struct ReportTable {
    QString title;
    QStringList headings;
    QList<QStringList> rows;
    QStringList totalRow; // the team's sums and rates; empty for a table without one
    QString footnote;     // what a mark in the table means; empty when nothing is marked
};

} // namespace season
