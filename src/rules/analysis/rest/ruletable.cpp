/*
 * Turns the text of a rules table into a RuleSet, or into the first error met with its line and
 * column. TableReader splits the bytes into lines, maps the headings to columns, then reads each
 * row through that map and checks it before storing the limits under the row's age group.
 * TableText words the errors. readRuleTable() puts the file handling around the parser: it limits
 * the size, turns a failure into a Notice and names the rules after the file.
 */
#include "ruletable.h"

#include "wholefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include <map>

namespace {

// The messages for the reader and for readRuleTable(). Each fills its places in a single arg()
// call, so a % sign in a quoted value or a path stays as it is.
class TableText
{
    Q_DECLARE_TR_FUNCTIONS(RuleTable)

public:
    static QString unknownHeading(const QString &text)
    {
        return tr("\"%1\" is not a column of a rules table.").arg(text);
    }
    static QString headingTwice(const QString &text)
    {
        return tr("The column \"%1\" is there twice.").arg(text);
    }
    static QString headingMissing(const QString &heading)
    {
        return tr("The column \"%1\" is missing.").arg(heading);
    }
    // Names the first gap in the rest columns: with headings for 0, 1 and 3 days it asks for "rest
    // 2 days".
    static QString restMissing(int days)
    {
        return tr("The column \"%1\" is missing: the rest columns go up one day at a time.")
            .arg(restHeading(days));
    }
    static QString tooManyValues(qsizetype values, qsizetype headings)
    {
        return tr("The line holds %1 values, and the headings name %2 columns.")
            .arg(QString::number(values), QString::number(headings));
    }
    static QString noAgeGroup(const QString &text)
    {
        return tr("\"%1\" is not an age group: the age groups are 7-8, 9-10, 11-12, 13-14, "
                  "15-16, 17-18 and 19-22.")
            .arg(text);
    }
    static QString ageGroupTwice(const QString &text, int line)
    {
        return tr("The age group %1 is given on line %2 already.").arg(text, QString::number(line));
    }
    static QString notWhole(const QString &text, int least, int most)
    {
        return tr("\"%1\" is not a whole number from %2 to %3.")
            .arg(text, QString::number(least), QString::number(most));
    }
    static QString notRange(const QString &text)
    {
        return tr("\"%1\" is not a range of pitches such as 21-35 or 66+.").arg(text);
    }
    static QString rangeBegins(int begin)
    {
        if (begin == 1)
            return tr("The first range of rest should begin at 1.");
        return tr("This range should begin at %1, one past where the one before it ends.")
            .arg(begin);
    }
    static QString rangeAfterLast()
    {
        return tr("No range may follow an open range (such as 66+) or an empty one.");
    }
    static QString rangesShort(int end, int most)
    {
        return tr("The ranges of rest end at %1 pitches, and the most a day is %2: the rest "
                  "after more pitches is missing.")
            .arg(QString::number(end), QString::number(most));
    }
    static QString noRows()
    {
        return tr("The table gives no age group: after the headings comes a line for each age "
                  "group.");
    }
    static QString noHeadings()
    {
        return tr("The table holds nothing: its first line should be the headings (age group, "
                  "most pitches a day, rest 0 days ...).");
    }
    static QString refused(const QString &path, const RuleTableError &error)
    {
        const QString file = QDir::toNativeSeparators(path);
        if (error.line == 0)
            return tr("The rules table %1 cannot be used: %2").arg(file, error.what);
        if (error.column == 0)
            return tr("The rules table %1 cannot be used. Line %2: %3")
                .arg(file, QString::number(error.line), error.what);
        return tr("The rules table %1 cannot be used. Line %2, column %3: %4")
            .arg(file, QString::number(error.line), QString::number(error.column), error.what);
    }
    static QString unreadable(const QString &path, const QString &reason)
    {
        return tr("The rules table %1 could not be read: %2.")
            .arg(QDir::toNativeSeparators(path), reason);
    }
    static QString tooLarge(const QString &path)
    {
        return tr("The rules table %1 is larger than %2 KB: it is no rules table.")
            .arg(QDir::toNativeSeparators(path), QString::number(MostRuleTableBytes / 1024));
    }
    // The headings as files write them, never translated.
    static QString restHeading(int days)
    {
        // Must stay a heading that meaningOf() accepts, as the messages tell the user to write it.
        return days == 1 ? QStringLiteral("rest 1 day") : QStringLiteral("rest %1 days").arg(days);
    }
};

// The columns a table may have, by their headings.
enum class Column {
    AgeGroup,
    MostPitches,
    Rest, // one for each number of days
    MostDaysInARow,
    NoCatchingAfterPitches,
    NoPitchingAfterInningsCaught,
    MostInningsInAYear
};

// A required column must stand in the headings. One that is not may be absent, or empty in a row,
// and its limit then stays unset.
struct NamedColumn {
    const char *heading;
    Column column;
    bool required;
};

// Written in lower case with single blanks, because meaningOf() brings a file's heading to that
// form before comparing.
constexpr NamedColumn NamedColumns[] = {
    {"age group", Column::AgeGroup, true},
    {"most pitches a day", Column::MostPitches, true},
    {"most days in a row", Column::MostDaysInARow, false},
    {"no catching after pitches", Column::NoCatchingAfterPitches, false},
    {"no pitching after innings caught", Column::NoPitchingAfterInningsCaught, false},
    {"most innings a year", Column::MostInningsInAYear, false},
};

// The most a value of each kind may be: far beyond any table, inside the game form's counts.
constexpr int MostPitches = 999;
constexpr int MostDays = 30;
constexpr int MostInnings = 999;

// A heading's column; for a rest column also its days.
struct HeadingMeaning {
    Column column;
    int restDays = 0;
};
using ColumnKey = std::pair<Column, int>; // a column and, for a rest column, its days

// Case and extra blanks do not matter: " Rest  2 Days" becomes "rest 2 days" and means the rest
// column for 2 days. Both "day" and "days" are taken after any number, so "rest 1 day" and "rest 1
// days" are the same column. Nothing comes back for a heading that fits neither the names nor this
// pattern.
std::optional<HeadingMeaning> meaningOf(const QString &heading)
{
    const QString text = heading.simplified().toLower();
    for (const NamedColumn &named : NamedColumns)
        if (text == QLatin1String(named.heading))
            return HeadingMeaning{named.column};
    static const QRegularExpression rest(QStringLiteral("^rest (\\d{1,2}) days?$"));
    const QRegularExpressionMatch match = rest.match(text);
    if (match.hasMatch())
        return HeadingMeaning{Column::Rest, match.captured(1).toInt()};
    return std::nullopt;
}

// One line's values: blanks at their ends gone, a value in double quotes without them.
QStringList valuesOf(const QString &line, QChar separator)
{
    QStringList values = line.split(separator);
    for (QString &value : values) {
        value = value.trimmed();
        // The size is asked first so that a lone quote is not taken for both the opening and the
        // closing one. Inside the quotes a doubled quote stands for one.
        if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))
            value = value.mid(1, value.size() - 2)
                        .replace(QStringLiteral("\"\""), QStringLiteral("\""))
                        .trimmed();
    }
    return values;
}

