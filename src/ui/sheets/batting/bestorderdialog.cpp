/*
 * Lets the coach check players and set rules, searches on a worker thread for the order the model
 * values highest, and writes it into the bo column on request. find() gathers what the worker
 * needs in a Search, so that it reads no widget or grid; a timer polls the search's control
 * meanwhile, and the watcher's finished signal stores and shows the answer. Changes to the sheet
 * or the choices go through markStale, which leaves the answer on view but keeps apply() from
 * writing it. rows_ gives the sheet row of each table line and must keep the table's order.
 */
#include "bestorderdialog.h"

#include "battingcalc.h"
#include "battingorder.h"
#include "cellvalue.h"
#include "desktop.h"
#include "grid.h"
#include "history.h"
#include "lineupchoice.h"
#include "lineupmodel.h"
#include "seasonstats.h"
#include "workbook.h"
#include "workbookinput.h"

#include "threadwork.h"
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QTableWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// Where the choose box starts, and also how many players are checked at first when the bo column
// holds no numbers.
constexpr int DefaultBatters = 9;
constexpr int LeastBatters = 2;
constexpr int DefaultTimeLimit = 30; // seconds

// The values are the table's column numbers, and PlayerColumns at the end is their count.
// PlateAppearances to Slugging must stay together and in this order, since the table is filled
// with them in one loop.
enum PlayerColumn {
    PlayerName,
    MustBat,
    Spot,
    GenderColumn,
    PlateAppearances,
    Average,
    OnBase,
    Slugging,
    PlayerColumns
};

// A count as the model takes it: pasted numbers beyond its range are held at its end.
int modelCount(qint64 count)
{
    // Bounded while still 64 bits wide, so the cast cannot overflow: 5000000000 becomes
    // 1073741824, and a negative count becomes 0.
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

QString genderText(lineup::Gender gender)
{
    switch (gender) {
    case lineup::Gender::Female: return BestOrderDialog::tr("woman");
    case lineup::Gender::Male: return BestOrderDialog::tr("man");
    case lineup::Gender::Unknown: break;
    }
    return {};
}

// A check box whose text a spin box cuts in two where the translation puts "%1": the box
// takes the words before it, a label those after.
struct NumberInText {
    QCheckBox *box;
    QSpinBox *number;
    QLabel *rest;

    // "No &more than %1 batters of one gender in a row" gives the box "No &more than" and the
    // label "batters of one gender in a row". A text without "%1" goes to the box whole and leaves
    // the label empty.
    NumberInText(const QString &text, const QString &name, int least, int most, int value)
        : box(new QCheckBox(text.section(QStringLiteral("%1"), 0, 0).trimmed()))
        , number(new QSpinBox)
        , rest(new QLabel(text.section(QStringLiteral("%1"), 1).trimmed()))
    {
        box->setObjectName(name);
        number->setObjectName(name + QStringLiteral("Number"));
        number->setRange(least, most);
        number->setValue(value);
        // A screen reader gets the words on both sides of the number, without the "&" that marks
        // the shortcut key.
        number->setAccessibleName(box->text().remove(u'&') + u' ' + rest->text());
        // The box starts unticked, and its toggling alone turns the number on and off from here.
        number->setEnabled(false);
        QObject::connect(box, &QCheckBox::toggled, number, &QWidget::setEnabled);
    }
    // The three widgets have no parent until this line is put into a widget's layout, so it is to
    // be called once for each text.
    QHBoxLayout *line() const
    {
        auto *layout = new QHBoxLayout;
        layout->addWidget(box);
        layout->addWidget(number);
        layout->addWidget(rest);
        layout->addStretch();
        return layout;
    }
};

} // namespace

// What one search works on: the model of the checked players, the rules, the worker's controls.
struct BestOrderDialog::Search {
    // The worker reads the model, the innings and the rules through a bare pointer without a lock,
    // so they must not change, nor the Search go, while it runs.
    lineup::LineupModel model;
    QList<int> candidates; // the checked rows, the model's batters
    // The counts of the whole sheet, the unchecked players among them, as they were when Find was
    // pressed.
    QList<lineup::BatterCounts> team;
    lineup::LineupRules rules;
    int innings = 0;
    // Shared by both threads: the dialog cancels through it and reads the counts for the progress
    // bar.
    lineup::LineupSearchControl control;
    QElapsedTimer clock;

