#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class QPainter;
class QRect;

// The dugout card: one landscape page to hang in the dugout, in type large enough to read at
// arm's length: the team, the date and the opponent; the batting order with jersey numbers;
// who plays each position in each inning and who sits; the pitch limit of the day of each
// pitcher the plan puts on the mound. Drawn as text, so that a PDF of it is searchable.
struct DugoutCard {
    struct Batter {
        QString number; // the jersey number, "" for none
        QString name;
    };
    struct PitchLimit {
        QString name;
        QString limit; // "up to 75 pitches", as the window words it
    };

    QString team;
    QDate date;
    QString opponent;
    QList<Batter> battingOrder;
    QStringList positions;       // the grid's rows, "P", "C" ...
    QList<QStringList> fielders; // [position][inning]: the name, "" for nobody
    QList<QStringList> bench;    // [inning]: those who sit
    QList<PitchLimit> pitchLimits;
    int innings = 0;
};

namespace dugoutcard {

// The smallest type of a name on the card, in points on paper of Letter or A4 size.
inline constexpr double SmallestNameSize = 12;

// Draws the card into the page (the printable area, in the painter's coordinates), turned a
// quarter when the page stands upright so that the card is always landscape.
void paint(QPainter &painter, const QRect &page, const DugoutCard &card);
// The card as a one-page landscape PDF.
QByteArray pdf(const DugoutCard &card, const QString &title);

} // namespace dugoutcard
