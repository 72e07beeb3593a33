/*
 * Puts writeWholeFile through its cases, each in a fresh temporary folder. A test sets up what
 * stands at the path, makes the call and compares the returned optional: empty for success, a
 * reason when the write is refused. It then looks at the bytes, and at a listing of the folder
 * that would show up anything left beside the target. The umask belongs to the whole process, so
 * it is changed by a guard that lives only around the write.
 */
#include "faulttesting.h"
#include "testregistry.h"
#include "wholefile.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <thread>
#include <vector>

#include <sys/stat.h>

using testfiles::readFile;
using testfiles::writeFile;

namespace {

// Keeps only the nine permission bits. A failed stat gives 0, which no row of the table below
// expects, so a missing file fails the comparison.
mode_t modeOf(const QString &path)
{
    struct stat status;
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 0777 : 0;
}

// Sets the process's umask for as long as this lives.
class UmaskGuard
{
public:
    // umask() returns the mask it replaces, so one call both sets the new mask and saves the old
    // one.
    explicit UmaskGuard(mode_t mask)
        : saved_(::umask(mask))
    {}
    ~UmaskGuard() { ::umask(saved_); }
    // A copy would put the old mask back a second time, perhaps after someone else had changed it.
    UmaskGuard(const UmaskGuard &) = delete;
    UmaskGuard &operator=(const UmaskGuard &) = delete;

private:
    mode_t saved_;
};

QStringList entriesOf(const QString &folder)
{
    // Hidden and System entries are included so that a leftover with a dotted name, or a named
    // pipe, is listed too. Sorting by name lets callers compare against a fixed list.
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

} // namespace

// Replacing a file whole, as the team file, the settings and the exports are written.
class WholeFileTest : public QObject
{
    Q_OBJECT

private slots:
    void theFileKeepsWhoMayReadIt_data()
    {
        QTest::addColumn<int>("before"); // 0: no file yet
        QTest::addColumn<int>("umask");
        QTest::addColumn<int>("after");
        // A new file under 022 would come out as 0666 & ~022 = 0644, so 0600 here shows that the
        // old file's mode was carried over.
        QTest::newRow("private file") << 0600 << 022 << 0600;
        // The other direction: umask 077 would strip the group's read bit, yet the old mode has to
        // survive it.
        QTest::newRow("group may read") << 0640 << 077 << 0640;
        QTest::newRow("new file, usual umask") << 0 << 022 << 0644;
        // 0666 & ~077 = 0600: with no old file to go by, the umask decides.
        QTest::newRow("new file, private umask") << 0 << 077 << 0600;
    }

