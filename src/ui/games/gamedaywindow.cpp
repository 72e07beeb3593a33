/*
 * Lets a coach set up a game, has a rotation searched in the background, and shows the result for
 * changes by hand, keeping, printing or export. A search starts from a snapshot of the setup; its
 * end replaces the problem and the plan shown, from which the grid, the broken rules and the
 * innings table are redrawn. The players in the plan are indices into that problem's players, so
 * the two must be replaced together. The setup fields can move on meanwhile without changing the
 * plan shown. One search runs at a time, and cancelling only asks it to stop: the state changes
 * when its future finishes.
 */
#include "gamedaywindow.h"

#include "battingcalc.h"
#include "desktop.h"
#include "gamedayproblem.h"
#include "grid.h"
#include "reportexports.h"
#include "resttext.h"
#include "rotationtexts.h"
#include "teamdetails.h"
#include "workbook.h"

#include "threadwork.h"
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The columns are in the order of the header labels that buildPlayers() and buildLocks() set, so a
// new column needs a change in both places.
enum PlayerColumn { NameColumn, NumberColumn, PositionsColumn, PrefersColumn, TodayColumn };
enum LockColumn { LockPlayerColumn, LockPositionColumn, LockInningsColumn };

const QColor BreachColor(190, 0, 0);
// Long enough for most teams' plans to be proven, short enough to wait for in the dugout.
constexpr int DefaultTimeLimitSeconds = 10;

// The buddy is what makes the letter after & in the text move the focus to the field.
QLabel *labelFor(const QString &text, QWidget *buddy)
{
    auto *label = new QLabel(text);
    label->setBuddy(buddy);
    return label;
}

// Leaves out the editable and checkable flags, so the coach can select the cell but not change it.
// The table owns the item once it is set.
QTableWidgetItem *fixedItem(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

} // namespace

GameDayWindow::GameDayWindow(Workbook &workbook, Desktop &desktop, QWidget *parent,
                             const QDate &date)
    : QDialog(parent)
    , workbook_(workbook)
    , desktop_(desktop)
    , offered_(gameday::battingOrder(workbook))
    , control_(std::make_unique<rotation::RotationControl>())
{
    setObjectName(QStringLiteral("GameDay"));
    // Qt deletes the window when it closes, so it must be made with new, and the destructor has to
    // deal with a search still running.
    setAttribute(Qt::WA_DeleteOnClose);
    showTeamName();
    resize(1180, 800);

    auto *left = new QVBoxLayout;
    // The game box comes first, because buildLocks() reads the value of innings_ for the range of
    // its own fields.
    left->addWidget(buildGameBox());
    left->addWidget(buildPlayers(), 1);
    left->addWidget(buildLocks());
    auto *top = new QHBoxLayout;
    top->addLayout(left, 2);
    top->addWidget(buildPlanBox(), 3);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(buildCommands());

    // The date is set before its signal is connected, so the first fill runs once, from the calls
    // below.
    date_->setDate(date);
    shownDate_ = date;
    // Everyone starts checked; showKeptPlan() then unchecks those a kept plan leaves out, for
    // which the rows must exist.
    fillPlayers(offered_);
    showKeptPlan();
    followTheTeam();
    connect(date_, &QDateEdit::dateChanged, this, [this](const QDate &changed) {
        // A signal that repeats the date shown is dropped, since loading the kept plan again would
        // throw away changes made by hand.
        if (changed == shownDate_)
            return;
        shownDate_ = changed;
        cancelSearch();
        // The checks stay as they are; the refill is for the pitching column, which depends on the
        // date.
        fillPlayers(presentNames());
        showKeptPlan();
    });
    connect(innings_, &QSpinBox::valueChanged, this, [this](int innings) {
        // Lowering the maximum also lowers a value above it. Locks already in the list are
        // untouched here; setup() sorts out those that no longer fit.
        lockFirst_->setMaximum(innings);
        lockLast_->setMaximum(innings);
    });
    connect(&watcher_, &QFutureWatcher<rotation::RotationAnswer>::finished, this, [this] {
        // A cancelled or timed-out search ends here too: cancelling goes through control_ and
        // leaves the future alone, so there is still a result to read.
        searching_ = false;
        progressTimer_.stop();
        timeLimitTimer_.stop();
        // After a change of date the grid already shows the other day, and an answer for the old
        // one must not replace it. The problem is set before showAnswer(), which draws the names
        // from it.
        if (this->date() == searchedDate_) {
            answer_ = watcher_.result();
            problem_ = searchedProblem_;
            showAnswer();
        }
        updateButtons();
        emit searchEnded();
    });
    // The count of the search is polled, every 50 milliseconds, while it runs.
    connect(&progressTimer_, &QTimer::timeout, this, &GameDayWindow::showProgress);
    progressTimer_.setInterval(50);
    timeLimitTimer_.setSingleShot(true);
    // The time limit works like the Cancel button: it asks the search to stop, and the finished
    // handler above takes what it returns.
    connect(&timeLimitTimer_, &QTimer::timeout, this, &GameDayWindow::cancelSearch);
    updateButtons();
}