bool isBlank(const QStringList &values)
{
    // True for a line of separators alone, such as ",,,", which a spreadsheet can write for an
    // empty row.
    return std::all_of(values.cbegin(), values.cend(),
                       [](const QString &value) { return value.isEmpty(); });
}

// A line of the file with its number.
struct NumberedLine {
    // Counted from 1 over all lines of the file, skipped ones too, so that a message names the
    // line an editor shows.
    int number;
    QStringList values;
};

// Reads one table, once. The constructor fills lines_ and separator_; readHeadings() must then
// fill columns_, headings_ and restColumns_ before a row is read. A second read() would find the
// columns of the first in columns_ and report a heading given twice.
class TableReader
{
public:
    explicit TableReader(const QByteArray &bytes) { splitLines(bytes); }

    std::variant<RuleSet, RuleTableError> read()
    {
        if (lines_.isEmpty())
            return RuleTableError{0, 0, TableText::noHeadings()};
        if (std::optional<RuleTableError> error = readHeadings(lines_.first()))
            return *error;
        if (lines_.size() == 1)
            return RuleTableError{0, 0, TableText::noRows()};
        RuleSet rules;
        // The line on which each age group was given; 0 can mean "not yet" because line numbers
        // begin at 1.
        std::array<int, LimitedAgeGroupCount> givenOn{};
        for (qsizetype index = 1; index < lines_.size(); ++index) {
            const NumberedLine &line = lines_.at(index);
            // More values than headings are refused, as the extra ones belong to no column. Fewer
            // are let through: valueAt() reads the missing ones as empty.
            if (line.values.size() > headings_.size())
                return RuleTableError{
                    line.number, 0, TableText::tooManyValues(line.values.size(), headings_.size())};
            AgeGroup group{};
            AgeLimits limits;
            if (std::optional<RuleTableError> error = readRow(line, group, limits))
                return *error;
            // A reference, so that setting it below records the line in givenOn for the next row
            // of the same group.
            int &first = givenOn.at(std::size_t(group));
            if (first != 0)
                return RuleTableError{line.number, columnOf(Column::AgeGroup),
                                      TableText::ageGroupTwice(ageGroupKey(group), first)};
            first = line.number;
            rules.limits.at(std::size_t(group)) = std::move(limits);
        }
        return rules;
    }

private:
    void splitLines(const QByteArray &bytes)
    {
        QString text = QString::fromUtf8(bytes);
        // A byte order mark left in the text would become part of the first heading, which would
        // then match no column.
        if (text.startsWith(QChar(0xFEFF)))
            text.remove(0, 1);
        const QStringList lines = text.split(u'\n');
        for (qsizetype index = 0; index < lines.size(); ++index) {
            // Trimming also takes off the carriage return of Windows line ends, left over from
            // splitting at the line feed.
            const QString line = lines.at(index).trimmed();
            if (line.isEmpty() || line.startsWith(u'#'))
                continue;
            // The headings tell the separator: a spreadsheet set to a language that writes
            // decimals with a comma separates its values with semicolons.
            if (lines_.isEmpty())
                separator_ = line.contains(u';') && !line.contains(u',') ? u';' : u',';
            QStringList values = valuesOf(line, separator_);
            // A blank line is not kept, so lines_ stays empty until the headings come, and the
            // line that becomes the headings is the one that chose the separator.
            if (!isBlank(values))
                lines_.append({int(index) + 1, std::move(values)});
        }
    }

