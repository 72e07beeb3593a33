/*
 * Draws a list of editing steps from a seed, then carries out each one twice: as a key press or
 * menu command on a real MainWindow, and as a replay on the oracle's plain copy of the sheets.
 * Session does both and compares the two after each step, so an error shows up at the step that
 * caused it. When a run fails, the step list is cut down by replaying shorter candidates in new
 * sessions, and the remaining steps are printed with the mismatch. The starting texts and the
 * steps both come from the seed, so a failing run can be repeated from its seed and step count.
 */
#include "fakedesktop.h"
#include "grid.h"
#include "gridview.h"
#include "mainwindow.h"
#include "ratemodel.h"
#include "sheetwindow.h"
#include "testregistry.h"

#include <QAction>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

// A long random mix of keys and commands goes through the real grid of one sheet, and after
// every step the four grids are held against an oracle that replays the same step on its own
// copy of the workbook. The oracle works the numbers out by itself: it never calls the
// program's cell-value, mask, recalculation or sort functions.

namespace {

// Rows 1 to 25 hold players. Row 0 holds the headings and column 0 the row numbers, so containers
// indexed like the grid need LastRow + 1 rows.
constexpr int LastRow = 25;
constexpr int NameColumn = 1;
// The highest count that typing, the plus key and Add To Field may produce: three digits.
constexpr int MaxCount = 999;
// Character codes of the keys the sheets know by number.
constexpr int BackspaceCode = 8, TabCode = 9, EnterCode = 13, EscapeCode = 27;

// ---------------------------------------------------------------------------------------------
// Numbers as the sheets read and write them.

// The leading number of a text: blanks skipped, an optional sign, digits and an optional
// decimal part; no number reads as 0.
double leadingNumber(const QString &text)
{
    // Reads " -2.5x" as -2.5: the blank is skipped, the sign noted, "2" and "5" collected around
    // the point, and the x ends the number.
    qsizetype i = 0;
    const auto isDigit = [&](qsizetype k) {
        return k < text.size() && text.at(k) >= u'0' && text.at(k) <= u'9';
    };
    // Only the space character is skipped. A leading tab or byte order mark is not a digit, so
    // such a text reads as 0.
    while (i < text.size() && text.at(i) == u' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == u'+' || text.at(i) == u'-'))
        negative = text.at(i++) == u'-';
    std::string whole;
    std::string fraction;
    while (isDigit(i))
        whole += char(text.at(i++).unicode());
    if (i < text.size() && text.at(i) == u'.')
        for (++i; isDigit(i); ++i)
            fraction += char(text.at(i).unicode());
    // A lone sign or point ends here, so the conversion below has at least one real digit to work
    // on.
    if (whole.empty() && fraction.empty())
        return 0;
    // Both sides of the point are filled in, so ".5" becomes "0.5" and "7" becomes "7.0". The sign
    // stays out and is applied to the result. std::from_chars ignores the locale, so the point is
    // a decimal point on every machine.
    const std::string decimal =
        (whole.empty() ? "0" : whole) + '.' + (fraction.empty() ? "0" : fraction);
    double value = 0;
    std::from_chars(decimal.data(), decimal.data() + decimal.size(), value);
    return negative ? -value : value;
}

// Rounded to a whole number, an exact half going to the even neighbour.
qint64 roundHalfEven(double value)
{
    // Because floor goes down for negative values too, rest lies from 0 up to but not including 1.
    // 2.5 gives 2 and 3.5 gives 4; -2.5 has -3 below it, which is odd, so it becomes -2.
    const double below = std::floor(value);
    const double rest = value - below;
    qint64 whole = qint64(below);
    if (rest > 0.5 || (rest == 0.5 && whole % 2 != 0))
        ++whole;
    return whole;
}

// The whole count a cell stands for: "12x" is 12, "4.49" is 4, "2.5" is 2, and an empty or wordy
// cell is 0.
qint64 countOf(const QString &text)
{
    return roundHalfEven(leadingNumber(text));
}

// Writes 0 as "0", unlike countMask. A count column that the recalculation does not rewrite can
// therefore show "0" after the minus key, while a rewritten one turns blank.
QString plain(qint64 number)
{
    return QString::number(number);
}

// "####": no leading zeros, nothing for 0.
QString countMask(qint64 number)
{
    // A negative count, which a paste can bring in, passes through with its sign.
    return number == 0 ? QString() : plain(number);
}

// "0.000" and "0.00" of a ratio of whole numbers, rounded from the exact ratio.
QString rateMask(qint64 numerator, qint64 denominator, int decimals)
{
    // The callers here pass a denominator above 0 and guard against the other cases themselves.
    // The numerator may be negative when a pasted count is.
    return exactratio::maskOf(numerator, denominator, decimals);
}

// ---------------------------------------------------------------------------------------------
// What each sheet sets differently, written down here from its rules.

struct SortRule {
    // The action name that triggers the sort. Sort steps carry the same string, and Oracle::sort
    // looks it up here.
    QString item;
    int column;
    bool ascending;
};

// One sheet's fixed facts, shared by the oracle, the random steps and the checks, so a change to a
// sheet's columns or command names has to be made here first.
struct SheetRules {
    SheetKind kind;
    QString name;
    int lastColumn;
    QList<int> computed; // written only by the row's recalculation
    QString addItem;
    QString newItem;
    QString loadItem;
    QString saveItem;
    QList<SortRule> sorts; // plus the batting sheet's two commands of its own
};

// The entries must stand in the order of the SheetKind values, because rulesOf uses the kind as
// the position. An entry out of place would pair a sheet with another sheet's rules.
const QList<SheetRules> &allRules()
{
    static const QList<SheetRules> rules = {
        {SheetKind::Batting,
         "batting",
         15,
         {12, 13, 14},
         "additem",
         "newteam",
         "loadteam",
         "saveteam",
         {{"sortbyavg", 12, false}, {"sortbyobp", 13, false}, {"sortbyslg", 14, false}}},
        {SheetKind::Fielding,
         "fielding",
         6,
         {5, 6},
         "ADDITEM",
         "newd",
         "loadd",
         "saved",
         {{"sortfielding", 6, false}, {"sortbychances", 5, false}}},
        {SheetKind::Pitching,
         "pitching",
         10,
         {10},
         "additem",
         "newera",
         "loadera",
         "saveera",
         {{"sortbyera", 10, true},
          {"sortwins", 7, false},
          {"sortsaves", 9, false},
          {"sortko", 5, false},
          {"sortbb", 4, false}}},
        {SheetKind::Stolen,
         "stolen-base",
         4,
         {4},
         "additem",
         "newsb",
         "loadsb",
         "savesb",
         {{"sortbyavg", 4, false}, {"sortbystolenbases", 2, false}}},
    };
    return rules;
}

const SheetRules &rulesOf(SheetKind kind)
{
    return allRules().at(int(kind));
}

// The order matters as well as the content: randomStep picks by position, so inserting or moving
// an item changes the steps that a given seed produces.
QStringList sortItems(SheetKind kind)
{
    QStringList items;
    for (const SortRule &sort : rulesOf(kind).sorts)
        items << sort.item;
    // These two do not fit a SortRule: one checks the numbers before it sorts, the other sorts
    // three ranges in turn.
    if (kind == SheetKind::Batting)
        items << QStringLiteral("sortbattingorder") << QStringLiteral("computerorder");
    return items;
}

// On the batting sheet this covers column 15, the bo number, as well as the counts before the
// computed columns.
bool isCountColumn(const SheetRules &rules, int column)
{
    return column > NameColumn && column <= rules.lastColumn && !rules.computed.contains(column);
}

// What a row's recalculation writes, column by column, from the row's texts (indexed by
// column) and the column the cursor is in; a column it leaves alone is absent.
QMap<int, QString> recalcWrites(SheetKind kind, const QStringList &row, int column, int innings)
{
    // The counts are read from the row as it was before any write, so the masks and the ratios
    // below work from the same numbers.
    const auto n = [&](int c) { return countOf(row.at(c)); };
    QMap<int, QString> writes;
    switch (kind) {
    case SheetKind::Count: break; // not a sheet
    // With ab 10, singles 2, doubles 1, homeRuns 1 and walks 2, onBase is 6 out of 12, giving
    // "0.500", and bases is 2 + 2 + 4 = 8 out of 10, giving "0.800".
    case SheetKind::Batting: {
        const qint64 ab = n(2), hits = n(3), singles = n(4), doubles = n(5), triples = n(6),
                     homeRuns = n(7), walks = n(8);
        // With the cursor in the name column these two columns are left out of the map: they keep
        // their texts, and the oracle marks them as not fresh.
        if (column != NameColumn) {
            const qint64 onBase = singles + doubles + triples + homeRuns + walks;
            const qint64 bases = singles + 2 * doubles + 3 * triples + 4 * homeRuns;
            // Walks alone are enough here: ab 0 with 3 walks still gives column 13 a value, while
            // columns 12 and 14 are blanked. Pasted negative counts can push the sum below 0,
            // hence the test for 0 or less.
            writes[13] = ab + walks <= 0 ? QString() : rateMask(onBase, ab + walks, 3);
            writes[14] = ab <= 0 ? QString() : rateMask(bases, ab, 3);
        }
        writes[2] = countMask(ab);
        writes[3] = countMask(hits);
        // There are three outcomes, not two. With more hits than ab, say 5 and 4, column 12 is
        // absent from the map and the cell keeps what it showed.
        if (ab <= 0)
            writes[12] = QString();
        else if (hits <= ab)
            writes[12] = rateMask(hits, ab, 3);
        break;
    }
    case SheetKind::Fielding: {
        // 6 putOuts, 3 assists and 1 error make 10 chances, and 9 of 10 shows as "0.900".
        const qint64 putOuts = n(2), assists = n(3), errors = n(4);
        writes[2] = countMask(putOuts);
        writes[3] = countMask(assists);
        writes[4] = countMask(errors);
        const qint64 chances = putOuts + assists + errors;
        // Both computed columns are written either way, so clearing the last count of a row also
        // clears its results.
        const bool anyChances = chances >= 1;
        writes[5] = anyChances ? plain(chances) : QString();
        writes[6] = anyChances ? rateMask(putOuts + assists, chances, 3) : QString();
        break;
    }
    case SheetKind::Pitching: {
        // 3 earnedRuns in 12 innings at 9 innings per game is 27 / 12, shown as "2.25".
        // Multiplying first keeps the ratio one of whole numbers, so it is rounded once, at the
        // end.
        const qint64 innPitched = n(2), earnedRuns = n(6);
        writes[2] = countMask(innPitched);
        writes[6] = countMask(earnedRuns);
        writes[10] = innPitched >= 1 ? rateMask(earnedRuns * innings, innPitched, 2) : QString();
        break;
    }
    // 3 stolen and 1 caught give "0.750". Without any attempts column 4 is not written at all, so
    // it keeps its old text instead of turning blank. The sum is tested too because a pasted
    // negative count, such as 2 and -3, would make the denominator -1.
    case SheetKind::Stolen: {
        const qint64 stolen = n(2), caught = n(3);
        writes[2] = countMask(stolen);
        writes[3] = countMask(caught);
        if ((stolen >= 1 || caught >= 1) && stolen + caught > 0)
            writes[4] = rateMask(stolen, stolen + caught, 3);
        break;
    }
    }
    return writes;
}

// ---------------------------------------------------------------------------------------------
// The oracle: its own copy of the four sheets, replaying every step by the editing rules.

struct Cell {
    // The text is what gets compared with the grid. The two flags tell check() which extra rules
    // the cell can be held to.
    QString text;
    // An empty cell can start as typed because isTypedCount accepts the empty text.
    bool typed = true;  // a count cell last set by typing, Add To Field, Delete or New
    bool fresh = false; // a computed cell its row's recalculation wrote, the row untouched since
};

using Row = QVector<Cell>;

// Rows and columns are indexed as in the grid. Row 0 and column 0 stay empty in the copy; check()
// compares those against the headings and row numbers instead.
struct SheetCopy {
    SheetKind kind;
    QVector<Row> rows; // 1 to 25 in use
    int row = 1;
    int column = NameColumn;

    const SheetRules &rules() const { return rulesOf(kind); }
    Cell &current() { return rows[row][column]; }
    // Entry 0 is included, so a column number can be used directly as an index into the result, as
    // recalcWrites does.
    QStringList texts(int r) const
    {
        QStringList result;
        for (const Cell &cell : rows.at(r))
            result << cell.text;
        return result;
    }
};

// Editing steps change the active sheet; New clears all four. Neither the active sheet nor the
// innings change during the object's life.
class Oracle
{
public:
    Oracle(SheetKind active, int innings)
        : active_(int(active))
        , innings_(innings)
    {
        // Stored by each entry's own kind, which is also how sheet() looks it up.
        for (const SheetRules &rules : allRules())
            sheets_[int(rules.kind)] = {rules.kind,
                                        QVector<Row>(LastRow + 1, Row(rules.lastColumn + 1))};
    }

    const SheetCopy &sheet(SheetKind kind) const { return sheets_.at(int(kind)); }
    SheetCopy &sheet(SheetKind kind) { return sheets_[int(kind)]; }
    const SheetCopy &active() const { return sheets_.at(active_); }
    int innings() const { return innings_; }

    // For texts put in before the first step. They may be anything, so neither flag is set: a
    // count need not be a typed one, and a computed text need not match its row.
    void setText(SheetKind kind, int row, int column, const QString &text)
    {
        Cell &cell = sheet(kind).rows[row][column];
        cell = {text, false, false};
    }

    // A character key pressed in the grid, by its character code.
    void key(int code, const QString &text)
    {
        // Enter moves down without recalculating, Tab moves first and then recalculates the row it
        // arrives in, and other keys work on the cell they find. An early return also skips the
        // recalculation, so the place of each return is part of the rule.
        SheetCopy &s = edited();
        const SheetRules &rules = s.rules();
        // On row 25 Enter has nowhere to go. It falls through, changes no text itself and
        // recalculates the row, unless the cursor is in a computed column.
        if (code == EnterCode && s.row < LastRow) {
            s.row += 1;
            s.column = NameColumn;
            return;
        }
        bool consumed = false;
        if (code == TabCode) {
            consumed = true;
            // From the last column Tab goes to the name of the next row. In the last cell of row
            // 25 it stops at once, without recalculating.
            if (s.column + 1 > rules.lastColumn) {
                if (s.row == LastRow)
                    return;
                s.row += 1;
                s.column = NameColumn;
            } else {
                s.column += 1;
            }
        }
        // Taken after the Tab move, so it refers to the cell the cursor arrived in.
        Cell &cell = s.current();
        // A name of 22 characters takes one more and one of 23 takes none. Backspace, Esc and
        // Enter are let through at any length, so a name that is full can still be shortened.
        if (s.column == NameColumn && !consumed && code != BackspaceCode && code != EscapeCode
            && code != EnterCode && cell.text.size() > 22)
            return;
        // Keys do nothing in a computed column. This also ends a Tab that arrives in one: the
        // cursor has moved but the row is not recalculated.
        if (rules.computed.contains(s.column))
            return;
        // Codes below 32 add no character but still go on to the recalculation. Backspace on an
        // empty name leaves it empty.
        if (!consumed && s.column == NameColumn) {
            if (code == BackspaceCode)
                cell.text.chop(1);
            else if (code >= 32)
                cell.text += text;
        } else if (!consumed) {
            const double value = leadingNumber(cell.text);
            // An empty cell becomes "1", and "2.5" becomes 3.5, rounded to "4". "999" is refused
            // as too high, and a pasted "-3" is refused because -2 is still below 0.
            if (code == '+') {
                const qint64 result = roundHalfEven(value + 1);
                if (result < 0 || result > MaxCount)
                    return; // refused: the cell keeps its text and nothing is recalculated
                cell.text = plain(result);
                cell.typed = true;
            } else if (code == '-') {
                // Minus stops at 0 instead of refusing, so an empty cell becomes "0". There is no
                // upper limit: a pasted "5000" becomes "4999", which is why typed is set only when
                // the result is within 999.
                const qint64 result = std::max<qint64>(roundHalfEven(value - 1), 0);
                cell.text = plain(result);
                cell.typed = result <= MaxCount;
            } else if (code == BackspaceCode) {
                cell.text.chop(1);
            } else if (code != EscapeCode && code != EnterCode) {
                // A fourth digit is appended and cut off again: "250" and 7 give "2507", then
                // "250". The cut applies to other characters too, so a letter typed on a pasted
                // "1000" leaves "100". The typed flag keeps its value, since part of a pasted text
                // may remain.
                if (code >= '0' && code <= '9')
                    cell.text += QChar(code);
                if (cell.text.size() > 3)
                    cell.text.chop(1);
            }
        }
        // Esc and characters that changed nothing get here as well, so the next such key after a
        // paste brings the row's results up to date.
        recalc();
    }

    void arrow(int rowStep, int columnStep)
    {
        // Arrows stop at the edges instead of wrapping, and they do not recalculate. A row whose
        // results are out of date stays so when the cursor passes over it.
        SheetCopy &s = edited();
        s.row = std::clamp(s.row + rowStep, 1, LastRow);
        s.column = std::clamp(s.column + columnStep, NameColumn, s.rules().lastColumn);
    }

    void deleteCell()
    {
        // Computed columns are not excluded. The cell is cleared first, and the recalculation
        // fills it again if its formula has something to write.
        Cell &cell = edited().current();
        cell.text.clear();
        cell.typed = true;
        recalc();
    }

    void addToField(const std::optional<QString> &entry)
    {
        SheetCopy &s = edited();
        if (s.rules().computed.contains(s.column))
            return;
        // A cancelled question counts as 0, just like "0" or "abc", and ends at the test below
        // without a recalculation.
        const qint64 added = entry ? countOf(*entry) : 0;
        const qint64 sum = countOf(s.current().text) + added;
        // The entry and the sum are limited separately. 990 plus 16 is refused for its sum, 5 plus
        // -20 for falling below 0, and 1000 is refused even on a cell holding -3, where the sum
        // would fit.
        if (added == 0 || added > MaxCount || sum < 0 || sum > MaxCount)
            return;
        s.current().text = plain(sum);
        s.current().typed = true;
        recalc();
    }

    void paste(const QString &clipboard)
    {
        SheetCopy &s = edited();
        // Keeps the first line of the clipboard: "9\n10" pastes as "9", and an empty clipboard
        // empties the cell. Any column takes a paste, computed ones included.
        s.current().text = clipboard.section(QRegularExpression(QStringLiteral("[\r\n]")), 0, 0);
        s.current().typed = false;
        // Pasting does not recalculate, so the results in this row may no longer follow from its
        // counts. Dropping the flag on the whole row keeps check() from applying the formulas
        // until the next recalculation.
        for (Cell &cell : s.rows[s.row])
            cell.fresh = false;
    }

    void sort(const QString &item)
    {
        SheetCopy &s = edited();
        // At most one rule matches, and the function ends with it. An item found neither here nor
        // below changes nothing.
        for (const SortRule &rule : s.rules().sorts)
            if (rule.item == item)
                return sortRows(s, rule.column, rule.ascending, 1, LastRow);
        // Each pass leaves the rows above its range in place: the two highest in column 13 take
        // rows 1 and 2, the three highest in column 14 among the others take rows 3 to 5, and the
        // remaining rows follow by column 12. The order of the passes is what produces this.
        if (item == QLatin1String("computerorder")) {
            sortRows(s, 13, false, 1, LastRow);
            sortRows(s, 14, false, 3, LastRow);
            sortRows(s, 12, false, 6, LastRow);
        } else if (item == QLatin1String("sortbattingorder")) {
            sortByBattingOrder(s);
        }
    }

    void newTeam()
    {
        // All four sheets are cleared, but only the edited sheet's cursor is put back. check()
        // does not compare the cursors of the other sheets.
        for (SheetCopy &s : sheets_)
            for (int r = 1; r <= LastRow; ++r)
                for (int c = NameColumn; c <= s.rules().lastColumn; ++c)
                    s.rows[r][c] = Cell{};
        edited().row = 1;
        edited().column = NameColumn;
    }

    // Saved, emptied by New and loaded again: every cell is back, the cursor at the top.
    void roundTrip()
    {
        // Only the cursor changes in the copy. By this point saveAndLoad has found every text
        // restored, so the flags describing those texts still hold.
        edited().row = 1;
        edited().column = NameColumn;
    }

private:
    SheetCopy &edited() { return sheets_[active_]; }

    void recalc()
    {
        SheetCopy &s = edited();
        // texts() makes a copy of the row, so storing the results below cannot affect the numbers
        // they were worked out from.
        const QMap<int, QString> writes = recalcWrites(s.kind, s.texts(s.row), s.column, innings_);
        for (auto w = writes.cbegin(); w != writes.cend(); ++w)
            s.rows[s.row][w.key()].text = w.value();
        // A computed column missing from the map becomes not fresh, even if an earlier
        // recalculation had written it. That exempts cases such as more hits than ab, where the
        // old text stays.
        for (int c : s.rules().computed)
            s.rows[s.row][c].fresh = writes.contains(c);
    }

    // A stable sort of rows first to last by the single-precision value of one column; in
    // ascending order a row without a value goes last.
    static void sortRows(SheetCopy &s, int column, bool ascending, int first, int last)
    {
        // A text reading as 0 counts as having no value, so in ascending order "0.00" goes to the
        // end along with blank cells.
        const auto key = [&](const Row &row) {
            const float value = float(leadingNumber(row.at(column).text));
            return ascending && value == 0 ? 9999.0f : value;
        };
        // Whole rows move, so the flags travel with their texts. The end of the range is
        // exclusive, hence the + 1. Descending order uses a greater-than test rather than a
        // reversed result, which keeps tied rows in their earlier order.
        std::stable_sort(s.rows.begin() + first, s.rows.begin() + last + 1,
                         [&](const Row &upper, const Row &lower) {
                             return ascending ? key(upper) < key(lower) : key(upper) > key(lower);
                         });
    }

    // The bo numbers are checked from the top; the first one above 25, below 0 or used twice
    // stops the command before anything moves.
    static void sortByBattingOrder(SheetCopy &s)
    {
        constexpr int BattingOrder = 15;
        // Indexes 0 to 25 are valid because the range test comes before seen is read.
        std::array<bool, 26> seen{};
        for (int r = 1; r <= LastRow; ++r) {
            const qint64 number = countOf(s.rows.at(r).at(BattingOrder).text);
            if (number > 25 || number < 0)
                return;
            // 0 means no number and may occur in several rows. For a repeated number the cursor
            // goes to the later row: with 4 in rows 2 and 7 it lands on row 7, column 15. An
            // out-of-range number leaves the cursor where it was.
            if (number != 0 && seen[number]) {
                s.row = r;
                s.column = BattingOrder;
                return;
            }
            seen[number] = true;
        }
        // Rows without a number go last. The test above used rounded counts but the sort uses the
        // unrounded value, so a pasted "2.5" passes as 2 and is placed between 2 and 3.
        sortRows(s, BattingOrder, true, 1, LastRow);
    }

    // Indexed by the SheetKind value, like active_.
    std::array<SheetCopy, SheetKindCount> sheets_;
    int active_;
    int innings_;
};

// ---------------------------------------------------------------------------------------------
// Steps.

enum class Action { Character, Key, Delete, Add, Paste, Sort, New, SaveAndLoad };

// Fields that an action does not use keep their defaults. Paste and Sort read the text without
// testing it, so only Add may leave it out. randomStep names the fields in its initializers, which
// C++ accepts only in the order they are declared in.
struct Step {
    Action action;
    char character = 0;                         // Character
    Qt::Key key = Qt::Key_unknown;              // Key
    std::optional<QString> text = std::nullopt; // Add (no text: cancelled), Paste, Sort (the item)
};

QString shown(const QString &text)
{
    // Backslashes are doubled first. If they came later, the backslashes added for quotes and tabs
    // would be doubled too.
    QString escaped = text;
    escaped.replace(u'\\', QLatin1String("\\\\"))
        .replace(u'"', QLatin1String("\\\""))
        .replace(u'\t', QLatin1String("\\t"))
        .replace(u'\r', QLatin1String("\\r"))
        .replace(u'\n', QLatin1String("\\n"))
        .replace(QChar(0xFEFF), QLatin1String("\\uFEFF"));
    return u'"' + escaped + u'"';
}

// The wording used in the failure report, one line per step, meant to be enough to repeat the
// steps by hand.
QString describe(const Step &step)
{
    switch (step.action) {
    case Action::Character: return QStringLiteral("type '%1'").arg(QLatin1Char(step.character));
    case Action::Key:
        switch (step.key) {
        case Qt::Key_Tab: return QStringLiteral("Tab");
        case Qt::Key_Return: return QStringLiteral("Enter");
        case Qt::Key_Backspace: return QStringLiteral("Backspace");
        case Qt::Key_Escape: return QStringLiteral("Esc");
        case Qt::Key_Up: return QStringLiteral("Up");
        case Qt::Key_Down: return QStringLiteral("Down");
        case Qt::Key_Left: return QStringLiteral("Left");
        // Every key without a case of its own is printed as Right, so a new key in randomStep
        // needs a case here as well.
        default: return QStringLiteral("Right");
        }
    case Action::Delete: return QStringLiteral("Delete");
    case Action::Add:
        return step.text ? QStringLiteral("Add To Field %1").arg(shown(*step.text))
                         : QStringLiteral("Add To Field, cancelled");
    case Action::Paste: return QStringLiteral("Paste Field %1").arg(shown(*step.text));
    case Action::Sort: return *step.text;
    case Action::New: return QStringLiteral("New");
    case Action::SaveAndLoad: return QStringLiteral("Save Team Stats, New, Load Team Stats");
    }
    return {};
}

// Texts a clipboard might hold: counts, odd numbers, names, and what a team file must quote.
const QStringList &clipboardTexts()
{
    static const QStringList texts = {
        "7",
        "12",
        "25",
        "26",
        "250",
        "998",
        "999",
        "1000",
        "5000",
        "-3",
        "-0",
        "+4",
        "2.5",
        "3.5",
        "4.49",
        ".5",
        "007",
        "12x",
        " 8",
        "abc",
        "",
        "Casey",
        "Müller",
        "Christopher Montgomery",
        "Alexander Montgomery Jr",
        "EOF MARKER",
        "\"quoted\"",
        "\"",
        "a,b",
        " lead",
        "trail ",
        "\tTab",
        "9\n10",
        "x\r\ny",
        QStringLiteral("\uFEFFAce"),
        "   ",
    };
    return texts;
}

// Chosen around the limits of addToField: "2.5" adds 2 and "3.5" adds 4, "999" and "1000" lie on
// either side of the highest entry, and the eleven-digit numbers do not fit in 32 bits.
const QStringList &addEntries()
{
    static const QStringList entries = {
        "1",    "2",  "3",   "5",   "9",    "16",          "25",           "100",
        "-1",   "-3", "-20", "0",   "",     "abc",         "2.5",          "3.5",
        "-2.5", " 7", "5x",  "999", "1000", "99999999999", "-99999999999",
    };
    return entries;
}

Step randomStep(QRandomGenerator &random, SheetKind kind)
{
    // Each pick takes one number from the generator. Adding an entry to any of the lists changes
    // the later steps of existing seeds.
    const auto pick = [&](const auto &list) { return list.at(random.bounded(int(list.size()))); };
    // Up comes more often than Down: Enter and Tab already carry the cursor down the sheet,
    // and rows are worth most when several of their counts are filled.
    static const QList<Qt::Key> moves = {Qt::Key_Up,   Qt::Key_Up,    Qt::Key_Up,   Qt::Key_Down,
                                         Qt::Key_Left, Qt::Key_Right, Qt::Key_Right};
    // The limits below add up, so each action's share is the distance to the limit before it:
    // digits take 300 of 1000, arrows 180, New just 5 because it empties the sheets. Moving one
    // limit also changes the share of its neighbour.
    const int roll = random.bounded(1000);
    if (roll < 300)
        return {.action = Action::Character, .character = char('0' + random.bounded(10))};
    // Characters that a count column does not accept but a name does, including the space and the
    // point.
    if (roll < 360)
        return {.action = Action::Character, .character = pick(QByteArray("abxyzAZ ."))};
    if (roll < 410)
        return {.action = Action::Character, .character = '+'};
    if (roll < 450)
        return {.action = Action::Character, .character = '-'};
    if (roll < 490)
        return {.action = Action::Key, .key = Qt::Key_Backspace};
    if (roll < 530)
        return {.action = Action::Delete};
    if (roll < 600)
        return {.action = Action::Key, .key = Qt::Key_Tab};
    if (roll < 620)
        return {.action = Action::Key, .key = Qt::Key_Return};
    if (roll < 800)
        return {.action = Action::Key, .key = pick(moves)};
    if (roll < 820)
        return {.action = Action::Key, .key = Qt::Key_Escape};
    if (roll < 880) {
        // One Add in twelve is cancelled rather than answered.
        if (random.bounded(12) == 0)
            return {.action = Action::Add, .text = std::nullopt};
        return {.action = Action::Add, .text = pick(addEntries())};
    }
    if (roll < 930)
        return {.action = Action::Paste, .text = pick(clipboardTexts())};
    // The items come from the sheet being edited, since the command is looked up in that sheet's
    // window.
    if (roll < 965)
        return {.action = Action::Sort, .text = pick(sortItems(kind))};
    if (roll < 970)
        return {.action = Action::New};
    return {.action = Action::SaveAndLoad};
}

// A computed text as some earlier recalculation might have left it.
QString staleResult(SheetKind kind, int column, QRandomGenerator &random)
{
    // These results are drawn without regard to the row's counts, so a recalculation that fails to
    // write its column is likely to leave a visible difference.
    if (kind == SheetKind::Fielding && column == 5) // chances
        return plain(random.bounded(30));
    if (kind == SheetKind::Pitching)
        return rateMask(random.bounded(1000), 100, 2);
    return rateMask(random.bounded(1000), 1000, 3);
}

// At most three digits: a whole number from 0 to 999.
bool isTypedCount(const QString &text)
{
    // The empty text passes, because a cleared count is blank.
    return text.size() <= 3 && std::all_of(text.cbegin(), text.cend(), [](QChar c) {
               return c >= u'0' && c <= u'9';
           });
}

// Starts at column 0, so positions in the list equal column numbers. Row 0 gives the headings.
QStringList rowTexts(const Grid &grid, int row, int lastColumn)
{
    QStringList texts;
    for (int c = 0; c <= lastColumn; ++c)
        texts << grid.text(row, c);
    return texts;
}

// ---------------------------------------------------------------------------------------------
// One run: a fresh main window with all four sheets, the steps, a check after each.

struct Run {
    // What a session needs besides its steps. The steps are passed separately, so a shortened list
    // can be replayed on the same starting sheets.
    SheetKind kind;
    // Within a session the seed is used for prefilling alone.
    quint32 seed;
    // Passed to the oracle only. The window takes its figure from pennant.ini, so the file must
    // hold the same number when the session is made.
    int innings;
    bool prefilled; // the sheets start with texts drawn from the seed
};

struct Failure {
    int step; // index of the step after which the check failed
    QString what;
};

// Owns one window and the oracle that shadows it. Nothing is shared between sessions except
// pennant.ini, so each replay starts from the same state.
class Session
{
public:
    explicit Session(const Run &run)
        : run_(run)
        , oracle_(run.kind, run.innings)
    {
        window_ = std::make_unique<MainWindow>(desktop_);
        window_->resize(1000, 700);
        for (const SheetRules &rules : allRules())
            window_->sheet(rules.kind);
        window_->showSheet(run.kind);
        window_->show();
        for (const SheetRules &rules : allRules()) {
            const Grid &grid = window_->sheet(rules.kind).grid();
            // Recorded before prefilling and before the first step. check() compares against this
            // record, so the heading texts need not be repeated in the rules.
            for (int c = 0; c <= rules.lastColumn; ++c)
                headings_[int(rules.kind)] << grid.text(0, c);
        }
        if (run.prefilled)
            prefill();
    }

    std::optional<QString> perform(const Step &step)
    {
        // Earlier records are dropped first, because saveAndLoad treats any message it finds as a
        // failure of its own step.
        desktop_.clearRecords();
        GridView &view = sheet().view();
        switch (step.action) {
        case Action::Character:
            QTest::keyClick(&view, step.character);
            oracle_.key(step.character, QString(QLatin1Char(step.character)));
            break;
        case Action::Key:
            QTest::keyClick(&view, step.key);
            // Arrows go to a function of their own because they move without recalculating. The
            // other keys are passed by character code. A key without a case is replayed as Esc.
            switch (step.key) {
            case Qt::Key_Up: oracle_.arrow(-1, 0); break;
            case Qt::Key_Down: oracle_.arrow(1, 0); break;
            case Qt::Key_Left: oracle_.arrow(0, -1); break;
            case Qt::Key_Right: oracle_.arrow(0, 1); break;
            case Qt::Key_Tab: oracle_.key(TabCode, QString()); break;
            case Qt::Key_Return: oracle_.key(EnterCode, QString()); break;
            case Qt::Key_Backspace: oracle_.key(BackspaceCode, QString()); break;
            default: oracle_.key(EscapeCode, QString()); break;
            }
            break;
        case Action::Delete:
            QTest::keyClick(&view, Qt::Key_Delete);
            oracle_.deleteCell();
            break;
        case Action::Add:
            // The answer must be waiting before the command is triggered, since the question is
            // asked while the command runs.
            desktop_.inputAnswers.enqueue(step.text);
            command(rules().addItem);
            desktop_.inputAnswers.clear(); // a refused column never asks
            oracle_.addToField(step.text);
            break;
        case Action::Paste:
            desktop_.clipboard = *step.text;
            command(QStringLiteral("pasteitem"));
            oracle_.paste(*step.text);
            break;
        case Action::Sort:
            command(*step.text);
            oracle_.sort(*step.text);
            break;
        case Action::New:
            command(rules().newItem);
            oracle_.newTeam();
            break;
        case Action::SaveAndLoad:
            // On failure the step ends before the oracle is touched, and the message about the
            // file is reported instead of a later mismatch.
            if (std::optional<QString> failed = saveAndLoad())
                return failed;
            oracle_.roundTrip();
            break;
        }
        return check();
    }

    // The edited sheet's rows that hold anything, as "row r: name | count | ...".
    QStringList filledRows()
    {
        QStringList rows;
        for (int r = 1; r <= LastRow; ++r) {
            // Column 0 is dropped because its row number would make every row look filled.
            const QStringList texts = rowTexts(sheet().grid(), r, rules().lastColumn).mid(1);
            if (texts.join(QString()).isEmpty())
                continue;
            QStringList cells;
            for (const QString &text : texts)
                cells << shown(text);
            rows << QStringLiteral("row %1: %2").arg(r).arg(cells.join(QStringLiteral(" | ")));
        }
        return rows;
    }

private:
    SheetWindow &sheet() { return window_->sheet(run_.kind); }
    const SheetRules &rules() const { return rulesOf(run_.kind); }

    void command(const QString &name)
    {
        QAction *item = sheet().action(name);
        // QVERIFY2 returns from this function alone, so perform carries on; replay detects the
        // missing item through QTest::currentTestFailed.
        QVERIFY2(item, qPrintable(name)); // a missing item fails the test and ends the run
        item->trigger();
    }

    // A season under way: the sheet being edited gets a few players with small counts, stale
    // computed texts and (batting) distinct bo numbers; the other sheets get any texts at all,
    // for the team file to carry.
    void prefill()
    {
        // A generator of its own means that changes to the prefilling do not shift the random
        // steps, and the altered seed keeps the two from drawing the same sequence.
        QRandomGenerator random(run_.seed ^ 0x5eedu);
        // Writes each text to the grid and the oracle together, so both start equal and a later
        // difference comes from a step.
        const auto put = [&](SheetKind kind, int r, int c, const QString &text) {
            window_->sheet(kind).grid().setText(r, c, text);
            oracle_.setText(kind, r, c, text);
        };
        for (const SheetRules &rules : allRules()) {
            const bool edited = rules.kind == run_.kind;
            // Inserting each number at a random place gives a random order of 1 to 25. Row r takes
            // entry r - 1, so no two rows share a number and sortbattingorder can succeed until
            // editing creates a duplicate.
            QList<int> battingOrder;
            for (int n = 1; n <= LastRow; ++n)
                battingOrder.insert(random.bounded(int(battingOrder.size()) + 1), n);
            for (int r = 1; r <= LastRow; ++r) {
                // About a third of the rows are filled on the edited sheet and half on the others.
                if (random.bounded(edited ? 3 : 2) != 0)
                    continue;
                for (int c = NameColumn; c <= rules.lastColumn; ++c) {
                    QString text = plain(random.bounded(edited ? 12 : 40));
                    // The branch order decides which text wins. On the other sheets a third of the
                    // cells, names included, take a clipboard text cut to its first line, as a
                    // paste would. The edited sheet keeps its plain count where no later branch
                    // applies.
                    if (!edited && random.bounded(3) == 0)
                        text = clipboardTexts()
                                   .at(random.bounded(int(clipboardTexts().size())))
                                   .section(QRegularExpression(QStringLiteral("[\r\n]")), 0, 0);
                    else if (edited && c == NameColumn)
                        text = QStringLiteral("Player %1").arg(r);
                    else if (edited && rules.computed.contains(c))
                        text = staleResult(rules.kind, c, random);
                    else if (edited && rules.kind == SheetKind::Batting && c == 15)
                        text = random.bounded(3) == 0 ? QString() : plain(battingOrder.at(r - 1));
                    put(rules.kind, r, c, text);
                }
            }
        }
    }

    // Saves the team, empties it with New and loads it back: every cell must return.
    std::optional<QString> saveAndLoad()
    {
        const QString path = folder_.filePath(QStringLiteral("team.dat"));
        QFile::remove(path); // what is loaded must be what was just written
        // Taken from the grids before saving, headings included so that the index equals the row
        // number. Comparing with this rather than the oracle ties a difference to the file and not
        // to an earlier edit.
        std::array<QVector<QStringList>, SheetKindCount> saved;
        for (const SheetRules &rules : allRules()) {
            const Grid &grid = window_->sheet(rules.kind).grid();
            for (int r = 0; r <= LastRow; ++r)
                saved[int(rules.kind)] << rowTexts(grid, r, rules.lastColumn);
        }
        const int row = sheet().grid().row();
        const int column = sheet().grid().column();

        desktop_.saveAnswers.enqueue(path);
        command(rules().saveItem);
        // Tested before New, which moves the cursor itself.
        if (sheet().grid().row() != row || sheet().grid().column() != column)
            return QStringLiteral("Save Team Stats moved the cursor from row %1 column %2 to row "
                                  "%3 column %4")
                .arg(row)
                .arg(column)
                .arg(sheet().grid().row())
                .arg(sheet().grid().column());
        // The sheets are emptied in between, so that a cell the load does not restore shows up
        // empty instead of still holding its old text.
        command(rules().newItem);
        desktop_.openAnswers.enqueue(path);
        command(rules().loadItem);
        // An answer left in a queue means that its dialog did not open. Without this test a load
        // that did nothing would be reported as lost cells.
        if (!desktop_.saveAnswers.isEmpty() || !desktop_.openAnswers.isEmpty())
            return QStringLiteral("the save or the open dialog was never asked");
        if (!desktop_.messages.isEmpty())
            return QStringLiteral("saving and loading showed \"%1\"")
                .arg(desktop_.messages.first().text);
        // Headings and row numbers are left to check(), which runs right after.
        for (const SheetRules &rules : allRules())
            for (int r = 1; r <= LastRow; ++r)
                for (int c = NameColumn; c <= rules.lastColumn; ++c) {
                    const QString back = window_->sheet(rules.kind).grid().text(r, c);
                    const QString before = saved[int(rules.kind)].at(r).at(c);
                    if (back != before)
                        return QStringLiteral("after saving and loading, the %1 sheet's row %2 "
                                              "column %3 holds %4; it was saved holding %5")
                            .arg(rules.name)
                            .arg(r)
                            .arg(c)
                            .arg(shown(back), shown(before));
                }
        return std::nullopt;
    }

    // After every step: the texts that never change, the rules' invariants, and then every
    // cell and the cursor against the oracle's replay.
    std::optional<QString> check()
    {
        // All four sheets are examined, not just the edited one, so a step that changes a cell
        // elsewhere is caught. The narrower tests come first because their messages say more than
        // a plain difference from the oracle.
        for (const SheetRules &rules : allRules()) {
            const Grid &grid = window_->sheet(rules.kind).grid();
            const SheetCopy &copy = oracle_.sheet(rules.kind);
            const QStringList &headings = headings_[int(rules.kind)];
            const auto cellName = [&](int r, int c) {
                return QStringLiteral("the %1 sheet's row %2 column %3 (%4)")
                    .arg(rules.name)
                    .arg(r)
                    .arg(c)
                    .arg(headings.at(c));
            };
            if (rowTexts(grid, 0, rules.lastColumn) != headings)
                return QStringLiteral("the %1 sheet's headings changed to %2")
                    .arg(rules.name, rowTexts(grid, 0, rules.lastColumn).join(u'|'));
            for (int r = 1; r <= LastRow; ++r) {
                const QStringList row = rowTexts(grid, r, rules.lastColumn);
                if (row.at(0) != QStringLiteral(" %1").arg(r))
                    return QStringLiteral("the %1 sheet's row number %2 changed to %3")
                        .arg(rules.name)
                        .arg(r)
                        .arg(shown(row.at(0)));
                // What the row's last recalculation wrote follows from the counts it shows.
                const QMap<int, QString> formula =
                    recalcWrites(rules.kind, row, NameColumn + 1, oracle_.innings());
                // The formulas are applied to the texts the grid shows, as if the cursor were
                // outside the name column, so that batting columns 13 and 14 are included. Cells
                // that are not fresh are skipped: after a paste, for example, they may rightly
                // disagree with their counts.
                for (int c : rules.computed)
                    if (copy.rows.at(r).at(c).fresh && row.at(c) != formula.value(c))
                        return cellName(r, c)
                               + QStringLiteral(" shows %1, its row's counts give %2")
                                     .arg(shown(row.at(c)), shown(formula.value(c)));
                // A count only typing, Add To Field, Delete and New have touched is 0 to 999.
                for (int c = NameColumn + 1; c <= rules.lastColumn; ++c)
                    if (isCountColumn(rules, c) && copy.rows.at(r).at(c).typed
                        && !isTypedCount(row.at(c)))
                        return cellName(r, c)
                               + QStringLiteral(" holds %1 from typing").arg(shown(row.at(c)));
                // The full comparison, which also covers names, pasted texts and results left over
                // from before.
                for (int c = NameColumn; c <= rules.lastColumn; ++c)
                    if (row.at(c) != copy.rows.at(r).at(c).text)
                        return cellName(r, c)
                               + QStringLiteral(" holds %1, expected %2")
                                     .arg(shown(row.at(c)), shown(copy.rows.at(r).at(c).text));
            }
        }
        const Grid &grid = sheet().grid();
        const SheetCopy &copy = oracle_.active();
        if (grid.row() != copy.row || grid.column() != copy.column)
            return QStringLiteral("the cursor is on row %1 column %2, expected row %3 column %4")
                .arg(grid.row())
                .arg(grid.column())
                .arg(copy.row)
                .arg(copy.column);
        return std::nullopt;
    }

    Run run_;
    // Declared before window_, which is built on it, so that it is destroyed after the window.
    FakeDesktop desktop_;
    std::unique_ptr<MainWindow> window_;
    Oracle oracle_;
    // A separate folder for each session, removed along with its files when the session ends.
    QTemporaryDir folder_;
    std::array<QStringList, SheetKindCount> headings_;
};

std::optional<Failure> replay(const Run &run, const QList<Step> &steps)
{
    // Each replay builds a new window, so no result depends on the replay before it.
    Session session(run);
    for (int i = 0; i < steps.size(); ++i) {
        if (std::optional<QString> failed = session.perform(steps.at(i)))
            return Failure{i, *failed};
        if (QTest::currentTestFailed())
            return Failure{i, QStringLiteral("a menu item is missing")};
    }
    return std::nullopt;
}

// Deletes steps, in ever smaller runs of neighbours, as long as a fresh window still fails.
QList<Step> shrink(Run &run, QList<Step> steps, Failure &failure)
{
    // Building a window for each try takes time, so the search stops after 5000 replays and
    // returns the shortest list found by then.
    int replays = 0;
    // A candidate that still fails is adopted together with its run and its failure, so the three
    // stay in step. Any failure counts, even one with another message. Steps after the failing one
    // are dropped: if 40 steps fail at index 12, 13 remain.
    const auto stillFails = [&](const Run &candidateRun, const QList<Step> &candidate) {
        ++replays;
        std::optional<Failure> again = replay(candidateRun, candidate);
        if (again) {
            failure = *again;
            steps = candidate.mid(0, again->step + 1);
            run = candidateRun;
        }
        return again.has_value();
    };
    steps = steps.mid(0, failure.step + 1);
    // Empty sheets are tried first. If the failure remains, run.prefilled becomes false, and the
    // report needs no list of starting rows.
    if (run.prefilled)
        stillFails(Run{run.kind, run.seed, run.innings, false}, steps);
    // A list of 40 steps is tried with runs of 20, 10, 5, 2 and 1. Large runs come first because
    // one success removes many steps for a single replay.
    for (int chunk = std::max<int>(1, int(steps.size()) / 2); replays < 5000; chunk /= 2) {
        for (int start = 0; start < steps.size() && replays < 5000;) {
            QList<Step> candidate = steps;
            candidate.remove(start, std::min<qsizetype>(chunk, steps.size() - start));
            // After a successful removal start stays put, since the following steps have moved up
            // to that position. It advances past a run that turned out to be needed.
            if (!stillFails(run, candidate))
                start += chunk;
        }
        // Stops here because halving 1 would give 0, and runs of no steps would never advance.
        if (chunk == 1)
            break;
    }
    return steps;
}

int stepsPerRun()
{
    bool ok = false;
    const int steps = qEnvironmentVariableIntValue("TALLYHAND_RANDOM_STEPS", &ok);
    // A value that is missing, unreadable, zero or negative falls back to 300.
    return ok && steps > 0 ? steps : 300;
}

QList<quint32> seeds()
{
    QList<quint32> result;
    const QString list = qEnvironmentVariable("TALLYHAND_RANDOM_SEEDS");
    // Blanks around a seed are allowed. An entry that is not a number becomes seed 0.
    for (const QString &seed : list.split(u',', Qt::SkipEmptyParts))
        result << seed.trimmed().toUInt();
    return result.isEmpty() ? QList<quint32>{1, 2} : result;
}

} // namespace

// Random editing on each sheet, checked step by step against the oracle above.
// TALLYHAND_RANDOM_STEPS sets the steps of each run (300 by default), TALLYHAND_RANDOM_SEEDS
// a comma-separated list of seeds (1,2 by default).
class RandomEditingTest : public QObject
{
    Q_OBJECT

