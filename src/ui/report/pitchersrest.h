#pragma once

#include "pitcherrest.h"
#include "ruleset.h"

#include <QDate>
#include <QList>
#include <QWidget>

class Desktop;
class QDateEdit;
class QLabel;
class QPainter;
class QRect;
class QTableWidget;
class Workbook;

// Pitchers' Rest: for a date (today at first) every pitcher of the pitching sheet and of the
// logged games, his last three outings, whether he may pitch and how many pitches or until
// when he rests, and the days in a row he has pitched; those who may pitch first. It follows
// the game log, and prints on one page or goes to a PDF.
class PitchersRestWindow : public QWidget
{
    Q_OBJECT

public:
    PitchersRestWindow(const Workbook &workbook, Desktop &desktop, const RuleSet &rules,
                       AgeGroup ageGroup, QWidget *parent = nullptr,
                       const QDate &today = QDate::currentDate());
    ~PitchersRestWindow() override;

    QDate date() const;
    void setDate(const QDate &date);
    // The pitchers as the table shows them, in its order.
    const QList<PitcherRest> &pitchers() const { return pitchers_; }

    // The page as it is printed: what the window shows, fitted to the page.
    void paintPage(QPainter &painter, const QRect &page) const;
    // The same page as a PDF document.
    QByteArray pdf() const;

private:
    void buildControls();
    void refresh();
    void print();
    void exportPdf();
    QString pageHtml() const;
    QString rulesText() const;

    const Workbook &workbook_;
    Desktop &desktop_;
    RestRules rules_;
    QDate today_;
    QDateEdit *dateEdit_;
    QLabel *rulesLabel_;
    QTableWidget *table_;
    QList<PitcherRest> pitchers_;
};
