/*
 * Starts typist processes, kills each at a random moment, and then opens a main window on the data
 * folder the dead process left. The typist writes a line with a time and a fingerprint for its
 * work, and the fingerprint of the restored workbook is looked up among those lines. Several
 * typists run at once, but killing and checking one holds up the polling of the others. A run has
 * to be killed before it is checked, because the ages of its changes are measured back from the
 * kill.
 */
#include "fakedesktop.h"
#include "history.h"
#include "killtyping.h"
#include "mainwindow.h"
#include "testregistry.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <list>
#include <memory>

#include <signal.h>

namespace {

// What the recovery copy promises: every change at least this old is in it.
constexpr qint64 PromisedMs = 2000;
constexpr int AtOnce = 8;

// An unset, unreadable, zero or negative TALLYHAND_KILL_RUNS gives 200 runs.
int runs()
{
    const int asked = qEnvironmentVariableIntValue("TALLYHAND_KILL_RUNS");
    return asked > 0 ? asked : 200;
}

// The work after one key, and when.
struct Moment {
    // Compared directly with killtyping::nowMs() in this process, so the typist must take its
    // times from the same clock.
    qint64 atMs;
    QByteArray fingerprint;
};

// One typist, from its start until it is killed.
struct Run {
    int number = 0;
    quint32 seed = 0;
    QTemporaryDir folder;
    QProcess typist;
    // Holds output not yet ended by a newline, so a line split between two reads waits here for
    // its rest.
    QByteArray output;
    QList<Moment> moments;
    qint64 killAfterMs = 0; // after the first key
    qint64 killedAtMs = 0;

    void start()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // A data folder for each run keeps the recovery copies of typists running side by side
        // apart.
        environment.insert(QStringLiteral("XDG_DATA_HOME"), dataFolder());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        typist.setProcessEnvironment(environment);
        typist.setWorkingDirectory(folder.path());
        typist.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        typist.start(QStringLiteral(TALLYHAND_TYPIST),
                     {QString::number(seed), QCoreApplication::applicationName()});
    }
    QString dataFolder() const { return folder.filePath(QStringLiteral("data")); }

    void readMoments()
    {
        // With "10 aa\n25 b" in the buffer, one moment is added and "25 b" stays for the next
        // call.
        output += typist.readAllStandardOutput();
        qsizetype end;
        while ((end = output.indexOf('\n')) >= 0) {
            const QList<QByteArray> fields = output.left(end).split(' ');
            output.remove(0, end + 1);
            if (fields.size() == 2)
                moments << Moment{fields.at(0).toLongLong(), fields.at(1)};
        }
    }
    bool due() const
    {
        // The delay counts from the first key, so a slow process start doesn't shorten the typing.
        return !moments.isEmpty() && killtyping::nowMs() >= moments.first().atMs + killAfterMs;
    }
    void kill()
    {
        // Taken before the signal, so no change is counted as older than it was when the process
        // died.
        killedAtMs = killtyping::nowMs();
        ::kill(pid_t(typist.processId()), SIGKILL);
        // Output still in the pipe is read after the process has ended, which makes the list of
        // moments complete for check().
        typist.waitForFinished(-1);
        readMoments();
    }
    // The first moment the restored work may be: the last one at least PromisedMs old.
    qsizetype oldestAllowed() const
    {
        // With moments at 100, 1500 and 2400 and a kill at 3600, the limit is 1600 and the result
        // is 1. It stays -1 if no moment is old enough.
        qsizetype last = -1;
        for (qsizetype index = 0; index < moments.size(); ++index)
            if (moments.at(index).atMs <= killedAtMs - PromisedMs)
                last = index;
        return last;
    }
};

} // namespace

// The program killed at random moments while the coach types: every start after it offers
// the recovery copy, and restoring it brings back at least every change two seconds old.
class KillAndRestoreTest : public QObject
{
    Q_OBJECT

    // What a start after the kill brings back, through the main window as OK opens it.
    QByteArray restoreAfter(Run &run, int &questions)
    {
        const QByteArray savedData = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(run.dataFolder()));
        FakeDesktop desktop;
        // Queued before the window is built, because the question is asked during its
        // construction.
        desktop.questionAnswers.enqueue(0); // Restore
        QByteArray restored;
        {
            MainWindow window(desktop);
            questions = int(desktop.questions.size());
            restored = killtyping::fingerprint(window.workbook());
            // Restored work must count as unsaved; the word replaces the fingerprint so that
            // check() doesn't accept it otherwise.
            if (window.workbook().history().isClean())
                restored = "clean";
        }
        qputenv("XDG_DATA_HOME", savedData);
        return restored;
    }

    void check(Run &run)
    {
        int questions = 0;
        const QByteArray restored = restoreAfter(run, questions);
        const QString where =
            QStringLiteral("run %1 (seed %2), killed %3 ms after the first key of %4")
                .arg(run.number)
                .arg(run.seed)
                .arg(run.killedAtMs - run.moments.value(0).atMs)
                .arg(run.moments.size());
        QVERIFY2(questions == 1, qPrintable(where + QStringLiteral(": no copy was offered")));
        const qsizetype oldest = run.oldestAllowed();
        QVERIFY2(oldest >= 0, qPrintable(where + QStringLiteral(": no key two seconds old")));
        qsizetype found = -1;
        // Newer work than the promise requires is accepted too, up to the last key read.
        for (qsizetype index = oldest; index < run.moments.size(); ++index)
            if (run.moments.at(index).fingerprint == restored)
                found = index;
        QVERIFY2(found >= 0,
                 qPrintable(where
                            + QStringLiteral(": the work restored is older than %1 ms, or "
                                             "was never typed")
                                  .arg(PromisedMs)));
    }

private slots:
    void everyKillKeepsTheChangesTwoSecondsOld()
    {
        QRandomGenerator random(20261221);
        // A list builds each Run in place and never moves it, which a QProcess member requires.
        std::list<Run> running;
        int started = 0;
        int checked = 0;
        while (checked < runs()) {
            while (started < runs() && int(running.size()) < AtOnce) {
                Run &run = running.emplace_back();
                run.number = ++started;
                run.seed = random.generate();
                // Gives 2200 to 4499 ms, above PromisedMs, so a run that is due already has a
                // first key old enough for oldestAllowed().
                run.killAfterMs = 2200 + random.bounded(2300);
                run.start();
                QVERIFY2(run.typist.waitForStarted(), qPrintable(run.typist.errorString()));
            }
            QTest::qWait(5);
            for (auto each = running.begin(); each != running.end();) {
                each->readMoments();
                if (each->typist.state() == QProcess::NotRunning)
                    QFAIL(qPrintable(
                        QStringLiteral("run %1: the typist ended by itself").arg(each->number)));
                if (!each->due()) {
                    ++each;
                    continue;
                }
                each->kill();
                check(*each);
                // A failed QVERIFY2 returns only from check(), so the failure has to be looked up
                // here to stop the loop.
                if (QTest::currentTestFailed())
                    return;
                ++checked;
                each = running.erase(each);
            }
        }
    }
};

TALLYHAND_TEST(KillAndRestoreTest)
#include "tst_killrestore.moc"
