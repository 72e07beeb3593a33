#pragma once

#include <QFont>
#include <QString>
#include <QTableView>

class Grid;
class QHeaderView;
class QPainter;
class QStyle;

// What a width measured for a widget depends on besides the text: its style, its font and one
// more number. The shared caches' keys start with it; made again only when one of them changes,
// as a font's key takes long to make.
class MeasureContext
{
public:
    const QString &of(const QWidget &widget, int more);

private:
    const QStyle *style_ = nullptr;
    QString styleName_;
    QFont font_;
    int more_ = 0;
    QString prefix_;
};

// The grid as the coach sees it: row 0 and column 0 of the Grid are its fixed headers, and
// its current cell is the Grid's current cell. It never edits: character keys, the release
// of Delete and double-clicks are handed to the sheet, navigation keys it handles itself.
class GridView : public QTableView
{
    Q_OBJECT

public:
    explicit GridView(Grid &grid, QWidget *parent = nullptr);

    Grid &grid() const { return grid_; }
    // The twips width is the column's least: it grows where the font needs more for its
    // heading or for the widest of the sample texts, and follows font and style.
    void setColumnFit(int column, int twips, const QStringList &samples = {});
    // The width a cell needs to show the text whole, in the view's font and style.
    int cellWidthFor(const QString &text) const;
    // The part of the view that the grid covers: its headers and cells as far as they reach,
    // without the empty space beside and below them.
    QRect usedArea() const;
    // Paints the headers and cells of the used area as the screen shows them, in the view's
    // coordinates, through the style and the delegate: for printing, where a screen image
    // would blur.
    void paintUsedArea(QPainter &painter) const;
    // Large enough for every column and the first rows, scrolling through the rest: the size
    // a sheet opens in when it is not maximised.
    QSize sizeHint() const override;

signals:
    void characterTyped(int code, const QString &text);
    void deleteReleased();
    void cellDoubleClicked();

protected:
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

private:
    struct ColumnFit {
        int twips = 0;
        QStringList samples;
    };

    void showGridCursor(int row, int column);
    void acceptInputMethod();
    ColumnFit *fitOf(int column); // null outside the grid
    int measureCellWidth(const QString &text) const;
    void fitToFont();
    void fitColumns(int first, int last);
    void fitColumn(int column);
    const QString &headerContext(const QHeaderView &header);

    Grid &grid_;
    QList<ColumnFit> fits_;              // by column
    mutable MeasureContext cellContext_; // and whether the grid lines show
    MeasureContext headerContexts_[2];   // by orientation; and the dots per inch
};

// The character code a key press stands for (Shift+Tab: keycode::BackTab), or -1 for a key
// that types nothing (arrows, function keys, Delete).
int characterCode(const QKeyEvent &event);