GameDayWindow::~GameDayWindow()
{
    // The search holds a plain pointer to control_, which goes away with the window, so the window
    // must wait for it. Asking it to stop first keeps the wait from lasting as long as the search
    // would.
    cancelSearch();
    watcher_.waitForFinished();
}

QWidget *GameDayWindow::buildGameBox()
{
    date_ = new QDateEdit;
    date_->setObjectName(QStringLiteral("date"));
    date_->setCalendarPopup(true);
    date_->setDisplayFormat(tr("ddd MMM d, yyyy"));
    opponent_ = new QLineEdit;
    opponent_->setObjectName(QStringLiteral("opponent"));
    opponent_->setMaxLength(255);
    innings_ = new QSpinBox;
    innings_->setObjectName(QStringLiteral("innings"));
    innings_->setRange(1, MostPlanInnings);
    // The workbook's number is brought into the range of the field: 0 becomes 1, and one above
    // MostPlanInnings becomes that.
    innings_->setValue(qBound(1, workbook_.inningsPerGame(), MostPlanInnings));
    timeLimit_ = new QSpinBox;
    timeLimit_->setObjectName(QStringLiteral("timeLimit"));
    timeLimit_->setRange(1, 600);
    timeLimit_->setValue(DefaultTimeLimitSeconds);
    timeLimit_->setSuffix(tr(" s"));

    auto *box = new QWidget;
    auto *form = new QFormLayout(box);
    form->setContentsMargins(0, 0, 0, 0);
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    // Fields stay at their size hint in this form, so the room for a longer name is given here,
    // about thirty average characters.
    opponent_->setMinimumWidth(fontMetrics().averageCharWidth() * 30);
    form->addRow(labelFor(tr("Dat&e:"), date_), date_);
    form->addRow(labelFor(tr("&Opponent:"), opponent_), opponent_);
    form->addRow(labelFor(tr("&Innings:"), innings_), innings_);
    form->addRow(labelFor(tr("Ti&me limit:"), timeLimit_), timeLimit_);
    return box;
}

QWidget *GameDayWindow::buildPlayers()
{
    players_ = new QTableWidget(0, 5);
    players_->setObjectName(QStringLiteral("players"));
    players_->setAccessibleName(tr("Players present"));
    players_->setHorizontalHeaderLabels(
        {tr("Player"), tr("No."), tr("Plays"), tr("Prefers"), tr("Pitching today")});
    players_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    players_->setSelectionBehavior(QAbstractItemView::SelectRows);
    players_->setSelectionMode(QAbstractItemView::SingleSelection);
    players_->verticalHeader()->hide();
    players_->setWordWrap(false);
    players_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    players_->horizontalHeader()->setStretchLastSection(true);
    // A check put in or taken out changes who can be locked, so the list of names follows. The
    // check sits in the name column; the other columns do not matter here.
    connect(players_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (item->column() == NameColumn)
            showLocks();
    });
    auto *box = new QWidget;
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(labelFor(tr("Players p&resent (Space checks):"), players_));
    layout->addWidget(players_);
    return box;
}

QWidget *GameDayWindow::buildLocks()
{
    lockPlayer_ = new QComboBox;
    lockPlayer_->setObjectName(QStringLiteral("lockPlayer"));
    lockPosition_ = new QComboBox;
    lockPosition_->setObjectName(QStringLiteral("lockPosition"));
    const int fielders = TeamDetails::fromJson(workbook_.teamDetails()).fielders;
    // The item's data is the position's number, counted from 0, which addLock() reads back; with 9
    // fielders the numbers run from 0 to 8.
    for (int position = 0; position < fielders; ++position)
        lockPosition_->addItem(rotation::positionAbbreviation(rotation::Position(position)),
                               position);
    lockFirst_ = new QSpinBox;
    lockFirst_->setObjectName(QStringLiteral("lockFirst"));
    lockLast_ = new QSpinBox;
    lockLast_->setObjectName(QStringLiteral("lockLast"));
    for (QSpinBox *inning : {lockFirst_, lockLast_}) {
        // The coach counts innings from 1 here; addLock() turns them into the count from 0 that
        // locks use.
        inning->setRange(1, innings_->value());
        inning->setValue(1);
    }
    lockTable_ = new QTableWidget(0, 3);
    lockTable_->setObjectName(QStringLiteral("locks"));
    lockTable_->setAccessibleName(tr("Locks"));
    lockTable_->setHorizontalHeaderLabels({tr("Player"), tr("Position"), tr("Innings")});
    lockTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lockTable_->setSelectionBehavior(QAbstractItemView::SelectRows);
    lockTable_->setSelectionMode(QAbstractItemView::SingleSelection);
    lockTable_->verticalHeader()->hide();
    lockTable_->horizontalHeader()->setStretchLastSection(true);
    lockTable_->setMaximumHeight(120);
    auto *add = new QPushButton(tr("Add &Lock"));
    add->setObjectName(QStringLiteral("addlock"));
    add->setAutoDefault(false);
    auto *remove = new QPushButton(tr("Remo&ve Lock"));
    remove->setObjectName(QStringLiteral("removelock"));
    remove->setAutoDefault(false);
    connect(add, &QPushButton::clicked, this, &GameDayWindow::addLock);
    connect(remove, &QPushButton::clicked, this, &GameDayWindow::removeLock);

    auto *line = new QHBoxLayout;
    line->addWidget(labelFor(tr("Pla&yer"), lockPlayer_));
    line->addWidget(lockPlayer_, 1);
    line->addWidget(labelFor(tr("Positio&n"), lockPosition_));
    line->addWidget(lockPosition_);
    line->addWidget(labelFor(tr("innings &from"), lockFirst_));
    line->addWidget(lockFirst_);
    line->addWidget(labelFor(tr("&to"), lockLast_));
    line->addWidget(lockLast_);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(remove);
    buttons->addStretch();
    auto *box = new QGroupBox(tr("Locks: this player plays there in these innings"));
    auto *layout = new QVBoxLayout(box);
    layout->addLayout(line);
    layout->addLayout(buttons);
    layout->addWidget(lockTable_);
    return box;
}

