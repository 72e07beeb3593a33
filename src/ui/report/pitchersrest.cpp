#include "pitchersrest.h"

#include "desktop.h"
#include "geometry.h"
#include "localpagesize.h"
#include "pagescaling.h"
#include "reportexports.h"
#include "resttext.h"
#include "windowsizes.h"
#include "workbook.h"

#include <QBuffer>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QTextDocument>
#include <QtMath>
#include <QVBoxLayout>

namespace {

constexpr QSize FirstSize(760, 520);
// The page is laid out this wide, in pixels, then fitted to the paper.
constexpr int PageWidth = 720;

enum Column { PitcherColumn, StatusColumn, InARowColumn, OutingsColumn, ColumnCount };

// "Sat May 13: 45; Thu May 11: 30": the last outings, newest first.
QString outingsText(const PitcherRest &rest)
{
    QStringList outings;
    for (const RestOuting &outing : rest.lastOutings)
        outings << PitchersRestWindow::tr("%1: %2").arg(resttext::date(outing.day.date),
                                                        QString::number(outing.day.pitches));
    return outings.join(QStringLiteral("; "));
}

} // namespace

PitchersRestWindow::PitchersRestWindow(const Workbook &workbook, Desktop &desktop,
                                       const RuleSet &rules, AgeGroup ageGroup, QWidget *parent,
                                       const QDate &today)
    : QWidget(parent, Qt::Window)
    , workbook_(workbook)
    , desktop_(desktop)
    , rules_{rules, ageGroup}
    , today_(today)
    , dateEdit_(new QDateEdit(today))
    , rulesLabel_(new QLabel)
    , table_(new QTableWidget(0, ColumnCount))
{
    setObjectName(QStringLiteral("PitchersRest"));
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();
    connect(dateEdit_, &QDateEdit::dateChanged, this, &PitchersRestWindow::refresh);
    connect(&workbook_, &Workbook::gamesChanged, this, &PitchersRestWindow::refresh);
    // Esc closes it, as it closes the dialogs.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &QWidget::close);
    placeOnScreen(*this, windowsizes::remembered(objectName()).value_or(FirstSize));
    refresh();
}

// The size the coach gave it, for the next time it opens.
PitchersRestWindow::~PitchersRestWindow()
{
    windowsizes::remember(objectName(), isMaximized() ? normalGeometry().size() : size());
}

void PitchersRestWindow::buildControls()
{
    dateEdit_->setObjectName(QStringLiteral("date"));
    dateEdit_->setCalendarPopup(true);
    dateEdit_->setDisplayFormat(tr("ddd MMM d, yyyy"));
    auto *dateLabel = new QLabel(tr("&Date:"));
    dateLabel->setBuddy(dateEdit_);
    rulesLabel_->setObjectName(QStringLiteral("rules"));

    table_->setObjectName(QStringLiteral("pitchers"));
    table_->setHorizontalHeaderLabels({tr("Pitcher"), tr("May he pitch?"), tr("Days in a row"),
                                       tr("Last three outings (pitches)")});
    table_->setAccessibleName(tr("Pitchers"));
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setStretchLastSection(true);

    auto *note = new QLabel(resttext::plateAppearanceNote() + u' '
                            + tr("Your league's own rules always come first."));
    note->setObjectName(QStringLiteral("note"));
    note->setWordWrap(true);

    auto *top = new QHBoxLayout;
    top->addWidget(dateLabel);
    top->addWidget(dateEdit_);
    top->addSpacing(16);
    top->addWidget(rulesLabel_, 1);

    // The commands along the foot: print and export on the left, close on the right.
    auto *commands = new QHBoxLayout;
    QPushButton *printButton = new QPushButton(tr("&Print..."));
    QPushButton *pdfButton = new QPushButton(tr("Export P&DF..."));
    QPushButton *closeButton = new QPushButton(tr("&Close"));
    printButton->setObjectName(QStringLiteral("print"));
    pdfButton->setObjectName(QStringLiteral("exportpdf"));
    closeButton->setObjectName(QStringLiteral("close"));
    connect(printButton, &QPushButton::clicked, this, &PitchersRestWindow::print);
    connect(pdfButton, &QPushButton::clicked, this, &PitchersRestWindow::exportPdf);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    commands->addWidget(printButton);
    commands->addWidget(pdfButton);
    commands->addStretch();
    commands->addWidget(closeButton);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(table_, 1);
    layout->addWidget(note);
    layout->addLayout(commands);
}