    // The value of an order of sheet rows, their counts shrunk toward the whole sheet as the
    // search's are; NaN when the order cannot be valued.
    double valueOf(const QList<int> &rows) const
    {
        // The batters are gathered in the order of the rows asked for, so the plain order 0, 1, 2
        // and so on below is that order. A row that was not in the sheet at the time of the search
        // is left out.
        QList<lineup::BatterCounts> batters;
        for (const int row : rows)
            for (const lineup::BatterCounts &counts : team)
                if (counts.row == row)
                    batters.append(counts);
        const lineup::LineupModel lineup(batters, team);
        QList<int> order(lineup.size());
        std::iota(order.begin(), order.end(), 0);
        return lineup.runsPerGame(order, innings);
    }
};

BestOrderDialog::BestOrderDialog(Workbook &workbook, Desktop &desktop, QWidget *parent)
    : QDialog(parent)
    , workbook_(workbook)
    , desktop_(desktop)
    , players_(new QTableWidget)
    , inningsChoice_(new QComboBox)
    , seasonGames_(new QSpinBox)
    , gamesPlayed_(new QLabel)
    , timeLimit_(new QSpinBox)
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
    resize(1000, 740);
    buildPlayerTable();
    buildCommands(buildChoice());
    // Checking a player runs the itemChanged handler, which uses the choose box and the buttons,
    // so the choices and commands must have been built before.
    checkDefaults();
    setGenders(playerGenders(workbook_));

    connect(&watcher_, &QFutureWatcher<lineup::LineupSearchResult>::finished, this, [this] {
        // The flag falls here, in the dialog's thread, and not when the worker ends. Until then
        // the dialog counts as searching, and no new search can replace the data.
        searching_ = false;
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
    // A newly logged game changes what the order is worth over the season, not the order itself,
    // so the answer is drawn again rather than marked stale.
    connect(&workbook_, &Workbook::gamesChanged, this, [this] {
        showGamesPlayed();
        if (answer_)
            showResult();
    });
    updateButtons();
}

BestOrderDialog::~BestOrderDialog()
{
    // The worker still points into search_, so the dialog must wait for it before its members go;
    // cancelling first keeps that wait short.
    cancelSearch();
    watcher_.waitForFinished();
}

void BestOrderDialog::buildPlayerTable()
{
    // The table's lines are settled here, when the dialog opens; a player added to the sheet later
    // gets no line in it.
    const season::SheetStats<season::BattingLine> batting =
        season::sheetStats<season::BattingLine>(season::seasonInput(workbook_).batting);
    players_->setObjectName(QStringLiteral("players"));
    players_->setAccessibleName(tr("Players to bat"));
    players_->setColumnCount(PlayerColumns);
    players_->setHorizontalHeaderLabels({tr("Player"), tr("Must bat"), tr("Spot"), tr("Gender"),
                                         tr("PA"), tr("AVG"), tr("OBP"), tr("SLG")});
    players_->setRowCount(int(batting.players.size()));
    players_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    players_->verticalHeader()->hide();
    players_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    players_->horizontalHeader()->setSectionResizeMode(PlayerName, QHeaderView::Stretch);
    for (int index = 0; index < batting.players.size(); ++index) {
        const season::BattingLine &line = batting.players.at(index);
        // Appended together with the table line, so that one index serves both.
        rows_ << line.row;
        auto *name = new QTableWidgetItem(season::playerLabel(line.row, line.name));
        name->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        name->setCheckState(Qt::Unchecked);
        players_->setItem(index, PlayerName, name);
        auto *must = new QTableWidgetItem;
        must->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        must->setCheckState(Qt::Unchecked);
        must->setToolTip(tr("Bats whoever else does"));
        players_->setItem(index, MustBat, must);
        auto *spot = new QComboBox;
        spot->setObjectName(QStringLiteral("spot%1").arg(line.row));
        spot->setAccessibleName(tr("Spot of %1").arg(season::playerLabel(line.row, line.name)));
        // The blank entry carries -1 for no fixed spot. The others carry the place counted from 0,
        // so "3" stands for 2.
        spot->addItem(QString(), -1);
        for (int place = 1; place <= int(batting.players.size()); ++place)
            spot->addItem(QString::number(place), place - 1);
        players_->setCellWidget(index, Spot, spot);
        // A player given a spot has to bat, so he is checked as well. The row is captured by
        // value, because the handler outlives this turn of the loop.
        connect(spot, &QComboBox::currentIndexChanged, this, [this, row = line.row, spot] {
            if (spot->currentData().toInt() >= 0)
                setChecked(row, true);
            markStale(choiceChangedText());
        });
        players_->setItem(index, GenderColumn, new QTableWidgetItem);
        const QStringList figures = {
            QString::number(line.plateAppearances()), season::fixedText(line.average(), 3),
            season::fixedText(line.onBase(), 3), season::fixedText(line.slugging(), 3)};
        // The figures stand in the order of the columns, so the distance from PlateAppearances is
        // their index.
        for (int column = PlateAppearances; column <= Slugging; ++column) {
            auto *item = new QTableWidgetItem(figures.at(column - PlateAppearances));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            players_->setItem(index, column, item);
        }
    }
    // A player who must bat or has a spot is checked; one unchecked neither must nor has one.
    connect(players_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        // The check states set below send itemChanged again, and the flag makes those inner calls
        // return at once. The spot's own handler still runs, but the blank entry's -1 does not
        // check the player again.
        if (arranging_)
            return;
        const QScopedValueRollback arranging(arranging_, true);
        const int index = item->row();
        if (item->column() == MustBat && item->checkState() == Qt::Checked)
            players_->item(index, PlayerName)->setCheckState(Qt::Checked);
        if (item->column() == PlayerName && item->checkState() == Qt::Unchecked) {
            players_->item(index, MustBat)->setCheckState(Qt::Unchecked);
            static_cast<QComboBox *>(players_->cellWidget(index, Spot))->setCurrentIndex(0);
        }
        // Other cells report here too, such as the gender texts that setGenders writes, and they
        // are no change of the coach's choice.
        if (item->column() == PlayerName || item->column() == MustBat)
            markStale(choiceChangedText());
        updateChoice();
        updateButtons();
    });
}