QWidget *GameDayWindow::buildPlanBox()
{
    verdict_ = new QLabel;
    verdict_->setObjectName(QStringLiteral("verdict"));
    verdict_->setWordWrap(true);
    progress_ = new QProgressBar;
    progress_->setObjectName(QStringLiteral("progress"));
    progress_->setAccessibleName(tr("Search progress"));
    // The bar has three states: 0 of 1 before a search, the range 0 to 0 that Qt shows as busy
    // during one, and 1 of 1 once an answer is shown.
    progress_->setRange(0, 1);
    progress_->setValue(0);
    progress_->setTextVisible(false);
    searched_ = new QLabel;
    searched_->setObjectName(QStringLiteral("searched"));
    grid_ = new QTableWidget;
    grid_->setObjectName(QStringLiteral("plan"));
    grid_->setAccessibleName(tr("Plan"));
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The grid would handle Space itself, so eventFilter() has to see the key first.
    grid_->installEventFilter(this);
    breachList_ = new QListWidget;
    breachList_->setObjectName(QStringLiteral("breaches"));
    breachList_->setAccessibleName(tr("Rules the plan breaks"));
    breachList_->setMaximumHeight(70);
    fieldTime_ = new QTableWidget;
    fieldTime_->setObjectName(QStringLiteral("fieldtime"));
    fieldTime_->setAccessibleName(tr("Innings of each player"));
    fieldTime_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fieldTime_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    auto *running = new QHBoxLayout;
    running->addWidget(progress_, 1);
    running->addWidget(searched_);
    auto *box = new QWidget;
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(running);
    layout->addWidget(verdict_);
    layout->addWidget(
        labelFor(tr("The pl&an (Space on two players of one inning swaps them):"), grid_));
    layout->addWidget(grid_, 5);
    layout->addWidget(breachList_);
    layout->addWidget(labelFor(tr("Each player's innin&gs:"), fieldTime_));
    layout->addWidget(fieldTime_, 2);
    return box;
}

QLayout *GameDayWindow::buildCommands()
{
    planButton_ = new QPushButton(tr("&Plan"));
    planButton_->setObjectName(QStringLiteral("plan"));
    planButton_->setDefault(true);
    cancelButton_ = new QPushButton(tr("Cancel"));
    cancelButton_->setObjectName(QStringLiteral("cancel"));
    swapButton_ = new QPushButton(tr("S&wap"));
    swapButton_->setObjectName(QStringLiteral("swap"));
    keepButton_ = new QPushButton(tr("&Keep Plan"));
    keepButton_->setObjectName(QStringLiteral("keepplan"));
    printButton_ = new QPushButton(tr("Print &Dugout Card"));
    printButton_->setObjectName(QStringLiteral("printcard"));
    exportButton_ = new QPushButton(tr("E&xport Dugout Card as PDF"));
    exportButton_->setObjectName(QStringLiteral("exportcard"));
    auto *close = new QPushButton(tr("&Close"));
    close->setObjectName(QStringLiteral("close"));
    // Push buttons in a dialog are auto-default, and Enter would press the one with the focus.
    // Switched off here, it leaves Plan as the button for Enter.
    for (QPushButton *button :
         {cancelButton_, swapButton_, keepButton_, printButton_, exportButton_, close})
        button->setAutoDefault(false);
    connect(planButton_, &QPushButton::clicked, this, &GameDayWindow::plan);
    connect(cancelButton_, &QPushButton::clicked, this, &GameDayWindow::cancelSearch);
    connect(swapButton_, &QPushButton::clicked, this, &GameDayWindow::markOrSwap);
    connect(keepButton_, &QPushButton::clicked, this, &GameDayWindow::keepPlan);
    connect(printButton_, &QPushButton::clicked, this, &GameDayWindow::printCard);
    connect(exportButton_, &QPushButton::clicked, this, &GameDayWindow::exportCard);
    // Close goes through reject(), so during a search it stops the search and leaves the window
    // open.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : {planButton_, cancelButton_, swapButton_, keepButton_})
        buttons->addWidget(button);
    buttons->addStretch();
    for (QPushButton *button : {printButton_, exportButton_, close})
        buttons->addWidget(button);
    return buttons;
}

