#pragma once

#include "shownmainwindow.h"
#include "showntexts.h"

#include <QTest>

// What the English and the Spanish suites check alike, each in its own language: the texts of
// the table and the menus' accelerators, in a main window made for each test.
class LanguageTest : public QObject
{
    Q_OBJECT

public:
    explicit LanguageTest(bool spanish)
        : spanish_(spanish)
    {}

protected:
    ShownMainWindow shown;

private slots:
    void init() { QVERIFY(shown.open()); }
    void cleanup() { shown.close(); }

    void textsAsShown_data() { showntexts::addRows(spanish_); }
    void textsAsShown()
    {
        QFETCH(int, index);
        QFETCH(QString, expected);
        QCOMPARE(showntexts::table().at(std::size_t(index)).shown(*shown.window), expected);
    }

    void acceleratorsDifferWithinEachMenu()
    {
        const QStringList clashes = showntexts::acceleratorClashes(*shown.window);
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(u'\n')));
    }

private:
    bool spanish_;
};