QLayout *BestOrderDialog::buildChoice()
{
    const NumberInText choose(tr("C&hoose the best %1 of the checked players"),
                              QStringLiteral("choose"), LeastBatters, lineup::MaxChosenBatters,
                              DefaultBatters);
    choose_ = choose.box;
    batters_ = choose.number;
    chooseRest_ = choose.rest;
    const NumberInText inARow(tr("No &more than %1 batters of one gender in a row"),
                              QStringLiteral("inARow"), 1, 5, 2);
    inARow_ = inARow.box;
    mostInARow_ = inARow.number;
    inARowRest_ = inARow.rest;
    const NumberInText oneGender(tr("At m&ost %1 of one gender among the batters"),
                                 QStringLiteral("oneGender"), 1, lineup::MaxBatters, 5);
    oneGender_ = oneGender.box;
    mostOfOneGender_ = oneGender.number;
    oneGenderRest_ = oneGender.rest;
    coedNote_ = new QLabel;
    coedNote_->setObjectName(QStringLiteral("coedNote"));
    coedNote_->setWordWrap(true);

    // Besides the stale mark, a tick may change what can be pressed, so the choice and the buttons
    // are looked at again.
    for (QCheckBox *box : {choose_, inARow_, oneGender_})
        connect(box, &QCheckBox::toggled, this, [this] {
            markStale(choiceChangedText());
            updateChoice();
            updateButtons();
        });
    for (QSpinBox *number : {batters_, mostInARow_, mostOfOneGender_})
        connect(number, &QSpinBox::valueChanged, this, [this] {
            markStale(choiceChangedText());
            updateChoice();
        });

    auto *coed = new QGroupBox(tr("Coed rules"));
    coed->setObjectName(QStringLiteral("coed"));
    auto *coedLines = new QVBoxLayout(coed);
    coedLines->addLayout(inARow.line());
    coedLines->addLayout(oneGender.line());
    coedLines->addWidget(coedNote_);

    auto *layout = new QVBoxLayout;
    layout->addLayout(choose.line());
    layout->addWidget(coed);
    return layout;
}

