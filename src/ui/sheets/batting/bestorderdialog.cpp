#include "bestorderdialog.h"

#include "battingcalc.h"
#include "battingorder.h"
#include "cellvalue.h"
#include "desktop.h"
#include "grid.h"
#include "history.h"
#include "lineupmodel.h"
#include "seasonstats.h"
#include "workbook.h"
#include "workbookinput.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTableWidget>
#include <QtConcurrent/QtConcurrentRun>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int DefaultBatters = 9;
constexpr int LeastBatters = 2;

enum PlayerColumn { PlayerName, PlateAppearances, Average, OnBase, Slugging };

// A count as the model takes it: pasted numbers beyond its range are held at its end.
int modelCount(qint64 count)
{
    return int(qBound<qint64>(0, count, qint64(1) << 30));
}

QString runsText(double runs)
{
    return QString::number(runs, 'f', 3);
}

QString sheetChangedText()
{
    return BestOrderDialog::tr(
        "The batting sheet has changed since this was found: press Find again.");
}

QString choiceChangedText()
{
    return BestOrderDialog::tr(
        "The choice of players or game length has changed since this was found: press Find "
        "again.");
}

} // namespace

// What one search works on: the model of the checked players and the worker's controls.
struct BestOrderDialog::Search {
    lineup::LineupModel model;
    int innings = 0;
    lineup::LineupSearchControl control;
    QElapsedTimer clock;
};

