/*
 * Turns key presses in the game form into cell texts, and cell texts into game lines and back. A
 * key goes through typeIntoGameCell, which picks the rules for names, innings or counts by the
 * column; these return the cell's whole new text, or the old text with a beep or a message. No
 * state is kept between keys, so the caller hands the text back as `current` each time.
 * typedLineOf and gameLineOf convert whole rows, with innings held as outs, and gameLinesProblem
 * judges the converted lines.
 */
#include "gameentry.h"

#include "grid.h"
#include "keyfilter.h"
#include "workbook.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSet>

namespace {

// The form's messages, in one translation context.
class GameEntryText
{
    Q_DECLARE_TR_FUNCTIONS(GameEntry)
};

bool isDigitCode(int code)
{
    return code >= '0' && code <= '9';
}

// The value a count cell's text stands for; nothing for a text that is no whole number.
std::optional<int> countOf(const QString &text)
{
    // toInt also fails on an empty text and on a number too large for an int, so both give
    // nothing.
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok && value >= 0 ? std::optional<int>(value) : std::nullopt;
}

// The innings as they may stand while being typed: whole innings, then a point and the thirds
// still to come.
bool isInningsBeingTyped(const QString &text)
{
    // "5", "5." and "5.2" pass; "5.3" and "5.21" do not, since only 0, 1 or 2 outs can follow the
    // point.
    static const QRegularExpression typing(QStringLiteral("^\\d{1,3}(\\.[012]?)?$"));
    return typing.match(text).hasMatch();
}

std::optional<int> valueOf(std::size_t column, const QString &text)
{
    // An empty cell is no value, not 0, which matches the empty text typedLineOf leaves for a
    // missing value.
    if (text.isEmpty())
        return std::nullopt;
    if (gameColumns().at(column).kind == GameValueKind::Outs)
        return outsFromInningsText(text);
    return countOf(text);
}

CellTyping typeIntoName(const QString &current, int code, const QString &text)
{
    // chopped must not be asked for more characters than there are, hence the qMin for an empty
    // text. Backspace comes before the length check, so a full name can still be shortened.
    if (code == keycode::Backspace)
        return {current.chopped(qMin<qsizetype>(1, current.size())), false, {}};
    // Control characters and keys without a text leave the name as it is, without a beep.
    if (code < 32 || code == 127 || text.isEmpty())
        return {current, false, {}};
    if (current.size() >= MaxTypedNameLength)
        return {current, true, {}};
    return {current + text, false, {}};
}

Notice thirdsNotice()
{
    return {
        GameEntryText::tr("Write innings as whole innings, a point and the outs of the inning that "
                          "was not finished: 5.1 for 5 1/3, 5.2 for 5 2/3."),
        shortCaption(), NoticeIcon::Warning};
}

CellTyping typeIntoInnings(std::size_t column, const QString &current, int code)
{
    if (isDigitCode(code) || code == '.') {
        // The pattern wants a digit before the point, so a point typed first becomes "0." and
        // typing .2 gives 0.2, two outs.
        const QString typed =
            current.isEmpty() && code == '.' ? QStringLiteral("0.") : current + QChar(code);
        if (!isInningsBeingTyped(typed))
            return {current, false, thirdsNotice()};
        // Both sides are in outs. A text that does not read as innings counts as 0 here and
        // passes.
        if (valueOf(column, typed).value_or(0) > gameColumns().at(column).maximum)
            return {current, false, tooMuchForAGameNotice(column)};
        return {typed, false, {}};
    }
    return {current, true, {}};
}

CellTyping typeIntoCount(std::size_t column, const QString &current, int code)
{
    const int maximum = gameColumns().at(column).maximum;
    if (code == '+' || code == '-') {
        // An empty cell counts as 0: + makes it 1, while - would make it -1, which only beeps and
        // leaves the cell empty.
        const int value = countOf(current).value_or(0) + (code == '+' ? 1 : -1);
        if (value > maximum)
            return {current, false, tooMuchForAGameNotice(column)};
        if (value < 0)
            return {current, true, {}};
        return {QString::number(value), false, {}};
    }
    if (!isDigitCode(code))
        return {current, true, {}};
    // The text is kept as typed, so 0 and then 5 gives "05", which still counts as 5.
    const QString typed = current + QChar(code);
    if (countOf(typed).value_or(0) > maximum)
        return {current, false, tooMuchForAGameNotice(column)};
    return {typed, false, {}};
}

} // namespace

