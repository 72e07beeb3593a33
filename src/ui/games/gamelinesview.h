#pragma once

#include <QStyledItemDelegate>
#include <QTableView>

class GameLinesModel;
class GroupedHeader;

// The game form's table as the keyboard drives it. It never edits in an editor of its own: a
// typed character goes to the form for the cell under the cursor (characterTyped), and the
// cursor moves as on the sheets: Tab one column right (from the last column to the next
// player's name), Shift+Tab back, Enter to the next player's first count. Besides, in a count
// cell a letter moves to the next column on the row whose heading begins with it ("k" to ko,
// "r" to rbi and again to runs), and Ctrl+Right or Ctrl+Left to the next or the previous
// sheet's first column, so that the zeros of a line cost nothing.
class GameLinesView : public QTableView
{
    Q_OBJECT

public:
    explicit GameLinesView(GameLinesModel &lines, QWidget *parent = nullptr);

    GameLinesModel &lines() const { return lines_; }
    GroupedHeader &groupedHeader() const { return *header_; }
    void goTo(int row, int column);
    // Each column as wide as its heading, its group's title and the widest value it takes.
    void fitColumns();
    // Wide enough for every column, high enough for `rows` rows.
    QSize sizeFor(int rows) const;

signals:
    // A character key, or Backspace (keycode::Backspace), for the current cell.
    void characterTyped(int code, const QString &text);
    void cellCleared();
    // A key that had nowhere to go.
    void refused();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void moveAlongRow(bool back);
    void moveToSheet(bool back);
    bool moveToHeading(QChar letter);
    bool isCountCell() const;

    GameLinesModel &lines_;
    GroupedHeader *header_;
};

// Paints a cell of the game form on two lines: what was typed, and below it, smaller and
// quieter, the season sheet's value after the game.
class GameCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The season line's font: the cell's, a little smaller.
    static QFont seasonFont(const QFont &cellFont);
    // Two lines: the typed value's and the season value's.
    static int rowHeight(const QFont &cellFont);
};
