#pragma once

#include "reporttables.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace season {

// A chart already drawn, as a data URI ("data:image/svg+xml;base64,...", "data:image/png;...").
struct ChartImage {
    QString title;
    QByteArray dataUri;
};

// The Games tab's two charts: runs by game, and the chosen player's rates game by game.
struct GamesCharts {
    ChartImage runs;
    ChartImage rates;
};

// The report as one self-contained HTML5 document (to be saved as UTF-8): the title, each
// table with its team row, the leaders with their footnote, the charts, and the Games tab.
// Every text is escaped; a chart whose source is not an image data URI is left out, so the
// page never reaches outside itself.
QString seasonHtml(const SeasonReport &report, const QList<ChartImage> &charts = {},
                   const GamesCharts &gamesCharts = {});

} // namespace season
