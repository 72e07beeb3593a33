/*
 * Builds one HTML string out of the player's lines and shows it as the label's rich text. Names,
 * headings and figures are escaped on the way in, so a < in a name stays a character. Each early
 * return sets its own text, so nothing of the previous player stays.
 */
#include "seasonpreview.h"

#include "sheetprofile.h"

SeasonPreview::SeasonPreview(QWidget *parent)
    : QLabel(parent)
{
    setObjectName(QStringLiteral("SeasonPreview"));
    setTextFormat(Qt::RichText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFrameShape(QFrame::StyledPanel);
    setMargin(4);
}

namespace {

QString cellsRow(const QStringList &texts, const char *tag)
{
    QString row = QStringLiteral("<tr>");
    // Both values go in through one arg call, so a %1 inside a text is not replaced in turn.
    for (const QString &text : texts)
        row += QStringLiteral("<%1 align=\"right\">&nbsp;%2&nbsp;</%1>")
                   .arg(QLatin1String(tag), text.trimmed().toHtmlEscaped());
    return row + QStringLiteral("</tr>");
}

} // namespace

void SeasonPreview::showPlayer(const QString &player, const SeasonLines *lines)
{
    if (player.isEmpty()) {
        setText(tr("Type a new player's name in the first column; his season lines show here."));
        return;
    }
    QString html = QStringLiteral("<b>%1</b>")
                       .arg(tr("%1's season after this game").arg(player).toHtmlEscaped());
    if (!lines) {
        setText(html + QStringLiteral("<br>")
                + tr("The sheets cannot take this game: Add to Season says why.").toHtmlEscaped());
        return;
    }
    // A table a sheet, each with its own column widths, the sheet's caption before its line.
    bool any = false;
    for (const SheetKind kind : AllSheetKinds) {
        const QStringList &row = lines->sheets.at(slotOf(kind));
        if (row.isEmpty())
            continue;
        const SheetProfile &profile = sheetProfile(kind);
        // The caption takes the first heading's place and an empty cell the row's first, so the
        // figures stay under their headings.
        html += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"1\">")
                + cellsRow(QStringList{profile.caption} + profile.headings.mid(1), "th")
                + cellsRow(QStringList{QString()} + row.mid(1), "td") + QStringLiteral("</table>");
        any = true;
    }
    if (!any)
        html += QStringLiteral("<br>") + tr("Not on any sheet yet.").toHtmlEscaped();
    setText(html);
}
