/*
 * Lets the user edit a copy of the team's details and writes it back to the workbook on OK. The
 * constructor reads the stored JSON into details_, builds the widgets and only then fills them.
 * While the dialog is open, details_ changes in one place, when a league's table is read; the
 * other edits live in the widgets. On OK, editedDetails() lays the widgets' values over a copy of
 * details_, and accept() stores the result. A refused cell leaves the dialog open and the workbook
 * as it was.
 */
#include "teamdetailsdialog.h"

#include "agegroup.h"
#include "desktop.h"
#include "gameentry.h"
#include "history.h"
#include "ruletable.h"
#include "wholefile.h"
#include "workbook.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <variant>

namespace {

// The players table's columns.
enum Column { NameColumn, NumberColumn, PositionsColumn, PrefersColumn, GenderColumn };

// The rule sets in the combo's order; the last reads a league's table.
constexpr std::array<PitchRules, 3> PitchRulesChoices{PitchRules::Guideline, PitchRules::League,
                                                      PitchRules::Table};

// 0 is the box's minimum, where a spin box shows its special text in place of the number: 0 reads
// as "no rule", 1 as 1.
QSpinBox *inningsBox(const QString &objectName, const QString &offText)
{
    auto *box = new QSpinBox;
    box->setObjectName(objectName);
    box->setRange(0, MostInningsRule);
    box->setSpecialValueText(offText);
    return box;
}

QCheckBox *ruleBox(const QString &objectName, const QString &text)
{
    auto *box = new QCheckBox(text);
    box->setObjectName(objectName);
    return box;
}

// Compares with the same keys fill() writes into the cell, after trimming and upper-casing, so " f
// " is read as "F". No match gives nothing, which is different from Gender::Unknown.
std::optional<Gender> genderFromText(const QString &text)
{
    const QString letter = text.trimmed().toUpper();
    for (const Gender gender : {Gender::Unknown, Gender::Female, Gender::Male})
        if (letter == genderKey(gender))
            return gender;
    return std::nullopt;
}

} // namespace

TeamDetailsDialog::TeamDetailsDialog(Workbook &workbook, Desktop &desktop, QWidget *parent)
    : QDialog(parent)
    , workbook_(workbook)
    , desktop_(desktop)
    , details_(TeamDetails::fromJson(workbook.teamDetails()))
{
    setObjectName(QStringLiteral("TeamDetailsDialog"));
    setWindowTitle(tr("Team Details"));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // accept() is virtual, so OK reaches this class's own version, with its checks, through the
    // base class's pointer.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *rules = new QHBoxLayout;
    rules->addWidget(buildRules());
    rules->addWidget(buildPlayingTime());
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(rules);
    layout->addWidget(buildPlayers(), 1);
    layout->addWidget(buttons);
    fill();
    ageGroup_->setFocus();
    resize(760, 560);
}

QWidget *TeamDetailsDialog::buildRules()
{
    auto *box = new QGroupBox(tr("Team"));
    auto *form = new QFormLayout(box);
    ageGroup_ = new QComboBox;
    ageGroup_->setObjectName(QStringLiteral("ageGroup"));
    // The key goes in as item data: fill() finds the group by it and editedDetails() stores it,
    // whatever the shown name says.
    for (const AgeGroup group : AllAgeGroups)
        ageGroup_->addItem(ageGroupName(group), ageGroupKey(group));
    form->addRow(tr("&Age group:"), ageGroup_);
    pitchRules_ = new QComboBox;
    pitchRules_->setObjectName(QStringLiteral("pitchRules"));
    // The texts stand in the order of PitchRulesChoices, which turns the combo's index into a rule
    // set.
    pitchRules_->addItems(
        {tr("the guideline"), tr("the guideline and league rules"), tr("a league table...")});
    // activated comes from the user's choice only, not from setCurrentIndex, so fill() and the
    // step back in choosePitchRules() open no file dialog. It also comes when the entry already
    // shown is chosen again, so another table can be read in place of the first.
    connect(pitchRules_, &QComboBox::activated, this, &TeamDetailsDialog::choosePitchRules);
    form->addRow(tr("&Pitching rules:"), pitchRules_);
    tableName_ = new QLabel;
    tableName_->setObjectName(QStringLiteral("tableName"));
    form->addRow(QString(), tableName_);
    tableName_->hide(); // until a league's table is chosen
    fielders_ = new QSpinBox;
    fielders_->setObjectName(QStringLiteral("fielders"));
    fielders_->setRange(9, 10);
    fielders_->setMaximumWidth(fielders_->sizeHint().width() * 2);
    form->addRow(tr("&Fielders:"), fielders_);
    return box;
}