void BestOrderDialog::buildCommands(QLayout *choice)
{
    // The number is kept as the entry's data, so innings() does not depend on the translated text.
    for (const int innings : {6, 7, 9})
        inningsChoice_->addItem(tr("%1 innings").arg(innings), innings);
    inningsChoice_->setObjectName(QStringLiteral("innings"));
    // A length not on offer is not found and gives -1, which is raised to 0: with 8 innings in the
    // workbook, the box starts at 6.
    inningsChoice_->setCurrentIndex(
        std::max(0, inningsChoice_->findData(workbook_.inningsPerGame())));
    connect(inningsChoice_, &QComboBox::currentIndexChanged, this,
            [this] { markStale(choiceChangedText()); });

    seasonGames_->setObjectName(QStringLiteral("seasonGames"));
    seasonGames_->setRange(0, 999);
    // The text stands in for the lowest value, so 0 means that no season length was given, which
    // worthText tests for.
    seasonGames_->setSpecialValueText(tr("not given"));
    gamesPlayed_->setObjectName(QStringLiteral("gamesPlayed"));
    showGamesPlayed();
    // The season's length enters the worth alone, so a new value redraws the answer and needs no
    // new search.
    connect(seasonGames_, &QSpinBox::valueChanged, this, [this] {
        if (answer_)
            showResult();
    });
    timeLimit_->setObjectName(QStringLiteral("timeLimit"));
    // Changing the limit does not make an answer stale; find() reads it for the next search.
    timeLimit_->setRange(1, 3600);
    timeLimit_->setValue(DefaultTimeLimit);
    timeLimit_->setSuffix(tr(" s"));

    note_->setObjectName(QStringLiteral("note"));
    note_->setWordWrap(true);
    note_->setText(tr("Each player's counts are joined by 20 plate appearances at the whole "
                      "team's rates, so that a few games do not decide his place. The model "
                      "counts singles, doubles, triples, home runs, walks and outs; no double "
                      "plays, stolen bases or pitchers. See Help for its rules."));
    progress_->setObjectName(QStringLiteral("progress"));
    progress_->setAccessibleName(tr("Search progress"));
    // The bar counts in thousandths, as showProgress works them out.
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
    // In a dialog an auto-default button takes over Enter when it has the focus. With that off for
    // the other buttons, Enter stays with Find.
    closeButton->setAutoDefault(false);
    applyButton_->setAutoDefault(false);
    cancelButton_->setAutoDefault(false);
    connect(findButton_, &QPushButton::clicked, this, &BestOrderDialog::find);
    connect(applyButton_, &QPushButton::clicked, this, &BestOrderDialog::apply);
    connect(cancelButton_, &QPushButton::clicked, this, &BestOrderDialog::cancelSearch);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);

    auto *season = new QHBoxLayout;
    season->addWidget(seasonGames_);
    season->addWidget(gamesPlayed_);
    season->addStretch();
    auto *seasonLabel = new QLabel(tr("Games in the &season:"));
    seasonLabel->setBuddy(seasonGames_);
    auto *settings = new QFormLayout;
    settings->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    settings->addRow(tr("&Game length:"), inningsChoice_);
    settings->addRow(seasonLabel, season);
    settings->addRow(tr("&Time limit:"), timeLimit_);
    auto *running = new QHBoxLayout;
    running->addWidget(progress_, 1);
    running->addWidget(speed_);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(findButton_);
    buttons->addWidget(applyButton_);
    buttons->addWidget(cancelButton_);
    buttons->addStretch();
    buttons->addWidget(closeButton);

    // The players on the left, what the search keeps and counts on the right.
    auto *around = new QVBoxLayout;
    around->addLayout(choice);
    around->addLayout(settings);
    around->addWidget(note_);
    around->addStretch();
    auto *top = new QHBoxLayout;
    top->addWidget(players_, 1);
    top->addLayout(around);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Players to bat (at least two):")));
    layout->addLayout(top, 3);
    layout->addLayout(running);
    layout->addWidget(result_, 2);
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
            // Reads back the count that buildPlayerTable wrote as plain digits, at the same index
            // as in rows_.
            return players_->item(int(rows_.indexOf(row)), PlateAppearances)->text().toLongLong();
        };
        std::stable_sort(byAppearances.begin(), byAppearances.end(),
                         [&](int a, int b) { return appearances(a) > appearances(b); });
        // With fewer than nine players this takes them all.
        chosen = byAppearances.mid(0, DefaultBatters);
    }
    for (const int row : chosen)
        setChecked(row, true);
}

