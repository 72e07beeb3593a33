#include "inningssetting.h"

#include "cellvalue.h"
#include "wholefile.h"

#include <QFile>

namespace inningssetting {

namespace {

bool isRecognised(double innings)
{
    return innings == 6 || innings == 7 || innings == 9;
}

} // namespace

QString fileName()
{
    return QStringLiteral("pennant.ini");
}

int parse(const QByteArray &contents)
{
    // The first number in the file: leading blanks and line ends do not count.
    const QString text = QString::fromLatin1(contents).trimmed();
    const double value = cellvalue::cellValue(text);
    return isRecognised(value) ? int(value) : DefaultInnings;
}

int read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return DefaultInnings;
    // The setting is one short line; a huge file is not ours.
    return parse(file.read(64));
}

QByteArray line(int innings)
{
    return ' ' + QByteArray::number(innings) + " \r\n";
}

std::optional<QString> write(int innings, const QString &path)
{
    return writeWholeFile(path, line(innings));
}

} // namespace inningssetting