BestOrderDialog::BestOrderDialog(Workbook &workbook, Desktop &desktop, QWidget *parent)
    : QDialog(parent)
    , workbook_(workbook)
    , desktop_(desktop)
    , players_(new QTableWidget)
    , inningsChoice_(new QComboBox)
    , note_(new QLabel)
    , progress_(new QProgressBar)
    , speed_(new QLabel)
    , result_(new QTextBrowser)
    , findButton_(new QPushButton(tr("&Find")))
    , applyButton_(new QPushButton(tr("&Apply")))
    , cancelButton_(new QPushButton(tr("Cancel")))
{
    setObjectName(QStringLiteral("BestOrderDialog"));
    setWindowTitle(tr("Best Batting Order"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(640, 680);
    buildPlayerTable();
    buildCommands();
    checkDefaults();

    connect(&watcher_, &QFutureWatcher<lineup::LineupSearchResult>::finished, this, [this] {
        progressTimer_.stop();
        answer_ = watcher_.result();
        showResult();
        updateButtons();
        emit searchEnded();
    });
    connect(&progressTimer_, &QTimer::timeout, this, &BestOrderDialog::showProgress);
    progressTimer_.setInterval(50);

    if (Grid *batting = workbook_.existingGrid(SheetKind::Batting))
        connect(batting, &Grid::dataChanged, this, [this] {
            if (!applying_)
                markStale(sheetChangedText());
        });
    connect(&workbook_, &Workbook::gridDiscarded, this, [this](SheetKind kind) {
        if (kind == SheetKind::Batting)
            markStale(sheetChangedText());
    });
    connect(players_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (item->column() == PlayerName)
            markStale(choiceChangedText());
    });
    connect(inningsChoice_, &QComboBox::currentIndexChanged, this,
            [this] { markStale(choiceChangedText()); });
    updateButtons();
}

BestOrderDialog::~BestOrderDialog()
{
    cancelSearch();
    watcher_.waitForFinished();
}

void BestOrderDialog::buildPlayerTable()
{
    const season::SheetStats<season::BattingLine> batting =
        season::sheetStats<season::BattingLine>(season::seasonInput(workbook_).batting);
    players_->setObjectName(QStringLiteral("players"));
    players_->setAccessibleName(tr("Players to bat"));
    players_->setColumnCount(5);
    players_->setHorizontalHeaderLabels({tr("Player"), tr("PA"), tr("AVG"), tr("OBP"), tr("SLG")});
    players_->setRowCount(int(batting.players.size()));
    players_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    players_->verticalHeader()->hide();
    players_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    players_->horizontalHeader()->setSectionResizeMode(PlayerName, QHeaderView::Stretch);
    for (int index = 0; index < batting.players.size(); ++index) {
        const season::BattingLine &line = batting.players.at(index);
        rows_ << line.row;
        auto *name = new QTableWidgetItem(season::playerLabel(line.row, line.name));
        name->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        name->setCheckState(Qt::Unchecked);
        players_->setItem(index, PlayerName, name);
        const QStringList figures = {
            QString::number(line.plateAppearances()), season::fixedText(line.average(), 3),
            season::fixedText(line.onBase(), 3), season::fixedText(line.slugging(), 3)};
        for (int column = PlateAppearances; column <= Slugging; ++column) {
            auto *item = new QTableWidgetItem(figures.at(column - PlateAppearances));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            players_->setItem(index, column, item);
        }
    }
    connect(players_, &QTableWidget::itemChanged, this, [this] { updateButtons(); });
}

void BestOrderDialog::buildCommands()
{
    for (const int innings : {6, 7, 9})
        inningsChoice_->addItem(tr("%1 innings").arg(innings), innings);
    inningsChoice_->setObjectName(QStringLiteral("innings"));
    inningsChoice_->setCurrentIndex(
        std::max(0, inningsChoice_->findData(workbook_.inningsPerGame())));

    note_->setObjectName(QStringLiteral("note"));
    note_->setWordWrap(true);
    note_->setText(tr("Each player's counts are joined by 20 plate appearances at the whole "
                      "team's rates, so that a few games do not decide his place. The model "
                      "counts singles, doubles, triples, home runs, walks and outs; no double "
                      "plays, stolen bases or pitchers. See Help for its rules."));
    progress_->setObjectName(QStringLiteral("progress"));
    progress_->setAccessibleName(tr("Search progress"));
    progress_->setRange(0, 1000);
    progress_->setValue(0);
    speed_->setObjectName(QStringLiteral("speed"));
    result_->setObjectName(QStringLiteral("result"));

    findButton_->setObjectName(QStringLiteral("find"));
    findButton_->setDefault(true);
    applyButton_->setObjectName(QStringLiteral("apply"));
    cancelButton_->setObjectName(QStringLiteral("cancel"));
    auto *closeButton = new QPushButton(tr("&Close"));
    closeButton->setObjectName(QStringLiteral("close"));
    closeButton->setAutoDefault(false);
    applyButton_->setAutoDefault(false);
    cancelButton_->setAutoDefault(false);
    connect(findButton_, &QPushButton::clicked, this, &BestOrderDialog::find);
    connect(applyButton_, &QPushButton::clicked, this, &BestOrderDialog::apply);
    connect(cancelButton_, &QPushButton::clicked, this, &BestOrderDialog::cancelSearch);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);

    auto *gameLength = new QFormLayout;
    gameLength->addRow(tr("&Game length:"), inningsChoice_);
    auto *running = new QHBoxLayout;
    running->addWidget(progress_, 1);
    running->addWidget(speed_);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(findButton_);
    buttons->addWidget(applyButton_);
    buttons->addWidget(cancelButton_);
    buttons->addStretch();
    buttons->addWidget(closeButton);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Players to bat (at least two):")));
    layout->addWidget(players_, 2);
    layout->addLayout(gameLength);
    layout->addWidget(note_);
    layout->addLayout(running);
    layout->addWidget(result_, 3);
    layout->addLayout(buttons);
}

// The players with a number in the bo column, or else the nine with the most plate
// appearances (the lower row first among equals).
void BestOrderDialog::checkDefaults()
{
    const Grid &batting = workbook_.grid(SheetKind::Batting);
    QList<int> chosen;
    for (const int row : rows_)
        if (cellvalue::roundedValue(batting.text(row, batting::BattingOrder)) > 0)
            chosen << row;
    if (chosen.isEmpty()) {
        QList<int> byAppearances = rows_;
        const auto appearances = [this](int row) {
            return players_->item(int(rows_.indexOf(row)), PlateAppearances)->text().toLongLong();
        };
        std::stable_sort(byAppearances.begin(), byAppearances.end(),
                         [&](int a, int b) { return appearances(a) > appearances(b); });
        chosen = byAppearances.mid(0, DefaultBatters);
    }
    for (const int row : chosen)
        setChecked(row, true);
}

QList<int> BestOrderDialog::checkedRows() const
{
    QList<int> checked;
    for (int index = 0; index < rows_.size(); ++index)
        if (players_->item(index, PlayerName)->checkState() == Qt::Checked)
            checked << rows_.at(index);
    return checked;
}

