/*
 * Makes writes of the innings setting run out of room, die halfway or meet a folder that takes no
 * new file, then checks what the setting's file holds. The size limit and the loss of root rights
 * last for the life of a process, so they are set in a child, which answers with one text:
 * "skip:", "failed:" or "written". The test turns a skip into QSKIP and judges the other answers
 * by the bytes on disk, the value read back and the names in the folder. Each test has a temporary
 * folder of its own.
 */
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

// What a write of the setting in a child ended with, for the test to hear.
void tellWritten(int report, const std::optional<QString> &failure)
{
    tell(report, failure ? "failed:" + failure->toUtf8() : QByteArray("written"));
}

} // namespace

class SettingsFaultsTest : public QObject
{
    Q_OBJECT

private slots:
    void diskFullKeepsTheOldSetting();
    void killedWriteLeavesOldOrNewSetting();
    void lockedFolderWritesInPlace_data();
    void lockedFolderWritesInPlace();
};

void SettingsFaultsTest::diskFullKeepsTheOldSetting()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(inningssetting::fileName());
    QVERIFY(writeFile(path, NineLine));

    // Room for less than the one line.
    const std::optional<QByteArray> report = reportOfChild([&](int channel) {
        // The line is five bytes, so a write stops after two, at " 7". With SIGXFSZ ignored, the
        // write fails with EFBIG; by default the signal would end the child before it could
        // report.
        const rlimit limit{2, 2};
        ::signal(SIGXFSZ, SIG_IGN);
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return tell(channel, "skip:the file size limit cannot be set");
        tellWritten(channel, inningssetting::write(7, path));
    });
    QVERIFY(report);
    if (report->startsWith("skip:"))
        QSKIP(report->mid(5).constData());

    // The reason is the system's own.
    QCOMPARE(QString::fromUtf8(*report), "failed:" + QString::fromLocal8Bit(::strerror(EFBIG)));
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

    // Even writes store 7 and odd ones 9, so the content keeps changing between kills. Both lines
    // are five bytes long, so only a comparison of the bytes tells them apart.
    const QString problem = killDuringWrites(
        300, 19690720, 2000,
        [&](int write) { return inningssetting::write(write % 2 == 0 ? 7 : 9, path); },
        [&](int kill) {
            const QByteArray found = readFile(path);
            if (found == SevenLine || found == NineLine)
                return QString();
            // Percent encoding makes blanks and line ends visible: a line cut after its digit
            // shows as "%207", an empty file as "".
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

void SettingsFaultsTest::lockedFolderWritesInPlace_data()
{
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<bool>("fileWritable");
    QTest::addColumn<bool>("written");

    // The folder takes no temporary file, the file itself takes the new line.
    QTest::newRow("writable file") << true << true << true;
    QTest::newRow("read-only file") << true << false << false;
    // A new file needs write permission on the folder, so without an old file there is nothing to
    // write in place.
    QTest::newRow("no file") << false << false << false;
}

void SettingsFaultsTest::lockedFolderWritesInPlace()
{
    QFETCH(bool, fileExists);
    QFETCH(bool, fileWritable);
    QFETCH(bool, written);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The child may run as another user: it must reach the folder, and own the file.
    QVERIFY(QFile::setPermissions(dir.path(), QFile::permissions(dir.path()) | QFile::ExeOther));
    const QString folder = dir.filePath("locked");
    QVERIFY(QDir(dir.path()).mkdir("locked"));
    const QString path = QDir(folder).filePath(inningssetting::fileName());
    if (fileExists) {
        QVERIFY(writeFile(path, NineLine));
        // Only root can give a file away, and only root's child changes user. Without this the
        // owner bits set next would not apply to the child, and the writable row would fail.
        if (::geteuid() == 0)
            QCOMPARE(::chown(QFile::encodeName(path).constData(), Nobody, Nobody), 0);
        QVERIFY(QFile::setPermissions(path, fileWritable ? QFile::ReadOwner | QFile::WriteOwner
                                                         : QFile::ReadOwner));
    }
    // Declared after the temporary folder, so destroyed before it: files in a folder without write
    // permission cannot be removed.
    const PermissionsGuard restore(folder);
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther
                                              | QFile::ExeOther));

    const std::optional<QByteArray> report = reportOfChild([&](int channel) {
        // Root passes permission checks whatever the bits say, so its rights go first. The access
        // check then asks as the user who will do the writing.
        if (const QByteArray reason = dropRootRights(); !reason.isEmpty())
            return tell(channel, "skip:" + reason);
        if (::access(QFile::encodeName(folder).constData(), W_OK) == 0)
            return tell(channel, "skip:permission bits do not stop writes for this user");
        tellWritten(channel, inningssetting::write(7, path));
    });
    QVERIFY(report);
    if (report->startsWith("skip:"))
        QSKIP(report->mid(5).constData());

    QCOMPARE(*report == "written", written);
    QVERIFY2(written || report->size() > QByteArray("failed:").size(), report->constData());
    QCOMPARE(readFile(path), written ? SevenLine : fileExists ? NineLine : QByteArray());
    // A refused write leaves 9 where there was a file. Where there was none, reading gives 6, the
    // value for a missing file.
    QCOMPARE(inningssetting::read(path), written ? 7 : fileExists ? 9 : 6);
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             fileExists ? QStringList{inningssetting::fileName()} : QStringList{});
}

TALLYHAND_TEST(SettingsFaultsTest)

#include "tst_settingsfaults.moc"
