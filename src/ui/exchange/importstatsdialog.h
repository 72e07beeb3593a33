#pragma once

#include "importplan.h"
#include "statsfile.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTreeWidget;

// Import Stats' preview, before anything changes: the players found and where each goes, the
// file's columns and where each goes or why it is ignored, the cells no sheet takes; the
// choice of the sheet in front or all four, of replacing the counts or adding to them, and of
// leaving the refused cells out. What it shows is the import's plan, made again on every
// choice; Import is there only while nothing stops it.
class ImportStatsDialog : public QDialog
{
    Q_OBJECT

public:
    ImportStatsDialog(const QString &fileName, statsfile::StatsFile file,
                      const statsimport::ImportPlan::Sheets &sheets, SheetKind front,
                      QWidget *parent = nullptr);

    // The plan for the choices made.
    const statsimport::ImportPlan &plan() const { return plan_; }

private:
    statsimport::Choice choice() const;
    void replan();

    statsfile::StatsFile file_;
    statsimport::ImportPlan::Sheets sheets_;
    SheetKind front_;
    statsimport::ImportPlan plan_;
    QRadioButton *thisSheet_;
    QRadioButton *allSheets_;
    QRadioButton *replace_;
    QRadioButton *add_;
    QTreeWidget *players_;
    QTreeWidget *columns_;
    QListWidget *problems_;
    QCheckBox *leaveOut_;
    QLabel *whyNot_;
    QPushButton *import_;
};