QWidget *TeamDetailsDialog::buildPlayingTime()
{
    auto *box = new QGroupBox(tr("Playing time"));
    auto *form = new QFormLayout(box);
    minInnings_ = inningsBox(QStringLiteral("minInnings"), tr("no rule"));
    form->addRow(tr("Innings each plays at &least:"), minInnings_);
    maxAtOnePosition_ = inningsBox(QStringLiteral("maxAtOnePosition"), tr("no rule"));
    form->addRow(tr("Innings at one position at &most:"), maxAtOnePosition_);
    noSittingTwice_ =
        ruleBox(QStringLiteral("noSittingTwice"), tr("Nobody sits two innings in a &row"));
    benchGoesRound_ = ruleBox(QStringLiteral("benchGoesRound"),
                              tr("Nobody sits twice before everyone has &sat once"));
    pitcherLeavesForGood_ = ruleBox(QStringLiteral("pitcherLeavesForGood"),
                                    tr("A pitcher who leaves the mound does not come &back"));
    pitcherCatcherRules_ = ruleBox(QStringLiteral("pitcherCatcherRules"),
                                   tr("The pitching rules on pitchers who catc&h"));
    for (QCheckBox *rule :
         {noSittingTwice_, benchGoesRound_, pitcherLeavesForGood_, pitcherCatcherRules_})
        form->addRow(rule);
    return box;
}

QWidget *TeamDetailsDialog::buildPlayers()
{
    auto *box = new QWidget;
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    players_ = new QTableWidget(0, 5);
    players_->setObjectName(QStringLiteral("players"));
    players_->setHorizontalHeaderLabels(
        {tr("Player"), tr("No."), tr("May play"), tr("Prefers"), tr("Gender")});
    players_->horizontalHeader()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    players_->horizontalHeader()->setSectionResizeMode(PositionsColumn, QHeaderView::Stretch);
    players_->horizontalHeader()->setSectionResizeMode(PrefersColumn, QHeaderView::Stretch);
    players_->verticalHeader()->hide();
    players_->setTabKeyNavigation(false);
    auto *label = new QLabel(tr("Pla&yers (positions as P C 1B 2B 3B SS LF CF RF OF; "
                                "gender F or M):"));
    label->setBuddy(players_);
    layout->addWidget(label);
    layout->addWidget(players_);
    return box;
}

