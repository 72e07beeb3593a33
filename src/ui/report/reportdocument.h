#pragma once

#include "chartseries.h"
#include "reporttables.h"

class QPagedPaintDevice;

// The season report on paper or in a PDF: the title, every table (its headings again on each
// new page), the leaders with their footnote, the charts, and the Games tab from a new page,
// all as text and lines.
namespace reportdocument {

// Paints the report onto the device's pages; false when the device could not be painted on.
bool paintReport(QPagedPaintDevice &device, const season::SeasonReport &report,
                 const season::SeasonCharts &charts);

} // namespace reportdocument
