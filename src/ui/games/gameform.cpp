#include "gameform.h"

#include "desktop.h"
#include "gamedayplan.h"
#include "gameentry.h"
#include "gamelinesmodel.h"
#include "gamelinesview.h"
#include "gameops.h"
#include "geometry.h"
#include "restbreaches.h"
#include "seasonpreview.h"
#include "teamrestrules.h"
#include "workbook.h"

#include <QButtonGroup>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSpinBox>
#include <QStyleOptionComboBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The table lists at least as many rows as a sheet holds players, and always a few empty ones
// for players new to the team.
constexpr int LeastRows = 25;
constexpr int LeastEmptyRows = 3;
// Rows the form shows at once when the screen has room for them.
constexpr int RowsShown = 14;
constexpr int MostRuns = 999;
constexpr int MostInnings = 99;

// The form's rows: each player the sheets know (and the changed game names), his line of the
// game where he has one, then empty rows. A new game of a date with a game-day plan kept
// starts from the players present, in batting order.
QList<TypedLine> formLines(const Workbook &workbook, const Game &game, bool isNew = false)
{
    QList<TypedLine> lines;
    const GameDayPlan *kept = isNew ? planOn(workbook.gameDayPlans(), game.date) : nullptr;
    for (const QString &player : kept ? kept->names() : gameFormPlayers(workbook, game)) {
        TypedLine line{player, {}};
        for (const GameLine &played : game.lines)
            if (playerKey(played.name) == player)
                line = typedLineOf(played);
        line.name = player;
        lines << line;
    }
    const qsizetype rows = qMax<qsizetype>(LeastRows, lines.size() + LeastEmptyRows);
    while (lines.size() < rows)
        lines << TypedLine{};
    return lines;
}

Game startingGame(const Workbook &workbook, std::optional<qsizetype> changing)
{
    if (changing)
        return workbook.games().at(*changing);
    Game game;
    game.date = QDate::currentDate();
    game.innings = workbook.inningsPerGame();
    if (const GameDayPlan *kept = planOn(workbook.gameDayPlans(), game.date))
        game.opponent = kept->opponent;
    return game;
}

// A number field whose whole value is chosen when the keyboard comes to it, however it came,
// so that typing replaces it.
class NumberField : public QSpinBox
{
public:
    NumberField(const QString &name, int least, int most)
    {
        setObjectName(name);
        setRange(least, most);
        setButtonSymbols(QAbstractSpinBox::NoButtons);
        setAlignment(Qt::AlignRight);
        // Room for the most, and no more.
        setMaximumWidth(sizeHint().width());
    }

protected:
    void focusInEvent(QFocusEvent *event) override
    {
        QSpinBox::focusInEvent(event);
        selectAll();
    }
};

// The game's date: typed as it is shown, year first, or picked from the calendar that Alt+Down
// or F4 opens, as they open a combo box's list; the date field has no key of its own for it.
class DateField : public QDateEdit
{
public:
    DateField()
    {
        setObjectName(QStringLiteral("gamedate"));
        setCalendarPopup(true);
        setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    }

protected:
    // However the keyboard comes, it starts on the year, so that 2026-04-12 types in whole.
    void focusInEvent(QFocusEvent *event) override
    {
        QDateEdit::focusInEvent(event);
        setSelectedSection(QDateTimeEdit::YearSection);
    }

    void keyPressEvent(QKeyEvent *event) override
    {
        const bool opens = (event->key() == Qt::Key_Down && event->modifiers() == Qt::AltModifier)
                           || (event->key() == Qt::Key_F4 && event->modifiers() == Qt::NoModifier);
        if (skipsSeparator(*event)) {
            event->accept();
            return;
        }
        if (!opens) {
            QDateEdit::keyPressEvent(event);
            return;
        }
        // The calendar opens where a click on the field's arrow opens it.
        QStyleOptionComboBox option;
        option.initFrom(this);
        option.editable = true;
        option.frame = true;
        option.subControls = QStyle::SC_All;
        const QPoint arrow =
            style()
                ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this)
                .center();
        QMouseEvent press(QEvent::MouseButtonPress, arrow, mapToGlobal(arrow), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        mousePressEvent(&press);
        QMouseEvent release(QEvent::MouseButtonRelease, arrow, mapToGlobal(arrow), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        mouseReleaseEvent(&release);
    }

private:
    // A full section moves on to the next by itself: the separator typed after it is already
    // behind the cursor, and would otherwise skip a section.
    bool skipsSeparator(const QKeyEvent &event) const
    {
        const QString typed = event.text();
        if (typed.size() != 1 || typed.front().isLetterOrNumber() || !typed.front().isPrint())
            return false;
        const QLineEdit *edit = lineEdit();
        const int at = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
        return at > 0 && edit->text().at(at - 1) == typed.front();
    }
};

QLabel *labelFor(const QString &text, QWidget *field)
{
    auto *label = new QLabel(text);
    label->setBuddy(field);
    return label;
}

} // namespace