void TeamDetailsDialog::fill()
{
    const int age = ageGroup_->findData(details_.ageGroup);
    // findData gives -1 for a key the combo does not hold; the last group is shown then, which
    // with six groups would be index 5.
    ageGroup_->setCurrentIndex(age >= 0 ? age : ageGroup_->count() - 1);
    // The enum's number serves as the combo's index, so PitchRules, PitchRulesChoices and the
    // combo's texts must keep one order.
    shownPitchRules_ = int(details_.pitchRules);
    pitchRules_->setCurrentIndex(shownPitchRules_);
    if (details_.pitchRules == PitchRules::Table)
        showTableName(tr("A league table is kept with the team."));
    fielders_->setValue(details_.fielders);
    const PlayingTime &rules = details_.playingTime;
    minInnings_->setValue(rules.minInnings);
    maxAtOnePosition_->setValue(rules.maxAtOnePosition);
    noSittingTwice_->setChecked(rules.noSittingTwice);
    benchGoesRound_->setChecked(rules.benchGoesRound);
    pitcherLeavesForGood_->setChecked(rules.pitcherLeavesForGood);
    pitcherCatcherRules_->setChecked(rules.pitcherCatcherRules);

    const QStringList names = gameFormPlayers(workbook_);
    players_->setRowCount(int(names.size()));
    for (int row = 0; row < names.size(); ++row) {
        const PlayerDetails player = details_.detailsOf(names.at(row));
        auto *name = new QTableWidgetItem(player.name);
        // editedDetails() looks the player up by this cell's text, so the name must not be edited.
        name->setFlags(name->flags() & ~Qt::ItemIsEditable);
        players_->setItem(row, NameColumn, name);
        players_->setItem(row, NumberColumn, new QTableWidgetItem(player.number));
        players_->setItem(row, PositionsColumn,
                          new QTableWidgetItem(positionsText(player.positions)));
        players_->setItem(row, PrefersColumn, new QTableWidgetItem(positionsText(player.prefers)));
        players_->setItem(row, GenderColumn, new QTableWidgetItem(genderKey(player.gender)));
    }
    // The cursor starts on the first cell that can be edited; an empty table has none to set.
    if (players_->rowCount() > 0)
        players_->setCurrentCell(0, NumberColumn);
}

// Keeps a choice of the table entry only after a file has been read and accepted. shownPitchRules_
// holds the index of the last choice that stood, and the combo goes back to it meanwhile.
void TeamDetailsDialog::choosePitchRules(int index)
{
    // The other rule sets need no file. details_ keeps a table read earlier; editedDetails() drops
    // it from the result.
    if (PitchRulesChoices.at(std::size_t(index)) != PitchRules::Table) {
        shownPitchRules_ = index;
        tableName_->hide();
        return;
    }
    // Set back before the dialog opens, so that each return below, on cancel or refusal, leaves
    // the earlier choice standing.
    pitchRules_->setCurrentIndex(shownPitchRules_); // until a table is read
    const std::optional<QString> path =
        desktop_.openFileName(this, {.title = tr("A League's Pitching Rules"),
                                     .filter = tr("Rules table (CSV) | *.csv"),
                                     .folder = workbook_.teamFolder(),
                                     .defaultSuffix = QStringLiteral("csv")});
    if (!path)
        return;
    // Reading the table as rules is only a test here: a Notice says why it is refused, and the
    // RuleSet itself is not used.
    const std::variant<RuleSet, Notice> table = readRuleTable(*path);
    if (const auto *refusal = std::get_if<Notice>(&table)) {
        tell(desktop_, this, *refusal);
        return;
    }
    // The table was just read whole; the team keeps its text, not the file.
    const FileBytes bytes = readRegularFile(*path, MostRuleTableBytes);
    if (bytes.failure) {
        tell(desktop_, this, {*bytes.failure, tr("Team Details"), NoticeIcon::Warning});
        return;
    }
    // From here the choice stands, but only in details_; the workbook gets the text on OK, and
    // Cancel drops it.
    details_.pitchRulesTable = QString::fromUtf8(bytes.bytes);
    shownPitchRules_ = index;
    pitchRules_->setCurrentIndex(index);
    showTableName(tr("The table of %1.").arg(QFileInfo(*path).fileName()));
}

void TeamDetailsDialog::showTableName(const QString &text)
{
    tableName_->setText(text);
    tableName_->show();
}

// The message comes first; the focus and cursor then go to the cell at fault, ready for the
// correction.
void TeamDetailsDialog::refuse(int row, int column, const QString &text)
{
    tell(desktop_, this, {text, tr("Team Details"), NoticeIcon::Warning});
    players_->setFocus();
    players_->setCurrentCell(row, column);
}

