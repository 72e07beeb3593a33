#include "rotationmodel.h"
#include "rotationsearch.h"
#include "rotationteams.h"

#include <QtConcurrent/QtConcurrentRun>
#include <QTest>

#include <random>

using namespace rotation;

namespace {

QString scoreString(const rotationmodel::Score &score)
{
    return QString("(%1, %2, %3)")
        .arg(std::get<0>(score))
        .arg(-std::get<1>(score))
        .arg(std::get<2>(score));
}

// Every lock of the problem, checked cell by cell.
bool keepsLocks(const RotationProblem &problem, const RotationPlan &plan)
{
    for (const RotationLock &lock : problem.locks)
        for (int inning = lock.firstInning; inning <= lock.lastInning; ++inning)
            if (plan.position(inning, lock.player) != lock.position)
                return false;
    return true;
}

// The players in groups of `size` in batting order, each group alike: the later ones take the
// first's positions and preferences; a position nobody may play then goes to a group.
void makeAlike(RotationProblem &problem, int size)
{
    const int players = int(problem.players.size());
    for (int player = 0; player < players; ++player) {
        const RotationPlayer &first = problem.players.at(player - player % size);
        problem.players[player].mayPlay = first.mayPlay;
        problem.players[player].prefers = first.prefers;
        problem.players[player].mayPitchToday = first.mayPitchToday;
    }
    for (int position = 0; position < problem.fielders; ++position) {
        bool anyone = false;
        for (const RotationPlayer &player : std::as_const(problem.players))
            anyone |= player.mayPlay.contains(Position(position));
        const int group = size * (position % (players / size));
        if (!anyone)
            for (int player = group; player < std::min(group + size, players); ++player)
                problem.players[player].mayPlay.insert(Position(position));
    }
}

// The rules that keep a player's innings at one position and on the mound short, each on:
// the partial plans that meet again must agree on what each has played where.
void bindPositionsAndMound(RotationProblem &problem)
{
    RotationRules &rules = problem.rules;
    rules.maxInningsAtOnePosition = std::max(1, problem.innings - 1);
    rules.pitcherLeavesForGood = true;
    rules.noCatchingAfterInningsPitched = 1;
    rules.noPitchingAfterInningsCaught = 2;
}

// Three more locks, each of a player and a position no lock has yet, at a position he may then
// play, for a run of innings: no two locks on one place.
void addLocks(RotationProblem &problem, unsigned seed)
{
    std::mt19937 random(seed);
    for (int lock = 0; lock < 3; ++lock) {
        const int player = int(random() % unsigned(problem.players.size()));
        const int position = int(random() % unsigned(problem.fielders));
        const bool taken = std::any_of(
            problem.locks.cbegin(), problem.locks.cend(), [&](const RotationLock &other) {
                return other.player == player || int(other.position) == position;
            });
        if (taken)
            continue;
        const int first = int(random() % unsigned(problem.innings));
        const int last = first + int(random() % unsigned(problem.innings - first));
        problem.players[player].mayPlay.insert(Position(position));
        problem.locks.append({player, Position(position), first, last});
    }
}

} // namespace

// The search against the plain one of rotationmodel.h: the same fairest plan, tie included,
// or no plan at all; every plan it returns keeps every rule by the model's own checker.
class RotationSearchTest : public QObject
{
    Q_OBJECT

private slots:
    void agreesWithEveryPlanTried_data();
    void agreesWithEveryPlanTried();
    void agreesWhereInningsAtAPositionBind_data();
    void agreesWhereInningsAtAPositionBind();
    void stoppedSearchGivesAPlanThatKeepsTheRules();
    void cancelledAtOnceAnswersUndecided();
    void refusesWhatCannotBePlanned_data();
    void refusesWhatCannotBePlanned();
};

