#pragma once

#include "sheetprofile.h"
#include "teamfile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <initializer_list>
#include <utility>

// Small builders for team file texts, shared by the file and operation tests.
namespace teamtexts {

// Record `number` (from 1) of a sheet: a name and plain values that say where they belong.
inline QStringList record(SheetKind kind, int number)
{
    QStringList values{
        QStringLiteral("%1 player %2").arg(sheetProfile(kind).windowName).arg(number)};
    for (int column = 2; column <= teamfile::valuesPerRecord(kind); ++column)
        values << QStringLiteral("%1.%2").arg(number).arg(column);
    return values;
}

inline QStringList records(SheetKind kind, int count)
{
    QStringList lines;
    for (int number = 1; number <= count; ++number)
        lines << record(kind, number);
    return lines;
}

inline QByteArray text(const QStringList &lines, const char *lineEnd = "\r\n")
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += line.toUtf8() + lineEnd;
    return bytes;
}

inline QStringList sentinelLine()
{
    return {teamfile::sentinel()};
}

// Full sections (25 records and the sentinel) for every sheet before `kind`.
inline QStringList fullSectionsBefore(SheetKind kind)
{
    QStringList lines;
    for (const SheetKind before : AllSheetKinds) {
        if (before == kind)
            break;
        lines << records(before, teamfile::RecordsPerSection) << sentinelLine();
    }
    return lines;
}

// What the reader should make of texts built from record(): `count` records per sheet.
inline teamfile::TeamRecords expected(std::initializer_list<std::pair<SheetKind, int>> counts)
{
    teamfile::TeamRecords result;
    for (const auto &[kind, count] : counts)
        for (int number = 1; number <= count; ++number)
            result[kind] << record(kind, number);
    return result;
}

// The fixtures sit beside these tests, in fixtures/.
inline QString fixturePath(const QString &name)
{
    return QFileInfo(QStringLiteral(__FILE__)).dir().filePath(QStringLiteral("fixtures/") + name);
}

inline QByteArray fixture(const QString &name)
{
    QFile file(fixturePath(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace teamtexts
