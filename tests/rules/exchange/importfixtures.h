#pragma once

#include "headingmatch.h"
#include "sheetprofile.h"
#include "statsfile.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringEncoder>
#include <QStringList>

// Files to import, written by the tests from descriptions of the layouts coaches bring.
namespace importfixtures {

// The text as a file of that encoding holds it: "utf-8", "utf-8 bom", "utf-16le", "utf-16be"
// (each with its byte order mark, as a spreadsheet's "Unicode text" writes it), "windows-1252".
inline QByteArray encoded(const QString &text, const QString &encoding)
{
    if (encoding == u"utf-8")
        return text.toUtf8();
    if (encoding == u"utf-8 bom")
        return "\xEF\xBB\xBF" + text.toUtf8();
    if (encoding == u"windows-1252") {
        QStringEncoder windows1252("windows-1252");
        return windows1252.encode(text);
    }
    QStringEncoder utf16(encoding == u"utf-16le" ? QStringConverter::Utf16LE
                                                 : QStringConverter::Utf16BE,
                         QStringConverter::Flag::WriteBom);
    return utf16.encode(text);
}

// One record: fields holding the delimiter, a quote or a line break are quoted.
inline QString record(const QStringList &fields, QChar delimiter = u',')
{
    QStringList written;
    for (QString field : fields) {
        if (field.contains(delimiter) || field.contains(u'"') || field.contains(u'\n')) {
            field.replace(u'"', QStringLiteral("\"\""));
            field = u'"' + field + u'"';
        }
        written << field;
    }
    return written.join(delimiter) + QStringLiteral("\r\n");
}

// A block of the phone app's season statistics: its section name and headings, and each
// player's cells by heading ("-" where none is given).
struct Block {
    QString section;
    QStringList headings;
};

struct SeasonPlayer {
    QString number, last, first;
    QMap<QString, QString> batting, pitching, fielding;
};

inline const QList<SeasonPlayer> &seasonPlayers()
{
    static const QList<SeasonPlayer> players = {
        {"7",
         "N\u00fa\u00f1ez",
         "Jos\u00e9",
         {{"GP", "10"},     {"PA", "41"},    {"AB", "35"}, {"AVG", ".343"}, {"OBP", ".439"},
          {"OPS", "1.039"}, {"SLG", ".600"}, {"H", "12"},  {"1B", "8"},     {"2B", "2"},
          {"3B", "1"},      {"HR", "1"},     {"RBI", "9"}, {"R", "6"},      {"BB", "5"},
          {"SO", "7"},      {"K-L", "2"},    {"HBP", "1"}, {"SB", "4"},     {"SB%", "80%"},
          {"CS", "1"},      {"TB", "21"}},
         {{"IP", "5.2"},
          {"GP", "3"},
          {"GS", "1"},
          {"W", "1"},
          {"L", "0"},
          {"SV", "0"},
          {"ERA", "3.71"},
          {"WHIP", "1.41"},
          {"BF", "25"},
          {"#P", "90"},
          {"H", "6"},
          {"R", "4"},
          {"ER", "3"},
          {"BB", "2"},
          {"SO", "7"},
          {"HBP", "0"},
          {"HR", "1"},
          {"SB", "2"},
          {"CS", "0"}},
         {{"TC", "20"}, {"A", "5"}, {"PO", "14"}, {"FPCT", ".950"}, {"E", "1"}, {"DP", "2"}}},
        {"12",
         "O'Neil",
         "Pat",
         {{"GP", "9"},
          {"AB", "20"},
          {"AVG", ".250"},
          {"H", "5"},
          {"1B", "4"},
          {"2B", "1"},
          {"3B", "0"},
          {"HR", "0"},
          {"RBI", "2"},
          {"R", "3"},
          {"BB", "2"},
          {"SO", "6"},
          {"SB", "0"},
          {"SB%", "-"},
          {"CS", "-"}},
         {},
         {{"TC", "10"}, {"A", "0"}, {"PO", "9"}, {"FPCT", ".900"}, {"E", "1"}}},
        {"3",
         "Smith, Jr.",
         "Jo",
         {{"GP", "8"},
          {"AB", "12"},
          {"AVG", ".250"},
          {"H", "3"},
          {"1B", "3"},
          {"BB", "1"},
          {"SO", "4"},
          {"R", "1"}},
         {{"IP", "10.1"},
          {"GP", "4"},
          {"W", "2"},
          {"L", "1"},
          {"SV", "1"},
          {"ERA", "2.61"},
          {"H", "9"},
          {"ER", "3"},
          {"BB", "3"},
          {"SO", "12"},
          {"HR", "0"}},
         {{"TC", "10"}, {"A", "8"}, {"PO", "2"}, {"FPCT", "1.000"}, {"E", "0"}}},
    };
    return players;
}

inline QStringList battingHeadings()
{
    return QStringLiteral("GP,PA,AB,AVG,OBP,OPS,SLG,H,1B,2B,3B,HR,RBI,R,BB,SO,K-L,HBP,SAC,SF,ROE,"
                          "FC,SB,SB%,CS,PIK,QAB,QAB%,PA/BB,BB/K,C%,HHB,LD%,FB%,GB%,BABIP,BA/RISP,"
                          "LOB,2OUTRBI,XBH,TB,PS,PS/PA,2S+3,2S+3%,6+,6+%,AB/HR,GIDP,GITP,CI")
        .split(u',');
}

// The season statistics as the phone app exports them: the section row (left out where
// `sections` is false), "Number, Last, First" and the blocks in the order given, one row per
// player, a Totals row, a blank row and the Glossary.
inline QString phoneAppSeason(const QStringList &pitchingHeadings,
                              const QStringList &fieldingHeadings, bool sections = true)
{
    const QList<Block> blocks = {{"Batting", battingHeadings()},
                                 {"Pitching", pitchingHeadings},
                                 {"Fielding", fieldingHeadings}};
    QStringList sectionRow{"", "", ""};
    QStringList headingRow{"Number", "Last", "First"};
    for (const Block &block : blocks) {
        for (qsizetype i = 0; i < block.headings.size(); ++i)
            sectionRow << (i == 0 ? block.section : QString());
        headingRow << block.headings;
    }
    QString text = sections ? record(sectionRow) : QString();
    text += record(headingRow);
    for (const SeasonPlayer &player : seasonPlayers()) {
        QStringList cells{player.number, player.last, player.first};
        for (const QMap<QString, QString> *values :
             {&player.batting, &player.pitching, &player.fielding}) {
            const Block &block = blocks.at(values == &player.batting    ? 0
                                           : values == &player.pitching ? 1
                                                                        : 2);
            for (const QString &heading : block.headings)
                cells << values->value(heading, QStringLiteral("-"));
        }
        text += record(cells);
    }
    QStringList totals{"", "Totals", ""};
    while (totals.size() < headingRow.size())
        totals << QStringLiteral("99");
    text += record(totals);
    text += record(QStringList(headingRow.size()));
    text += record({"Glossary"});
    text += record({"AB", "At bats"}) + record({"H", "Hits"}) + record({"IP", "Innings pitched"});
    return text;
}

inline QStringList defaultPitchingHeadings()
{
    return QStringLiteral("IP,GP,GS,W,L,SV,SVO,BS,ERA,WHIP,BF,#P,H,R,ER,BB,SO,HBP,HR,SB,CS")
        .split(u',');
}

inline QStringList defaultFieldingHeadings()
{
    return QStringLiteral("TC,A,PO,FPCT,E,DP").split(u',');
}

// A sheet column by the name the tests give it: "batting.ab", "pitching.hits".
inline QString targetName(const importheadings::SheetTarget &target)
{
    static const char *const sheets[] = {"batting", "fielding", "pitching", "stolen"};
    return QLatin1String(sheets[slotOf(target.sheet)]) + u'.'
           + sheetProfile(target.sheet).headings.at(target.column - 1).trimmed();
}

// A player's counts as "batting.ab=35", in the file's column order; nothing read shows as "-".
inline QStringList valuesOf(const statsfile::Player &player)
{
    QStringList values;
    for (const statsfile::Value &value : player.values)
        values << targetName(value.target) + u'='
                      + (value.count ? QString::number(*value.count) : QStringLiteral("-"));
    return values;
}

} // namespace importfixtures