// Goes through the rows in order, and in each through number, positions, preferences and gender;
// the first cell that fails is told by refuse() and ends the pass. Neither details_ nor the
// workbook is changed, so it can be called again after a correction.
std::optional<TeamDetails> TeamDetailsDialog::editedDetails()
{
    // Starting from a copy keeps what has no widget of its own, such as the league table's text.
    TeamDetails edited = details_;
    edited.ageGroup = ageGroup_->currentData().toString();
    edited.pitchRules = PitchRulesChoices.at(std::size_t(pitchRules_->currentIndex()));
    if (edited.pitchRules != PitchRules::Table)
        edited.pitchRulesTable.clear();
    edited.fielders = fielders_->value();
    edited.playingTime.minInnings = minInnings_->value();
    edited.playingTime.maxAtOnePosition = maxAtOnePosition_->value();
    edited.playingTime.noSittingTwice = noSittingTwice_->isChecked();
    edited.playingTime.benchGoesRound = benchGoesRound_->isChecked();
    edited.playingTime.pitcherLeavesForGood = pitcherLeavesForGood_->isChecked();
    edited.playingTime.pitcherCatcherRules = pitcherCatcherRules_->isChecked();

    // The players listed take the table's rows; the details of players no sheet names any
    // more stay, in case the coach brings them back.
    QList<PlayerDetails> listed;
    for (int row = 0; row < players_->rowCount(); ++row) {
        const QString name = players_->item(row, NameColumn)->text();
        // Starts from the stored details, so whatever the table has no column for is carried over.
        PlayerDetails player = details_.detailsOf(name);
        player.number = players_->item(row, NumberColumn)->text().trimmed();
        if (!isJerseyNumber(player.number)) {
            refuse(row, NumberColumn,
                   tr("The number of %1 is up to three digits, not %2.").arg(name, player.number));
            return std::nullopt;
        }
        for (const Column column : {PositionsColumn, PrefersColumn}) {
            // positionsFromText() puts the word it could not read here, for the message.
            QString badWord;
            const std::optional<FieldPositions> positions =
                positionsFromText(players_->item(row, column)->text(), &badWord);
            if (!positions) {
                refuse(row, column,
                       tr("%1 is no position (%2): write them as P C 1B 2B 3B SS LF CF RF OF.")
                           .arg(badWord, name));
                return std::nullopt;
            }
            (column == PositionsColumn ? player.positions : player.prefers) = *positions;
        }
        const std::optional<Gender> gender =
            genderFromText(players_->item(row, GenderColumn)->text());
        if (!gender) {
            refuse(row, GenderColumn, tr("The gender of %1 is F, M or nothing.").arg(name));
            return std::nullopt;
        }
        player.gender = *gender;
        listed.append(player);
    }
    // Names are compared exactly. If the sheets name Ann and Bea and the details hold Bea and Cat,
    // the list becomes Ann, Bea, Cat.
    for (const PlayerDetails &player : std::as_const(details_.players))
        if (std::none_of(listed.cbegin(), listed.cend(),
                         [&](const PlayerDetails &p) { return p.name == player.name; }))
            listed.append(player);
    // A player with nothing set is no detail at all.
    listed.removeIf([](const PlayerDetails &player) { return player.isBare(); });
    edited.players = listed;
    return edited;
}

void TeamDetailsDialog::accept()
{
    const std::optional<TeamDetails> edited = editedDetails();
    if (!edited)
        return;
    // Compared with the workbook's details and not with details_, which already holds a newly read
    // table: that change would be missed. Equal details make no undo step, and OK just closes the
    // dialog.
    if (*edited != TeamDetails::fromJson(workbook_.teamDetails()))
        workbook_.history().step(tr("Team Details"), std::nullopt,
                                 [&] { workbook_.setTeamDetails(edited->toJson()); });
    QDialog::accept();
}