    std::optional<RuleTableError> readHeadings(const NumberedLine &line)
    {
        // Starts at -1 to tell "no rest column" from a highest column of 0 days.
        int mostRestDays = -1;
        for (qsizetype index = 0; index < line.values.size(); ++index) {
            const QString &text = line.values.at(index);
            const std::optional<HeadingMeaning> meaning = meaningOf(text);
            const int column = int(index) + 1;
            if (!meaning)
                return RuleTableError{line.number, column, TableText::unknownHeading(text)};
            // For a column other than rest the days are 0, so its key is the column alone; rest
            // columns differ by their days.
            const ColumnKey key{meaning->column, meaning->restDays};
            if (columns_.count(key) != 0)
                return RuleTableError{line.number, column, TableText::headingTwice(text)};
            columns_[key] = int(index);
            if (meaning->column == Column::Rest)
                mostRestDays = std::max(mostRestDays, meaning->restDays);
        }
        headings_ = line.values;
        for (const NamedColumn &named : NamedColumns)
            if (named.required && columns_.count({named.column, 0}) == 0)
                return RuleTableError{line.number, 0,
                                      TableText::headingMissing(QLatin1String(named.heading))};
        // Runs from 0 to the highest number of days found. The std::max makes it ask for "rest 0
        // days" even when the table has no rest column.
        for (int days = 0; days <= std::max(mostRestDays, 0); ++days)
            if (columns_.count({Column::Rest, days}) == 0)
                return RuleTableError{line.number, 0, TableText::restMissing(days)};
        // With no gaps left, the highest number of days plus one is the count of rest columns: 0
        // to 4 days make 5.
        restColumns_ = mostRestDays + 1;
        return std::nullopt;
    }

