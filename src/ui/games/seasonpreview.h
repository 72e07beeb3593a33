#pragma once

#include "gameops.h"

#include <QLabel>

// Below the game form's table: the player under the cursor, his line on each season sheet as
// it will be after the game, with the sheet's headings, averages included, so that a count
// typed wrong shows in the figures before the game is added.
class SeasonPreview : public QLabel
{
    Q_OBJECT

public:
    explicit SeasonPreview(QWidget *parent = nullptr);

    // Nothing to show for a row without a name; `lines` null when the sheets could not take
    // the game.
    void showPlayer(const QString &player, const SeasonLines *lines);
};