GameForm::GameForm(Workbook &workbook, Desktop &desktop, std::optional<qsizetype> changing,
                   QWidget *parent)
    : QDialog(parent)
    , workbook_(workbook)
    , desktop_(desktop)
    , changing_(changing)
    , lines_(new GameLinesModel(
          formLines(workbook, startingGame(workbook, changing), !changing.has_value()), this))
    , table_(new GameLinesView(*lines_))
    , preview_(new SeasonPreview)
{
    setObjectName(QStringLiteral("GameForm"));
    setWindowTitle(changing ? tr("Change Game") : tr("Enter Game"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(buildHeader());
    auto *legend = new QLabel(tr("Under each count, smaller: the season total it makes on its "
                                 "sheet. An empty cell is 0; a player who did not play stays "
                                 "empty."));
    legend->setWordWrap(true);
    layout->addWidget(legend);
    layout->addWidget(table_, 1);
    layout->addWidget(preview_);
    layout->addWidget(buildButtons());
    fill(startingGame(workbook, changing));

    // Ctrl+Enter adds the game wherever the keyboard is in the form.
    for (const QKeySequence &key :
         {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)})
        connect(new QShortcut(key, this), &QShortcut::activated, this, &GameForm::addToSeason);
    connect(table_, &GameLinesView::characterTyped, this, &GameForm::typeIntoCurrentCell);
    connect(table_, &GameLinesView::cellCleared, this, [this] {
        lines_->setText(table_->currentIndex().row(), table_->currentIndex().column(), {});
    });
    connect(table_, &GameLinesView::refused, this, [this] { desktop_.beep(); });
    connect(lines_, &GameLinesModel::linesChanged, this, &GameForm::showSeasonAfter);
    connect(table_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &GameForm::showCurrentPlayer);

    // A new game moved to a date with a game-day plan kept, before any count is typed, starts
    // from that plan's players; moved off it, from the team's.
    if (!changing)
        connect(date_, &QDateEdit::dateChanged, this, [this](const QDate &date) {
            if (std::any_of(
                    lines_->lines().cbegin(), lines_->lines().cend(), [](const TypedLine &line) {
                        return std::any_of(line.cells.cbegin(), line.cells.cend(),
                                           [](const QString &cell) { return !cell.isEmpty(); });
                    }))
                return;
            Game moved = game();
            moved.date = date;
            lines_->setLines(formLines(workbook_, moved, true));
            if (const GameDayPlan *kept = planOn(workbook_.gameDayPlans(), date);
                kept && opponent_->text().isEmpty())
                opponent_->setText(kept->opponent);
            showSeasonAfter();
        });
    table_->goTo(0, GameLinesModel::tableColumnOf(0));
    showSeasonAfter();
    fitToScreen();
}

GameForm::~GameForm() = default;

QWidget *GameForm::buildHeader()
{
    date_ = new DateField;
    opponent_ = new QLineEdit;
    opponent_->setObjectName(QStringLiteral("opponent"));
    opponent_->setMaxLength(60);
    opponent_->setMinimumWidth(fontMetrics().averageCharWidth() * 24);
    home_ = new QRadioButton(tr("&Home"));
    home_->setObjectName(QStringLiteral("homegame"));
    away_ = new QRadioButton(tr("A&way"));
    away_->setObjectName(QStringLiteral("awaygame"));
    auto *homeOrAway = new QButtonGroup(this);
    for (QRadioButton *choice : {home_, away_}) {
        homeOrAway->addButton(choice);
        // Alt and its letter show the click for a moment before making it; the choice holds
        // at once, for a Ctrl+Enter typed within that moment.
        connect(choice, &QRadioButton::pressed, choice, [choice] { choice->setChecked(true); });
    }
    runsFor_ = new NumberField(QStringLiteral("runsfor"), 0, MostRuns);
    runsAgainst_ = new NumberField(QStringLiteral("runsagainst"), 0, MostRuns);
    innings_ = new NumberField(QStringLiteral("inningsplayed"), 1, MostInnings);
    note_ = new QLineEdit;
    note_->setObjectName(QStringLiteral("gamenote"));
    note_->setMaxLength(200);

    // Two lines: when and against whom; then the score, the innings and the note.
    auto *header = new QWidget;
    auto *lines = new QVBoxLayout(header);
    lines->setContentsMargins(0, 0, 0, 0);
    auto *who = new QHBoxLayout;
    who->addWidget(labelFor(tr("&Date"), date_));
    who->addWidget(date_);
    who->addSpacing(12);
    who->addWidget(labelFor(tr("&Opponent"), opponent_));
    who->addWidget(opponent_, 1);
    who->addSpacing(12);
    who->addWidget(home_);
    who->addWidget(away_);
    lines->addLayout(who);
    auto *score = new QHBoxLayout;
    for (const auto &[caption, field] :
         {std::pair{tr("Runs &for"), runsFor_}, std::pair{tr("Runs a&gainst"), runsAgainst_},
          std::pair{tr("&Innings"), innings_}}) {
        score->addWidget(labelFor(caption, field));
        score->addWidget(field);
        score->addSpacing(12);
    }
    score->addWidget(labelFor(tr("&Note"), note_));
    score->addWidget(note_, 1);
    lines->addLayout(score);
    return header;
}

QWidget *GameForm::buildButtons()
{
    auto *buttons = new QDialogButtonBox;
    add_ = buttons->addButton(changing_ ? tr("&Save Changes") : tr("&Add to Season"),
                              QDialogButtonBox::AcceptRole);
    add_->setObjectName(QStringLiteral("addtoseason"));
    add_->setDefault(true);
    QPushButton *cancel = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cancel"));
    // The buttons never take the keyboard from the table by Tab; Alt and the letter press them.
    add_->setAutoDefault(false);
    cancel->setAutoDefault(false);
    connect(add_, &QPushButton::clicked, this, &GameForm::addToSeason);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    return buttons;
}

void GameForm::fill(const Game &game)
{
    date_->setDate(game.date.isValid() ? game.date : QDate::currentDate());
    opponent_->setText(game.opponent);
    home_->setChecked(game.home);
    away_->setChecked(!game.home);
    runsFor_->setValue(game.runsFor);
    runsAgainst_->setValue(game.runsAgainst);
    innings_->setValue(game.innings);
    note_->setText(game.note);
}

Game GameForm::game() const
{
    Game game;
    game.date = date_->date();
    game.opponent = opponent_->text().trimmed();
    game.home = home_->isChecked();
    game.runsFor = runsFor_->value();
    game.runsAgainst = runsAgainst_->value();
    game.innings = innings_->value();
    game.note = note_->text().trimmed();
    for (const TypedLine &typed : lines_->lines()) {
        GameLine line = gameLineOf(typed);
        line.name = playerKey(line.name);
        if (!line.isEmpty())
            game.lines << line;
    }
    return game;
}

QList<Game> GameForm::gamesWith(const Game &game) const
{
    QList<Game> games = workbook_.games();
    if (changing_)
        games[*changing_] = game;
    else
        games << game;
    return games;
}

void GameForm::addToSeason()
{
    QList<GameLine> rows;
    for (const TypedLine &typed : lines_->lines())
        rows << gameLineOf(typed);
    std::optional<Notice> refusal = gameLinesProblem(rows);
    if (!refusal) {
        const Game typed = game();
        if (!restBreachesConfirmed(typed))
            return;
        refusal = changing_ ? ChangeGame(workbook_, *changing_, typed) : AddGame(workbook_, typed);
    }
    if (refusal) {
        tell(desktop_, this, *refusal);
        return;
    }
    accept();
}

// A game that breaks the pitchers' rest rules is the coach's call: he is warned, and Go Back
// is the default, so that only a deliberate choice adds it.
bool GameForm::restBreachesConfirmed(const Game &game)
{
    QList<Game> logged = workbook_.games();
    if (changing_)
        logged.removeAt(*changing_);
    const QList<RestBreach> breaches =
        restBreaches(logged, game, restRulesOf(workbook_.teamDetails()));
    if (breaches.isEmpty())
        return true;
    const Question question{restWarningText(breaches),
                            windowTitle(),
                            {changing_ ? tr("Save Changes") : tr("Add to Season"), tr("Go Back")},
                            1,
                            1,
                            NoticeIcon::Warning};
    return desktop_.ask(this, question) == 0;
}

void GameForm::typeIntoCurrentCell(int code, const QString &text)
{
    const QModelIndex cell = table_->currentIndex();
    if (!cell.isValid())
        return;
    const CellTyping typed = typeIntoGameCell(GameLinesModel::gameColumnAt(cell.column()),
                                              lines_->text(cell.row(), cell.column()), code, text);
    lines_->setText(cell.row(), cell.column(), typed.text);
    if (typed.refusedBeep)
        desktop_.beep();
    if (typed.notice)
        tell(desktop_, this, *typed.notice);
}

void GameForm::showSeasonAfter()
{
    lines_->setSeason(seasonLinesAfter(workbook_, gamesWith(game()), lines_->keys()));
    showCurrentPlayer();
}

void GameForm::showCurrentPlayer()
{
    const int row = table_->currentIndex().row();
    preview_->showPlayer(playerKey(lines_->text(row, GameLinesModel::NameColumn)),
                         lines_->seasonOf(row));
}

// The whole table's width and the first rows, as far as the screen has room.
void GameForm::fitToScreen()
{
    const QSize tableSize = table_->sizeFor(RowsShown);
    QSize size = sizeHint();
    size.setWidth(qMax(size.width(), tableSize.width() + layout()->contentsMargins().left()
                                         + layout()->contentsMargins().right()));
    size.setHeight(size.height() - table_->sizeHint().height() + tableSize.height());
    placeOnScreen(*this, size);
}

// The keyboard starts in the first player's first count.
void GameForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    table_->setFocus(Qt::OtherFocusReason);
}