    // The column's number from 1, or 0 when the table has no such column.
    int columnOf(Column column, int restDays = 0) const
    {
        // The map holds indexes from 0; adding 1 gives the number used in messages and frees 0 for
        // "no such column".
        const auto found = columns_.find({column, restDays});
        return found == columns_.end() ? 0 : found->second + 1;
    }

    static QString valueAt(const NumberedLine &line, int column)
    {
        // Takes the number from columnOf(), from 1. value() gives an empty string past the end,
        // which is what lets a row be shorter than the headings.
        return column == 0 ? QString() : line.values.value(column - 1);
    }

    std::optional<RuleTableError> readRow(const NumberedLine &line, AgeGroup &group,
                                          AgeLimits &limits) const
    {
        const int groupColumn = columnOf(Column::AgeGroup);
        const QString groupText = valueAt(line, groupColumn);
        const std::optional<AgeGroup> found = ageGroupFromKey(groupText);
        // NoLimits is refused although it is an age group, since a RuleSet has places only for
        // groups with limits.
        if (!found || *found == AgeGroup::NoLimits)
            return RuleTableError{line.number, groupColumn, TableText::noAgeGroup(groupText)};
        group = *found;

        // Reads one whole number from 1 to `most` into `value`. A column the table lacks, or an
        // empty value that is not required, leaves `value` unset without an error; an empty
        // required one is refused.
        const auto whole = [&](Column column, int most, bool required,
                               std::optional<int> &value) -> std::optional<RuleTableError> {
            const int at = columnOf(column);
            const QString text = valueAt(line, at);
            if (at == 0 || (text.isEmpty() && !required))
                return std::nullopt;
            static const QRegularExpression digits(QStringLiteral("^\\d{1,4}$"));
            // Text such as "12.5" or "-3" becomes 0 and falls to the same range check as a number
            // too small. At most four digits reach toInt(), so it cannot overflow.
            const int number = digits.match(text).hasMatch() ? text.toInt() : 0;
            if (number < 1 || number > most)
                return RuleTableError{line.number, at, TableText::notWhole(text, 1, most)};
            value = number;
            return std::nullopt;
        };
        std::optional<int> mostPitches;
        // All five columns are read, in the order written, before the loop looks at the first
        // result. When several values are wrong, the first in this order is the one reported.
        for (const auto &error :
             {whole(Column::MostPitches, MostPitches, true, mostPitches),
              whole(Column::MostDaysInARow, MostDays, false, limits.mostDaysInARow),
              whole(Column::NoCatchingAfterPitches, MostPitches, false,
                    limits.noCatchingAfterPitches),
              whole(Column::NoPitchingAfterInningsCaught, MostInnings, false,
                    limits.noPitchingAfterInningsCaught),
              whole(Column::MostInningsInAYear, MostInnings, false, limits.mostInningsInAYear)})
            if (error)
                return error;
        // Holds a value here: readHeadings() made sure of the column, and an empty or wrong value
        // has returned above.
        limits.mostPitchesADay = *mostPitches;
        return readRest(line, limits);
    }

