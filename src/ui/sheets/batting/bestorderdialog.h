#pragma once

#include "lineupsearch.h"

#include <QDialog>
#include <QFutureWatcher>
#include <QTimer>

#include <memory>

class Desktop;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QTextBrowser;
class Workbook;

// The best batting order of the players the coach picks, for the game length he plays: every
// order valued exactly (up to ten batters), or the best one a search finds (more). The search
// runs in a worker, so the sheets can still be typed in; a change to the batting sheet, the
// players checked or the game length marks the answer stale, which Apply then refuses. Apply
// writes the order into the bo column.
class BestOrderDialog : public QDialog
{
    Q_OBJECT

public:
    BestOrderDialog(Workbook &workbook, Desktop &desktop, QWidget *parent = nullptr);
    ~BestOrderDialog() override;

    // The sheet rows offered, in sheet order, and those checked.
    QList<int> offeredRows() const { return rows_; }
    QList<int> checkedRows() const;
    void setChecked(int row, bool checked);
    int innings() const;

    void find();
    void cancelSearch();
    bool isSearching() const;
    // The order Apply would write, as sheet rows; empty before a search or when stale.
    QList<int> bestRows() const;
    bool isStale() const { return !staleReason_.isEmpty(); }
    // Writes the best order, or says why a stale one is not written.
    void apply();

signals:
    // The search is over: finished, cancelled or refused.
    void searchEnded();

private:
    void buildPlayerTable();
    void buildCommands();
    void checkDefaults();
    void updateButtons();
    void showProgress();
    void showResult();
    void markStale(const QString &reason);
    void showStaleReason();
    QString orderText(const QList<int> &rows) const;

    Workbook &workbook_;
    Desktop &desktop_;
    QList<int> rows_;
    QTableWidget *players_;
    QComboBox *inningsChoice_;
    QLabel *note_;
    QProgressBar *progress_;
    QLabel *speed_;
    QTextBrowser *result_;
    QPushButton *findButton_;
    QPushButton *applyButton_;
    QPushButton *cancelButton_;

    struct Search;
    std::unique_ptr<Search> search_;
    QFutureWatcher<lineup::LineupSearchResult> watcher_;
    QTimer progressTimer_;
    std::optional<lineup::LineupSearchResult> answer_;
    QList<int> searchedRows_;
    QString staleReason_; // empty while the answer holds
    bool applying_ = false;
};
