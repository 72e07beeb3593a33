#include "seasonreportwindow.h"

#include "desktop.h"
#include "geometry.h"
#include "grid.h"
#include "leaders.h"
#include "reportcharts.h"
#include "reportdocument.h"
#include "reportexports.h"
#include "reporttables.h"
#include "windowsizes.h"
#include "workbook.h"
#include "workbookinput.h"

#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QTableWidget>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr QSize FirstSize(900, 640);

QTableWidget *newTable(const QString &name)
{
    auto *table = new QTableWidget;
    table->setObjectName(name);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    return table;
}

// The table with the line under it that says what its marks mean, hidden while it has none.
QWidget *withFootnote(QTableWidget *table, const QString &footnoteName)
{
    auto *box = new QWidget;
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *footnote = new QLabel;
    footnote->setObjectName(footnoteName);
    footnote->setWordWrap(true);
    footnote->hide();
    layout->addWidget(table);
    layout->addWidget(footnote);
    return box;
}

// The table's rows, the team's row last and in bold.
void fill(QTableWidget &table, const season::ReportTable &data)
{
    table.clear();
    table.setColumnCount(int(data.headings.size()));
    table.setHorizontalHeaderLabels(data.headings);
    const int rows = int(data.rows.size()) + (data.totalRow.isEmpty() ? 0 : 1);
    table.setRowCount(rows);
    const QList<bool> numeric = season::numericColumns(data);
    const auto putRow = [&table, &numeric](int row, const QStringList &cells, bool bold) {
        for (int column = 0; column < cells.size(); ++column) {
            auto *item = new QTableWidgetItem(cells.at(column));
            item->setTextAlignment((numeric.value(column) ? Qt::AlignRight : Qt::AlignLeft)
                                   | Qt::AlignVCenter);
            if (bold) {
                QFont font = item->font();
                font.setBold(true);
                item->setFont(font);
            }
            table.setItem(row, column, item);
        }
    };
    for (int row = 0; row < data.rows.size(); ++row)
        putRow(row, data.rows.at(row), false);
    if (!data.totalRow.isEmpty())
        putRow(rows - 1, data.totalRow, true);
}

// The view takes the new chart; the old one is no longer its and goes.
void replaceChart(QChartView &view, std::unique_ptr<QChart> chart)
{
    QChart *old = view.chart();
    view.setChart(chart.release());
    delete old;
}

QChartView *newChartView(const QString &name)
{
    auto *view = new QChartView;
    view->setObjectName(name);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumHeight(220);
    return view;
}

} // namespace