    // The ranges of rest, each beginning where the one before ends and together reaching the
    // most a day.
    std::optional<RuleTableError> readRest(const NumberedLine &line, AgeLimits &limits) const
    {
        // Takes a hyphen or an en dash, with or without blanks around it.
        static const QRegularExpression closed(
            QStringLiteral("^(\\d{1,4})\\s*[-\u2013]\\s*(\\d{1,4})$"));
        static const QRegularExpression open(QStringLiteral("^(\\d{1,4})\\s*\\+$"));
        // Keeps the column of the last range read, so that the message on ranges ending too soon
        // points at that range.
        int lastColumn = 0;
        bool ended = false; // an open or an empty range came
        for (int days = 0; days < restColumns_; ++days) {
            const int at = columnOf(Column::Rest, days);
            const QString text = valueAt(line, at);
            // An empty value or a lone dash ends the ranges. The loop still goes on, to refuse a
            // range in a later column.
            if (text.isEmpty() || text == u"-") {
                ended = true;
                continue;
            }
            if (ended)
                return RuleTableError{line.number, at, TableText::rangeAfterLast()};
            int begin = 0;
            int end = AgeLimits::NoEnd;
            const QRegularExpressionMatch range = closed.match(text);
            const QRegularExpressionMatch from = open.match(text);
            if (range.hasMatch()) {
                begin = range.captured(1).toInt();
                end = range.captured(2).toInt();
            } else if (from.hasMatch()) {
                begin = from.captured(1).toInt();
                // An open range keeps NoEnd as its end and must be the last one.
                ended = true;
            } else {
                return RuleTableError{line.number, at, TableText::notRange(text)};
            }
            // Refuses a range written backwards, such as 35-21, and an end above MostPitches;
            // NoEnd is let through as the mark of an open range.
            if (end < begin || (end != AgeLimits::NoEnd && end > MostPitches))
                return RuleTableError{line.number, at, TableText::notRange(text)};
            // After 1-20 the next range must begin at 21, so no pitch count falls between two
            // ranges or into both. Adding 1 cannot overflow: after an open range `ended` is set,
            // and a further range was refused above.
            const int expected = limits.restBandEnds.isEmpty() ? 1 : limits.restBandEnds.last() + 1;
            if (begin != expected)
                return RuleTableError{line.number, at, TableText::rangeBegins(expected)};
            // Since no column can be skipped, the place in the list is the number of rest days.
            // The values 1-20, 21-35 and 36+ give 20, 35 and NoEnd, from which restDaysAfter(40)
            // finds 2.
            limits.restBandEnds.append(end);
            lastColumn = at;
        }
        // Must come before the check below, which reads last() and needs at least one range.
        if (limits.restBandEnds.isEmpty())
            return RuleTableError{line.number, columnOf(Column::Rest, 0),
                                  TableText::notRange(QString())};
        // With a most of 85 a day, ranges ending at 65 would leave 66 to 85 without a rest of
        // their own. An open last range ends at NoEnd and passes for any most.
        if (limits.restBandEnds.last() < limits.mostPitchesADay)
            return RuleTableError{
                line.number, lastColumn,
                TableText::rangesShort(limits.restBandEnds.last(), limits.mostPitchesADay)};
        return std::nullopt;
    }

    // The headings come first, then the rows; blank lines and those beginning with # are left out.
    QList<NumberedLine> lines_;
    QChar separator_ = u',';
    QStringList headings_;
    std::map<ColumnKey, int> columns_; // each column's index on the line
    int restColumns_ = 0;
};

} // namespace

// Leaves the name of the rules empty, for the caller to give.
std::variant<RuleSet, RuleTableError> parseRuleTable(const QByteArray &bytes)
{
    return TableReader(bytes).read();
}

std::variant<RuleSet, Notice> readRuleTable(const QString &path)
{
    const FileBytes file = readRegularFile(path, MostRuleTableBytes);
    const auto refusal = [](const QString &text) {
        return Notice{text, shortCaption(), NoticeIcon::Warning};
    };
    // A failed read is told first, with its own reason; only then does a file not read whole count
    // as too large.
    if (file.failure)
        return refusal(TableText::unreadable(path, *file.failure));
    if (!file.whole)
        return refusal(TableText::tooLarge(path));
    std::variant<RuleSet, RuleTableError> read = parseRuleTable(file.bytes);
    if (const auto *error = std::get_if<RuleTableError>(&read))
        return refusal(TableText::refused(path, *error));
    RuleSet rules = std::get<RuleSet>(std::move(read));
    // Drops only the last suffix: "spring.2.csv" gives the name "spring.2".
    rules.name = QFileInfo(path).completeBaseName();
    return rules;
}