// Gives sheet rows in the order of the table, whatever spots are set.
QList<int> BestOrderDialog::checkedRows() const
{
    QList<int> checked;
    for (int index = 0; index < rows_.size(); ++index)
        if (players_->item(index, PlayerName)->checkState() == Qt::Checked)
            checked << rows_.at(index);
    return checked;
}

// Has the same effect as a click, because the new state sends itemChanged; a row that is not in
// the table is ignored.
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

void BestOrderDialog::setGenders(const PlayerGenders &genders)
{
    genders_ = genders;
    const Grid &batting = workbook_.grid(SheetKind::Batting);
    bool anyKnown = false;
    for (int index = 0; index < rows_.size(); ++index) {
        // The name is trimmed as in rules(), so the gender shown is the one the search gets.
        const lineup::Gender gender =
            genders_.value(batting.text(rows_.at(index), batting::Name).trimmed());
        players_->item(index, GenderColumn)->setText(genderText(gender));
        anyKnown = anyKnown || gender != lineup::Gender::Unknown;
    }
    for (QWidget *control :
         {static_cast<QWidget *>(inARow_), static_cast<QWidget *>(oneGender_),
          static_cast<QWidget *>(inARowRest_), static_cast<QWidget *>(oneGenderRest_)})
        control->setEnabled(anyKnown);
    // Unticking also switches off the number beside each box, through the box's toggled signal.
    if (!anyKnown) {
        inARow_->setChecked(false);
        oneGender_->setChecked(false);
    }
    coedNote_->setText(anyKnown ? tr("A coed rule needs the gender of every checked player.")
                                : tr("No player's gender is known, so the coed rules are off."));
    markStale(choiceChangedText());
}

// The games in the game log, those of the season already played.
void BestOrderDialog::showGamesPlayed()
{
    gamesPlayed_->setText(tr("%n played", nullptr, int(workbook_.games().size())));
}