void RotationSearchTest::agreesWithEveryPlanTried_data()
{
    QTest::addColumn<int>("players");
    QTest::addColumn<int>("fielders");
    QTest::addColumn<int>("mostInnings");
    QTest::addColumn<unsigned>("firstSeed");
    QTest::addColumn<QString>("variant");
    QTest::newRow("9 players, nobody sits") << 9 << 9 << 4 << 100u << QString();
    QTest::newRow("10 players, one sits") << 10 << 9 << 3 << 200u << QString();
    QTest::newRow("10 players, ten fielders") << 10 << 10 << 3 << 300u << QString();
    QTest::newRow("10 players, one sits, short games") << 10 << 9 << 2 << 400u << QString();
    // Pairs of players alike in positions and preferences: the mirrored plans tie, and a lock
    // on one of a pair makes the two differ.
    QTest::newRow("twins, one sits") << 10 << 9 << 3 << 500u << QString("twins");
    QTest::newRow("twins, nobody sits") << 9 << 9 << 4 << 600u << QString("twins");
    // Locks the bounds take out of their flows as played.
    QTest::newRow("three more locks, one sits") << 10 << 9 << 3 << 700u << QString("locks");
    // Partial plans that reach one state by different ways, which the search skips once seen:
    // players alike in threes (the ties among them) with locks that set one of them apart,
    // the innings at a position and on the mound capped, never two innings on the bench.
    QTest::newRow("triplets and locks, nobody sits")
        << 9 << 9 << 4 << 900u << QString("triplets locks");
    QTest::newRow("two innings at a position, mound rules")
        << 10 << 9 << 3 << 1000u << QString("mound");
    QTest::newRow("mound rules, nobody sits") << 9 << 9 << 4 << 600u << QString("mound");
    QTest::newRow("twins, mound rules, one sits")
        << 10 << 9 << 3 << 1100u << QString("twins mound");
    QTest::newRow("never two on the bench, locks")
        << 10 << 9 << 3 << 1200u << QString("bench locks");
}

void RotationSearchTest::agreesWithEveryPlanTried()
{
    QFETCH(int, players);
    QFETCH(int, fielders);
    QFETCH(int, mostInnings);
    QFETCH(unsigned, firstSeed);
    QFETCH(QString, variant);
    const unsigned seeds = qEnvironmentVariableIntValue("TALLYHAND_RANDOM_SEEDS") > 0
                               ? unsigned(qEnvironmentVariableIntValue("TALLYHAND_RANDOM_SEEDS"))
                               : 30u;
    int planned = 0;
    int conflicting = 0;
    for (unsigned seed = firstSeed; seed < firstSeed + seeds; ++seed) {
        const int innings = 1 + int(seed * 2654435761u % unsigned(mostInnings));
        RotationProblem problem = rotationteams::randomProblem(seed, players, innings, fielders);
        if (variant.contains("twins"))
            makeAlike(problem, 2);
        if (variant.contains("triplets"))
            makeAlike(problem, 3);
        if (variant.contains("locks"))
            addLocks(problem, seed);
        if (variant.contains("mound"))
            bindPositionsAndMound(problem);
        if (variant.contains("bench"))
            problem.rules.noSittingTwiceInARow = true;
        const rotationmodel::Best plain = rotationmodel::plainSearch(problem);
        const RotationAnswer answer = planRotation(problem);
        const QByteArray where = QString("seed %1, %2 innings: %3")
                                     .arg(seed)
                                     .arg(innings)
                                     .arg(rotationVerdict(answer))
                                     .toUtf8();
        if (!plain.found) {
            QVERIFY2(answer.status == RotationAnswer::Infeasible, where);
            QVERIFY2(!answer.conflict.isEmpty(), where);
            ++conflicting;
            continue;
        }
        ++planned;
        QVERIFY2(answer.status == RotationAnswer::Proven, where);
        const QString broken = rotationmodel::brokenRule(problem, answer.plan);
        QVERIFY2(broken.isEmpty(), where + ": " + broken.toUtf8());
        QVERIFY2(keepsLocks(problem, answer.plan), where);
        const rotationmodel::Cells cells = rotationmodel::cellsOf(answer.plan);
        const rotationmodel::Score score = rotationmodel::scoreOf(problem, cells);
        QVERIFY2(score == plain.score, where + ": the plain search's best is "
                                           + scoreString(plain.score).toUtf8() + ", this "
                                           + scoreString(score).toUtf8());
        QCOMPARE(answer.score.spread, std::get<0>(score));
        QCOMPARE(answer.score.preferredInnings, -std::get<1>(score));
        QCOMPARE(answer.score.positionChanges, std::get<2>(score));
        QVERIFY2(cells == plain.cells, where + ": another plan of the same score won the tie");
        QCOMPARE(answer.bound, answer.score);
    }
    // The seeds give both kinds of problem.
    QVERIFY(planned > 0);
    qInfo("%d planned, %d without a plan", planned, conflicting);
}

// Ten players in ten places for three innings, at most two innings at one position, the mound
// rules on, each player allowed one more position: partial plans that reach the same innings,
// positions last played and bench by different ways differ in what each has played where, which
// decides who may still stay at his position. Two seeds of this family with a plan whose plain
// search is quick; the first is one where a state kept without the innings at each position
// lets another plan win the tie.
void RotationSearchTest::agreesWhereInningsAtAPositionBind_data()
{
    QTest::addColumn<unsigned>("seed");
    for (const unsigned seed : {3013u, 3023u})
        QTest::addRow("seed %u", seed) << seed;
}

