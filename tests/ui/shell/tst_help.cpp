/*
 * Checks the help text and the window that shows it. One test reads the raw file and matches its
 * links against its anchors; the others open the viewer on a temporary owner widget, find it again
 * with viewerOf() and look at the QTextBrowser inside. For the colour tests, shownTexts() flattens
 * the browser's document into runs of text with their resolved colours, which are then measured
 * with contrastRatio() or collected into sets. Those tests change the application's palette or
 * style, which all widgets share, so each sets up a guard that restores them before changing
 * anything.
 */
#include "currentfolder.h"
#include "darkpalette.h"
#include "helpviewer.h"
#include "testregistry.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QPointer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <cmath>

namespace {

QString resourcesFolder()
{
    // TALLYHAND_RESOURCES has to expand to a string literal, since QStringLiteral accepts nothing
    // else.
    return QStringLiteral(TALLYHAND_RESOURCES);
}

QString helpText()
{
    QFile file(QDir(resourcesFolder()).filePath(QStringLiteral("dugbook.hlp")));
    // A file that cannot be opened gives a null string, which helpFileHangsTogether() reports as
    // not found.
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// Returns what the first group of the pattern caught, in text order and with duplicates kept. The
// test for unique anchors depends on the duplicates, and a pattern without a group would yield
// only empty strings.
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
    // Only direct children count, so the viewer must have the owner itself as its parent. The
    // result is null when there is none.
    return owner.findChild<QMainWindow *>(QStringLiteral("HelpViewer"), Qt::FindDirectChildrenOnly);
}

// WCAG 2's contrast ratio: relative luminances of the linearised sRGB channels.
double contrastRatio(const QColor &a, const QColor &b)
{
    const auto luminance = [](const QColor &colour) {
        double sum = 0;
        const double weights[] = {0.2126, 0.7152, 0.0722};
        const double channels[] = {colour.redF(), colour.greenF(), colour.blueF()};
        for (int i = 0; i < 3; ++i) {
            const double c = channels[i];
            // Channels run from 0 to 1. Dark values up to 0.04045 lie on the straight part of the
            // sRGB curve, the others on the power part: 128 of 255 is about 0.502 and becomes
            // about 0.216.
            sum += weights[i] * (c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
        }
        return sum;
    };
    const double la = luminance(a) + 0.05;
    const double lb = luminance(b) + 0.05;
    // The brighter colour goes on top, so the order of the arguments does not matter and the
    // result is at least 1. Black on white gives 1.05 / 0.05 = 21; teal #008080 on white gives
    // about 1.05 / 0.22 = 4.77, just above the 4.5 asked for below.
    return la > lb ? la / lb : lb / la;
}

// A text of the help as the page shows it: its colour and what it stands on.
struct ShownText {
    QString text;
    QColor colour;
    QColor background;
    // Stays 0 for text that is not in a heading.
    int headingLevel = 0;
    bool inTip = false; // in the "Before you start" box
};

// A format with no colour set returns a brush of style NoBrush, whose color() would still be a
// valid black, so the style has to be tested and not the colour.
QBrush brushOr(const QBrush &brush, const QBrush &otherwise)
{
    return brush.style() == Qt::NoBrush ? otherwise : brush;
}

// Every text of the document, the colours resolved as the browser paints them: a text with
// no colour of its own in the palette's text colour, on its cell's, its table's or the page's
// background.
QList<ShownText> shownTexts(const QTextDocument &document, const QPalette &palette)
{
    QList<ShownText> shown;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // Reset for each block, so a table's background does not carry over to the paragraph after
        // it.
        QBrush background = palette.base();
        bool inTip = false;
        QTextCursor cursor(block);
        if (QTextTable *table = cursor.currentTable()) {
            // The tip box is recognised only by having a background on the table itself. Another
            // table given a background of its own would count as a tip too.
            inTip = table->format().background().style() != Qt::NoBrush;
            // The innermost colour wins: first the cell's, then the table's, then the page's.
            background = brushOr(table->cellAt(cursor).format().background(),
                                 brushOr(table->format().background(), background));
        }
        // A fragment is a run of characters with one format, so a paragraph with a link in its
        // middle gives several entries. The counts made from this list are therefore counts of
        // runs, not of paragraphs.
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QString text = fragment.fragment().text().trimmed();
            if (text.isEmpty())
                continue;
            const QColor colour =
                brushOr(fragment.fragment().charFormat().foreground(), palette.text()).color();
            shown.append(
                {text, colour, background.color(), block.blockFormat().headingLevel(), inTip});
        }
    }
    return shown;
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
        // Parsed only to read the title; the anchors and links below are taken from the raw text.
        document.setHtml(text);
        QCOMPARE(document.metaInformation(QTextDocument::DocumentTitle),
                 QStringLiteral("Tallyhand Help"));

