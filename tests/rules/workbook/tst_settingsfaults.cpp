#include "faulttesting.h"
#include "inningssetting.h"
#include "testregistry.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace {

using namespace faulttesting;

// pennant.ini as each setting leaves it.
const QByteArray SevenLine(" 7 \r\n");
const QByteArray NineLine(" 9 \r\n");

} // namespace

class SettingsFaultsTest : public QObject
{
    Q_OBJECT

private slots:
    void diskFullKeepsTheOldSetting();
    void killedWriteLeavesOldOrNewSetting();
};

void SettingsFaultsTest::diskFullKeepsTheOldSetting()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(inningssetting::fileName());
    QVERIFY(writeFile(path, NineLine));

    // Room for less than the one line.
    const Child child = Child::start([&](int report) {
        const rlimit limit{2, 2};
        ::signal(SIGXFSZ, SIG_IGN);
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return tell(report, "skip:the file size limit cannot be set");
        const std::optional<QString> reason = inningssetting::write(7, path);
        tell(report, reason ? "failed:" + reason->toUtf8() : QByteArray("written"));
    });
    QVERIFY(child.pid > 0);
    const QByteArray report = readUntilClosed(child.report);
    const int status = child.wait();
    QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    if (report.startsWith("skip:"))
        QSKIP(report.mid(5).constData());

    // The reason is the system's own.
    QCOMPARE(QString::fromUtf8(report), "failed:" + QString::fromLocal8Bit(::strerror(EFBIG)));
    QCOMPARE(readFile(path), NineLine);
    QCOMPARE(inningssetting::read(path), 9);
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{inningssetting::fileName()});
}

void SettingsFaultsTest::killedWriteLeavesOldOrNewSetting()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(inningssetting::fileName());
    QVERIFY(writeFile(path, NineLine));

    const QString problem = killDuringWrites(
        300, 19690720, 2000,
        [&](int write) { return inningssetting::write(write % 2 == 0 ? 7 : 9, path); },
        [&](int kill) {
            const QByteArray found = readFile(path);
            if (found == SevenLine || found == NineLine)
                return QString();
            return QStringLiteral("kill %1 left \"%2\"")
                .arg(kill)
                .arg(QString::fromLatin1(found.toPercentEncoding()));
        });
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // What a killed write left behind is never taken for the setting.
    for (const QString &name :
         QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        QVERIFY2(name == inningssetting::fileName() || !name.endsWith(QLatin1String(".ini")),
                 qPrintable(name));
}

TALLYHAND_TEST(SettingsFaultsTest)

#include "tst_settingsfaults.moc"
