/*
 * Decides which sheet column a heading of an imported file means, or why it means none. Headings
 * are reduced to a key without case and blanks, which is looked up in fixed lists and in a table
 * of sheet columns. Since H, BB or SO can be a batter's figure or a pitcher's, each table entry
 * carries a mask of the blocks where its names hold. The caller gets the block from blockNamed or,
 * in a file without sections, carries it from heading to heading through blockAt, and hands it to
 * matchHeading. Headings that say who the player is are recognised apart, by playerField.
 */
#include "headingmatch.h"

#include "batting/battingcalc.h"
#include "fielding/fieldingcalc.h"
#include "pitching/pitchingcalc.h"
#include "sheetprofile.h"
#include "stolen/stolencalc.h"

#include <QCoreApplication>
#include <QList>
#include <QStringList>

#include <algorithm>

namespace importheadings {

namespace {

// A heading as it is compared: case folded, without blanks, dots and underscores.
QString comparable(const QString &heading)
{
    // "At Bats", "AT_BATS" and "at.bats" all become "atbats". Signs such as "%", "/" and "#" stay,
    // because isRate and playerField look for them.
    QString key;
    for (const QChar c : heading.toCaseFolded())
        if (!c.isSpace() && c != u'.' && c != u'_')
            key += c;
    return key;
}

// Each bit sits at the position of its Block value, so matchHeading can test a block with a shift.
// Block::Other has no bit: matchHeading turns it away before it reaches the table.
enum Blocks : unsigned {
    InAny = 1u << unsigned(Block::AnySheet),
    InAnyFromPitching = 1u << unsigned(Block::AnySheetFromPitching),
    InBatting = 1u << unsigned(Block::Batting),
    InPitching = 1u << unsigned(Block::Pitching),
    InFielding = 1u << unsigned(Block::Fielding),
};

// One sheet column and the names it goes by (compared as comparable() makes them), with the
// blocks where those names mean it. The sheet's own heading, in the language in use, is one
// of its names too.
struct ColumnNames {
    SheetKind sheet;
    // Counted from 1; namesColumn takes 1 off to find the sheet's heading.
    int column;
    unsigned blocks;
    QStringList names;
};

const QList<ColumnNames> &columnNames()
{
    using K = SheetKind;
    // Without sections, these names hold only until an innings column. The stolen sheet's entries
    // use this mask too, so SB and CS are found under a batting section.
    constexpr unsigned BattingBlocks = InAny | InBatting;
    constexpr unsigned PitchingBlocks = InAnyFromPitching | InPitching;
    constexpr unsigned PitchingOnly = InAny | PitchingBlocks; // no batting figure of that name
    // Holds on both sides of an innings column, so an E that follows IP still goes to the fielding
    // sheet.
    constexpr unsigned FieldingBlocks = InAny | InAnyFromPitching | InFielding;
    // Names must be written as comparable() leaves them, or no key can equal them. matchHeading
    // takes the first entry that fits both name and block, so the order decides if a sheet's own
    // heading equals a name of another entry.
    static const QList<ColumnNames> table = {
        {K::Batting, batting::AtBats, BattingBlocks, {"ab", "atbats", "atbat", "vb"}},
        {K::Batting, batting::Hits, BattingBlocks, {"h", "hits", "hit"}},
        {K::Batting, batting::Singles, BattingBlocks, {"1b", "singles", "sencillos"}},
        {K::Batting, batting::Doubles, BattingBlocks, {"2b", "doubles", "dobles"}},
        {K::Batting, batting::Triples, BattingBlocks, {"3b", "triples"}},
        {K::Batting, batting::HomeRuns, BattingBlocks, {"hr", "homeruns", "homers", "jonrones"}},
        {K::Batting, batting::Walks, BattingBlocks, {"bb", "walks", "baseonballs"}},
        {K::Batting,
         batting::Strikeouts,
         BattingBlocks,
         {"so", "k", "ko", "strikeouts", "ponches"}},
        {K::Batting, batting::RunsBattedIn, BattingBlocks, {"rbi", "rbis", "ci"}},
        {K::Batting, batting::Runs, BattingBlocks, {"r", "runs", "c", "carreras"}},
        {K::Batting, batting::BattingOrder, BattingBlocks, {"bo", "battingorder", "ob"}},
        {K::Fielding, fielding::PutOuts, FieldingBlocks, {"po", "putouts", "putout", "outs"}},
        {K::Fielding, fielding::Assists, FieldingBlocks, {"a", "assists", "asist", "asistencias"}},
        {K::Fielding, fielding::Errors, FieldingBlocks, {"e", "errors", "errores"}},
        {K::Pitching, pitching::Innings, PitchingOnly, {"ip", "innings", "inningspitched", "el"}},
        {K::Pitching, pitching::Hits, PitchingBlocks, {"h", "hits", "hit"}},
        {K::Pitching, pitching::Walks, PitchingBlocks, {"bb", "walks", "baseonballs"}},
        {K::Pitching, pitching::Strikeouts, PitchingBlocks, {"so", "k", "ko", "strikeouts"}},
        {K::Pitching, pitching::EarnedRuns, PitchingOnly, {"er", "earnedruns", "cl"}},
        {K::Pitching, pitching::Won, PitchingOnly, {"w", "won", "wins", "jg"}},
        {K::Pitching, pitching::Lost, PitchingOnly, {"l", "loss", "losses", "lost", "jp"}},
        {K::Pitching, pitching::Saves, PitchingOnly, {"sv", "save", "saves", "js"}},
        {K::Stolen, stolen::Stolen, BattingBlocks, {"sb", "stolen", "stolenbases", "robadas"}},
        {K::Stolen, stolen::Caught, BattingBlocks, {"cs", "caught", "caughtstealing", "atrapado"}},
    };
    return table;
}

// The rates the sheets and the report show, and those other programs write; any heading
// holding "%" or "/" is a rate or share too.
const QStringList &rateNames()
{
    // "SB%" or "K/BB" need no entry here, since isRate already goes by the sign.
    static const QStringList names = {"avg",  "ba",   "obp",    "slg",   "ops", "era",
                                      "whip", "fpct", "fldpct", "babip", "baa", "iso",
                                      "pro",  "prom", "efe",    "pct",   "ave", "sbpct"};
    return names;
}

// Chances follow from put-outs, assists and errors, so they are not taken from the file. A list
// apart from the rates lets describe() give them their own reason.
const QStringList &workedOutNames()
{
    static const QStringList names = {"tc", "chances", "totalchances", "oport", "oportunidades"};
    return names;
}

bool isRate(const QString &key)
{
    return key.contains(u'%') || key.contains(u'/') || rateNames().contains(key);
}

bool namesColumn(const ColumnNames &entry, const QString &key)
{
    if (entry.names.contains(key))
        return true;
    // Looked up at each call, because the table is built only once and a heading stored there
    // would stay as it was at the first call.
    const QStringList &headings = sheetProfile(entry.sheet).headings;
    return comparable(headings.at(entry.column - 1)) == key;
}

bool isOneOf(const QString &key, std::initializer_list<const char *> names)
{
    return std::any_of(names.begin(), names.end(),
                       [&key](const char *name) { return key == QLatin1String(name); });
}

} // namespace

Block blockNamed(const QString &section)
{
    const QString key = comparable(section);
    if (isOneOf(key, {"batting", "hitting", "offense", "bateo"}))
        return Block::Batting;
    if (isOneOf(key, {"pitching", "pitcheo"}))
        return Block::Pitching;
    if (isOneOf(key, {"fielding", "defense", "fildeo", "defensa"}))
        return Block::Fielding;
    // An unknown or empty section name gives Other, not AnySheet, and matchHeading then finds no
    // target for the columns under it.
    return Block::Other;
}

// Headings must be passed from left to right, each with the block returned for the one before. In
// H, BB, IP, H, BB the first two stay batting figures and the last two become pitching figures.
// Only AnySheet ever changes: a named section keeps its block, and there is no way back from the
// pitching figures.
Block blockAt(const QString &heading, Block current)
{
    if (current == Block::AnySheet && isOneOf(comparable(heading), {"ip", "innings", "el"}))
        return Block::AnySheetFromPitching;
    return current;
}

std::optional<PlayerField> playerField(const QString &heading)
{
    const QString key = comparable(heading);
    if (isOneOf(key, {"name", "player", "playername", "nombre", "jugador"}))
        return PlayerField::Name;
    if (isOneOf(key, {"first", "firstname", "givenname", "nombredepila"}))
        return PlayerField::First;
    if (isOneOf(key, {"last", "lastname", "surname", "familyname", "apellido", "apellidos"}))
        return PlayerField::Last;
    // "No." is found as "no", its dot already dropped.
    if (isOneOf(key,
                {"number", "#", "no", "num", "jersey", "uniform", "número", "numero", "dorsal"}))
        return PlayerField::Number;
    return std::nullopt;
}

// Refusals that hold in any block come first, so AVG under an unknown section is still reported as
// a rate. Among the table's entries, a name that fits only in other blocks is remembered: HR under
// a pitching section names the batting column, whose mask does not cover that section, and ends as
// OtherSection. A name that fits no entry at all ends as NoSuchColumn.
Match matchHeading(const QString &heading, Block block)
{
    const QString key = comparable(heading);
    if (key.isEmpty())
        return {std::nullopt, Ignored::NoHeading};
    if (isRate(key))
        return {std::nullopt, Ignored::Rate};
    if (workedOutNames().contains(key))
        return {std::nullopt, Ignored::WorkedOut};
    if (block == Block::Other)
        return {std::nullopt, Ignored::UnknownSection};
    bool elsewhere = false;
    for (const ColumnNames &entry : columnNames()) {
        if (!namesColumn(entry, key))
            continue;
        // Block::Pitching has the value 3, so the bit tested is 8. PitchingBlocks is 2 + 8 and
        // passes; BattingBlocks is 1 + 4 and does not.
        if (entry.blocks & (1u << unsigned(block)))
            return {SheetTarget{entry.sheet, entry.column,
                                entry.sheet == SheetKind::Pitching
                                    && entry.column == pitching::Innings},
                    Ignored::NoSuchColumn};
        elsewhere = true;
    }
    return {std::nullopt, elsewhere ? Ignored::OtherSection : Ignored::NoSuchColumn};
}

QString describe(Ignored ignored)
{
    // Without a default case, a compiler that checks switches can point out a new reason that has
    // no words yet.
    switch (ignored) {
    case Ignored::Rate:
        return QCoreApplication::translate("ImportHeadings",
                                           "a rate: the sheets work out their own");
    case Ignored::WorkedOut:
        return QCoreApplication::translate("ImportHeadings",
                                           "the sheet works it out from the counts");
    case Ignored::OtherSection:
        return QCoreApplication::translate("ImportHeadings",
                                           "no sheet keeps this figure for this section");
    case Ignored::UnknownSection:
        return QCoreApplication::translate("ImportHeadings", "under a section that no sheet keeps");
    case Ignored::NoSuchColumn:
        return QCoreApplication::translate("ImportHeadings", "no sheet has a column of this name");
    case Ignored::NoHeading:
        return QCoreApplication::translate("ImportHeadings", "the column has no heading");
    case Ignored::PlayerNumber:
        return QCoreApplication::translate("ImportHeadings",
                                           "the player's number, which the sheets do not keep");
    case Ignored::SecondColumn:
        return QCoreApplication::translate("ImportHeadings",
                                           "an earlier column of the file goes there already");
    case Ignored::OtherSheet:
        return QCoreApplication::translate("ImportHeadings",
                                           "its sheet is not among those imported");
    }
    return {};
}

} // namespace importheadings