void BestOrderDialog::setChecked(int row, bool checked)
{
    const qsizetype index = rows_.indexOf(row);
    if (index >= 0)
        players_->item(int(index), PlayerName)
            ->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

int BestOrderDialog::innings() const
{
    return inningsChoice_->currentData().toInt();
}

bool BestOrderDialog::isSearching() const
{
    return watcher_.isRunning();
}

void BestOrderDialog::updateButtons()
{
    const bool searching = isSearching();
    findButton_->setEnabled(!searching && checkedRows().size() >= LeastBatters);
    cancelButton_->setEnabled(searching);
    // A stale answer leaves Apply on, so that pressing it says why it is not written.
    applyButton_->setEnabled(!searching && answer_
                             && answer_->problem == lineup::LineupProblem::None
                             && !answer_->best.rows.isEmpty());
}

void BestOrderDialog::find()
{
    const QList<int> checked = checkedRows();
    if (isSearching() || checked.size() < LeastBatters)
        return;
    const season::SheetStats<season::BattingLine> batting =
        season::sheetStats<season::BattingLine>(season::seasonInput(workbook_).batting);
    // The checked players bat; the whole sheet gives the team rates their counts are joined by.
    QList<lineup::BatterCounts> counts;
    QList<lineup::BatterCounts> team;
    for (const season::BattingLine &line : batting.players) {
        team.append({line.row, modelCount(line.atBats), modelCount(line.singles),
                     modelCount(line.doubles), modelCount(line.triples), modelCount(line.homeRuns),
                     modelCount(line.walks)});
        if (checked.contains(line.row))
            counts.append(team.last());
    }

    search_ = std::make_unique<Search>();
    search_->model = lineup::LineupModel(counts, team);
    search_->innings = innings();
    searchedRows_ = search_->model.rows();
    answer_.reset();
    staleReason_.clear();
    result_->clear();
    progress_->setValue(0);
    speed_->clear();
    search_->clock.start();
    Search *search = search_.get();
    watcher_.setFuture(QtConcurrent::run([search] {
        return lineup::searchLineup(search->model, search->innings, &search->control);
    }));
    progressTimer_.start();
    updateButtons();
}

void BestOrderDialog::cancelSearch()
{
    if (search_ && isSearching())
        search_->control.cancel();
}

void BestOrderDialog::showProgress()
{
    if (!search_)
        return;
    const quint64 total = search_->control.total();
    const quint64 evaluated = search_->control.evaluated();
    if (total > 0)
        progress_->setValue(int(qMin<quint64>(1000, evaluated * 1000 / total)));
    const double seconds = static_cast<double>(search_->clock.elapsed()) / 1000.0;
    if (seconds > 0)
        speed_->setText(
            tr("%L1 orders a second").arg(qRound64(static_cast<double>(evaluated) / seconds)));
}

QList<int> BestOrderDialog::bestRows() const
{
    if (!answer_ || isStale() || answer_->problem != lineup::LineupProblem::None
        || answer_->best.rows.isEmpty())
        return {};
    return answer_->best.rows;
}

QString BestOrderDialog::orderText(const QList<int> &rows) const
{
    const Grid &batting = workbook_.grid(SheetKind::Batting);
    QStringList names;
    for (const int row : rows)
        names << season::playerLabel(row, batting.text(row, batting::Name)).toHtmlEscaped();
    return QStringLiteral("<ol><li>") + names.join(QStringLiteral("</li><li>"))
           + QStringLiteral("</li></ol>");
}

void BestOrderDialog::showResult()
{
    showProgress();
    if (!answer_)
        return;
    const lineup::LineupSearchResult &answer = *answer_;
    if (answer.problem != lineup::LineupProblem::None) {
        result_->setHtml(lineup::lineupProblemText(answer.problem).toHtmlEscaped());
        return;
    }
    progress_->setValue(answer.cancelled ? progress_->value() : 1000);
    if (answer.cancelled)
        speed_->setText(tr("cancelled"));
    const lineup::LineupModel &model = search_->model;
    const int games = search_->innings;
    QString html;
    if (isStale())
        html += QStringLiteral("<p><i>%1</i></p>").arg(staleReason_.toHtmlEscaped());
    html += QStringLiteral("<p><b>%1</b></p>").arg(lineup::lineupSearchVerdict(answer));
    html += tr("<p><b>Best order</b>: %1 runs a game of %2 innings</p>")
                .arg(runsText(answer.best.runsPerGame))
                .arg(games)
            + orderText(answer.best.rows);

    // The coach's own order, when the bo column orders every checked player.
    const Grid &batting = workbook_.grid(SheetKind::Batting);
    QList<std::pair<double, int>> byNumber;
    for (const int row : searchedRows_)
        byNumber.append({cellvalue::roundedValue(batting.text(row, batting::BattingOrder)), row});
    std::sort(byNumber.begin(), byNumber.end());
    bool ordered = !byNumber.isEmpty() && byNumber.first().first > 0;
    for (int index = 1; index < byNumber.size(); ++index)
        ordered = ordered && byNumber.at(index).first != byNumber.at(index - 1).first;
    if (ordered) {
        QList<int> order;
        for (const auto &[number, row] : byNumber)
            order << model.batterOfRow(row);
        html += tr("<p><b>Your bo order</b>: %1 runs a game</p>")
                    .arg(runsText(model.runsPerGame(order, games)));
    }

    // The computer batting order of the same players, worked out on a copy of their rows.
    Grid scratch(batting.columns());
    for (int index = 0; index < searchedRows_.size(); ++index) {
        QStringList texts = batting.rowTexts(searchedRows_.at(index));
        texts[0] = QString::number(index);
        scratch.setRowTexts(Grid::FirstPlayerRow + index, texts);
    }
    ComputerBattingOrder(scratch);
    QList<int> computer;
    QList<int> computerRows;
    for (int place = 0; place < searchedRows_.size(); ++place) {
        const int index = scratch.text(Grid::FirstPlayerRow + place, batting::Name).toInt();
        computer << index;
        computerRows << searchedRows_.at(index);
    }
    html += tr("<p><b>Computer Batting Order</b>: %1 runs a game</p>")
                .arg(runsText(model.runsPerGame(computer, games)))
            + orderText(computerRows);
    html += tr("<p><b>Worst order</b>: %1 runs a game</p>").arg(runsText(answer.worst.runsPerGame));

    html += tr("<p><b>The best five</b></p>") + QStringLiteral("<table cellpadding=\"2\">");
    const Grid &names = batting;
    for (const lineup::RankedOrder &order : answer.bestFive) {
        QStringList shortNames;
        for (const int row : order.rows)
            shortNames << season::playerLabel(row, names.text(row, batting::Name)).toHtmlEscaped();
        html += QStringLiteral("<tr><td align=\"right\">%1</td><td>%2</td></tr>")
                    .arg(runsText(order.runsPerGame), shortNames.join(QStringLiteral(", ")));
    }
    html += QStringLiteral("</table>");
    result_->setHtml(html);
}

void BestOrderDialog::markStale(const QString &reason)
{
    if (isStale() || (!answer_ && !isSearching()))
        return;
    staleReason_ = reason;
    if (answer_)
        showResult(); // the notice heads the answer
    else
        result_->setHtml(QStringLiteral("<p><i>%1</i></p>").arg(reason.toHtmlEscaped()));
    updateButtons();
}

// Writes 1 to N into the bo column of the best order's rows and empties it in the others, each
// cell as typing it would, its row recalculated.
void BestOrderDialog::apply()
{
    if (isStale() && answer_) {
        tell(desktop_, this,
             {tr("The order was not applied. %1").arg(staleReason_), windowTitle(),
              NoticeIcon::Information});
        return;
    }
    const QList<int> best = bestRows();
    if (best.isEmpty())
        return;
    Grid &batting = workbook_.grid(SheetKind::Batting);
    std::optional<Notice> firstNotice;
    workbook_.history().step(tr("Apply Best Batting Order"), SheetKind::Batting, [&] {
        // The dialog's own writes do not make its answer stale.
        const QScopedValueRollback applying(applying_, true);
        for (int row = Grid::FirstPlayerRow; row <= Grid::LastPlayerRow; ++row) {
            const qsizetype place = best.indexOf(row);
            const QString number = place >= 0 ? QString::number(place + 1) : QString();
            if (batting.text(row, batting::BattingOrder) == number)
                continue;
            batting.setText(row, batting::BattingOrder, number);
            if (const std::optional<Notice> notice =
                    RecalcBatting(batting, row, batting::BattingOrder);
                notice && !firstNotice)
                firstNotice = notice;
        }
    });
    if (firstNotice)
        tell(desktop_, this, *firstNotice);
}