QDate PitchersRestWindow::date() const
{
    return dateEdit_->date();
}

void PitchersRestWindow::setDate(const QDate &date)
{
    dateEdit_->setDate(date);
}

QString PitchersRestWindow::rulesText() const
{
    return tr("Rules: %1, %2.").arg(rules_.rules.name, ageGroupName(rules_.ageGroup));
}

void PitchersRestWindow::refresh()
{
    pitchers_ = pitchersRest(workbook_, rules_, date());
    const QString team = workbook_.teamName();
    setWindowTitle(team.isEmpty() ? tr("Pitchers' Rest") : tr("Pitchers' Rest: %1").arg(team));
    rulesLabel_->setText(rulesText());
    table_->setRowCount(int(pitchers_.size()));
    for (int row = 0; row < pitchers_.size(); ++row) {
        const PitcherRest &rest = pitchers_.at(row);
        const QString cells[ColumnCount] = {rest.name, rest.statusText(today_),
                                            QString::number(rest.daysInARow), outingsText(rest)};
        for (int column = 0; column < ColumnCount; ++column) {
            auto *item = new QTableWidgetItem(cells[column]);
            if (column == InARowColumn)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (column == StatusColumn && rest.mayPitch()) {
                QFont font = item->font();
                font.setBold(true);
                item->setFont(font);
            }
            table_->setItem(row, column, item);
        }
    }
}

// The page as HTML: the title, the date and the rules, the table and the note.
QString PitchersRestWindow::pageHtml() const
{
    QString html = QStringLiteral("<h2>%1</h2><p>%2<br>%3</p>")
                       .arg(windowTitle().toHtmlEscaped(),
                            QLocale().toString(date(), dateEdit_->displayFormat()).toHtmlEscaped(),
                            rulesText().toHtmlEscaped());
    html += QStringLiteral(
        "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\" width=\"100%\"><tr>");
    for (int column = 0; column < ColumnCount; ++column)
        html += QStringLiteral("<th align=\"left\">%1</th>")
                    .arg(table_->horizontalHeaderItem(column)->text().toHtmlEscaped());
    html += QStringLiteral("</tr>");
    for (int row = 0; row < table_->rowCount(); ++row) {
        html += QStringLiteral("<tr>");
        for (int column = 0; column < ColumnCount; ++column) {
            const QString text = table_->item(row, column)->text().toHtmlEscaped();
            const bool bold = column == StatusColumn && pitchers_.at(row).mayPitch();
            html +=
                QStringLiteral("<td%1>%2</td>")
                    .arg(column == InARowColumn ? QStringLiteral(" align=\"right\"") : QString(),
                         bold ? QStringLiteral("<b>%1</b>").arg(text) : text);
        }
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table><p>%1</p>")
                .arg(findChild<QLabel *>(QStringLiteral("note"))->text().toHtmlEscaped());
    return html;
}

void PitchersRestWindow::paintPage(QPainter &painter, const QRect &page) const
{
    QTextDocument document;
    document.setDefaultFont(font());
    document.setHtml(pageHtml());
    document.setTextWidth(PageWidth);
    // As wide as the page; a list too long for it shrinks until it fits.
    pageprinter::paintScaled(painter, page, QSize(PageWidth, qCeil(document.size().height())),
                             [&document](QPainter &drawn) { document.drawContents(&drawn); });
}

QByteArray PitchersRestWindow::pdf() const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(windowTitle());
        writer.setCreator(QStringLiteral("Tallyhand"));
        writer.setResolution(600);
        setLocalPageSize(writer);
        QPainter painter(&writer);
        paintPage(painter, painter.viewport());
    }
    return bytes;
}

void PitchersRestWindow::print()
{
    const std::optional<int> copies =
        reportexports::copiesToPrint(desktop_, this, tr("PRINT PITCHERS' REST"));
    if (!copies)
        return;
    for (int copy = 0; copy < *copies; ++copy)
        desktop_.printPage(
            [this](QPainter &painter, const QRect &page) { paintPage(painter, page); });
}

void PitchersRestWindow::exportPdf()
{
    reportexports::exportFile(desktop_, this,
                              {.title = tr("Export Pitchers' Rest as PDF"),
                               .filter = tr("PDF document | *.pdf"),
                               .folder = workbook_.teamFolder(),
                               .defaultSuffix = QStringLiteral("pdf")},
                              [this] { return pdf(); });
}
