/*
 * Lists the workbook's games with the team's record above them and hands opening, removing and
 * exporting to gamecommands. The window changes no game itself: the workbook's gamesChanged signal
 * leads to refill, which builds the whole table anew. Each row carries its game's index in the
 * first column's item, and currentGame reads it back for the commands, because the order of the
 * rows need not be the order of the games. The window deletes itself on closing, and its
 * destructor stores the size for the next opening.
 */
#include "gamelogwindow.h"

#include "gamecommands.h"
#include "gamelog.h"
#include "geometry.h"
#include "windowsizes.h"
#include "workbook.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

constexpr QSize FirstSize(720, 480);
// Each game's row keeps its index in the games as entered.
constexpr int GameRole = Qt::UserRole + 1;

} // namespace

GameLogWindow::GameLogWindow(Workbook &workbook, Desktop &desktop, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , workbook_(workbook)
    , desktop_(desktop)
    , record_(new QLabel)
    , list_(new QTableWidget)
{
    // This name is also the key under which the size is remembered, so it must be set before
    // placeOnScreen looks the size up.
    setObjectName(QStringLiteral("GameLog"));
    setWindowTitle(tr("Game Log"));
    setAttribute(Qt::WA_DeleteOnClose);
    record_->setObjectName(QStringLiteral("GameRecord"));
    QFont bold = record_->font();
    bold.setBold(true);
    record_->setFont(bold);
    list_->setObjectName(QStringLiteral("GameList"));
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setTabKeyNavigation(false);
    list_->verticalHeader()->hide();
    list_->horizontalHeader()->setSectionsClickable(false);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(record_);
    layout->addWidget(list_, 1);
    // buildButtons creates open_ and remove_, which refill enables or disables, so it has to run
    // before the first refill.
    layout->addWidget(buildButtons());

    // Enter or a double-click opens the game; Delete removes it; Esc closes the log.
    connect(list_, &QTableWidget::activated, this, &GameLogWindow::openCurrent);
    // The widget context limits Delete to the time when the list itself has the focus; the Esc
    // shortcut below works anywhere in the window.
    connect(
        new QShortcut(QKeySequence(Qt::Key_Delete), list_, nullptr, nullptr, Qt::WidgetShortcut),
        &QShortcut::activated, this, &GameLogWindow::removeCurrent);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &QWidget::close);
    connect(&workbook_, &Workbook::gamesChanged, this, &GameLogWindow::refill);
    refill();
    placeOnScreen(*this, windowsizes::remembered(objectName()).value_or(FirstSize));
}

// The size the coach gave it, for the next time it opens.
GameLogWindow::~GameLogWindow()
{
    // For a maximized window the normal size is stored, so that the next one does not open as an
    // ordinary window as large as the screen.
    windowsizes::remember(objectName(), isMaximized() ? normalGeometry().size() : size());
}

QWidget *GameLogWindow::buildButtons()
{
    auto *buttons = new QWidget;
    auto *row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    // The command parameter is generic because both this class's methods and QWidget::close are
    // passed in. The button is returned so that the two which depend on the list can be kept.
    const auto button = [&](const QString &name, const QString &caption, auto command) {
        auto *pushed = new QPushButton(caption);
        pushed->setObjectName(name);
        pushed->setAutoDefault(false);
        connect(pushed, &QPushButton::clicked, this, command);
        row->addWidget(pushed);
        return pushed;
    };
    open_ = button(QStringLiteral("opengame"), tr("&Open Game..."), &GameLogWindow::openCurrent);
    remove_ =
        button(QStringLiteral("removegame"), tr("&Remove Game..."), &GameLogWindow::removeCurrent);
    button(QStringLiteral("exportgamelog"), tr("&Export as CSV..."), &GameLogWindow::exportLog);
    row->addStretch();
    button(QStringLiteral("closegamelog"), tr("Close"), &QWidget::close);
    return buttons;
}

std::optional<qsizetype> GameLogWindow::currentGame() const
{
    // Without a current row the row is -1 and item() gives null, so an empty list ends in no game.
    const QTableWidgetItem *item = list_->item(list_->currentRow(), 0);
    if (!item)
        return std::nullopt;
    return item->data(GameRole).value<qsizetype>();
}

// The list again, the same game current where it is still there.
void GameLogWindow::refill()
{
    // Must be read before clear(), which deletes the items that hold the indexes.
    const std::optional<qsizetype> current = currentGame();
    const QList<GameLogEntry> entries = gameLogEntries(workbook_.games());
    list_->clear();
    list_->setColumnCount(int(gameLogHeadings().size()));
    list_->setHorizontalHeaderLabels(gameLogHeadings());
    list_->setRowCount(int(entries.size()));
    // The first row is the fallback when no game was current or its index is no longer listed; -1
    // means an empty list, where no cell is made current.
    int currentRow = entries.isEmpty() ? -1 : 0;
    for (int row = 0; row < entries.size(); ++row) {
        const GameLogEntry &entry = entries.at(row);
        // These follow the order of gameLogHeadings(), and column 1, the opponent, is treated
        // apart below; a change of order has to be made in all of these places.
        const QStringList cells{entry.date,   entry.opponent, entry.homeAway, entry.score,
                                entry.result, entry.innings,  entry.players};
        for (int column = 0; column < cells.size(); ++column) {
            auto *item = new QTableWidgetItem(cells.at(column));
            if (column != 1)
                item->setTextAlignment(Qt::AlignCenter);
            list_->setItem(row, column, item);
        }
        // Only column 0 carries the index, which is why currentGame always asks for that column
        // whatever cell is current.
        list_->item(row, 0)->setData(GameRole, QVariant::fromValue(entry.game));
        if (current && entry.game == *current)
            currentRow = row;
    }
    // The opponent takes the room the other columns leave.
    list_->resizeColumnsToContents();
    // Set on each refill, once the column count is in place, as the section must exist to be given
    // a resize mode.
    list_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    if (currentRow >= 0)
        list_->setCurrentCell(currentRow, 0);
    record_->setText(teamRecordText(teamRecord(workbook_.games())));
    open_->setEnabled(!entries.isEmpty());
    remove_->setEnabled(!entries.isEmpty());
}

void GameLogWindow::openCurrent()
{
    if (const std::optional<qsizetype> game = currentGame())
        gamecommands::changeGame(workbook_, desktop_, this, *game);
}

void GameLogWindow::removeCurrent()
{
    // The check is needed although the button is disabled for an empty list, because the Delete
    // shortcut comes here without it.
    if (const std::optional<qsizetype> game = currentGame())
        gamecommands::removeGame(workbook_, desktop_, this, *game);
}

void GameLogWindow::exportLog()
{
    // The export is given the workbook, not the current row, so it works without a selection and
    // its button is never disabled.
    gamecommands::exportGameLog(desktop_, this, workbook_);
}