QStringList gameFormPlayers(const Workbook &workbook, const Game &game)
{
    QStringList players;
    QSet<QString> listed;
    const auto list = [&](const QString &name) {
        // The key is what gets listed, not the name as written, so names with the same key share
        // one row and a name with an empty key gets none.
        const QString key = playerKey(name);
        if (key.isEmpty() || listed.contains(key))
            return;
        listed.insert(key);
        players << key;
    };
    for (const SheetKind kind : AllSheetKinds)
        if (const Grid *sheet = workbook.existingGrid(kind))
            for (int row = Grid::FirstPlayerRow; row <= Grid::LastPlayerRow; ++row)
                list(sheet->text(row, Grid::NameColumn));
    // Coming last, these add the players of a logged game who are on no sheet any more, so their
    // counts still have a row.
    for (const GameLine &line : game.lines)
        list(line.name);
    return players;
}

TypedLine typedLineOf(const GameLine &line)
{
    TypedLine typed{line.name, {}};
    for (std::size_t column = 0; column < GameColumnCount; ++column) {
        const std::optional<int> value = line.values.at(column);
        if (!value)
            continue;
        // An innings value of 17 outs is shown as "5.2": five whole innings and two outs.
        typed.cells[column] = gameColumns().at(column).kind == GameValueKind::Outs
                                  ? inningsText(*value)
                                  : QString::number(*value);
    }
    return typed;
}

GameLine gameLineOf(const TypedLine &typed)
{
    GameLine line{typed.name, {}};
    for (std::size_t column = 0; column < GameColumnCount; ++column)
        line.values[column] = valueOf(column, typed.cells.at(column));
    return line;
}

CellTyping typeIntoGameCell(std::optional<std::size_t> column, const QString &current, int code,
                            const QString &text)
{
    if (!column)
        return typeIntoName(current, code, text);
    // Backspace is handled before the column's own rules, which would refuse it with a beep.
    if (code == keycode::Backspace)
        return {current.chopped(qMin<qsizetype>(1, current.size())), false, {}};
    if (gameColumns().at(*column).kind == GameValueKind::Outs)
        return typeIntoInnings(*column, current, code);
    return typeIntoCount(*column, current, code);
}

Notice tooMuchForAGameNotice(std::size_t column)
{
    const GameColumn &each = gameColumns().at(column);
    // The maximum of an innings column is in outs, so it is written as innings, the way the coach
    // types them.
    const QString most = each.kind == GameValueKind::Outs ? inningsText(each.maximum)
                                                          : QString::number(each.maximum);
    return {GameEntryText::tr("One game holds at most %1 in the column %2.")
                .arg(most, gameColumnHeading(column)),
            shortCaption(), NoticeIcon::Warning};
}

std::optional<Notice> gameLinesProblem(const QList<GameLine> &lines)
{
    QSet<QString> seen;
    for (qsizetype at = 0; at < lines.size(); ++at) {
        const GameLine &line = lines.at(at);
        if (line.isEmpty())
            continue;
        const QString key = playerKey(line.name);
        if (key.isEmpty())
            return Notice{
                // Skipped lines are counted too, so the number is the line's place in the list:
                // index 2 is row 3.
                GameEntryText::tr("Row %1 has counts but no name. Type the player's name, or "
                                  "clear the row's counts.")
                    .arg(at + 1),
                shortCaption(), NoticeIcon::Warning};
        if (seen.contains(key))
            return Notice{
                GameEntryText::tr("%1 has counts on two rows. Put them on one row.").arg(key),
                shortCaption(), NoticeIcon::Warning};
        seen.insert(key);
    }
    return std::nullopt;
}
