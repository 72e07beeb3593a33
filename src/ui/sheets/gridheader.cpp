#include "gridheader.h"

#include <QHash>

GridHeader::GridHeader(Qt::Orientation orientation, QWidget *parent)
    : QHeaderView(orientation, parent)
{}

// The sections hidden are left out of the size hint, and so out of the key; the texts are the
// rest of what the style measures (the grid gives its headers no font, icon or size of their
// own).
QSize GridHeader::sizeHint() const
{
    if (!measuring_)
        return {};
    if (!model())
        return QHeaderView::sizeHint();
    const bool horizontal = orientation() == Qt::Horizontal;
    QString key =
        context_.of(*this, (logicalDpiX() * 2 + int(horizontal)) * 2 + int(isSortIndicatorShown()));
    for (int section = 0; section < count(); ++section)
        if (!isSectionHidden(section))
            key += model()->headerData(section, orientation()).toString() + u'\n';
    static QHash<QString, QSize> measured;
    if (const auto known = measured.constFind(key); known != measured.cend())
        return *known;
    return *measured.insert(key, QHeaderView::sizeHint());
}