// Worked out for the date in the window, so the column has to be filled again when the date or the
// team changes.
QString GameDayWindow::pitchTodayText(const QString &name) const
{
    return gameday::restOn(workbook_, name, date()).statusText(date());
}

// The card's short words for it: "up to 75 pitches", "no limit", "rests until Wed Dec 23".
QString GameDayWindow::pitchLimitText(const QString &name) const
{
    const PitcherRest rest = gameday::restOn(workbook_, name, date());
    // Rest is asked first, because a missing pitch count below means no limit and must not be
    // shown for a player who may not pitch at all.
    if (!rest.mayPitch())
        return resttext::restsUntil(rest.mayPitchFrom);
    return rest.mostPitches ? tr("up to %1 pitches").arg(*rest.mostPitches) : tr("no limit");
}

// The title set here is also the title of the exported PDF.
void GameDayWindow::showTeamName()
{
    const QString team = workbook_.teamName();
    setWindowTitle(team.isEmpty() ? tr("Game Day") : tr("Game Day: %1").arg(team));
}

// The window shows the team as it is while it stays open: the players as the batting sheet
// names and orders them, their details as Team Details gives them. Who was checked stays
// checked; a player new to the sheet comes in checked, as every player does when the window
// opens. Changes come together: a run of keys on a sheet is followed once.
void GameDayWindow::followTheTeam()
{
    // With an interval of 0 the timer fires when control is back in the event loop, and starting
    // it again before that only restarts it. Ten cells changed in one go thus give one refill.
    teamChanged_.setSingleShot(true);
    teamChanged_.setInterval(0);
    connect(&teamChanged_, &QTimer::timeout, this, [this] {
        // Both lists are read before offered_ is replaced, since presentNames() matches table rows
        // to offered_ by index. With A checked and B unchecked, a sheet that becomes B, A, C gives
        // A and C checked and B still unchecked. A renamed player counts as new.
        const QStringList before = offered_;
        QStringList present = presentNames();
        offered_ = gameday::battingOrder(workbook_);
        for (const QString &name : offered_)
            if (!before.contains(name))
                present << name;
        // The plan shown is left alone; it keeps the players it was made with until the next
        // search or change of date.
        fillPlayers(present);
        showTeamName();
    });
    const auto changed = [this] { teamChanged_.start(); };
    connect(&workbook_, &Workbook::teamDetailsChanged, this, changed);
    connect(&workbook_, &Workbook::captionChanged, this, changed);
    const Grid *batting = workbook_.existingGrid(SheetKind::Batting);
    if (!batting)
        return;
    connect(batting, &QAbstractItemModel::modelReset, this, changed);
    connect(batting, &QAbstractItemModel::dataChanged, this,
            [changed](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                // A change comes as a block of columns, so the test is whether the block spans the
                // column: one over columns 2 to 5 covers 4. The name and the batting order are
                // what battingOrder() reads, so other edits need no refill.
                const auto covers = [&](int column) {
                    return topLeft.column() <= column && column <= bottomRight.column();
                };
                if (covers(Grid::NameColumn) || covers(batting::BattingOrder))
                    changed();
            });
}

// Row i of the table is offered_.at(i); presentNames() and setPresent() rely on it. A name in
// present that is not offered has no row and drops out.
void GameDayWindow::fillPlayers(const QStringList &present)
{
    const TeamDetails details = TeamDetails::fromJson(workbook_.teamDetails());
    // Setting a name item would emit itemChanged and run showLocks(), which reads the name item of
    // each row, while the later rows have none yet. The one call at the end does that work when
    // the table is complete.
    const QSignalBlocker quiet(players_);
    players_->setRowCount(int(offered_.size()));
    for (int row = 0; row < offered_.size(); ++row) {
        const QString &name = offered_.at(row);
        const PlayerDetails player = details.detailsOf(name);
        auto *check = new QTableWidgetItem(name);
        check->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        check->setCheckState(present.contains(name) ? Qt::Checked : Qt::Unchecked);
        players_->setItem(row, NameColumn, check);
        players_->setItem(row, NumberColumn, fixedItem(player.number));
        // Positions of 0 mean that none are set for the player, which is shown as no restriction.
        players_->setItem(
            row, PositionsColumn,
            fixedItem(player.positions == 0 ? tr("any") : positionsText(player.positions)));
        players_->setItem(row, PrefersColumn, fixedItem(positionsText(player.prefers)));
        players_->setItem(row, TodayColumn, fixedItem(pitchTodayText(name)));
    }
    // Gives the keyboard a row to start from, so that Space works as soon as the table has the
    // focus.
    if (players_->rowCount() > 0 && !players_->currentItem())
        players_->setCurrentCell(0, NameColumn);
    showLocks();
}

