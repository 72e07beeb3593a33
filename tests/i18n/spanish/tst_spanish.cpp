#include "../languagetest.h"
#include "cellvalue.h"
#include "lineupsearch.h"
#include "reporttables.h"
#include "teamops.h"
#include "testfiles.h"
#include "testregistry.h"
#include "uilanguage.h"
#include "workbook.h"
#include "workbookinput.h"

#include <QDir>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <clocale>

namespace {

// The C library's number format of a Spanish desktop for a while, where it is installed.
class SpanishNumbers
{
public:
    SpanishNumbers()
        : previous_(std::setlocale(LC_NUMERIC, nullptr))
    {
        for (const char *name : {"es_ES.UTF-8", "es_ES.utf8", "es_MX.UTF-8", "es_ES"})
            if (std::setlocale(LC_NUMERIC, name)) {
                active_ = true;
                break;
            }
    }
    ~SpanishNumbers() { std::setlocale(LC_NUMERIC, previous_.c_str()); }
    SpanishNumbers(const SpanishNumbers &) = delete;
    SpanishNumbers &operator=(const SpanishNumbers &) = delete;

    bool active() const { return active_; }

private:
    std::string previous_;
    bool active_ = false;
};

// The team file written for these cells: every section 25 records of its sheet's width, CR LF
// after every line, each closed by "EOF MARKER".
QByteArray teamFile(const QList<QPair<SheetKind, QStringList>> &firstRecords)
{
    QByteArray bytes;
    for (const SheetKind kind : AllSheetKinds) {
        const int width = sheetProfile(kind).lastColumn();
        QStringList first(width, QString());
        for (const auto &[sheet, record] : firstRecords)
            if (sheet == kind)
                first = record;
        for (int row = 0; row < 25; ++row)
            for (int column = 0; column < width; ++column)
                bytes += (row == 0 ? first.at(column) : QString()).toUtf8() + "\r\n";
        bytes += "EOF MARKER\r\n";
    }
    return bytes;
}

} // namespace

// With a Spanish user the program speaks Spanish: its own texts from the built-in translation,
// Qt's dialogs from Qt's. The translation is installed before anything fetches a text, as the
// program does.
class SpanishTest : public LanguageTest
{
    Q_OBJECT

public:
    SpanishTest()
        : LanguageTest(true)
    {}

private slots:
    void initTestCase()
    {
        QCOMPARE(uilanguage::install(QLocale(QLocale::Spanish, QLocale::Spain)),
                 QStringLiteral("es"));
    }

