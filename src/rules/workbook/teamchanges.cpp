#include "teamchanges.h"

#include <QHash>

#include <algorithm>

namespace {

bool isEmptyRecord(const QStringList &record)
{
    return std::all_of(record.cbegin(), record.cend(),
                       [](const QString &value) { return value.trimmed().isEmpty(); });
}

// A sheet's rows that hold anything, each under its player's name; a second row of one name
// (or of no name) is told from the first by its count.
struct KeyedRows {
    QStringList keys; // in the sheet's order
    QHash<QString, QStringList> records;
};

KeyedRows keyedRows(const teamfile::SectionRecords &section)
{
    KeyedRows rows;
    QHash<QString, int> seen;
    for (const QStringList &record : section) {
        if (isEmptyRecord(record))
            continue;
        const QString name = record.value(0).trimmed();
        const QString key = name + u'\n' + QString::number(seen[name]++);
        rows.keys << key;
        rows.records.insert(key, record);
    }
    return rows;
}

// Every player named on any sheet, once, in the order the sheets name them.
QStringList playersOf(const teamfile::TeamRecords &team)
{
    QStringList players;
    for (const SheetKind kind : AllSheetKinds)
        for (const QStringList &record : team[kind])
            if (const QString name = record.value(0).trimmed();
                !name.isEmpty() && !players.contains(name))
                players << name;
    return players;
}

QStringList missingFrom(const QStringList &names, const QStringList &others)
{
    QStringList missing;
    for (const QString &name : names)
        if (!others.contains(name))
            missing << name;
    return missing;
}

QStringList keptIn(const QStringList &keys, const QHash<QString, QStringList> &others)
{
    QStringList kept;
    for (const QString &key : keys)
        if (others.contains(key))
            kept << key;
    return kept;
}

} // namespace

TeamChanges changesBetween(const teamfile::TeamRecords &before, const teamfile::TeamRecords &after)
{
    TeamChanges changes;
    const QStringList playersBefore = playersOf(before);
    const QStringList playersAfter = playersOf(after);
    changes.added = missingFrom(playersAfter, playersBefore);
    changes.removed = missingFrom(playersBefore, playersAfter);
    for (const SheetKind kind : AllSheetKinds) {
        const KeyedRows was = keyedRows(before[kind]);
        const KeyedRows is = keyedRows(after[kind]);
        if (keptIn(was.keys, is.records) != keptIn(is.keys, was.records))
            changes.reordered << kind;
        if (was.records != is.records)
            changes.changed << kind;
    }
    return changes;
}