QDate GameDayWindow::date() const
{
    return date_->date();
}

// A new date runs the dateChanged handler, which stops a search and loads the plan kept for that
// date.
void GameDayWindow::setDate(const QDate &date)
{
    date_->setDate(date);
}

// The names come in batting order, because the rows follow offered_. This is the order that
// setup() hands to the rotation.
QStringList GameDayWindow::presentNames() const
{
    QStringList names;
    for (int row = 0; row < players_->rowCount(); ++row)
        if (players_->item(row, NameColumn)->checkState() == Qt::Checked)
            names << offered_.at(row);
    return names;
}

void GameDayWindow::setPresent(const QString &name, bool present)
{
    // A name that is no longer on the batting sheet is passed over. A check that changes reaches
    // showLocks() through itemChanged.
    if (const qsizetype row = offered_.indexOf(name); row >= 0)
        players_->item(int(row), NameColumn)->setCheckState(present ? Qt::Checked : Qt::Unchecked);
}

// A kept plan of the date comes back whole: its players, opponent, innings, locks and cells.
void GameDayWindow::showKeptPlan()
{
    answer_.reset();
    changedByHand_ = false;
    const GameDayPlan *kept = planOn(workbook_.gameDayPlans(), date());
    // Without a kept plan the locks and the plan are emptied, while the opponent, the innings and
    // the checks stay as the coach set them.
    if (!kept) {
        problem_ = {};
        plan_ = {};
        locks_.clear();
        showLocks();
        verdict_->clear();
        showPlan();
        return;
    }
    opponent_->setText(kept->opponent);
    innings_->setValue(kept->innings);
    for (const QString &name : offered_)
        setPresent(name, kept->names().contains(name));
    locks_ = kept->locks;
    showLocks();
    // Built from the kept plan and not from the checks, so that the indices in plan_ fit even when
    // a player has left the batting sheet. Rest and rules are read as they are now, so a kept plan
    // can show a broken rule that it did not break when it was kept.
    problem_ = gameday::problemOf(workbook_, *kept);
    plan_ = gameday::rotationPlanOf(*kept);
    verdict_->setText(tr("The plan kept for this date."));
    showPlan();
}

void GameDayWindow::showLocks()
{
    const QStringList present = presentNames();
    // Remembered because clearing the box loses the choice, and this runs at each check or
    // uncheck.
    const QString chosen = lockPlayer_->currentText();
    lockPlayer_->clear();
    lockPlayer_->addItems(present);
    // When the chosen player is gone the index is -1 and the first name is taken. With nobody
    // present the box stays without a choice, which addLock() tests for.
    lockPlayer_->setCurrentIndex(qMax(0, int(present.indexOf(chosen))));
    // The table lists the locks of absent players as well, so its rows match locks_ by index, as
    // removeLock() needs.
    lockTable_->setRowCount(int(locks_.size()));
    for (int row = 0; row < locks_.size(); ++row) {
        const PlannedLock &lock = locks_.at(row);
        lockTable_->setItem(row, LockPlayerColumn, fixedItem(lock.name));
        lockTable_->setItem(
            row, LockPositionColumn,
            fixedItem(rotation::positionAbbreviation(rotation::Position(lock.position))));
        lockTable_->setItem(row, LockInningsColumn,
                            fixedItem(rotation::inningsText(lock.firstInning, lock.lastInning)));
    }
}

void GameDayWindow::addLock()
{
    if (lockPlayer_->currentIndex() < 0)
        return;
    // The two fields may be set in either order, and the lock counts from 0: from 5 to 3 becomes
    // first 2 and last 4.
    const int first = qMin(lockFirst_->value(), lockLast_->value()) - 1;
    const int last = qMax(lockFirst_->value(), lockLast_->value()) - 1;
    locks_ << PlannedLock{lockPlayer_->currentText(), lockPosition_->currentData().toInt(), first,
                          last};
    showLocks();
    lockTable_->setCurrentCell(int(locks_.size()) - 1, 0);
}

void GameDayWindow::removeLock()
{
    const int row = lockTable_->currentRow();
    // The current row is -1 when nothing is selected.
    if (row < 0 || row >= locks_.size())
        return;
    locks_.removeAt(row);
    showLocks();
}

