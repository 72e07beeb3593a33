#pragma once

#include "chartseries.h"
#include "gamestables.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <QWidget>

#include <optional>

class QBoxLayout;
class QChartView;
class QComboBox;
class QLabel;
class QTableWidget;

// The season report's Games tab: the game log with the team's record, the runs of each game,
// the chosen player's (or the team's) last five games beside his season and his AVG, OBP and
// SLG game by game, and what the sheets hold that no logged game added. One page that scrolls,
// each table as tall as its rows; with no game logged, a sentence that says so and nothing
// else. It fills again only the tables and charts whose contents changed.
class GamesTab : public QWidget
{
    Q_OBJECT

public:
    explicit GamesTab(QWidget *parent = nullptr);

    void showGames(const season::GamesSection &games, const season::SeasonCharts &charts);
    // The player chosen (playerKey()), empty for the team.
    QString chosenPlayer() const;

signals:
    // The coach chose another player: the tab needs his tables and chart.
    void chosenPlayerChanged();

private:
    QWidget *buildPage();
    QTableWidget *addTable(const QString &name, QBoxLayout *row = nullptr);
    void showTable(QTableWidget &table, const season::ReportTable &contents);
    void offerPlayers(const QStringList &players);
    void showCharts(const season::SeasonCharts &charts);

    QWidget *content_; // all but the sentence of no game
    QLabel *none_;
    QLabel *record_;
    QTableWidget *log_;
    QChartView *runsChart_;
    QComboBox *players_;
    QTableWidget *playerBatting_;
    QTableWidget *playerPitching_;
    QChartView *ratesChart_;
    QTableWidget *playerGames_;
    QList<QTableWidget *> notLogged_; // one for each sheet that can hold more than the games
    QLabel *coverage_;
    QHash<const QTableWidget *, QStringList> shownTables_;
    QStringList offered_;
    std::optional<season::SeasonCharts> shownCharts_;
};