SeasonReportWindow::SeasonReportWindow(Workbook &workbook, Desktop &desktop, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , workbook_(workbook)
    , desktop_(desktop)
    , tabs_(new QTabWidget)
    , battingChart_(newChartView(QStringLiteral("battingchart")))
    , pitchingChart_(newChartView(QStringLiteral("pitchingchart")))
{
    setObjectName(QStringLiteral("SeasonReport"));
    setAttribute(Qt::WA_DeleteOnClose);
    buildTabs();
    buildCommands();
    // Esc closes it, as it closes the dialogs.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &QWidget::close);
    placeOnScreen(*this, windowsizes::remembered(objectName()).value_or(FirstSize));

    refreshTimer_.setSingleShot(true);
    connect(&refreshTimer_, &QTimer::timeout, this, &SeasonReportWindow::refresh);
    connect(&workbook_, &Workbook::gridCreated, this, [this](SheetKind kind) {
        watchGrid(kind);
        refreshSoon();
    });
    connect(&workbook_, &Workbook::gridDiscarded, this, &SeasonReportWindow::refreshSoon);
    connect(&workbook_, &Workbook::captionChanged, this, &SeasonReportWindow::refreshSoon);
    connect(&workbook_, &Workbook::inningsPerGameChanged, this, &SeasonReportWindow::refreshSoon);
    for (const SheetKind kind : AllSheetKinds)
        watchGrid(kind);
    refresh();
}

// The size the coach gave it, for the next time it opens, in this run or a later one.
SeasonReportWindow::~SeasonReportWindow()
{
    windowsizes::remember(objectName(), isMaximized() ? normalGeometry().size() : size());
}

void SeasonReportWindow::buildTabs()
{
    // The sheets' tabs in the workbook's order, each with the chart it shows, if any.
    struct TabPlace {
        const char *name;
        QString title;
        QChartView *chart;
    };
    const TabPlace sheetTabs[] = {{"batting", tr("Batting"), battingChart_},
                                  {"fielding", tr("Fielding"), nullptr},
                                  {"pitching", tr("Pitching"), pitchingChart_},
                                  {"stolen", tr("Stolen Bases"), nullptr}};
    for (const TabPlace &place : sheetTabs) {
        QTableWidget *table = newTable(QLatin1String(place.name));
        tables_ << table;
        QWidget *tableAndNote =
            withFootnote(table, QLatin1String(place.name) + QStringLiteral("footnote"));
        QChartView *chart = place.chart;
        if (!chart) {
            tabs_->addTab(tableAndNote, place.title);
            continue;
        }
        auto *split = new QSplitter(Qt::Vertical);
        split->addWidget(tableAndNote);
        split->addWidget(chart);
        split->setStretchFactor(0, 3);
        split->setStretchFactor(1, 2);
        tabs_->addTab(split, place.title);
    }
    auto *leaders = new QWidget;
    auto *leadersLayout = new QVBoxLayout(leaders);
    QTableWidget *leadersTable = newTable(QStringLiteral("leaders"));
    tables_ << leadersTable;
    auto *footnote = new QLabel;
    footnote->setObjectName(QStringLiteral("footnote"));
    footnote->setWordWrap(true);
    leadersLayout->addWidget(leadersTable);
    leadersLayout->addWidget(footnote);
    tabs_->addTab(leaders, tr("Leaders"));
}

void SeasonReportWindow::buildCommands()
{
    auto *commands = new QHBoxLayout;
    const auto add = [this, commands](const char *name, const QString &caption, auto run) {
        auto *button = new QPushButton(caption);
        button->setObjectName(QLatin1String(name));
        connect(button, &QPushButton::clicked, this, run);
        commands->addWidget(button);
    };
    add("print", tr("&Print..."), [this] { print(); });
    add("exportpdf", tr("Export P&DF..."),
        [this] { reportexports::exportReportPdf(desktop_, this, workbook_); });
    add("exporthtml", tr("Export &HTML..."),
        [this] { reportexports::exportReportHtml(desktop_, this, workbook_); });
    commands->addStretch();
    add("close", tr("&Close"), [this] { close(); });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addLayout(commands);
}

void SeasonReportWindow::watchGrid(SheetKind kind)
{
    if (Grid *grid = workbook_.existingGrid(kind))
        connect(grid, &Grid::dataChanged, this, &SeasonReportWindow::refreshSoon,
                Qt::UniqueConnection);
}

void SeasonReportWindow::refreshSoon()
{
    refreshTimer_.start(0);
}

void SeasonReportWindow::showSheet(SheetKind kind)
{
    tabs_->setCurrentIndex(int(slotOf(kind)));
}

void SeasonReportWindow::refresh()
{
    const season::SeasonStats stats = season::seasonStats(season::seasonInput(workbook_));
    const season::SeasonLeaders leaders = season::seasonLeaders(stats);
    const season::SeasonReport report = season::seasonReport(stats, leaders);
    setWindowTitle(report.title);
    for (int index = 0; index < report.sheets.size(); ++index) {
        QTableWidget &table = *tables_.at(index);
        const season::ReportTable &data = report.sheets.at(index);
        fill(table, data);
        auto *footnote = findChild<QLabel *>(table.objectName() + QStringLiteral("footnote"));
        footnote->setText(data.footnote);
        footnote->setVisible(!data.footnote.isEmpty());
    }
    fill(*tables_.last(), report.leaders);
    findChild<QLabel *>(QStringLiteral("footnote"))->setText(report.leadersFootnote);

    const season::SeasonCharts charts = season::seasonCharts(stats);
    replaceChart(*battingChart_, reportcharts::battingChart(charts));
    replaceChart(*pitchingChart_, reportcharts::pitchingChart(charts));
}

void SeasonReportWindow::print()
{
    reportexports::printReport(desktop_, this, workbook_);
}
