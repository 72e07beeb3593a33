#include "testregistry.h"
#include "tsfile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

QStringList placeholders(const QString &text)
{
    QStringList found;
    QRegularExpressionMatchIterator match =
        QRegularExpression(QStringLiteral("%\\d+")).globalMatch(text);
    while (match.hasNext())
        found << match.next().captured();
    std::sort(found.begin(), found.end());
    return found;
}

// Single ampersands: the accelerators ("&&" is a plain ampersand).
int accelerators(const QString &text)
{
    return int(QString(text).remove(QStringLiteral("&&")).count(u'&'));
}

// The blanks a text starts and ends with: a text put together from parts needs them.
QString edges(const QString &text)
{
    qsizetype start = 0;
    while (start < text.size() && text.at(start).isSpace())
        ++start;
    qsizetype end = text.size();
    while (end > start && text.at(end - 1).isSpace())
        --end;
    return text.left(start) + u'|' + text.mid(end);
}

} // namespace

// The Spanish translation against the sources: lupdate, run over the sources into a copy of
// tallyhand_es.ts, must find every text translated and nothing the sources no longer hold.
class TranslationFileTest : public QObject
{
    Q_OBJECT

    QTemporaryDir folder;
    QList<tsfile::Message> messages;

private slots:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        const QString committed =
            QStringLiteral(TALLYHAND_RESOURCES) + QStringLiteral("/translations/tallyhand_es.ts");
        const QString updated = folder.filePath(QStringLiteral("tallyhand_es.ts"));
        QVERIFY(QFile::copy(committed, updated));

        QProcess lupdate;
        lupdate.setProcessChannelMode(QProcess::MergedChannels);
        lupdate.start(QStringLiteral(TALLYHAND_LUPDATE),
                      {QStringLiteral("-locations"), QStringLiteral("none"),
                       QStringLiteral(TALLYHAND_SOURCES), QStringLiteral("-ts"), updated});
        QVERIFY2(lupdate.waitForFinished(120000), qPrintable(lupdate.errorString()));
        const QString output = QString::fromLocal8Bit(lupdate.readAll());
        QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
                 qPrintable(output));

        QString error;
        messages = tsfile::readMessages(updated, error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY2(!messages.isEmpty(), qPrintable(output));
    }

    // A new text comes back unfinished, a text the sources dropped vanished or obsolete.
    void everyTextOfTheSourcesIsTranslated()
    {
        QStringList left;
        for (const tsfile::Message &message : messages)
            if (!message.type.isEmpty())
                left << message.type + QStringLiteral(" ") + message.where();
        QVERIFY2(left.isEmpty(), qPrintable(left.join(u'\n')));
    }

    void translationsKeepWhatTheProgramNeeds_data()
    {
        QTest::addColumn<int>("index");
        for (qsizetype index = 0; index < messages.size(); ++index)
            QTest::newRow(qPrintable(messages.at(index).where())) << int(index);
    }
    void translationsKeepWhatTheProgramNeeds()
    {
        QFETCH(int, index);
        const tsfile::Message &message = messages.at(index);
        QVERIFY(!message.forms.isEmpty());
        // Each numerus form stands on its own: every one needs what the source has.
        for (const QString &form : message.forms) {
            QVERIFY(!form.isEmpty());
            QCOMPARE(placeholders(form), placeholders(message.source));
            QCOMPARE(accelerators(form), accelerators(message.source));
            QCOMPARE(form.count(u'\n'), message.source.count(u'\n'));
            QCOMPARE(edges(form), edges(message.source));
        }
    }
};

TALLYHAND_TEST(TranslationFileTest)
#include "tst_translationfile.moc"
