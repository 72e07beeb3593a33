#pragma once

#include "shownmainwindow.h"
#include "showntexts.h"

#include <QTest>

// What the English and the Spanish suites check alike, each in its own language: the texts of
// the table and the accelerators of every menu and window, in a main window made for each
// test.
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

    // No two items of a menu, no two menus of a menu bar and no two buttons or fields of a
    // window share an accelerator letter; the captions as given have no such pair either.
    void acceleratorsDifferInEachGroup_data()
    {
        QTest::addColumn<QStringList>("texts");
        ShownMainWindow windows;
        QVERIFY(windows.open());
        for (const showntexts::KeyGroup &group : showntexts::keyGroups(*windows.window))
            QTest::newRow(qPrintable(group.name)) << group.texts;
        windows.close();
    }
    void acceleratorsDifferInEachGroup()
    {
        QFETCH(QStringList, texts);
        QVERIFY2(texts.size() > 1, qPrintable(texts.join(u'|')));
        const QStringList clashes = showntexts::clashes(texts);
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(u'\n')));
    }

private:
    bool spanish_;
};
