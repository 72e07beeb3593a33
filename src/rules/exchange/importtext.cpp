/*
 * Finds out how a file's bytes were written and returns the text together with the encoding, which
 * the preview names. The byte order marks of UTF-16 are tried first; without one,
 * teamfile::decodeText makes the text and the encoding is worked out separately.
 */
#include "importtext.h"

#include "teamfile.h"

#include <QCoreApplication>
#include <QStringDecoder>

namespace {

QString decoded(QStringConverter::Encoding encoding, QByteArrayView bytes)
{
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    return decoder.decode(bytes);
}

bool isValidUtf8(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    // The decoder works only when its result is turned into a string, so this unused string is
    // needed before hasError is asked. Being stateless, it also counts a sequence cut off at the
    // end as an error.
    const QString ignored = decoder.decode(bytes);
    return !decoder.hasError();
}

} // namespace

ImportText decodeImportText(const QByteArray &bytes)
{
    if (bytes.startsWith("\xFF\xFE"))
        return {decoded(QStringConverter::Utf16LE, QByteArrayView(bytes).sliced(2)),
                TextEncoding::Utf16LittleEndian};
    if (bytes.startsWith("\xFE\xFF"))
        return {decoded(QStringConverter::Utf16BE, QByteArrayView(bytes).sliced(2)),
                TextEncoding::Utf16BigEndian};
    // Validity is tested before the mark, so one invalid sequence anywhere names the whole file
    // Windows-1252, even with a UTF-8 mark in front.
    const TextEncoding encoding = !isValidUtf8(bytes) ? TextEncoding::Windows1252
                                  : bytes.startsWith("\xEF\xBB\xBF")
                                      ? TextEncoding::Utf8WithByteOrderMark
                                      : TextEncoding::Utf8;
    return {teamfile::decodeText(bytes), encoding};
}

QString encodingName(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8: return QStringLiteral("UTF-8");
    case TextEncoding::Utf8WithByteOrderMark:
        return QCoreApplication::translate("ImportText", "UTF-8 with a byte order mark");
    case TextEncoding::Utf16LittleEndian:
    case TextEncoding::Utf16BigEndian: return QStringLiteral("UTF-16");
    case TextEncoding::Windows1252: return QStringLiteral("Windows-1252");
    }
    return {};
}
