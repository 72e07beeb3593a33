#include "versiondialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int ChangesColumn = 4;

// At most this many names of players added or removed; " ..." stands for the rest.
constexpr qsizetype NamesShown = 3;

QString translated(const char *text)
{
    return QCoreApplication::translate("VersionDialog", text);
}

QString namesText(const QStringList &names)
{
    const QString more = names.size() > NamesShown ? VersionDialog::tr(" ...") : QString();
    return names.first(std::min(names.size(), NamesShown)).join(VersionDialog::tr(", ")) + more;
}

QString sheetsText(const QList<SheetKind> &sheets)
{
    // In AllSheetKinds order.
    static const char *const Names[] = {
        QT_TRANSLATE_NOOP("VersionDialog", "batting"),
        QT_TRANSLATE_NOOP("VersionDialog", "fielding"),
        QT_TRANSLATE_NOOP("VersionDialog", "pitching"),
        QT_TRANSLATE_NOOP("VersionDialog", "stolen bases"),
    };
    QStringList names;
    for (const SheetKind kind : sheets)
        names << translated(Names[slotOf(kind)]);
    return names.join(VersionDialog::tr(", "));
}

// "added Lopez; removed Kim; order changed on batting; batting, pitching changed"
QString changesText(const std::optional<TeamChanges> &changes)
{
    if (!changes)
        return {};
    if (changes->isEmpty())
        return VersionDialog::tr("no change in the sheets");
    struct Part {
        bool shown;
        const char *text;
        QString argument;
    };
    const Part parts[] = {
        {!changes->added.isEmpty(), QT_TRANSLATE_NOOP("VersionDialog", "added %1"),
         namesText(changes->added)},
        {!changes->removed.isEmpty(), QT_TRANSLATE_NOOP("VersionDialog", "removed %1"),
         namesText(changes->removed)},
        {!changes->reordered.isEmpty(), QT_TRANSLATE_NOOP("VersionDialog", "order changed on %1"),
         sheetsText(changes->reordered)},
        {!changes->changed.isEmpty(), QT_TRANSLATE_NOOP("VersionDialog", "%1 changed"),
         sheetsText(changes->changed)},
    };
    QStringList shown;
    for (const Part &part : parts)
        if (part.shown)
            shown << translated(part.text).arg(part.argument);
    return shown.join(VersionDialog::tr("; "));
}

QStringList lineOf(const TeamVersion &version)
{
    const QLocale locale;
    const QString more =
        version.players > version.firstNames.size() ? VersionDialog::tr(" ...") : QString();
    return {locale.toString(version.savedAt.date(), QLocale::ShortFormat),
            version.savedAt.time().toString(QStringLiteral("HH:mm:ss")),
            QString::number(version.players),
            version.firstNames.join(VersionDialog::tr(", ")) + more,
            changesText(version.changesAfter)};
}

} // namespace

VersionDialog::VersionDialog(const QString &teamBaseName, const QList<TeamVersion> &versions,
                             QWidget *parent)
    : QDialog(parent)
    , list_(new QTreeWidget)
{
    setObjectName(QStringLiteral("VersionForm"));
    setWindowTitle(tr("Restore Earlier Version"));
    auto *layout = new QVBoxLayout(this);
    auto *prompt = new QLabel(tr("Earlier versions of the team file %1.dat, newest first. The "
                                 "one you choose is loaded into the sheets; the file itself "
                                 "changes only when you save. The last column tells what the "
                                 "save after each version changed.")
                                  .arg(teamBaseName));
    prompt->setWordWrap(true);
    layout->addWidget(prompt);

    list_->setObjectName(QStringLiteral("VersionList"));
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setHeaderLabels(
        {tr("Date"), tr("Time"), tr("Players"), tr("First names"), tr("Changed after it")});
    for (const TeamVersion &version : versions) {
        auto *item = new QTreeWidgetItem(lineOf(version));
        item->setToolTip(ChangesColumn, item->text(ChangesColumn)); // when cut off
        list_->addTopLevelItem(item);
    }
    list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    list_->header()->setStretchLastSection(true);
    if (list_->topLevelItemCount() > 0)
        list_->setCurrentItem(list_->topLevelItem(0));
    layout->addWidget(list_);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("&Restore"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(list_, &QTreeWidget::itemActivated, this, &QDialog::accept);
    resize(std::clamp(wholeListWidth(), 560, screen()->availableGeometry().width() * 9 / 10), 360);
}

// The width at which every column shows whole, what each save changed above all.
int VersionDialog::wholeListWidth() const
{
    const QAbstractItemView &view = *list_; // where sizeHintForColumn is public
    int width = 0;
    for (int column = 0; column < list_->columnCount(); ++column)
        width += std::max(view.sizeHintForColumn(column), list_->header()->sectionSizeHint(column));
    const QMargins margins = layout()->contentsMargins();
    return width + 2 * list_->frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent)
           + margins.left() + margins.right();
}

std::optional<int> VersionDialog::chosen() const
{
    const int index = list_->indexOfTopLevelItem(list_->currentItem());
    if (index < 0)
        return std::nullopt;
    return index;
}
