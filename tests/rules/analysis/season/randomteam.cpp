#include "randomteam.h"

#include <QRandomGenerator>
#include <QTest>

namespace testteam {

QStringList oddNames()
{
    return {QStringLiteral("O'Brien, Pat"),
            QStringLiteral("\"Slugger\" Jones"),
            QStringLiteral("<b>Bold</b> & Sons"),
            QStringLiteral("Jos\u00e9 N\u00fa\u00f1ez"),
            QStringLiteral("  Leading Blank"),
            QStringLiteral("Trailing Blank "),
            QStringLiteral("EOF MARKER"),
            QStringLiteral("Zo\u00eb \"Z\" \u00d8rsted, Jr."),
            QStringLiteral("a,b,\"c\""),
            QStringLiteral("M\u00fcller & <Co>"),
            QStringLiteral("\u674e\u5c0f\u9f8d"),
            QStringLiteral("'single' \"double\""),
            QStringLiteral("Smith")};
}

namespace {

int between(QRandomGenerator &random, int lowest, int highest)
{
    return int(random.bounded(lowest, highest + 1));
}

template<class T>
T pick(QRandomGenerator &random, const QList<T> &choices)
{
    return choices.at(random.bounded(int(choices.size())));
}

// A text that reads as 0: empty, blanks, zeros, no leading number, a fraction below a half.
QString zeroText(QRandomGenerator &random)
{
    return pick<QString>(random, {"", "", "", "0", "   ", "abc", "-0", "0.4", "x7", "00", "0.5"});
}

// A text whose leading number, made whole half to even, is `value` (not 0).
QString textFor(QRandomGenerator &random, long long value)
{
    const QString digits = QString::number(value);
    switch (random.bounded(9)) {
    case 0: return u' ' + digits;
    case 1: return digits + QStringLiteral("abc");
    case 2: return value > 0 ? u'0' + digits : digits; // a leading zero
    case 3: return digits + QStringLiteral(".4");
    case 4: return digits + QStringLiteral(" 9");
    case 5:
        // x.5 goes to the even neighbour: from below for an even value, else from above.
        if (value % 2 == 0)
            return QString::number(value - (value > 0 ? 1 : -1)) + QStringLiteral(".5");
        return QString::number(value) + QStringLiteral(".49");
    case 6: return value > 0 ? u'+' + digits : digits;
    default: return digits;
    }
}

// Small counts make equal rates, equal counts and medians met exactly, common.
long long randomValue(QRandomGenerator &random, bool small)
{
    const int kind = between(random, 1, 100);
    if (kind <= 30)
        return 0;
    if (small && kind <= 94)
        return between(random, 1, 5);
    if (kind <= 85)
        return between(random, 1, 40);
    if (kind <= 94)
        return between(random, 41, 999);
    return -between(random, 1, 9);
}

QString randomName(QRandomGenerator &random)
{
    const int kind = between(random, 1, 10);
    if (kind <= 4)
        return pick(random, oddNames());
    if (kind == 5)
        return QString(); // counts without a name
    if (kind == 6)
        return QStringLiteral("   ");
    return QStringLiteral("Player %1").arg(between(random, 1, 99));
}

// A computed column or the batting order: anything, as none of them counts.
QString anyText(QRandomGenerator &random)
{
    return pick<QString>(random, {"", "0.999", "12", "x", "1.000", "7"});
}

IntendedRow fillRow(QRandomGenerator &random, int sheet, bool small, QStringList &cells)
{
    IntendedRow row;
    const int columns = SheetColumns.at(sheet);
    cells = QStringList(columns);
    const int kind = between(random, 1, 100);
    if (kind <= 20) { // an empty row
        row.counts = QList<long long>(CountColumns.at(sheet), 0);
        if (kind <= 5)
            cells.clear(); // given with no cells at all
        return row;
    }
    row.name = randomName(random);
    cells[0] = row.name;
    const bool onlyName = kind <= 25;
    for (int i = 0; i < CountColumns.at(sheet); ++i) {
        const long long value = onlyName ? 0 : randomValue(random, small);
        row.counts.append(value);
        cells[1 + i] = value == 0 ? zeroText(random) : textFor(random, value);
    }
    for (int column = 1 + CountColumns.at(sheet); column < columns; ++column)
        cells[column] = anyText(random);
    if (kind <= 28) // trailing empty cells left off
        while (!cells.isEmpty() && cells.back().isEmpty())
            cells.removeLast();
    return row;
}

} // namespace

IntendedTeam randomTeam(quint32 seed)
{
    QRandomGenerator random(seed);
    IntendedTeam team;
    team.input.teamName = pick<QString>(random, {"Tigers", "Blue & <Red>", "M\u00fcnchen"});
    team.input.inningsPerGame = pick<int>(random, {6, 7, 9});
    const bool small = random.bounded(2) == 0;
    season::SheetRows *rows[] = {&team.input.batting, &team.input.fielding, &team.input.pitching,
                                 &team.input.stolen};
    for (int sheet = 0; sheet < 4; ++sheet) {
        // Some teams leave a sheet's last rows out altogether.
        const int given = random.bounded(4) == 0 ? between(random, 0, 25) : 25;
        for (int r = 0; r < 25; ++r) {
            QStringList cells;
            IntendedRow row = fillRow(random, sheet, small, cells);
            if (r >= given) {
                row = IntendedRow{QString(), QList<long long>(CountColumns.at(sheet), 0)};
            } else {
                rows[sheet]->rows.append(cells);
            }
            team.sheets[sheet].append(row);
        }
    }
    return team;
}

void addSeedRows(quint32 count)
{
    QTest::addColumn<quint32>("seed");
    for (quint32 seed = 1; seed <= count; ++seed)
        QTest::addRow("seed %u", seed) << seed;
}

} // namespace testteam