    // Every Spanish-speaking country gets the one Spanish translation; others get none.
    void languageOfEachLocale_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("language");
        QTest::newRow("Mexico") << QLocale(QLocale::Spanish, QLocale::Mexico) << "es";
        QTest::newRow("Argentina") << QLocale(QLocale::Spanish, QLocale::Argentina) << "es";
        QTest::newRow("Spain, from its name") << QLocale(QStringLiteral("es_ES")) << "es";
        QTest::newRow("Portuguese") << QLocale(QLocale::Portuguese, QLocale::Brazil) << "";
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << "";
        QTest::newRow("C") << QLocale::c() << "";
    }
    void languageOfEachLocale()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, language);
        struct BackToSpanish {
            ~BackToSpanish() { uilanguage::install(QLocale(QLocale::Spanish, QLocale::Spain)); }
        } backToSpanish;
        QCOMPARE(uilanguage::install(locale), language);
        QCOMPARE(uilanguage::current(), language);
        const QString added = QCoreApplication::translate("SheetWindow", "Add");
        QCOMPARE(added, language.isEmpty() ? QStringLiteral("Add") : QStringLiteral("Sumar"));
    }

    // The best batting order's answer opens with what it is: proven, found, or why there is
    // none; each a sentence of its own.
    void bestOrderAnswerStartsWithACapital_data()
    {
        QTest::addColumn<QString>("opening");
        lineup::LineupSearchResult proven;
        proven.proven = true;
        proven.ordersEvaluated = 362880;
        QTest::newRow("proven") << lineup::lineupSearchVerdict(proven);
        QTest::newRow("found") << lineup::lineupSearchVerdict(lineup::LineupSearchResult{});
        lineup::LineupSearchResult chosen = proven;
        chosen.lineups = 79833600;
        QTest::newRow("chosen, proven") << lineup::lineupSearchVerdict(chosen);
        chosen.ordersEvaluated = chosen.lineups;
        QTest::newRow("chosen, every lineup valued") << lineup::lineupSearchVerdict(chosen);
        lineup::LineupSearchResult bounded;
        bounded.bound = 4.25;
        QTest::newRow("found, bounded") << lineup::lineupSearchVerdict(bounded);
        for (const lineup::LineupProblem problem :
             {lineup::LineupProblem::NoBatters, lineup::LineupProblem::TooManyBatters,
              lineup::LineupProblem::TooManyToTryEveryOrder, lineup::LineupProblem::NoOuts,
              lineup::LineupProblem::FewOuts, lineup::LineupProblem::FewerCandidatesThanBatters,
              lineup::LineupProblem::TooManyToChoose, lineup::LineupProblem::SpotLockedTwice,
              lineup::LineupProblem::SpotBeyondTheOrder, lineup::LineupProblem::TooManyMustBat,
              lineup::LineupProblem::GenderUnknown, lineup::LineupProblem::NoLineupKeepsTheRules}) {
            lineup::LineupSearchResult refused;
            refused.problem = problem;
            QTest::addRow("refused %d", int(problem)) << lineup::lineupSearchVerdict(refused);
        }
    }
    void bestOrderAnswerStartsWithACapital()
    {
        QFETCH(QString, opening);
        QVERIFY(!opening.isEmpty());
        QVERIFY2(opening.at(0).isUpper(), qPrintable(opening));
    }

    // The counts of orders and lineups with the thousands separators of a Spanish locale, the
    // runs a game with a point as everywhere else.
    void bestOrderCountsInSpanish()
    {
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
        const auto back = qScopeGuard([&] { QLocale::setDefault(before); });
        lineup::LineupSearchResult proven;
        proven.proven = true;
        proven.ordersEvaluated = 362880;
        QCOMPARE(lineup::lineupSearchVerdict(proven),
                 QString::fromUtf8("El mejor de los 362.880 órdenes posibles, comprobado"));
        // Four figures stand alone in Spanish; from five, every thousand is marked.
        QCOMPARE(lineup::countText(5040), QStringLiteral("5040"));
        QCOMPARE(lineup::countText(12345), QStringLiteral("12.345"));
        QCOMPARE(lineup::countText(2722023), QStringLiteral("2.722.023"));
        lineup::LineupSearchResult bounded;
        bounded.bound = 4.25;
        QCOMPARE(lineup::lineupSearchVerdict(bounded),
                 QString::fromUtf8("La mejor encontrada, sin comprobar: ninguna alineación anota "
                                   "más de 4.250 carreras por juego"));
    }

    // Qt's standard buttons and the command line's own texts follow the program's language.
    void qtTextsInSpanish()
    {
        const QString qtSpanish = QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath))
                                      .filePath(QStringLiteral("qtbase_es.qm"));
        if (!QFile::exists(qtSpanish))
            QSKIP("Qt's Spanish translation (qt6-translations-l10n) is not installed");
        QMessageBox question(QMessageBox::Question, QString(), QString(),
                             QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(question.button(QMessageBox::Yes)->text(), QString::fromUtf8("&Sí"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                 QStringLiteral("Cancelar"));
        QCOMPARE(QCoreApplication::translate("QCommandLineParser", "Displays version information."),
                 QString::fromUtf8("Muestra la información de versión."));
        // Qt's own Spanish lacks this one; the program's translation carries it.
        QCOMPARE(QCoreApplication::translate("QCommandLineParser",
                                             "Displays help on commandline options."),
                 QString::fromUtf8("Muestra la ayuda sobre las opciones de la línea de órdenes."));
    }

    // A typed team is saved with the same bytes in every language, points and all, with the
    // C library set to write numbers with a comma where that locale is installed.
    void teamFileAsInEnglish()
    {
        SpanishNumbers numbers;
        struct Typing {
            SheetKind kind;
            const char *keys; // from the first cell of row 1
        };
        const Typing typing[] = {
            {SheetKind::Batting, "Ana\t10\t3\t2\t1\t\t\t2\t1"},
            {SheetKind::Pitching, "Beto\t7\t\t\t\t3"},
            {SheetKind::Stolen, "Ana\t7\t3"},
        };
        for (const Typing &each : typing) {
            SheetWindow &sheet = shown.openSheet(each.kind);
            sheet.grid().setCurrentCell(1, Grid::NameColumn);
            QTest::keyClicks(&sheet.view(), QString::fromUtf8(each.keys));
        }
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("equipo.dat"));
        shown.desktop->saveAnswers.enqueue(path);
        shown.window->sheet(SheetKind::Fielding).action(QStringLiteral("saved"))->trigger();
        QCOMPARE(shown.desktop->messageTexts(), QStringList());

        // avg 3 / 10, obp 5 / 12, slg 4 / 10; era 3 * 6 / 7 with 6 innings; 7 of 10 stolen.
        const QByteArray expected = teamFile({
            {SheetKind::Batting,
             {"Ana", "10", "3", "2", "1", "", "", "2", "1", "", "", "0.300", "0.417", "0.400", ""}},
            {SheetKind::Pitching, {"Beto", "7", "", "", "", "3", "", "", "", "2.57"}},
            {SheetKind::Stolen, {"Ana", "7", "3", "0.700"}},
        });
        QCOMPARE(testfiles::readFile(path), expected);
    }

    // The season report writes its numbers as the sheets and the team file do, a point before
    // the decimals ("0.300", "2.57", "12.5 %"), in Spanish as in English and whatever the
    // C library's and Qt's own numbers: only its words change.
    void reportNumbersAsInEnglish()
    {
        SpanishNumbers numbers;
        const QLocale startLocale;
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
        const auto restore = qScopeGuard([&] {
            QLocale::setDefault(startLocale);
            uilanguage::install(QLocale(QLocale::Spanish, QLocale::Spain));
        });
        Workbook book;
        QCOMPARE(LoadTeam(book, TeamFileName::fromChosenPath(QStringLiteral(
                                    TALLYHAND_RESOURCES "/../tests/rules/workbook/fixtures/"
                                                        "tigers.dat"))),
                 std::nullopt);
        const season::SeasonReport spanish = season::seasonReport(season::seasonInput(book));
        QCOMPARE(uilanguage::install(QLocale(QLocale::English)), QString());
        const season::SeasonReport english = season::seasonReport(season::seasonInput(book));

        const QRegularExpression number(QStringLiteral("^(\\d+(\\.\\d+)?( %)?|\\d+\u2013\\d+)$"));
        QList<season::ReportTable> spanishTables = spanish.sheets;
        spanishTables << spanish.leaders;
        QList<season::ReportTable> englishTables = english.sheets;
        englishTables << english.leaders;
        int numbersSeen = 0;
        for (qsizetype table = 0; table < spanishTables.size(); ++table) {
            const season::ReportTable &es = spanishTables.at(table);
            const season::ReportTable &en = englishTables.at(table);
            QList<QStringList> esRows = es.rows;
            QList<QStringList> enRows = en.rows;
            if (!es.totalRow.isEmpty()) {
                esRows << es.totalRow;
                enRows << en.totalRow;
            }
            QCOMPARE(esRows.size(), enRows.size());
            const QList<bool> numeric = season::numericColumns(es);
            for (qsizetype row = 0; row < esRows.size(); ++row)
                for (qsizetype column = 0; column < numeric.size(); ++column) {
                    if (!numeric.at(column))
                        continue;
                    const QString cell = esRows.at(row).value(column);
                    QCOMPARE(cell, enRows.at(row).value(column));
                    QVERIFY2(cell.isEmpty() || number.match(cell).hasMatch(), qPrintable(cell));
                    numbersSeen += cell.contains(u'.') ? 1 : 0;
                }
        }
        QVERIFY(numbersSeen > 20);
        // The medians in the note under the leaders too.
        const QRegularExpression decimalComma(QStringLiteral("\\d,\\d"));
        QVERIFY2(!spanish.leadersFootnote.contains(decimalComma),
                 qPrintable(spanish.leadersFootnote));
        QVERIFY(spanish.leadersFootnote != english.leadersFootnote);
    }

    // Rates too large for the quick way are written out digit by digit; the point stays a point.
    void largeRatesKeepTheirPoint_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("mask");
        QTest::newRow("1e15") << 1e15 << 3 << "1000000000000000.000";
        QTest::newRow("2.5e15 + 0.5") << 2500000000000000.5 << 2 << "2500000000000000.50";
        QTest::newRow("-4e18") << -4e18 << 3 << "-4000000000000000000.000";
    }
    void largeRatesKeepTheirPoint()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, mask);
        SpanishNumbers numbers;
        if (!numbers.active())
            QSKIP("no Spanish C library locale installed (locales: es_ES.UTF-8)");
        QCOMPARE(cellvalue::rateMask(value, decimals), mask);
    }
};

TALLYHAND_TEST(SpanishTest)
#include "tst_spanish.moc"