// What the coach has set: the date, opponent, innings, players present and locks.
GameDayPlan GameDayWindow::setup() const
{
    GameDayPlan setup;
    setup.date = date();
    setup.opponent = opponent_->text().trimmed();
    setup.innings = innings_->value();
    // The positions are left empty, which stands for a plan without cells.
    for (const QString &name : presentNames())
        setup.players << PlannedPlayer{name, {}};
    const QStringList present = presentNames();
    // A lock that does not fit is left out whole but stays in locks_, so it counts again once the
    // player is checked or the innings are raised. The last inning counts from 0: a lock through
    // the sixth has 5, which fits 6 innings but not 5.
    for (const PlannedLock &lock : locks_)
        if (present.contains(lock.name) && lock.lastInning < setup.innings)
            setup.locks << lock;
    return setup;
}

void GameDayWindow::plan()
{
    if (searching_)
        return;
    // The problem and date are kept aside, since the plan on show still belongs to problem_ until
    // the answer comes.
    searchedProblem_ = gameday::problemOf(workbook_, setup());
    searchedDate_ = date();
    // Each search gets a fresh control, as the last one may have been cancelled. The old one can
    // go, because searching_ is cleared only after its search has finished.
    control_ = std::make_unique<rotation::RotationControl>();
    answer_.reset();
    changedByHand_ = false;
    searching_ = true;
    verdict_->setText(tr("Planning..."));
    progress_->setRange(0, 0);
    searched_->clear();
    rotation::RotationControl *control = control_.get();
    // The problem is copied into the task, so it shares none of the window's data but the control,
    // through which it is cancelled and counted.
    watcher_.setFuture(threadwork::run([problem = searchedProblem_, control] {
        return rotation::planRotation(problem, control);
    }));
    progressTimer_.start();
    // The field is in seconds and the timer in milliseconds: 10 becomes 10000.
    timeLimitTimer_.start(timeLimit_->value() * 1000);
    updateButtons();
}

void GameDayWindow::cancelSearch()
{
    // searching_ stays true until the finished handler runs, so Plan cannot start a second search
    // in between.
    if (searching_)
        control_->cancel();
}

void GameDayWindow::reject()
{
    // Esc and Close come here. The first press during a search only stops it, so the answer can
    // still be shown; one after it has ended closes the window.
    if (searching_) {
        cancelSearch();
        return;
    }
    QDialog::reject();
}

void GameDayWindow::showProgress()
{
    searched_->setText(tr("%1 partial plans looked at").arg(QLocale().toString(control_->nodes())));
}

void GameDayWindow::showAnswer()
{
    // The timer has stopped by now, so the final count is fetched once more.
    showProgress();
    progress_->setRange(0, 1);
    progress_->setValue(1);
    verdict_->setText(rotation::rotationVerdict(*answer_));
    // Needs answer_ and the matching problem_ to be set. An answer with an empty plan clears the
    // grid and leaves the plan's buttons off.
    plan_ = answer_->plan;
    showPlan();
    updateButtons();
}

// The buttons depend on searching_ and on whether there is a plan, so this must run after either
// changes.
void GameDayWindow::updateButtons()
{
    const bool planned = !plan_.isEmpty();
    planButton_->setEnabled(!searching_);
    cancelButton_->setEnabled(searching_);
    swapButton_->setEnabled(!searching_ && planned);
    keepButton_->setEnabled(!searching_ && planned);
    printButton_->setEnabled(!searching_ && planned);
    exportButton_->setEnabled(!searching_ && planned);
}

// The rows of the grid: the positions played, then the bench's seats.
int GameDayWindow::playerInCell(int inning, int row) const
{
    // With 9 fielders, rows 0 to 8 are the positions and row 9 is the first seat on the bench. A
    // negative number means an empty cell, also for a seat beyond that inning's bench.
    if (row < problem_.fielders)
        return plan_.playerAt(inning, rotation::Position(row));
    return plan_.bench(inning).value(row - problem_.fielders, -1);
}