bool BestOrderDialog::isSearching() const
{
    return searching_;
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

// Choosing takes more players checked than two.
void BestOrderDialog::updateChoice()
{
    const int checked = int(checkedRows().size());
    // With three checked, two can be chosen and one left out; with two, there is nobody to leave
    // out. A tick stays in the box while it is off, and rules() then passes over it.
    choose_->setEnabled(checked > LeastBatters);
    chooseRest_->setEnabled(checked > LeastBatters);
}

int BestOrderDialog::lockedSpot(int index) const
{
    // Takes the line in the table, not the sheet row, and gives the place from 0 or -1 for none.
    // The cast relies on buildPlayerTable having put a combo box into every line.
    return static_cast<QComboBox *>(players_->cellWidget(index, Spot))->currentData().toInt();
}

lineup::LineupRules BestOrderDialog::rules(const QList<int> &candidates) const
{
    const Grid &batting = workbook_.grid(SheetKind::Batting);
    lineup::LineupRules rules;
    // A ticked box that is switched off does not count, and the rule keeps the value it starts
    // with.
    if (choose_->isChecked() && choose_->isEnabled())
        rules.batters = batters_->value();
    // The three lists run side by side with the candidates: entry 0 of each belongs to the first
    // of them. They must therefore be built from the model's own rows, in its order.
    for (const int row : candidates) {
        const int index = int(rows_.indexOf(row));
        rules.lockedPlace << lockedSpot(index);
        rules.mustBat << (players_->item(index, MustBat)->checkState() == Qt::Checked);
        rules.genders << genders_.value(batting.text(row, batting::Name).trimmed());
    }
    if (inARow_->isChecked() && inARow_->isEnabled())
        rules.coed.mostInARow = mostInARow_->value();
    if (oneGender_->isChecked() && oneGender_->isEnabled())
        rules.coed.mostOfOneGender = mostOfOneGender_->value();
    return rules;
}

void BestOrderDialog::find()
{
    const QList<int> checked = checkedRows();
    // A direct call is held to the same conditions as the button: one search at a time and at
    // least two players.
    if (isSearching() || checked.size() < LeastBatters)
        return;
    // Read afresh from the workbook, so the search uses the sheet as it is now, even if the table
    // still shows the figures from when the dialog opened.
    const season::SheetStats<season::BattingLine> batting =
        season::sheetStats<season::BattingLine>(season::seasonInput(workbook_).batting);
    // The checked players may bat; the whole sheet gives the team rates their counts are
    // joined by.
    auto search = std::make_unique<Search>();
    QList<lineup::BatterCounts> counts;
    for (const season::BattingLine &line : batting.players) {
        search->team.append({line.row, modelCount(line.atBats), modelCount(line.singles),
                             modelCount(line.doubles), modelCount(line.triples),
                             modelCount(line.homeRuns), modelCount(line.walks)});
        // Only players still in the sheet are reached here, so a checked one who has since been
        // removed drops out.
        if (checked.contains(line.row))
            counts.append(search->team.last());
    }
    search->model = lineup::LineupModel(counts, search->team);
    // Taken back from the model and not from the checked rows, because the rules must follow the
    // model's numbering of its batters.
    search->candidates = search->model.rows();
    search->rules = rules(search->candidates);
    search->innings = innings();
    // The deadline is in milliseconds and runs from here: a limit of 30 s gives 30000.
    search->control.setDeadline(QDeadlineTimer(qint64(timeLimit_->value()) * 1000));
    // This frees the data of the search before, which no worker uses any more, since a running
    // search was turned away at the top.
    search_ = std::move(search);
    answer_.reset();
    staleReason_.clear();
    result_->clear();
    progress_->setValue(0);
    speed_->clear();
    search_->clock.start();
    // The worker gets a bare pointer. It stays valid because search_ is not replaced during a
    // search and the destructor waits for the worker.
    Search *running = search_.get();
    searching_ = true;
    watcher_.setFuture(threadwork::run([running] {
        return lineup::findLineup(running->model, running->innings, running->rules,
                                  &running->control);
    }));
    progressTimer_.start();
    updateButtons();
}

// Merely asks the worker to stop. The finished handler still runs afterwards and shows whatever
// answer it returned.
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
    // Multiplied before dividing, as whole numbers would otherwise lose the fraction: 250 of 2000
    // gives 125 thousandths. A total of 0 is passed over, as it cannot be divided by.
    if (total > 0)
        progress_->setValue(int(qMin<quint64>(1000, evaluated * 1000 / total)));
    const double seconds = static_cast<double>(search_->clock.elapsed()) / 1000.0;
    if (seconds > 0)
        speed_->setText(tr("%1 orders a second")
                            .arg(lineup::countText(quint64(
                                static_cast<double>(search_->control.valued()) / seconds))));
}

QList<int> BestOrderDialog::bestRows() const
{
    // Empty means that there is nothing to write, whether for want of an answer, because it is
    // stale or because the search met a problem.
    if (!answer_ || isStale() || answer_->problem != lineup::LineupProblem::None
        || answer_->best.rows.isEmpty())
        return {};
    return answer_->best.rows;
}

QString BestOrderDialog::orderText(const QList<int> &rows) const
{
    const Grid &batting = workbook_.grid(SheetKind::Batting);
    QStringList names;
    // Names come from the sheet as typed and are escaped, so that a "<" or "&" in one does not
    // count as markup.
    for (const int row : rows)
        names << season::playerLabel(row, batting.text(row, batting::Name)).toHtmlEscaped();
    return QStringLiteral("<ol><li>") + names.join(QStringLiteral("</li><li>"))
           + QStringLiteral("</li></ol>");
}

