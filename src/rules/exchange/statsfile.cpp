/*
 * Turns the bytes of a separated text file into players with counts for the season sheets, or into
 * one reason why the whole file is refused. readStatsFile loads the bytes for readStatsText, which
 * decodes them, splits them into records, finds the headings, gives each column its target and
 * reads the rows below through PlayerRows. The columns must be complete before PlayerRows is
 * built, since it looks up the name columns at once. Trouble with a single row or cell does not
 * stop the reading: it is collected in the file's refused or skipped list.
 */
#include "statsfile.h"

#include "csvexport.h"
#include "csvreader.h"
#include "game.h"
#include "keyfilter.h"
#include "sheetprofile.h"
#include "wholefile.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>

namespace statsfile {

using importheadings::Block;
using importheadings::Ignored;
using importheadings::PlayerField;

namespace {

// The rows above the headings looked through for them: a title or two, the sections.
constexpr qsizetype RowsBeforeHeadings = 10;

class Texts
{
    Q_DECLARE_TR_FUNCTIONS(StatsFile)
};

// For comparing only: case and blanks drop out, so "Team Totals" becomes "teamtotals". Lists
// compared with the result have to be written in that form.
QString comparable(const QString &text)
{
    return text.trimmed().toCaseFolded().remove(u' ');
}

// Expects trimmed text. A lone hyphen, en dash or em dash counts as an empty cell, so it is not
// refused as a bad count.
bool isNothing(const QString &cell)
{
    static const QStringList nothing = {QStringLiteral("-"), QStringLiteral("\u2013"),
                                        QStringLiteral("\u2014")};
    return cell.isEmpty() || nothing.contains(cell);
}

// A first or a last name alone does not make a heading row; both are needed when there is no
// column for the full name.
bool hasNameColumns(const csv::Record &record)
{
    bool name = false, first = false, last = false;
    for (const QString &field : record.fields) {
        const std::optional<PlayerField> player = importheadings::playerField(field);
        name = name || player == PlayerField::Name;
        first = first || player == PlayerField::First;
        last = last || player == PlayerField::Last;
    }
    return name || (first && last);
}

// A count as a sheet takes it, or why not: whole numbers, "12.0" being 12; innings with
// their thirds ("5.2"), counted as the whole innings.
struct ReadCount {
    std::optional<int> count;
    std::optional<RefusedCell::Why> refused;
};

// Text that does not fit the pattern, such as "-1", "3.5" or innings of "5.3", is not a count.
// Text that fits but is too large gets the other reason, so the user learns which it was.
ReadCount readCount(const QString &cell, bool innings)
{
    static const QRegularExpression whole(QStringLiteral("^(\\d+)(?:\\.0*)?$"));
    static const QRegularExpression thirds(QStringLiteral("^(\\d+)(?:\\.[012]?)?$"));
    const QRegularExpressionMatch match = (innings ? thirds : whole).match(cell);
    if (!match.hasMatch())
        return {std::nullopt, RefusedCell::Why::NotACount};
    const QString digits = match.captured(1);
    bool fits = false;
    // More than six digits are not converted at all; fits then stays false and the count is
    // refused as too large.
    const int value = digits.size() <= 6 ? digits.toInt(&fits) : 0;
    if (!fits || value > MostInACell)
        return {std::nullopt, RefusedCell::Why::OverTheMost};
    // Three outs make an inning: "5.2" is 17 outs, and the integer division by 3 gives 5.
    if (innings)
        return {*outsFromInningsText(cell) / 3, std::nullopt};
    return {value, std::nullopt};
}

// How the file's rows are laid out: where the headings are, which sections stand above them.
struct RowLayout {
    statsfile::Layout kind = statsfile::Layout::HeadingRow;
    qsizetype headingRecord = -1;
    QStringList sections; // per column, the section it is under
};

// Every heading has to agree in its place, so a sheet with a column added, removed or moved is not
// recognised here and is matched heading by heading instead.
std::optional<SheetKind> tallyhandSheet(const csv::Record &headings)
{
    for (const SheetKind kind : AllSheetKinds) {
        const QStringList &own = sheetProfile(kind).headings;
        if (headings.fields.size() != own.size())
            continue;
        bool same = true;
        for (qsizetype i = 0; same && i < own.size(); ++i)
            same = comparable(season::fromSpreadsheetText(headings.fields.at(i)))
                   == comparable(own.at(i));
        if (same)
            return kind;
    }
    return std::nullopt;
}

RowLayout layoutOf(const csv::Table &table)
{
    RowLayout layout;
    // One more than the rows allowed above, since the heading row itself has to be looked at: at
    // most 11 records.
    const qsizetype looked = std::min(table.records.size(), RowsBeforeHeadings + 1);
    for (qsizetype i = 0; i < looked && layout.headingRecord < 0; ++i)
        if (hasNameColumns(table.records.at(i)))
            layout.headingRecord = i;
    if (layout.headingRecord < 0)
        return layout;
    const csv::Record &headings = table.records.at(layout.headingRecord);
    // Tested before the row above is considered, so an exported sheet is known by its headings
    // whatever stands over them.
    if (tallyhandSheet(headings)) {
        layout.kind = statsfile::Layout::TallyhandSheet;
        return layout;
    }
    if (layout.headingRecord == 0 || table.records.at(layout.headingRecord - 1).isBlank())
        return layout;
    // The row above the headings names the sections, each over its block's first column.
    layout.kind = statsfile::Layout::PhoneAppSeason;
    const csv::Record &sections = table.records.at(layout.headingRecord - 1);
    QString section;
    for (qsizetype column = 0; column < headings.fields.size(); ++column) {
        // A section is named once and carried on to the right: with "Batting" over column 2 and
        // "Pitching" over column 5, columns 0 and 1 have no section, 2 to 4 are Batting and the
        // rest Pitching. A section row shorter than the headings yields empty texts, so the last
        // name carries on.
        const QString named = sections.fields.value(column).trimmed();
        if (!named.isEmpty())
            section = named;
        layout.sections << section;
    }
    return layout;
}

QList<Column> columnsOf(const csv::Record &headings, const RowLayout &layout)
{
    QList<Column> columns;
    QList<importheadings::SheetTarget> taken;
    // Kept from one heading to the next: where no section is given, the block reached so far helps
    // to decide what the next heading belongs to.
    Block block = Block::AnySheet;
    for (qsizetype index = 0; index < headings.fields.size(); ++index) {
        Column column;
        column.index = int(index);
        column.heading = headings.fields.at(index).trimmed();
        if (layout.kind == statsfile::Layout::TallyhandSheet)
            column.heading = season::fromSpreadsheetText(column.heading);
        column.section = layout.sections.value(index);
        column.player = importheadings::playerField(column.heading);
        if (column.player) {
            // Set for all player columns, though it describes only the number; whoever shows the
            // reason has to look at the player field first.
            column.ignored = Ignored::PlayerNumber;
            columns << column;
            continue;
        }
        block = column.section.isEmpty() ? importheadings::blockAt(column.heading, block)
                                         : importheadings::blockNamed(column.section);
        const importheadings::Match match = importheadings::matchHeading(column.heading, block);
        // Two columns must not write the same sheet cell. The leftmost one keeps the target and a
        // later one is listed as ignored.
        if (match.target && taken.contains(*match.target)) {
            column.ignored = Ignored::SecondColumn;
        } else if (match.target) {
            column.target = match.target;
            taken << *match.target;
        } else {
            column.ignored = match.ignored;
        }
        columns << column;
    }
    return columns;
}

// The first column that holds that part of the name.
int columnOf(const QList<Column> &columns, PlayerField field)
{
    // The result is the column's index in the file, or -1 when no heading names that part.
    const auto found = std::find_if(columns.cbegin(), columns.cend(),
                                    [field](const Column &c) { return c.player == field; });
    return found == columns.cend() ? -1 : found->index;
}

bool isPlayerColumn(const Column &column)
{
    return column.player.has_value();
}

// Reads the player rows below the headings.
class PlayerRows
{
public:
    // Keeps a reference to the file and adds to it while reading, so the file must outlive this
    // object and its columns must not change in the meantime.
    explicit PlayerRows(StatsFile &file)
        : file_(file)
        , name_(columnOf(file.columns, PlayerField::Name))
        , first_(columnOf(file.columns, PlayerField::First))
        , last_(columnOf(file.columns, PlayerField::Last))
    {}

