#include "languagetest.h"
#include "testregistry.h"
#include "uilanguage.h"

#include <QTest>

// Without a Spanish user the program speaks English exactly as written, and a language it has
// no translation for changes nothing. This suite never loads the Spanish translation.
class EnglishTest : public LanguageTest
{
    Q_OBJECT

public:
    EnglishTest()
        : LanguageTest(false)
    {}

private slots:
    void initTestCase()
    {
        // Before any text is fetched: the sheets' texts are translated once, on first use.
        for (const QLocale &locale :
             {QLocale(QLocale::French, QLocale::France),
              QLocale(QLocale::English, QLocale::UnitedStates), QLocale::c()})
            QCOMPARE(uilanguage::install(locale), QString());
        QCOMPARE(uilanguage::current(), QString());
    }
};

TALLYHAND_TEST(EnglishTest)
#include "tst_english.moc"