    std::optional<QByteArray> settings_;

private slots:
    // Runs before each data row and remembers the settings file in the working directory. An empty
    // optional means there was no file, which is different from a file without content.
    void init()
    {
        QFile file(QStringLiteral("pennant.ini"));
        settings_.reset();
        if (file.open(QIODevice::ReadOnly))
            settings_ = file.readAll();
    }

    void cleanup()
    {
        // Runs after a failed row too. The test's own file is removed first, so if there was none
        // before, none is left behind.
        QFile::remove(QStringLiteral("pennant.ini"));
        QFile file(QStringLiteral("pennant.ini"));
        if (settings_ && file.open(QIODevice::WriteOnly))
            file.write(*settings_);
    }

    void randomEditing_data()
    {
        QTest::addColumn<SheetKind>("kind");
        QTest::addColumn<quint32>("seed");
        // One row per sheet and seed, named like "batting seed 1": eight rows with the default
        // seeds.
        for (const SheetRules &rules : allRules())
            for (quint32 seed : seeds())
                QTest::addRow("%s seed %u", qPrintable(rules.name), seed) << rules.kind << seed;
    }

    void randomEditing()
    {
        QFETCH(SheetKind, kind);
        QFETCH(quint32, seed);
        // The seed picks the innings per game too; the pitching sheet reads them when created.
        Run run{kind, seed, std::array{6, 7, 9}[seed % 3], true};
        // Seed 1 gives 7 innings, seed 2 gives 9 and multiples of three give 6. The file stays in
        // place while failures are shrunk, so each new window reads the same figure the oracle
        // uses.
        QFile settings(QStringLiteral("pennant.ini"));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write(' ' + QByteArray::number(run.innings) + " \r\n");
        // Closed explicitly so that the buffered text is in the file before a window reads it.
        settings.close();

        // All steps are drawn before the first window exists and none depends on what a sheet
        // holds. That is what allows shrink to remove some without changing the others.
        QRandomGenerator random(seed);
        QList<Step> steps;
        for (int i = stepsPerRun(); i > 0; --i)
            steps << randomStep(random, kind);

        std::optional<Failure> failure = replay(run, steps);
        if (!failure)
            return;
        // Saved now because shrink overwrites the failure with the one from the shortened list.
        const int firstFailingStep = failure->step;
        // This may also switch off run.prefilled, so the report below has to read run afterwards.
        const QList<Step> shortest = shrink(run, steps, *failure);
        QString report = QStringLiteral("seed %1, %2 sheet, %3 innings per game: failed after step "
                                        "%4 of %5.\nShortest failing sequence (%6 steps, from a "
                                        "fresh window, cursor on row 1 column 1%7):\n")
                             .arg(seed)
                             .arg(rulesOf(kind).name)
                             .arg(run.innings)
                             .arg(firstFailingStep + 1)
                             .arg(steps.size())
                             .arg(shortest.size())
                             .arg(run.prefilled ? QStringLiteral(", sheets prefilled from the seed")
                                                : QString());
        for (int i = 0; i < shortest.size(); ++i)
            report += QStringLiteral("  %1. %2\n").arg(i + 1).arg(describe(shortest.at(i)));
        // A new session that performs no steps still holds the starting texts, so its rows can be
        // listed directly.
        if (run.prefilled)
            report += QStringLiteral("The %1 sheet starts with:\n  %2\n")
                          .arg(rulesOf(kind).name, Session(run).filledRows().join(u"\n  "));
        report += QStringLiteral("After the last step: ") + failure->what;
        QFAIL(qPrintable(report));
    }
};

TALLYHAND_TEST(RandomEditingTest)
#include "tst_randomediting.moc"