    // False at the glossary, where the players end.
    bool read(const csv::Record &record, int ownRow)
    {
        if (record.isBlank())
            return true;
        // Comes before the name is read, or a totals row would be imported as a player called
        // "Totals". Totals are passed over and reading goes on; the glossary ends it.
        if (const std::optional<SkippedRow::Why> notAPlayer = rowKind(record)) {
            file_.skipped << SkippedRow{record.line, *notAPlayer};
            return *notAPlayer != SkippedRow::Why::Glossary;
        }
        Player player = named(record);
        player.ownRow = ownRow;
        // The first key is the name as written and decides whether there is a player at all;
        // without it there is nothing to find him by on a sheet.
        if (player.keys.isEmpty() || player.keys.first().isEmpty()) {
            file_.skipped << SkippedRow{record.line, SkippedRow::Why::NoName};
            return true;
        }
        // The column a refused name is reported under: the full name's, else the first name's.
        const int nameColumn = name_ >= 0 ? name_ : first_;
        // A name too long or already read drops the whole row, whereas a bad count further down
        // drops only its own cell.
        if (player.name.trimmed().size() > MaxTypedNameLength) {
            refuse(record, nameColumn, player.name, player.name, RefusedCell::Why::NameTooLong);
            return true;
        }
        if (const int earlier = seen_.value(player.keys.first())) {
            refuse(record, nameColumn, QString::number(earlier), player.name,
                   RefusedCell::Why::SamePlayerAgain);
            return true;
        }
        seen_.insert(player.keys.first(), record.line);
        for (const Column &column : file_.columns) {
            if (!column.target)
                continue;
            const QString cell = cellText(record, column.index);
            if (isNothing(cell)) {
                // An empty cell is still recorded, without a count, so that it stays distinct from
                // a written 0; playedOn depends on the difference.
                player.values << Value{column.index, *column.target, std::nullopt};
                continue;
            }
            const ReadCount read = readCount(cell, column.target->innings);
            if (read.refused)
                refuse(record, column.index, cell, player.name, *read.refused);
            else
                player.values << Value{column.index, *column.target, read.count};
        }
        // Added even when some of his counts were refused: the good values stay with the player
        // and the others are in the refused list.
        file_.players << player;
        return true;
    }

private:
    QString cellText(const csv::Record &record, int column) const
    {
        // A record shorter than the headings gives empty text for the columns it lacks, which then
        // counts as nothing.
        const QString cell = record.fields.value(column).trimmed();
        return file_.layout == statsfile::Layout::TallyhandSheet ? season::fromSpreadsheetText(cell)
                                                                 : cell;
    }

