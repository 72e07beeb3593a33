/*
 * Draws a horizontal table header two lines high, with a title spanning each group of adjacent
 * columns above the columns' own headings. QHeaderView paints the sections one by one through
 * paintSection, which leaves the upper half free for grouped columns, and paintEvent then adds the
 * titles. The width methods let the owning view size its columns so that headings and titles fit.
 */
#include "groupedheader.h"

#include <QPainter>
#include <QStyleOptionHeader>

GroupedHeader::GroupedHeader(QWidget *parent)
    : QHeaderView(Qt::Horizontal, parent)
{
    setSectionsClickable(false);
    setHighlightSections(false);
    // Fixed sections keep the user from dragging columns narrower than their headings and titles.
    setSectionResizeMode(QHeaderView::Fixed);
}

void GroupedHeader::setGroups(QList<Group> groups)
{
    groups_ = std::move(groups);
    // The layout is told to ask for the size again, and the viewport is repainted because the
    // titles are not part of any section.
    updateGeometry();
    viewport()->update();
}

const GroupedHeader::Group *GroupedHeader::groupOf(int section) const
{
    // Both ends are inclusive. The pointer returned leads into groups_ and is good only until the
    // next setGroups.
    for (const Group &group : groups_)
        if (section >= group.first && section <= group.last)
            return &group;
    return nullptr;
}

int GroupedHeader::lineHeight() const
{
    QStyleOptionHeader option;
    option.initFrom(this);
    // A capital and a letter with a descender stand for the full height of a line of text.
    option.text = QStringLiteral("Xg");
    return style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), this).height();
}

int GroupedHeader::titleWidth(const Group &group) const
{
    const int margins = 4 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
    return fontMetrics().horizontalAdvance(group.title) + margins;
}

int GroupedHeader::headingWidth(int section) const
{
    QStyleOptionHeader option;
    option.initFrom(this);
    option.text = model() ? model()->headerData(section, orientation()).toString() : QString();
    const int margins = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, &option, this);
    // The larger of the two is taken, so a heading has its text and margins even where the style
    // asks for less.
    return qMax(style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), this).width(),
                fontMetrics().horizontalAdvance(option.text) + margins);
}

QSize GroupedHeader::sizeHint() const
{
    QSize hint = QHeaderView::sizeHint();
    hint.setHeight(2 * lineHeight());
    return hint;
}

QRect GroupedHeader::groupRect(const Group &group) const
{
    // Positions are relative to the viewport, so the left edge turns negative when the group is
    // partly scrolled away and the title moves with its columns.
    const int left = sectionViewportPosition(group.first);
    const int right = sectionViewportPosition(group.last) + sectionSize(group.last);
    return QRect(left, 0, right - left, height() / 2);
}

void GroupedHeader::paintHeading(QPainter &painter, const QRect &rect, const QString &text,
                                 int section, QStyleOptionHeader::SectionPosition position) const
{
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.rect = rect;
    option.section = section;
    option.text = text;
    option.textAlignment = Qt::AlignCenter;
    option.position = position;
    style()->drawControl(QStyle::CE_Header, &option, &painter, this);
}

// A grouped column's heading takes the lower line; the group's title is painted over the
// upper line of all its columns at once, in paintEvent.
void GroupedHeader::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    const QString text = model()->headerData(logicalIndex, orientation()).toString();
    if (!groupOf(logicalIndex)) {
        paintHeading(*painter, rect, text, logicalIndex, QStyleOptionHeader::OnlyOneSection);
        return;
    }
    QRect lower = rect;
    // The split must agree with groupRect: at a height of 41 the title covers rows 0 to 19 and the
    // heading starts at 20, without gap or overlap.
    lower.setTop(rect.top() + rect.height() / 2);
    paintHeading(*painter, lower, text, logicalIndex, QStyleOptionHeader::Middle);
}

void GroupedHeader::paintEvent(QPaintEvent *event)
{
    // The sections come first, as painting them later could cover the titles.
    QHeaderView::paintEvent(event);
    QPainter painter(viewport());
    for (const Group &group : groups_)
        paintHeading(painter, groupRect(group), group.title, group.first,
                     QStyleOptionHeader::OnlyOneSection);
}
