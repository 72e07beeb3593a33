/*
 * Checks the step from a team's details to the rotation's input: each test builds details by hand
 * or parses them from position abbreviations, converts them, and compares the result with values
 * written out here.
 */
#include "teamrotation.h"

#include <QTest>

using namespace rotation;

// The team's details as the rotation reads them.
class TeamRotationTest : public QObject
{
    Q_OBJECT

private slots:
    // A position written in the details is the position of that name in the rotation.
    void positionsByTheirNames()
    {
        for (int at = 0; at < PositionCount; ++at) {
            const std::optional<FieldPositions> written =
                positionsFromText(positionAbbreviation(Position(at)));
            // QVERIFY2 returns from the test on failure, so the dereference on the next line only
            // happens when the abbreviation was read.
            QVERIFY2(written, qPrintable(positionAbbreviation(Position(at))));
            QCOMPARE(positionSetOf(*written), PositionSet{Position(at)});
        }
    }

    void aPlayer()
    {
        PlayerDetails ana;
        ana.name = QStringLiteral("Ana");
        ana.positions = *positionsFromText(QStringLiteral("P C SS"));
        ana.prefers = *positionsFromText(QStringLiteral("SS"));
        const RotationPlayer player = rotationPlayer(ana);
        QCOMPARE(player.name, QStringLiteral("Ana"));
        QCOMPARE(player.mayPlay,
                 (PositionSet{Position::Pitcher, Position::Catcher, Position::Shortstop}));
        QCOMPARE(player.prefers, PositionSet{Position::Shortstop});
        QVERIFY(player.mayPitchToday);
    }

    // Left empty, the allowed positions widen to the full set, while empty preferences stay empty.
    void noPositionsIsEveryOne()
    {
        PlayerDetails bo;
        bo.name = QStringLiteral("Bo");
        QCOMPARE(rotationPlayer(bo).mayPlay, PositionSet::all());
        QVERIFY(rotationPlayer(bo).prefers.isEmpty());
    }

    void theRules()
    {
        // These values are matched to fields by position, so adding or moving a field in
        // PlayingTime means revisiting this list. Rules not set in expected keep their defaults
        // and are compared too.
        const PlayingTime playingTime{4, true, false, 2, true, true, {}};
        RotationRules expected;
        expected.minInningsInField = 4;
        expected.noSittingTwiceInARow = true;
        expected.maxInningsAtOnePosition = 2;
        expected.pitcherLeavesForGood = true;
        QCOMPARE(rotationRules(playingTime), expected);
    }
};

QTEST_GUILESS_MAIN(TeamRotationTest)
#include "tst_teamrotation.moc"