void GameDayWindow::showPlan()
{
    // The grid's items are about to be replaced, and a mark would point at a cell of the old plan.
    marked_.reset();
    breaches_ = plan_.isEmpty() ? QList<rotation::RotationBreach>()
                                : rotation::rotationBreaches(problem_, plan_);
    const int innings = plan_.innings();
    const int players = plan_.players();
    const int fielders = plan_.isEmpty() ? 0 : problem_.fielders;
    // The longest bench sets the number of rows. With 11 players and 9 fielders that is 2 seats,
    // but an inning with one position open seats 3, and the grid then has 12 rows.
    int seats = 0;
    for (int inning = 0; inning < innings; ++inning)
        seats = qMax(seats, int(plan_.bench(inning).size()));
    grid_->clear();
    grid_->setColumnCount(innings);
    grid_->setRowCount(fielders + seats);
    QStringList columns;
    for (int inning = 0; inning < innings; ++inning)
        columns << QString::number(inning + 1);
    grid_->setHorizontalHeaderLabels(columns);
    QStringList rows;
    for (int position = 0; position < fielders; ++position)
        rows << rotation::positionAbbreviation(rotation::Position(position));
    for (int seat = 0; seat < seats; ++seat)
        rows << tr("Bench");
    grid_->setVerticalHeaderLabels(rows);
    for (int inning = 0; inning < innings; ++inning)
        for (int row = 0; row < fielders + seats; ++row) {
            // An empty cell gets an item too, because the colouring below and markOrSwap() use the
            // item without testing for null.
            const int player = playerInCell(inning, row);
            grid_->setItem(
                row, inning,
                fixedItem(player < 0 ? QString() : rotation::playerName(problem_, player)));
        }

    // What the plan breaks, in red where it is broken and named under the grid.
    breachList_->clear();
    for (const rotation::RotationBreach &breach : breaches_) {
        const QString &text = breach.text; // the rule, then where it is broken
        auto *line = new QListWidgetItem(text);
        line->setForeground(BreachColor);
        breachList_->addItem(line);
        for (int inning = 0; inning < innings; ++inning) {
            // A negative inning or player in a breach means that it is not tied to one. Player 4
            // with inning -1 colours that player's cell in each inning; inning 2 with player -1
            // colours the whole third column.
            if (breach.inning >= 0 && breach.inning != inning)
                continue;
            for (int row = 0; row < fielders + seats; ++row) {
                const int player = playerInCell(inning, row);
                if (breach.player >= 0 && breach.player != player)
                    continue;
                // A breach tied to neither has no cell of its own and appears in the list alone.
                if (breach.player < 0 && breach.inning < 0)
                    continue;
                QTableWidgetItem *cell = grid_->item(row, inning);
                cell->setForeground(BreachColor);
                QFont bold = cell->font();
                bold.setBold(true);
                cell->setFont(bold);
                // A cell that breaks two rules names both, on lines of their own.
                cell->setToolTip(cell->toolTip().isEmpty() ? breach.text
                                                           : cell->toolTip() + u'\n' + breach.text);
            }
        }
    }
    breachList_->setVisible(!breaches_.isEmpty());
    // Otherwise the verdict of the search, or the note on a kept plan, stays as its caller set it.
    if (changedByHand_)
        verdict_->setText(breaches_.isEmpty()
                              ? tr("Changed by hand: the plan keeps every rule.")
                              : tr("Changed by hand: the plan breaks the rules in red."));

    // Each player's innings in the field and at each position.
    fieldTime_->clear();
    fieldTime_->setRowCount(players);
    fieldTime_->setColumnCount(1 + fielders);
    QStringList headings{tr("In the field")};
    for (int position = 0; position < fielders; ++position)
        headings << rotation::positionAbbreviation(rotation::Position(position));
    fieldTime_->setHorizontalHeaderLabels(headings);
    QStringList names;
    for (int player = 0; player < players; ++player) {
        names << rotation::playerName(problem_, player);
        // Column 0 holds the total in the field, so position p stands in column p + 1. A position
        // not played is left blank, while a total of 0 is written out.
        fieldTime_->setItem(player, 0, fixedItem(QString::number(plan_.inningsInField(player))));
        for (int position = 0; position < fielders; ++position) {
            const int at = plan_.inningsAt(player, rotation::Position(position));
            fieldTime_->setItem(player, 1 + position,
                                fixedItem(at == 0 ? QString() : QString::number(at)));
        }
    }
    fieldTime_->setVerticalHeaderLabels(names);
    updateButtons();
}

void GameDayWindow::swapCells(int inning, int row, int otherRow)
{
    if (plan_.isEmpty() || row == otherRow)
        return;
    const int player = playerInCell(inning, row);
    const int other = playerInCell(inning, otherRow);
    // Two players change places, whether they are in the field or on the bench. No rule stops the
    // swap; showPlan() then shows what it breaks.
    if (player >= 0 && other >= 0) {
        plan_.swap(inning, player, other);
    } else {
        // One of the two cells is empty: the player moves into it.
        const int moving = player >= 0 ? player : other;
        const int to = player >= 0 ? otherRow : row;
        if (moving < 0)
            return;
        // A row below the positions is the bench, which is written as no position: with 9
        // fielders, row 2 puts the player at position 2 and row 9 on the bench.
        plan_.setPosition(inning, moving,
                          to < problem_.fielders
                              ? std::optional<rotation::Position>(rotation::Position(to))
                              : std::nullopt);
    }
    // Set before the redraw, which chooses the verdict's words by it.
    changedByHand_ = true;
    showPlan();
    grid_->setCurrentCell(otherRow, inning);
}