// Builds the whole page anew from answer_, so it can be called again whenever the stale notice,
// the games played or the season's length change.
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
    const bool stopped = answer.cancelled || answer.timedOut;
    // A search that ran to its end fills the bar; one that was stopped leaves it where
    // showProgress just put it. The reason for stopping then replaces the speed.
    progress_->setValue(stopped ? progress_->value() : 1000);
    if (answer.cancelled)
        speed_->setText(tr("cancelled"));
    else if (answer.timedOut)
        speed_->setText(tr("time limit reached"));
    const Grid &batting = workbook_.grid(SheetKind::Batting);
    QString html;
    if (isStale())
        html += QStringLiteral("<p><i>%1</i></p>").arg(staleReason_.toHtmlEscaped());
    html += QStringLiteral("<p><b>%1</b></p>").arg(lineup::lineupSearchVerdict(answer));
    // Without an order there is nothing to compare, and the verdict stands alone.
    if (answer.best.rows.isEmpty()) {
        result_->setHtml(html);
        return;
    }
    // The best, the Computer Batting Order of the same players and the worst, side by side,
    // their headings on a row of their own so that the lists start level.
    const QString cell = QStringLiteral("<td valign=\"top\" width=\"33%\">%1</td>");
    const auto [computerHeading, computerOrder] = computerOrderText(answer);
    html += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"2\" width=\"100%\"><tr>");
    // The innings come from the search and not from the box, which the coach may have changed
    // since.
    html += cell.arg(tr("<p><b>Best order</b>: %1 runs a game of %2 innings</p>")
                         .arg(runsText(answer.best.runsPerGame))
                         .arg(search_->innings));
    html += cell.arg(computerHeading);
    html += cell.arg(
        tr("<p><b>Worst order</b>: %1 runs a game</p>").arg(runsText(answer.worst.runsPerGame)));
    html += QStringLiteral("</tr><tr>") + cell.arg(orderText(answer.best.rows))
            + cell.arg(computerOrder) + cell.arg(orderText(answer.worst.rows));
    html += QStringLiteral("</tr></table>");
    QStringList bench;
    // Candidates missing from the best order are the bench, which is empty when everyone checked
    // bats.
    for (const int row : search_->candidates)
        if (!answer.best.rows.contains(row))
            bench << season::playerLabel(row, batting.text(row, batting::Name)).toHtmlEscaped();
    if (!bench.isEmpty())
        html += tr("<p><b>On the bench</b>: %1</p>").arg(bench.join(QStringLiteral(", ")));
    html += worthText(answer);

    html += tr("<p><b>The best five</b></p>") + QStringLiteral("<table cellpadding=\"2\">");
    for (const lineup::RankedOrder &order : answer.bestFive) {
        QStringList shortNames;
        for (const int row : order.rows)
            shortNames
                << season::playerLabel(row, batting.text(row, batting::Name)).toHtmlEscaped();
        html += QStringLiteral("<tr><td align=\"right\">%1</td><td>%2</td></tr>")
                    .arg(runsText(order.runsPerGame), shortNames.join(QStringLiteral(", ")));
    }
    html += QStringLiteral("</table>");
    result_->setHtml(html);
}

// The coach's own order, the players numbered in the bo column, against the best: a game and
// over the games left of the season.
QString BestOrderDialog::worthText(const lineup::LineupSearchResult &answer) const
{
    const Grid &batting = workbook_.grid(SheetKind::Batting);
    QList<std::pair<double, int>> byNumber;
    // Goes through every player in the table, checked or not, since the coach's own order may hold
    // others than the search did.
    for (const int row : rows_)
        if (const double number = cellvalue::roundedValue(batting.text(row, batting::BattingOrder));
            number > 0)
            byNumber.append({number, row});
    std::sort(byNumber.begin(), byNumber.end());
    bool ordered = !byNumber.isEmpty();
    // Gaps do no harm, so 10, 20, 30 is an order, but two players with the same number leave it
    // undecided and it is not valued.
    for (int index = 1; index < byNumber.size(); ++index)
        ordered = ordered && byNumber.at(index).first != byNumber.at(index - 1).first;
    QList<int> own;
    for (const auto &[number, row] : byNumber)
        own << row;
    // NaN stands both for having no usable order and for one the model cannot value, so a single
    // test covers the two.
    const double yours = ordered ? search_->valueOf(own) : std::nan("");
    if (std::isnan(yours))
        return tr("<p>Number your own order in the bo column to see what the best one is worth "
                  "against it.</p>");

    // This can fall below zero: the coach's order need not keep the rules or use the checked
    // players, and a search may have been stopped early. The text then says "less" and shows the
    // amount without its sign.
    const double gain = answer.best.runsPerGame - yours;
    QString html = tr("<p><b>Your bo order</b>: %1 runs a game</p>").arg(runsText(yours));
    // The paragraph is left open here, and whichever of the three endings below applies closes it.
    html += (gain >= 0 ? tr("<p><b>Worth</b>: %1 runs a game more than your bo order")
                       : tr("<p><b>Worth</b>: %1 runs a game less than your bo order"))
                .arg(runsText(std::abs(gain)));
    // With 20 games in the season and 8 played, 12 are left; a gain of 0.250 a game then makes
    // about 3.0 runs.
    const int played = int(workbook_.games().size());
    const int season = seasonGames_->value();
    if (season == 0)
        html += tr("; type the games in your season to see it over the games left.</p>");
    else if (season <= played)
        html += tr("; no games are left of the season.</p>");
    else
        html += tr(", about %1 runs over the %n games left.</p>", nullptr, season - played)
                    .arg(QString::number(std::abs(gain) * (season - played), 'f', 1));
    return html;
}

