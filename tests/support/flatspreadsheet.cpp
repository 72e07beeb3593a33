/*
 * Has LibreOffice convert a spreadsheet and reads the flat XML it saves back into tables of cells.
 * The two functions don't call each other: a caller converts first, then passes the path of the
 * saved file to the reader. The reader goes through the XML once, from tag to tag, and carries the
 * current style, cell and repeat count from a start tag to the tags that follow it.
 */
#include "flatspreadsheet.h"

#include <QFile>
#include <QProcess>
#include <QUrl>
#include <QXmlStreamReader>

namespace flatspreadsheet {

namespace {

// The shown text of a <text:p>, its blanks, tabs and line breaks included.
QString paragraphText(QXmlStreamReader &xml)
{
    QString text;
    // Ends only at the end tag of the paragraph, so text inside nested elements such as spans is
    // collected too. A run of blanks is one element with a count: a count of 3 adds three blanks,
    // and a missing count reads as 0 and is raised to 1.
    while (xml.readNext() != QXmlStreamReader::EndElement || xml.name() != u"p") {
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isStartElement() && xml.name() == u"s")
            text += QString(qMax(1, xml.attributes().value(QLatin1String("text:c")).toInt()), u' ');
        else if (xml.isStartElement() && xml.name() == u"tab")
            text += u'\t';
        else if (xml.isStartElement() && xml.name() == u"line-break")
            text += u'\n';
        // Broken or cut-off XML never delivers the closing tag; without this the loop would not
        // end.
        if (xml.atEnd())
            break;
    }
    return text;
}

} // namespace

QList<Table> readFlatSpreadsheet(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    QList<Table> tables;
    int repeated = 1;
    SheetCell cell;
    // The cell styles that are bold; they come before the tables.
    QStringList boldStyles;
    // The style opened last, to which the text properties that follow belong.
    QString style;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() && !xml.isEndElement())
            continue;
        const auto name = xml.name();
        if (xml.isStartElement() && name == u"style" && tables.isEmpty()) {
            style = xml.attributes().value(QLatin1String("style:name")).toString();
        } else if (xml.isStartElement() && name == u"text-properties" && tables.isEmpty()) {
            if (xml.attributes().value(QLatin1String("fo:font-weight")) == u"bold")
                boldStyles << style;
        } else if (xml.isStartElement() && name == u"table") {
            tables.append({xml.attributes().value(QLatin1String("table:name")).toString(), {}});
        } else if (tables.isEmpty()) {
            // Nothing before the first table is of use, and the branches below rely on
            // tables.last() being there.
            continue;
        } else if (xml.isStartElement() && name == u"table-row") {
            tables.last().rows.append(QList<SheetCell>());
        } else if (xml.isStartElement() && name == u"table-cell") {
            const QXmlStreamAttributes attributes = xml.attributes();
            cell =
                SheetCell{attributes.value(QLatin1String("office:value-type")).toString(),
                          attributes.value(QLatin1String("office:value")).toString(),
                          attributes.value(QLatin1String("table:formula")).toString(),
                          {},
                          boldStyles.contains(attributes.value(QLatin1String("table:style-name")))};
            repeated =
                qMax(1, attributes.value(QLatin1String("table:number-columns-repeated")).toInt());
        } else if (xml.isStartElement() && name == u"p") {
            // A cell's paragraphs become lines: "a" and "b" give "a\nb".
            if (!cell.text.isEmpty())
                cell.text += u'\n';
            cell.text += paragraphText(xml);
        } else if (xml.isEndElement() && name == u"table-cell" && !tables.last().rows.isEmpty()) {
            // The cell is stored at its end tag, as its text is known only then. Rows stop at 64
            // cells, since the blank rest of a row can be saved as one cell repeated thousands of
            // times: after 3 cells, a repeat of 1000 adds 61.
            QList<SheetCell> &row = tables.last().rows.last();
            for (int i = 0; i < repeated && row.size() < 64; ++i)
                row.append(cell);
        }
    }
    return tables;
}

QString convertWithCalc(const QString &soffice, const QString &folder, const QString &file,
                        const QString &to, const QString &inputFilter)
{
    QStringList arguments{
        QStringLiteral("--headless"), QStringLiteral("--norestore"),
        QStringLiteral("-env:UserInstallation=")
            + QUrl::fromLocalFile(folder + QStringLiteral("/profile")).toString()};
    if (!inputFilter.isEmpty())
        arguments << QStringLiteral("--infilter=") + inputFilter;
    arguments << QStringLiteral("--convert-to") << to << QStringLiteral("--outdir") << folder
              << file;
    QProcess calc;
    calc.setProcessChannelMode(QProcess::MergedChannels);
    calc.start(soffice, arguments);
    // On a timeout the return destroys calc, and QProcess then kills a program that is still
    // running.
    if (!calc.waitForFinished(240000))
        return QStringLiteral("LibreOffice did not finish within four minutes");
    const QString output = QString::fromUtf8(calc.readAll());
    // The exit code means something only after a normal exit. A failure without output needs a
    // text of its own, because an empty result tells the caller that it worked.
    if (calc.exitStatus() != QProcess::NormalExit || calc.exitCode() != 0)
        return output.isEmpty() ? QStringLiteral("LibreOffice failed") : output;
    return {};
}

} // namespace flatspreadsheet
