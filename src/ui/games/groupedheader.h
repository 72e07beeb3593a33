#pragma once

#include <QHeaderView>
#include <QList>
#include <QString>

// A horizontal header of two lines: the columns' own headings below, and above them the name
// of the group each column belongs to, written once across the group. A column in no group
// has its heading across both lines.
class GroupedHeader : public QHeaderView
{
    Q_OBJECT

public:
    struct Group {
        int first;
        int last;
        QString title;
    };

    explicit GroupedHeader(QWidget *parent = nullptr);

    void setGroups(QList<Group> groups);
    const QList<Group> &groups() const { return groups_; }
    // The width the group's title needs, to size its columns by.
    int titleWidth(const Group &group) const;
    // The width a column's heading needs.
    int headingWidth(int section) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;

private:
    const Group *groupOf(int section) const;
    int lineHeight() const;
    QRect groupRect(const Group &group) const;
    void paintHeading(QPainter &painter, const QRect &rect, const QString &text, int section,
                      QStyleOptionHeader::SectionPosition position) const;

    QList<Group> groups_;
};
