#include "inningssetting.h"

#include "cellvalue.h"
#include "wholefile.h"

#include <QChar>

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
    // The first number in the file: blanks, line ends and the byte order mark a text editor
    // may put first do not count, in whatever order they come before it.
    QByteArrayView rest(contents);
    for (;;) {
        if (rest.startsWith("\xEF\xBB\xBF"))
            rest = rest.sliced(3);
        else if (!rest.isEmpty() && QChar::isSpace(char32_t(uchar(rest.front()))))
            rest = rest.sliced(1);
        else
            break;
    }
    const double value = cellvalue::cellValue(QString::fromLatin1(rest));
    return isRecognised(value) ? int(value) : DefaultInnings;
}

int read(const QString &path)
{
    const FileBytes file = readRegularFile(path, MaxFileBytes);
    return file.failure ? DefaultInnings : parse(file.bytes);
}

QByteArray line(int innings)
{
    return ' ' + QByteArray::number(innings) + " \r\n";
}

std::optional<QString> write(int innings, const QString &path)
{
    // Losing the setting to a cut-off write costs only the choice, so where the folder takes no
    // temporary file the file itself is written.
    return writeWholeFile(path, line(innings), InPlaceWrite::WhenFolderIsLocked);
}

} // namespace inningssetting