    void theFileKeepsWhoMayReadIt()
    {
        QFETCH(int, before);
        QFETCH(int, umask);
        QFETCH(int, after);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("tigers.dat");
        if (before != 0) {
            QVERIFY(writeFile(path, "old"));
            // chmod is not subject to the umask, so the old file has exactly the row's mode.
            QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode_t(before)), 0);
        }
        {
            // The inner block puts the process's mask back before the checks, and also when the
            // comparison fails and returns early.
            const UmaskGuard mask{mode_t(umask)};
            QCOMPARE(writeWholeFile(path, "new"), std::nullopt);
        }
        QCOMPARE(readFile(path), QByteArray("new"));
        QCOMPARE(int(modeOf(path)), after);
        QCOMPARE(entriesOf(dir.path()), QStringList{"tigers.dat"});
    }

    // As the coach keeps his team file elsewhere and links to it.
    void aLinkIsFollowed()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid() && QDir(dir.path()).mkdir("season"));
        const QString target = dir.filePath("season/tigers.dat");
        const QString link = dir.filePath("tigers.dat");
        QVERIFY(writeFile(target, "old"));
        QVERIFY(QFile::link(target, link));

        QCOMPARE(writeWholeFile(link, "new"), std::nullopt);

        // Had the link's own name been replaced, it would now be an ordinary file and the target
        // would still hold the old bytes.
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(readFile(target), QByteArray("new"));
        QCOMPARE(entriesOf(dir.filePath("season")), QStringList{"tigers.dat"});
    }

    void whatIsNotAFileIsNotReplaced_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("named pipe") << "pipe"
                                    << "it is a named pipe, not a file";
        QTest::newRow("link to /dev/null") << "device"
                                           << "it is a device, not a file";
        QTest::newRow("folder") << "folder"
                                << "it is a folder";
    }

    void whatIsNotAFileIsNotReplaced()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("export.csv");
        // Made only for the pipe row, but declared out here so that it lives through the write and
        // the checks. Being declared after the folder, it is destroyed before it.
        std::optional<faulttesting::PipeWatch> pipe;
        if (kind == "pipe") {
            pipe.emplace(path, "a writer came");
            QVERIFY(pipe->made());
        } else if (kind == "device") {
            QVERIFY(QFile::link("/dev/null", path));
        } else {
            QVERIFY(QDir(dir.path()).mkdir("export.csv"));
        }

        // Even with this in-place mode passed, the call must refuse and give the row's reason.
        QCOMPARE(writeWholeFile(path, "bytes", InPlaceWrite::WhenFolderIsLocked), reason);

        QCOMPARE(entriesOf(dir.path()), QStringList{"export.csv"});
    }

    // Writes from several threads at once, into one folder: each file ends whole, as one of
    // the writes left it, and no temporary file stays behind.
    void threadsWriteSideBySide()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        constexpr int Threads = 4;
        constexpr int Writes = 50;
        // The text and the length both depend on the write: thread 2, write 49 gives "2049" 249
        // times, 996 bytes. Pieces of two writes mixed together would therefore not match.
        const auto bytesOf = [](int thread, int write) {
            return QByteArray::number(thread * 1000 + write).repeated(200 + write);
        };
        // Sized before the threads start. Each thread touches only its own element, so no lock is
        // needed.
        std::vector<std::optional<QString>> failures(Threads);
        std::vector<std::thread> threads;
        for (int thread = 0; thread < Threads; ++thread)
            threads.emplace_back([&, thread] {
                // A thread stops at its first failure and leaves the reason in its slot; the
                // comparisons wait for the main thread.
                for (int write = 0; write < Writes && !failures[thread]; ++write) {
                    failures[thread] =
                        writeWholeFile(dir.filePath("shared.dat"), bytesOf(thread, write));
                    if (!failures[thread])
                        failures[thread] =
                            writeWholeFile(dir.filePath(QStringLiteral("own%1.dat").arg(thread)),
                                           bytesOf(thread, write));
                }
            });
        // Joining comes first: only then may the slots and files be read without racing the
        // writers.
        for (std::thread &thread : threads)
            thread.join();

        for (int thread = 0; thread < Threads; ++thread) {
            QCOMPARE(failures[thread], std::nullopt);
            QCOMPARE(readFile(dir.filePath(QStringLiteral("own%1.dat").arg(thread))),
                     bytesOf(thread, Writes - 1));
        }
        const QByteArray shared = readFile(dir.filePath("shared.dat"));
        bool isLastOfAThread = false;
        // Within a thread, write 49 comes after all its others, so the file can only end as one of
        // "49", "1049", "2049" or "3049", each repeated 249 times.
        for (int thread = 0; thread < Threads; ++thread)
            isLastOfAThread = isLastOfAThread || shared == bytesOf(thread, Writes - 1);
        QVERIFY(isLastOfAThread);
        // The extra parentheses keep the macro from splitting the braced list at its commas.
        QCOMPARE(entriesOf(dir.path()),
                 (QStringList{"own0.dat", "own1.dat", "own2.dat", "own3.dat", "shared.dat"}));
    }
};

TALLYHAND_TEST(WholeFileTest)
#include "tst_wholefile.moc"