void RotationSearchTest::agreesWhereInningsAtAPositionBind()
{
    QFETCH(unsigned, seed);
    RotationProblem problem = rotationteams::randomProblem(seed, 10, 3, 10);
    for (int player = 0; player < problem.players.size(); ++player)
        problem.players[player].mayPlay.insert(Position(player % problem.fielders));
    bindPositionsAndMound(problem);
    QCOMPARE(problem.rules.maxInningsAtOnePosition, 2);
    const rotationmodel::Best plain = rotationmodel::plainSearch(problem);
    QVERIFY(plain.found);
    const RotationAnswer answer = planRotation(problem);
    QCOMPARE(answer.status, RotationAnswer::Proven);
    const QString broken = rotationmodel::brokenRule(problem, answer.plan);
    QVERIFY2(broken.isEmpty(), qPrintable(broken));
    const rotationmodel::Cells cells = rotationmodel::cellsOf(answer.plan);
    QCOMPARE(scoreString(rotationmodel::scoreOf(problem, cells)), scoreString(plain.score));
    QVERIFY2(cells == plain.cells, "another plan of the same score won the tie");
}

// A youth team too big to prove quickly: stopped after its first plans, the search answers
// with the best found, which keeps every rule, and a bound no worse than it.
void RotationSearchTest::stoppedSearchGivesAPlanThatKeepsTheRules()
{
    for (unsigned seed = 1; seed <= 3; ++seed) {
        const RotationProblem problem = rotationteams::youthTeam(12, 6, 9, 4, seed);
        RotationControl control;
        QFuture<RotationAnswer> future =
            QtConcurrent::run([&problem, &control] { return planRotation(problem, &control); });
        while (!future.isFinished() && control.plansFound() < 2)
            QThread::msleep(1);
        control.cancel();
        const RotationAnswer answer = future.result();
        QVERIFY(answer.status == RotationAnswer::NotProven
                || answer.status == RotationAnswer::Proven);
        const QString broken = rotationmodel::brokenRule(problem, answer.plan);
        QVERIFY2(broken.isEmpty(), qPrintable(broken));
        QVERIFY(keepsLocks(problem, answer.plan));
        QVERIFY(!isFairer(answer.score, answer.bound));
        QCOMPARE(answer.score, rotationScore(problem, answer.plan));
        QVERIFY(control.nodes() > 0);
    }
}

void RotationSearchTest::cancelledAtOnceAnswersUndecided()
{
    const RotationProblem problem = rotationteams::youthTeam(12, 6, 9, 4, 1);
    RotationControl control;
    control.cancel();
    const RotationAnswer answer = planRotation(problem, &control);
    // It sees the cancel within its first batches of partial plans; the whole search looks at
    // millions.
    QVERIFY2(answer.nodes < 100000, qPrintable(QString::number(answer.nodes)));
    QVERIFY(answer.status == RotationAnswer::Undecided
            || answer.status == RotationAnswer::NotProven);
    if (answer.status == RotationAnswer::NotProven)
        QVERIFY(rotationmodel::brokenRule(problem, answer.plan).isEmpty());
}

void RotationSearchTest::refusesWhatCannotBePlanned_data()
{
    QTest::addColumn<int>("players");
    QTest::addColumn<int>("fielders");
    QTest::addColumn<int>("innings");
    QTest::addColumn<int>("lockInning");
    QTest::newRow("nobody present") << 0 << 9 << 6 << 0;
    QTest::newRow("26 players") << 26 << 9 << 6 << 0;
    QTest::newRow("eight fielders") << 12 << 8 << 6 << 0;
    QTest::newRow("no innings") << 12 << 9 << 0 << 0;
    QTest::newRow("13 innings") << 12 << 9 << 13 << 0;
    QTest::newRow("a lock past the game") << 12 << 9 << 6 << 6;
}

void RotationSearchTest::refusesWhatCannotBePlanned()
{
    QFETCH(int, players);
    QFETCH(int, fielders);
    QFETCH(int, innings);
    QFETCH(int, lockInning);
    RotationProblem problem;
    for (int player = 0; player < players; ++player)
        problem.players.append({QString("P%1").arg(player), PositionSet::all(), {}, true});
    problem.fielders = fielders;
    problem.innings = innings;
    if (players > 0)
        problem.locks.append({0, Position::Pitcher, lockInning, lockInning});
    const RotationAnswer answer = planRotation(problem);
    QCOMPARE(answer.status, RotationAnswer::Refused);
    QVERIFY(!answer.error.isEmpty());
    QCOMPARE(rotationVerdict(answer), answer.error);
}

QTEST_GUILESS_MAIN(RotationSearchTest)
#include "tst_rotationsearch.moc"
