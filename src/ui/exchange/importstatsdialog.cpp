/*
 * Shows what an import would do and lets the coach adjust it. The constructor builds the widgets,
 * connects the choices to replan() and calls it once for the first view. From then on replan()
 * turns the choices on screen into a plan, and the plan into tables, messages and button states.
 * The caller reads plan() once the dialog is accepted; the dialog itself imports nothing.
 */
#include "importstatsdialog.h"

#include "importpreview.h"
#include "sheetprofile.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QTreeWidget *newTable(const QString &name)
{
    // Made without a parent; the splitter in the constructor takes the table over.
    auto *table = new QTreeWidget;
    table->setObjectName(name);
    table->setRootIsDecorated(false);
    table->setUniformRowHeights(true);
    table->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    return table;
}

void fill(QTreeWidget &table, const importpreview::Table &contents)
{
    // clear() deletes the old rows, so repeated planning does not pile them up.
    table.clear();
    table.setColumnCount(int(contents.headings.size())); // fewer sheets, fewer columns
    table.setHeaderLabels(contents.headings);
    for (const QStringList &row : contents.rows)
        table.addTopLevelItem(new QTreeWidgetItem(row));
}

QGroupBox *choiceBox(const QString &title, QRadioButton *first, QRadioButton *second)
{
    auto *box = new QGroupBox(title);
    auto *layout = new QVBoxLayout(box);
    layout->addWidget(first);
    layout->addWidget(second);
    auto *group = new QButtonGroup(box);
    group->addButton(first);
    group->addButton(second);
    // The first button is the default, so the order of the arguments matters. It is checked before
    // the choices are connected and so starts no replan.
    first->setChecked(true);
    return box;
}

QRadioButton *radio(const QString &name, const QString &caption)
{
    auto *button = new QRadioButton(caption);
    button->setObjectName(name);
    return button;
}

} // namespace

// file_ and sheets_ are declared before plan_, so both are ready when it is built from them. That
// first plan is a placeholder until replan() runs at the end. `file` has been moved from, so the
// body asks file_.
ImportStatsDialog::ImportStatsDialog(const QString &fileName, statsfile::StatsFile file,
                                     const statsimport::ImportPlan::Sheets &sheets, SheetKind front,
                                     QWidget *parent)
    : QDialog(parent)
    , file_(std::move(file))
    , sheets_(sheets)
    , front_(front)
    , plan_(file_, sheets_, {})
    , thisSheet_(radio(QStringLiteral("thissheet"),
                       tr("&This sheet: %1").arg(sheetProfile(front).caption)))
    , allSheets_(radio(QStringLiteral("allsheets"), tr("&All four sheets")))
    , replace_(radio(QStringLiteral("replacecounts"), tr("&Replace the counts")))
    , add_(radio(QStringLiteral("addcounts"), tr("A&dd to the counts")))
    , players_(newTable(QStringLiteral("players")))
    , columns_(newTable(QStringLiteral("columns")))
    , problems_(new QListWidget)
    , leaveOut_(new QCheckBox(tr("&Leave these cells out")))
    , whyNot_(new QLabel)
{
    setObjectName(QStringLiteral("ImportStatsForm"));
    setWindowTitle(tr("Import Stats"));
    auto *layout = new QVBoxLayout(this);
    auto *about =
        new QLabel(tr("%1: %2. Nothing changes until you import.").arg(fileName, file_.describe()));
    about->setWordWrap(true);
    layout->addWidget(about);

    auto *choices = new QHBoxLayout;
    choices->addWidget(choiceBox(tr("Import into"), allSheets_, thisSheet_));
    choices->addWidget(choiceBox(tr("The file's counts"), replace_, add_));
    layout->addLayout(choices);

    // The players above the file's columns, each as wide as the window.
    auto *tables = new QSplitter(Qt::Vertical);
    tables->addWidget(players_);
    tables->addWidget(columns_);
    tables->setStretchFactor(1, 2);
    layout->addWidget(tables, 1);

    problems_->setObjectName(QStringLiteral("problems"));
    problems_->setMaximumHeight(problems_->fontMetrics().lineSpacing() * 6);
    leaveOut_->setObjectName(QStringLiteral("leaveout"));
    whyNot_->setObjectName(QStringLiteral("whynot"));
    whyNot_->setWordWrap(true);
    layout->addWidget(problems_);
    layout->addWidget(leaveOut_);
    layout->addWidget(whyNot_);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // replan() enables or disables this button, so it must be set before the first call.
    import_ = buttons->button(QDialogButtonBox::Ok);
    import_->setText(tr("&Import"));
    import_->setObjectName(QStringLiteral("import"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // One radio button of a pair is enough: choosing its partner unchecks it, which emits toggled
    // as well. Connecting both would plan twice for one click.
    for (QAbstractButton *choice :
         {static_cast<QAbstractButton *>(thisSheet_), static_cast<QAbstractButton *>(replace_),
          static_cast<QAbstractButton *>(leaveOut_)})
        connect(choice, &QAbstractButton::toggled, this, &ImportStatsDialog::replan);
    // The widgets must be in the layout by now: replan() may make some visible, and a widget
    // without a parent would open as a window of its own.
    replan();
    resize(960, 760);
}

statsimport::Choice ImportStatsDialog::choice() const
{
    // An empty sheet stands for all four.
    return {replace_->isChecked() ? statsimport::Counts::Replace : statsimport::Counts::Add,
            thisSheet_->isChecked() ? std::optional<SheetKind>(front_) : std::nullopt,
            leaveOut_->isChecked()};
}

void ImportStatsDialog::replan()
{
    // The plan comes first because the tables, the messages and the button below are filled from
    // it.
    plan_ = statsimport::ImportPlan(file_, sheets_, choice());
    fill(*players_, importpreview::players(plan_));
    fill(*columns_, importpreview::columns(file_, plan_.choice()));
    const QStringList refused = importpreview::refused(plan_);
    problems_->clear();
    problems_->addItems(refused);
    problems_->addItems(importpreview::skipped(file_));
    problems_->setVisible(problems_->count() > 0);
    // Offered only while the plan has refused cells; lines the reader skipped do not bring it up.
    leaveOut_->setVisible(!refused.isEmpty());
    whyNot_->setText(plan_.whyNot());
    import_->setEnabled(plan_.canImport());
}