    // The Totals and Glossary rows say so in one of their player columns, or in the first.
    std::optional<SkippedRow::Why> rowKind(const csv::Record &record) const
    {
        static const QStringList totals = {"totals",     "total",   "team",
                                           "teamtotals", "totales", "equipo"};
        static const QStringList glossary = {"glossary", "glosario"};
        for (const Column &column : file_.columns) {
            // Columns other than the first and the player columns are left out of the search.
            if (column.index != 0 && !isPlayerColumn(column))
                continue;
            const QString text = comparable(record.fields.value(column.index));
            if (totals.contains(text))
                return SkippedRow::Why::Totals;
            if (glossary.contains(text))
                return SkippedRow::Why::Glossary;
        }
        return std::nullopt;
    }

    // Gives a player one or two keys, so that he can be found under either order of his names. The
    // key of the name as written comes first, and read relies on that.
    Player named(const csv::Record &record) const
    {
        Player player;
        player.line = record.line;
        if (name_ >= 0) {
            // The name as the file writes it; the key as the sheets compare it.
            player.name = file_.layout == statsfile::Layout::TallyhandSheet
                              ? season::fromSpreadsheetText(record.fields.value(name_))
                              : record.fields.value(name_).trimmed();
            player.keys << playerKey(player.name);
            // "Last, First" also gets the key of "First Last". Exactly one comma is required:
            // "Last, First, Jr" splits into three parts and keeps its single key.
            const QStringList parts = player.name.split(u',');
            if (parts.size() == 2)
                player.keys << playerKey(parts.at(1).trimmed() + u' ' + parts.at(0).trimmed());
            return player;
        }
        // Reached without a full name column, so both parts have their own. If one cell is blank
        // the trim removes the joining blank and no second key is made.
        const QString first = record.fields.value(first_).trimmed();
        const QString last = record.fields.value(last_).trimmed();
        player.name = (first + u' ' + last).trimmed();
        player.keys << playerKey(player.name);
        if (!first.isEmpty() && !last.isEmpty())
            player.keys << playerKey(last + QStringLiteral(", ") + first);
        return player;
    }

