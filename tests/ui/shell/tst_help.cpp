#include "currentfolder.h"
#include "helpviewer.h"
#include "testregistry.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>

namespace {

QString resourcesFolder()
{
    return QStringLiteral(TALLYHAND_RESOURCES);
}

QString helpText()
{
    QFile file(QDir(resourcesFolder()).filePath(QStringLiteral("dugbook.hlp")));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

QStringList captures(const QString &text, const QString &pattern)
{
    QStringList found;
    QRegularExpressionMatchIterator match = QRegularExpression(pattern).globalMatch(text);
    while (match.hasNext())
        found << match.next().captured(1);
    return found;
}

QMainWindow *viewerOf(QWidget &owner)
{
    return owner.findChild<QMainWindow *>(QStringLiteral("HelpViewer"), Qt::FindDirectChildrenOnly);
}

} // namespace

class HelpTest : public QObject
{
    Q_OBJECT

private slots:
    void helpFileHangsTogether()
    {
        const QString text = helpText();
        QVERIFY2(!text.isEmpty(), "dugbook.hlp not found in resources");

        QTextDocument document;
        document.setHtml(text);
        QCOMPARE(document.metaInformation(QTextDocument::DocumentTitle),
                 QStringLiteral("Tallyhand Help"));

        const QStringList anchors = captures(text, QStringLiteral("<a name=\"([^\"]+)\""));
        const QSet<QString> unique(anchors.begin(), anchors.end());
        QCOMPARE(unique.size(), anchors.size());
        QVERIFY(unique.contains(QStringLiteral("index")));
        const QStringList links = captures(text, QStringLiteral("href=\"#([^\"]+)\""));
        for (const QString &link : links)
            QVERIFY2(unique.contains(link), qPrintable(QStringLiteral("no anchor for #") + link));
        // Every section heading can be reached from somewhere.
        for (const QString &anchor : anchors)
            QVERIFY2(anchor == u"index" || links.contains(anchor),
                     qPrintable(QStringLiteral("nothing links to #") + anchor));
    }

    void viewerOpensAtIndexAndFindsItsWay()
    {
        CurrentFolder folder(resourcesFolder());
        QWidget owner;
        HelpViewer::open(&owner, QStringLiteral("dugbook.hlp"), true);
        QMainWindow *viewer = viewerOf(owner);
        QVERIFY(viewer);
        QVERIFY(viewer->isVisible());
        QCOMPARE(viewer->windowTitle(), QStringLiteral("Tallyhand Help"));

        auto *page = viewer->findChild<QTextBrowser *>();
        auto *contents = viewer->findChild<QAction *>(QStringLiteral("helpcontents"));
        auto *back = viewer->findChild<QAction *>(QStringLiteral("helpback"));
        QVERIFY(page && contents && back);
        QCOMPARE(page->source().fragment(), QStringLiteral("index"));
        QVERIFY(!back->isEnabled());

        QUrl section = page->source();
        section.setFragment(QStringLiteral("averages"));
        page->setSource(section);
        QVERIFY(back->isEnabled());
        contents->trigger();
        QCOMPARE(page->source().fragment(), QStringLiteral("index"));
        back->trigger();
        QCOMPARE(page->source().fragment(), QStringLiteral("averages"));

        // Asking again reuses the window and starts over at the index.
        HelpViewer::open(&owner, QStringLiteral("dugbook.hlp"), true);
        QCOMPARE(owner.findChildren<QMainWindow *>(QStringLiteral("HelpViewer")).size(), 1);
        QCOMPARE(page->source().fragment(), QStringLiteral("index"));
        QVERIFY(!back->isEnabled());
    }

    void missingFileIsReportedByTheViewer()
    {
        CurrentFolder folder(QDir::tempPath());
        QWidget owner;
        HelpViewer::open(&owner, QStringLiteral("nosuchhelp.hlp"), true);
        QMainWindow *viewer = viewerOf(owner);
        QVERIFY(viewer);
        QVERIFY(viewer->isVisible());
        const QString shown = viewer->findChild<QTextBrowser *>()->toPlainText();
        QVERIFY2(shown.contains(QStringLiteral("nosuchhelp.hlp")), qPrintable(shown));
        QVERIFY(shown.contains(QDir::toNativeSeparators(QDir::tempPath())));
    }

    // Without a mouse: Tab goes from link to link, Return follows one, Esc closes the viewer.
    void keyboardAlone()
    {
        CurrentFolder folder(resourcesFolder());
        QWidget owner;
        HelpViewer::open(&owner, QStringLiteral("dugbook.hlp"), true);
        QPointer<QMainWindow> viewer = viewerOf(owner);
        QVERIFY(viewer);
        QVERIFY(QTest::qWaitForWindowActive(viewer.data()));
        auto *page = viewer->findChild<QTextBrowser *>();
        QCOMPARE(QApplication::focusWidget(), page);
        const auto linkAtCursor = [page] { return page->textCursor().charFormat().anchorHref(); };

        QTest::keyClick(page, Qt::Key_Tab);
        QCOMPARE(linkAtCursor(), QStringLiteral("#start"));
        QTest::keyClick(page, Qt::Key_Tab);
        QCOMPARE(linkAtCursor(), QStringLiteral("#iconbar"));
        QTest::keyClick(page, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(linkAtCursor(), QStringLiteral("#start"));
        QTest::keyClick(page, Qt::Key_Return);
        QCOMPARE(page->source().fragment(), QStringLiteral("start"));
        QCOMPARE(QApplication::focusWidget(), page);

        QTest::keyClick(page, Qt::Key_Escape);
        QVERIFY(!viewer || !viewer->isVisible());
    }
};

TALLYHAND_TEST(HelpTest)
#include "tst_help.moc"