        // The pattern knows only this spelling, with name as the first attribute in double quotes.
        // An anchor written another way would not be seen, and links to it would be reported as
        // broken.
        const QStringList anchors = captures(text, QStringLiteral("<a name=\"([^\"]+)\""));
        const QSet<QString> unique(anchors.begin(), anchors.end());
        // The set drops duplicates, so equal sizes mean that no anchor name occurs twice.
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

    void everyTextReadsInLightAndDarkThemes_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("helpFile");
        // Two files with three themes each make six rows. An empty style name means that the style
        // the application started with stays.
        for (const char *file : {"dugbook.hlp", "dugbook_es.hlp"}) {
            QTest::addRow("%s, default", file) << QString() << false << file;
            QTest::addRow("%s, fusion", file) << QStringLiteral("Fusion") << false << file;
            QTest::addRow("%s, fusion dark", file) << QStringLiteral("Fusion") << true << file;
        }
    }
    // Headings, messages, links, table headings and the tip box with its text: each at least
    // 4.5 times as bright as what it stands on, or that 4.5 times brighter than it.
    void everyTextReadsInLightAndDarkThemes()
    {
        QFETCH(QString, style);
        QFETCH(bool, dark);
        QFETCH(QString, helpFile);
        // The style is remembered by name and created anew later, because setStyle() takes
        // ownership and deletes the style it replaces.
        const QString startStyle = QApplication::style()->name();
        const QPalette startPalette = QApplication::palette();
        // A failing QVERIFY returns from the test at once. The guard restores the style and
        // palette on that way out too, so later tests do not run in the wrong theme.
        const auto restore = qScopeGuard([&] {
            QApplication::setStyle(QStyleFactory::create(startStyle));
            QApplication::setPalette(startPalette);
        });
        if (!style.isEmpty())
            QApplication::setStyle(QStyleFactory::create(style));
        if (dark)
            QApplication::setPalette(darkPalette());

        // The viewer is given a bare file name, so the folder has to be set before open() is
        // called.
        CurrentFolder folder(resourcesFolder());
        QWidget owner;
        HelpViewer::open(&owner, helpFile, true);
        QMainWindow *viewer = viewerOf(owner);
        QVERIFY(viewer);
        auto *page = viewer->findChild<QTextBrowser *>();
        // Makes sure that the colours measured below belong to the requested file and not to some
        // other page.
        QVERIFY(page->source().fileName() == helpFile);
        const QList<ShownText> texts = shownTexts(*page->document(), page->palette());

        int headings = 0;
        int inTip = 0;
        for (const ShownText &text : texts) {
            const double ratio = contrastRatio(text.colour, text.background);
            QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("\"%1\": %2 on %3, %4 to 1")
                                                  .arg(text.text.left(40), text.colour.name(),
                                                       text.background.name())
                                                  .arg(ratio, 0, 'f', 2)));
            headings += text.headingLevel > 0 ? 1 : 0;
            inTip += text.inTip ? 1 : 0;
            // Headings stand out from the text around them.
            if (text.headingLevel > 0)
                QVERIFY(text.colour != page->palette().text().color());
        }
        // The loop would pass on an empty list, so these lower limits show that headings and tip
        // texts were really found and measured.
        QVERIFY(headings > 10);
        QVERIFY(inTip > 3);
    }

    // In a light theme the help keeps its colours: navy and teal headings, a pale yellow tip.
    void aLightThemeKeepsTheHelpsColours()
    {
        const QPalette startPalette = QApplication::palette();
        const auto restore = qScopeGuard([&] { QApplication::setPalette(startPalette); });
        QPalette light = startPalette;
        // Only the page and text colours are fixed, so the result does not depend on the theme of
        // the machine running the test.
        light.setColor(QPalette::Base, Qt::white);
        light.setColor(QPalette::Text, Qt::black);
        QApplication::setPalette(light);

        CurrentFolder folder(resourcesFolder());
        QWidget owner;
        HelpViewer::open(&owner, QStringLiteral("dugbook.hlp"), true);
        auto *page = viewerOf(owner)->findChild<QTextBrowser *>();
        QSet<QString> headings;
        QSet<QString> tips;
        for (const ShownText &text : shownTexts(*page->document(), page->palette())) {
            if (text.headingLevel > 0)
                headings.insert(text.colour.name());
            if (text.inTip)
                tips.insert(text.background.name());
        }
        // Comparing whole sets asks for both heading colours and allows no third one.
        QCOMPARE(headings, (QSet<QString>{"#000080", "#008080"}));
        QCOMPARE(tips, QSet<QString>{"#ffffcc"});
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

        // Copying the current address keeps the file and changes only the section, as following a
        // link inside the page would.
        QUrl section = page->source();
        section.setFragment(QStringLiteral("averages"));
        page->setSource(section);
        QVERIFY(back->isEnabled());
        contents->trigger();
        QCOMPARE(page->source().fragment(), QStringLiteral("index"));
        // The history now holds index, averages, index, so one step back must land on averages.
        back->trigger();
        QCOMPARE(page->source().fragment(), QStringLiteral("averages"));

        // Asking again reuses the window and starts over at the index.
        HelpViewer::open(&owner, QStringLiteral("dugbook.hlp"), true);
        QCOMPARE(owner.findChildren<QMainWindow *>(QStringLiteral("HelpViewer")).size(), 1);
        // The browser found before the second open() is still the one asked, and its disabled Back
        // button shows that the old history is gone.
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
        // The message shows the folder in the system's own notation, so the expected path is
        // converted the same way.
        QVERIFY(shown.contains(QDir::toNativeSeparators(QDir::tempPath())));
    }

    // Without a mouse: Tab goes from link to link, Return follows one, Esc closes the viewer.
    void keyboardAlone()
    {
        CurrentFolder folder(resourcesFolder());
        QWidget owner;
        HelpViewer::open(&owner, QStringLiteral("dugbook.hlp"), true);
        // Closing may delete the viewer. QPointer then turns null, which the last check accepts as
        // well as a hidden window.
        QPointer<QMainWindow> viewer = viewerOf(owner);
        QVERIFY(viewer);
        // Without an active window there is no focus widget, and the focus check and the keys
        // below depend on it.
        QVERIFY(QTest::qWaitForWindowActive(viewer.data()));
        auto *page = viewer->findChild<QTextBrowser *>();
        QCOMPARE(QApplication::focusWidget(), page);
        // QTextBrowser moves its text cursor to the link it focuses, so the format at the cursor
        // tells which link that is.
        const auto linkAtCursor = [page] { return page->textCursor().charFormat().anchorHref(); };

        QTest::keyClick(page, Qt::Key_Tab);
        QCOMPARE(linkAtCursor(), QStringLiteral("#start"));
        QTest::keyClick(page, Qt::Key_Tab);
        QCOMPARE(linkAtCursor(), QStringLiteral("#iconbar"));
        // Qt reports Shift+Tab as a key of its own, Key_Backtab, with Shift held.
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