    // What value holds depends on the reason: the cell's text, the name, or the line where the
    // same player stood before. RefusedCell::describe reads it the same way.
    void refuse(const csv::Record &record, int column, const QString &value, const QString &who,
                RefusedCell::Why why)
    {
        file_.refused << RefusedCell{record.line, column, file_.columns.value(column).heading,
                                     value,       who,    why};
    }

    StatsFile &file_;
    // Indexes into a record's fields, -1 where the file has no such column.
    int name_;
    int first_;
    int last_;
    QHash<QString, int> seen_; // the line of each player read, by key
};

ReadResult refused(const QString &reason)
{
    return {{}, reason};
}

// Limited to the first 12 headings that are not blank, to keep the message short for a wide file.
QString headingsFound(const QList<Column> &columns)
{
    QStringList headings;
    for (const Column &column : columns)
        if (!column.heading.isEmpty() && headings.size() < 12)
            headings << column.heading;
    return headings.join(QStringLiteral(", "));
}

} // namespace

QString columnLetter(int index)
{
    QString letters;
    // Letters have no zero, hence the 1 taken off in each step. Index 27 starts with rest 28: 27 %
    // 26 is 1, a B, and 27 / 26 leaves 1, an A, put in front for "AB". Index 25 gives "Z" and 26
    // "AA".
    for (int rest = index + 1; rest > 0; rest = (rest - 1) / 26)
        letters.prepend(QChar(u'A' + (rest - 1) % 26));
    return letters;
}

QString Column::letter() const
{
    return columnLetter(index);
}

bool Player::playedOn(SheetKind sheet) const
{
    // A count of 0 is enough; a sheet for which he has nothing but empty cells does not count as
    // played.
    return std::any_of(values.cbegin(), values.cend(), [sheet](const Value &value) {
        return value.target.sheet == sheet && value.count.has_value();
    });
}

QString RefusedCell::describe() const
{
    const QString where =
        Texts::tr("line %1, column %2 (%3)").arg(line).arg(columnLetter(column), heading);
    switch (why) {
    case Why::NotACount:
        return Texts::tr("%1: \"%2\" is not a count from 0 to %3")
            .arg(where, value)
            .arg(MostInACell);
    case Why::OverTheMost:
        return Texts::tr("%1: %2 is more than a cell holds (%3)")
            .arg(where, value)
            .arg(MostInACell);
    case Why::NameTooLong:
        return Texts::tr("%1: the name \"%2\" is longer than the sheets' %3 characters")
            .arg(where, value)
            .arg(MaxTypedNameLength);
    case Why::SamePlayerAgain:
        return Texts::tr("%1: %2 is on line %3 already").arg(where, player, value);
    // Not produced while reading the file: the total depends on what the sheet already holds, so
    // it is known only when an import that adds is planned.
    case Why::TotalOverTheMost:
        return Texts::tr("%1: %2's total would be %3, more than a cell holds (%4)")
            .arg(where, player, value)
            .arg(MostInACell);
    }
    return {};
}

QString SkippedRow::describe() const
{
    switch (why) {
    case Why::Totals: return Texts::tr("line %1: the team's totals").arg(line);
    // Says "on" because reading stops there and the rows after it are not listed one by one.
    case Why::Glossary: return Texts::tr("line %1 on: the glossary").arg(line);
    case Why::NoName: return Texts::tr("line %1: a row without a name").arg(line);
    }
    return {};
}

QList<Column> StatsFile::importedColumns() const
{
    QList<Column> imported;
    for (const Column &column : columns)
        if (column.target)
            imported << column;
    return imported;
}

QString StatsFile::describe() const
{
    const QString kind = layout == Layout::TallyhandSheet ? Texts::tr("A sheet Tallyhand exported")
                         : layout == Layout::PhoneAppSeason
                             ? Texts::tr("Season statistics in sections")
                             : Texts::tr("A table with a row of headings");
    const QString separator = delimiter == u';'    ? Texts::tr("separated by semicolons")
                              : delimiter == u'\t' ? Texts::tr("separated by tabs")
                                                   : Texts::tr("separated by commas");
    return QStringLiteral("%1, %2, %3").arg(kind, encodingName(encoding), separator);
}

ReadResult readStatsText(const QByteArray &bytes)
{
    const ImportText text = decodeImportText(bytes);
    if (text.text.trimmed().isEmpty())
        return refused(Texts::tr("the file is empty"));
    // Looked for in the decoded text, not in the bytes, because ordinary UTF-16 text is full of
    // zero bytes.
    if (text.text.contains(QChar(0)))
        return refused(Texts::tr("it is not a text file"));
    const csv::ReadResult table = csv::readTable(text.text);
    if (!table.ok())
        return refused(table.problem->describe());

    const RowLayout layout = layoutOf(table.table);
    if (layout.headingRecord < 0)
        return refused(
            Texts::tr("no row of headings names the players (a Name column, or First and Last)"));
    ReadResult result;
    StatsFile &file = result.file;
    file.layout = layout.kind;
    file.encoding = text.encoding;
    file.delimiter = table.table.delimiter;
    const csv::Record &headings = table.table.records.at(layout.headingRecord);
    file.headingLine = headings.line;
    file.columns = columnsOf(headings, layout);
    // The refusal is a new result, so the columns gathered so far are dropped and only the reason
    // goes back.
    if (file.importedColumns().isEmpty())
        return refused(Texts::tr("none of its headings names a column of the sheets (%1)")
                           .arg(headingsFound(file.columns)));

    PlayerRows rows(file);
    const bool ownRows = layout.kind == Layout::TallyhandSheet;
    // In an exported sheet the distance from the headings is the player's own row: with the
    // headings at record 0, record 3 is row 3. Blank records count as well, so a gap does not
    // shift the players below it. Other layouts pass 0, for no row of his own.
    for (qsizetype i = layout.headingRecord + 1; i < table.table.records.size(); ++i)
        if (!rows.read(table.table.records.at(i), ownRows ? int(i - layout.headingRecord) : 0))
            break;
    return result;
}

ReadResult readStatsFile(const QString &path)
{
    const FileBytes read = readRegularFile(path, MaxFileSize);
    if (read.failure)
        return refused(*read.failure);
    // A file over the limit has not been read to its end, so it is refused instead of being
    // imported without its last players.
    if (!read.whole)
        return refused(Texts::tr("it is larger than %1 MiB, more than a season's statistics take")
                           .arg(MaxFileSize / (1024 * 1024)));
    return readStatsText(read.bytes);
}

} // namespace statsfile