// The Computer Batting Order of the best order's players, worked out on a copy of their rows:
// its heading with its runs a game, and the order.
std::pair<QString, QString>
BestOrderDialog::computerOrderText(const lineup::LineupSearchResult &answer) const
{
    const Grid &batting = workbook_.grid(SheetKind::Batting);
    // Put back into sheet order, so the sort starts from the rows as the sheet has them and not
    // from the answer's order.
    QList<int> players = answer.best.rows;
    std::sort(players.begin(), players.end());
    // A grid of its own with the same columns, so that the sorting leaves the coach's sheet alone.
    Grid scratch(batting.columns());
    for (int index = 0; index < players.size(); ++index) {
        QStringList texts = batting.rowTexts(players.at(index));
        // The name gives way to the player's index, which travels with his row through the sort.
        // With rows 4, 7 and 9 the tags are 0, 1 and 2; a 2 on the first line afterwards means
        // that row 9 bats first. Two players of the same name thus stay apart. The column must be
        // the one read back below as batting::Name.
        texts[0] = QString::number(index);
        scratch.setRowTexts(Grid::FirstPlayerRow + index, texts);
    }
    ComputerBattingOrder(scratch);
    QList<int> computer;
    for (int place = 0; place < players.size(); ++place)
        computer << players.at(scratch.text(Grid::FirstPlayerRow + place, batting::Name).toInt());
    return {tr("<p><b>Computer Batting Order</b>: %1 runs a game</p>")
                .arg(runsText(search_->valueOf(computer))),
            orderText(computer)};
}

void BestOrderDialog::markStale(const QString &reason)
{
    // The first reason stays until the next search, and with neither an answer nor a search there
    // is nothing to mark. A change during a search is noted as well, so its answer is already
    // stale when it arrives.
    if (isStale() || (!answer_ && !isSearching()))
        return;
    staleReason_ = reason;
    if (answer_)
        showResult(); // the notice heads the answer
    else
        result_->setHtml(QStringLiteral("<p><i>%1</i></p>").arg(reason.toHtmlEscaped()));
    updateButtons();
}

// Writes 1 to N into the bo column of the best order's rows and empties it in the others, the
// players left on the bench among them, each cell as typing it would, its row recalculated.
void BestOrderDialog::apply()
{
    // Apply stays on for a stale answer, so the refusal is explained here instead of the click
    // doing nothing.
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
    // The writes are made inside one named history step, as they belong to a single command.
    workbook_.history().step(tr("Apply Best Batting Order"), SheetKind::Batting, [&] {
        // The dialog's own writes do not make its answer stale.
        const QScopedValueRollback applying(applying_, true);
        // Covers every player row of the sheet and not just those in the table, so that no old
        // number is left beside the new ones.
        for (int row = Grid::FirstPlayerRow; row <= Grid::LastPlayerRow; ++row) {
            const qsizetype place = best.indexOf(row);
            // The place counts from 0 and the column from 1: with the best order 7, 4, 9, row 4
            // gets "2" and row 5 is emptied.
            const QString number = place >= 0 ? QString::number(place + 1) : QString();
            // A cell that already holds the right text is neither written nor recalculated.
            if (batting.text(row, batting::BattingOrder) == number)
                continue;
            batting.setText(row, batting::BattingOrder, number);
            // The row is recalculated after its cell is written. Of several notices the first is
            // kept, so the coach gets one message and not one for each row.
            if (const std::optional<Notice> notice =
                    RecalcBatting(batting, row, batting::BattingOrder);
                notice && !firstNotice)
                firstNotice = notice;
        }
    });
    // Shown after the step has ended, so that no message box interrupts the writing halfway.
    if (firstNotice)
        tell(desktop_, this, *firstNotice);
}
