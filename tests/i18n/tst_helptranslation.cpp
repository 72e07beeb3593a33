/*
 * Holds the Spanish help page to the English one, and checks which help file the viewer picks for
 * a language. The first class loads both pages once, before its tests run, and the tests then only
 * read them. They pull pieces out of the raw HTML with regular expressions and compare these
 * between the pages, or with the texts of the Spanish translation file. The second class needs
 * neither page: it builds a temporary folder for each row and asks the viewer for a path.
 */
#include "currentfolder.h"
#include "helpviewer.h"
#include "testregistry.h"
#include "tsfile.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

namespace {

QString resource(const QString &name)
{
    return QDir(QStringLiteral(TALLYHAND_RESOURCES)).filePath(name);
}

// A file that cannot be opened reads as empty, the same as an empty file; initTestCase fails on
// either.
QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The first group of each match, in text order with repeats kept. The dot also matches line breaks
// and simplified() folds blanks, so "No such\n   row" in the page comes back as "No such row".
QStringList captures(const QString &text, const QString &pattern)
{
    QStringList found;
    QRegularExpressionMatchIterator match =
        QRegularExpression(pattern, QRegularExpression::DotMatchesEverythingOption)
            .globalMatch(text);
    while (match.hasNext())
        found << match.next().captured(1).simplified();
    return found;
}

// The error is dropped: an unreadable file gives an empty list, and both callers then fail, having
// found no title or no quoted message.
QList<tsfile::Message> spanishMessages()
{
    QString error;
    return tsfile::readMessages(resource(QStringLiteral("translations/tallyhand_es.ts")), error);
}

} // namespace

// dugbook_es.hlp is dugbook.hlp in Spanish: the same pages, links and tables, and the
// messages it quotes are the ones the program shows in each language.
class HelpTranslationTest : public QObject
{
    Q_OBJECT

    QString english;
    QString spanish;

private slots:
    void initTestCase()
    {
        english = readText(resource(QStringLiteral("dugbook.hlp")));
        spanish = readText(resource(QStringLiteral("dugbook_es.hlp")));
        // Two empty texts would have the same shape, so sameShape would pass on missing files
        // without these checks.
        QVERIFY(!english.isEmpty());
        QVERIFY(!spanish.isEmpty());
    }

    void sameShape_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::newRow("anchors") << QStringLiteral("<a name=\"([^\"]+)\"");
        QTest::newRow("links") << QStringLiteral("href=\"([^\"]+)\"");
        QTest::newRow("classes") << QStringLiteral("class=\"([^\"]+)\"");
        // The blank or bracket after the name keeps "b" from matching <br> or <body>. The group
        // holds just the tag name, so these rows in effect compare how often a tag occurs.
        for (const char *tag :
             {"h1", "h2", "h3", "p", "li", "tr", "td", "th", "table", "ul", "ol", "b", "i", "span"})
            QTest::newRow(tag) << QStringLiteral("<(%1)[ >]").arg(QLatin1String(tag));
    }
    void sameShape()
    {
        QFETCH(QString, pattern);
        QCOMPARE(captures(spanish, pattern), captures(english, pattern));
    }

    void titleIsTheViewersOwn()
    {
        QTextDocument document;
        document.setHtml(spanish);
        const QString title = document.metaInformation(QTextDocument::DocumentTitle);
        bool found = false;
        for (const tsfile::Message &message : spanishMessages())
            if (message.context == u"HelpViewer" && message.source == u"Tallyhand Help") {
                QCOMPARE(title, message.translation);
                found = true;
            }
        // Without this, a message missing from the translation file would leave the title
        // uncompared and the test green.
        QVERIFY(found);
    }

    // A message the help quotes is word for word the one the program shows.
    void quotedMessagesAreShown_data()
    {
        QTest::addColumn<bool>("inSpanish");
        QTest::newRow("English") << false;
        QTest::newRow("Spanish") << true;
    }
    void quotedMessagesAreShown()
    {
        QFETCH(bool, inSpanish);
        QSet<QString> shown;
        for (const tsfile::Message &message : spanishMessages())
            shown << (inSpanish ? message.translation : message.source);
        // The match ends at the first closing tag, so a quoted message must hold no markup of its
        // own.
        const QStringList quoted =
            captures(inSpanish ? spanish : english, QStringLiteral("class=\"msg\">(.*?)</"));
        QVERIFY(!quoted.isEmpty());
        for (const QString &message : quoted)
            QVERIFY2(shown.contains(message), qPrintable(message));
    }
};

// Which help file the viewer opens for a language, from the files that are there.
class HelpLanguageTest : public QObject
{
    Q_OBJECT

private slots:
    void locate_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");
        const QStringList both{QStringLiteral("dugbook.hlp"), QStringLiteral("dugbook_es.hlp")};
        QTest::newRow("Spanish") << both << "es"
                                 << "dugbook_es.hlp";
        QTest::newRow("Mexican Spanish") << both << "es_MX"
                                         << "dugbook_es.hlp";
        QTest::newRow("Spanish written with a dash") << both << "es-AR"
                                                     << "dugbook_es.hlp";
        QTest::newRow("Mexican file first")
            << QStringList{QStringLiteral("dugbook_es_MX.hlp"), QStringLiteral("dugbook_es.hlp")}
            << "es_MX"
            << "dugbook_es_MX.hlp";
        QTest::newRow("English") << both << ""
                                 << "dugbook.hlp";
        QTest::newRow("French, no French help") << both << "fr"
                                                << "dugbook.hlp";
        QTest::newRow("Spanish help missing") << QStringList{QStringLiteral("dugbook.hlp")} << "es"
                                              << "dugbook.hlp";
        QTest::newRow("only the Spanish help")
            << QStringList{QStringLiteral("dugbook_es.hlp")} << "es"
            << "dugbook_es.hlp";
        // An empty expected path means nothing is found: Spanish help is no fallback for an
        // English user.
        QTest::newRow("only the Spanish help, English user")
            << QStringList{QStringLiteral("dugbook_es.hlp")} << ""
            << "";
        QTest::newRow("a folder named like the help")
            << QStringList{QStringLiteral("dugbook_es.hlp/"), QStringLiteral("dugbook.hlp")} << "es"
            << "dugbook.hlp";
    }
    void locate()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, language);
        QFETCH(QString, expected);
        QTemporaryDir folder;
        for (const QString &file : files) {
            // A trailing slash in a row's list asks for a folder: "dugbook_es.hlp/" makes a
            // directory called dugbook_es.hlp. Other names become empty files.
            if (file.endsWith(u'/')) {
                QVERIFY(QDir(folder.path()).mkdir(file.chopped(1)));
            } else {
                QFile help(folder.filePath(file));
                QVERIFY(help.open(QIODevice::WriteOnly));
            }
        }
        // Declared after the temporary folder, so it is destroyed before that folder is removed.
        CurrentFolder current(folder.path());
        const QString found = HelpViewer::locate(QStringLiteral("dugbook.hlp"), language);
        // An empty name is kept apart because filePath() would turn it into the folder's own path.
        QCOMPARE(found, expected.isEmpty() ? QString() : folder.filePath(expected));
    }
};

TALLYHAND_TEST(HelpTranslationTest)
TALLYHAND_TEST(HelpLanguageTest)
#include "tst_helptranslation.moc"