// Space (or Swap) on a cell marks it; on a second cell of the same inning the two swap.
void GameDayWindow::markOrSwap()
{
    const QModelIndex current = grid_->currentIndex();
    if (!current.isValid())
        return;
    // The mark is a pair of inning and row, the column being the inning. Players swap within an
    // inning, so a cell in another column does not complete the swap but takes over the mark
    // below.
    if (marked_ && marked_->first == current.column() && marked_->second != current.row()) {
        const auto [inning, row] = *marked_;
        swapCells(inning, row, current.row());
        return;
    }
    if (marked_)
        if (QTableWidgetItem *was = grid_->item(marked_->second, marked_->first))
            was->setBackground(QBrush());
    marked_ = std::pair{current.column(), current.row()};
    grid_->item(current.row(), current.column())
        ->setBackground(palette().highlight().color().lighter(160));
}

bool GameDayWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == grid_ && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space) {
        markOrSwap();
        // Reported as handled, so that the grid does not act on the same key as well.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Players and locks come from problem_ and the innings from plan_, not from the fields, which the
// coach may have changed since the search. The players must stay in the problem's order, because
// withCells() matches them to the cells by index.
GameDayPlan GameDayWindow::keptPlan() const
{
    GameDayPlan kept;
    kept.date = date();
    kept.opponent = opponent_->text().trimmed();
    kept.innings = plan_.innings();
    for (const rotation::RotationPlayer &player : problem_.players)
        kept.players << PlannedPlayer{player.name, {}};
    // The way back from problemOf(): the rotation's locks hold an index, the kept ones a name.
    // problemOf() admits no lock without a player, so the index is valid.
    for (const rotation::RotationLock &lock : problem_.locks)
        kept.locks << PlannedLock{problem_.players.at(lock.player).name, int(lock.position),
                                  lock.firstInning, lock.lastInning};
    return gameday::withCells(kept, plan_);
}

void GameDayWindow::keepPlan()
{
    if (plan_.isEmpty())
        return;
    KeepGameDayPlan(workbook_, keptPlan(), tr("Keep Game Day Plan"));
}

DugoutCard GameDayWindow::card() const
{
    const TeamDetails details = TeamDetails::fromJson(workbook_.teamDetails());
    DugoutCard card;
    card.team = workbook_.teamName().isEmpty() ? tr("Game Day") : workbook_.teamName().toUpper();
    card.date = date();
    card.opponent = opponent_->text().trimmed();
    card.innings = plan_.innings();
    // The whole batting order goes on the card, including those who sit. A pitcher's limit is
    // listed once, however many innings the plan gives him.
    for (int player = 0; player < problem_.players.size(); ++player) {
        const QString name = rotation::playerName(problem_, player);
        card.battingOrder << DugoutCard::Batter{details.detailsOf(name).number, name};
        if (plan_.inningsAt(player, rotation::Position::Pitcher) > 0)
            card.pitchLimits << DugoutCard::PitchLimit{name, pitchLimitText(name)};
    }
    // The card's grid is by position and then inning, and an open position gets an empty name so
    // that the later innings stay in their columns.
    for (int position = 0; position < problem_.fielders; ++position) {
        card.positions << rotation::positionAbbreviation(rotation::Position(position));
        QStringList names;
        for (int inning = 0; inning < plan_.innings(); ++inning) {
            const int player = plan_.playerAt(inning, rotation::Position(position));
            names << (player < 0 ? QString() : rotation::playerName(problem_, player));
        }
        card.fielders << names;
    }
    // An inning in which nobody sits still adds an empty list, since the list's index is the
    // inning.
    for (int inning = 0; inning < plan_.innings(); ++inning) {
        QStringList sitting;
        for (const int player : plan_.bench(inning))
            sitting << rotation::playerName(problem_, player);
        card.bench << sitting;
    }
    return card;
}

void GameDayWindow::printCard()
{
    const std::optional<int> copies =
        reportexports::copiesToPrint(desktop_, this, tr("PRINT DUGOUT CARD"));
    if (!copies)
        return;
    // Drawn up once, so the copies are alike. The painting function holds it by reference and must
    // not be called after this method returns.
    const DugoutCard shown = card();
    for (int copy = 0; copy < *copies; ++copy)
        desktop_.printPage([&shown](QPainter &painter, const QRect &page) {
            dugoutcard::paint(painter, page, shown);
        });
}

void GameDayWindow::exportCard()
{
    // The card is made when exportFile() calls the function at the end, from the plan shown at
    // that moment.
    reportexports::exportFile(desktop_, this,
                              {.title = tr("Export Dugout Card as PDF"),
                               .filter = tr("PDF document | *.pdf"),
                               .folder = workbook_.teamFolder(),
                               .defaultSuffix = QStringLiteral("pdf")},
                              [this] { return dugoutcard::pdf(card(), windowTitle()); });
}
