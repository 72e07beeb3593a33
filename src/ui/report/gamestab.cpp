#include "gamestab.h"

#include "reportcharts.h"
#include "reporttext.h"
#include "reportwidgets.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The most tables of what is not from a logged game: one a sheet.
constexpr int SheetTables = 4;

QLabel *newText(const QString &name)
{
    auto *label = new QLabel;
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// A table in the page shows all its rows and columns: the page scrolls, not the table.
void sizeToContents(QTableWidget &table)
{
    table.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table.setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    table.setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// The table and its title above it, shown and hidden together.
QWidget *boxOf(const QTableWidget &table)
{
    return table.parentWidget();
}

} // namespace

GamesTab::GamesTab(QWidget *parent)
    : QWidget(parent)
    , content_(new QWidget)
    , none_(newText(QStringLiteral("gamesnone")))
    , record_(newText(QStringLiteral("gamerecord")))
    , runsChart_(reportwidgets::newChartView(QStringLiteral("runschart")))
    , players_(new QComboBox)
    , ratesChart_(reportwidgets::newChartView(QStringLiteral("rateschart")))
    , coverage_(newText(QStringLiteral("gamecoverage")))
{
    setObjectName(QStringLiteral("games"));
    auto *area = new QScrollArea;
    area->setObjectName(QStringLiteral("gamespage"));
    area->setWidgetResizable(true);
    area->setWidget(buildPage());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(area);
    connect(players_, &QComboBox::currentIndexChanged, this, &GamesTab::chosenPlayerChanged);
    // A control reached by its letter comes into view, as one reached by Tab does.
    connect(qApp, &QApplication::focusChanged, area, [area](QWidget *, QWidget *now) {
        if (now && area->widget()->isAncestorOf(now))
            area->ensureWidgetVisible(now);
    });
}

QWidget *GamesTab::buildPage()
{
    auto *page = new QWidget;
    auto *outer = new QVBoxLayout(page);
    outer->addWidget(none_);
    outer->addWidget(content_);
    outer->addStretch();

    auto *layout = new QVBoxLayout(content_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(record_);
    // The log and the chart of its runs side by side: both grow a row a game.
    auto *logAndRuns = new QHBoxLayout;
    log_ = addTable(QStringLiteral("gamelog"), logAndRuns);
    logAndRuns->addWidget(runsChart_, 1, Qt::AlignTop);
    layout->addLayout(logAndRuns);

    auto *chooser = new QHBoxLayout;
    auto *label = new QLabel(tr("Pla&yer:"));
    label->setBuddy(players_);
    players_->setObjectName(QStringLiteral("gameplayer"));
    players_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    chooser->addWidget(label);
    chooser->addWidget(players_);
    chooser->addStretch();
    layout->addLayout(chooser);
    playerBatting_ = addTable(QStringLiteral("playerbatting"));
    playerPitching_ = addTable(QStringLiteral("playerpitching"));
    layout->addWidget(ratesChart_);
    playerGames_ = addTable(QStringLiteral("playergames"));
    for (int sheet = 0; sheet < SheetTables; ++sheet)
        notLogged_ << addTable(QStringLiteral("notlogged%1").arg(sheet + 1));
    layout->addWidget(coverage_);
    return page;
}

// Each table goes under its title, at the end of the page unless a row of it is given.
QTableWidget *GamesTab::addTable(const QString &name, QBoxLayout *row)
{
    auto *box = new QWidget;
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 6, 0, 6);
    QLabel *title = newText(name + QStringLiteral("title"));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    QTableWidget *table = reportwidgets::newTable(name);
    sizeToContents(*table);
    layout->addWidget(title);
    layout->addWidget(table, 0, Qt::AlignLeft);
    layout->addStretch();
    if (row)
        row->addWidget(box);
    else
        qobject_cast<QVBoxLayout *>(content_->layout())->addWidget(box);
    return table;
}

QString GamesTab::chosenPlayer() const
{
    return players_->currentData().toString();
}

void GamesTab::showGames(const season::GamesSection &games, const season::SeasonCharts &charts)
{
    none_->setText(games.none);
    none_->setVisible(!games.none.isEmpty());
    content_->setVisible(games.none.isEmpty());
    if (!games.none.isEmpty())
        return;
    record_->setText(games.record);
    offerPlayers(games.players);
    showTable(*log_, games.log);
    showTable(*playerBatting_, games.chosen.batting);
    showTable(*playerPitching_, games.chosen.pitching);
    showTable(*playerGames_, games.chosen.byGame);
    for (qsizetype index = 0; index < notLogged_.size(); ++index)
        showTable(*notLogged_.at(index), games.notLogged.value(index));
    coverage_->setText(games.coverage);
    showCharts(charts);
}

// A table without rows is not shown, nor its title.
void GamesTab::showTable(QTableWidget &table, const season::ReportTable &contents)
{
    boxOf(table)->setVisible(!contents.rows.isEmpty());
    QStringList texts = reportwidgets::flattened(contents);
    if (shownTables_.value(&table) == texts)
        return;
    findChild<QLabel *>(table.objectName() + QStringLiteral("title"))->setText(contents.title);
    table.setAccessibleName(contents.title);
    reportwidgets::fill(table, contents);
    // As tall as its rows: the scroll area would keep room for a row more.
    table.setFixedHeight(table.horizontalHeader()->sizeHint().height()
                         + table.verticalHeader()->length() + 2 * table.frameWidth());
    shownTables_.insert(&table, std::move(texts));
}

// The team first, then the players; the one chosen stays chosen while the log names him.
void GamesTab::offerPlayers(const QStringList &players)
{
    if (players == offered_ && players_->count() > 0)
        return;
    const QString chosen = chosenPlayer();
    const QSignalBlocker quiet(players_);
    players_->clear();
    players_->addItem(season::ReportText::tr("Team"), QString());
    for (const QString &player : players)
        players_->addItem(player, player);
    players_->setCurrentIndex(qMax(0, players_->findData(chosen)));
    offered_ = players;
}

void GamesTab::showCharts(const season::SeasonCharts &charts)
{
    if (!shownCharts_ || shownCharts_->runsForByGame != charts.runsForByGame
        || shownCharts_->runsAgainstByGame != charts.runsAgainstByGame)
        reportwidgets::replaceChart(*runsChart_, reportcharts::runsChart(charts));
    if (!shownCharts_ || shownCharts_->ratesOf != charts.ratesOf
        || shownCharts_->ratesByGame != charts.ratesByGame
        || shownCharts_->runsForByGame.size() != charts.runsForByGame.size())
        reportwidgets::replaceChart(*ratesChart_, reportcharts::ratesChart(charts));
    shownCharts_ = charts;
}
