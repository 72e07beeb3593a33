#pragma once

#include "gridview.h"

#include <QHeaderView>

// A grid's header whose size hint, the largest of its sections as the style lays them out, is
// worked out once for each font, style and set of section texts and shared by every header
// showing them: each new sheet's headers would otherwise measure every section again.
class GridHeader : public QHeaderView
{
    Q_OBJECT

public:
    explicit GridHeader(Qt::Orientation orientation, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    // Until the grid has hidden its header row and column and chosen the headings' font, the
    // header is measured for nothing: its size hint stays empty until then.
    void startMeasuring() { measuring_ = true; }

private:
    mutable MeasureContext context_;
    bool measuring_ = false;
};
