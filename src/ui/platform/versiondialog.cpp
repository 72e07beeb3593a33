#include "versiondialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QStringList lineOf(const TeamVersion &version)
{
    const QLocale locale;
    const QString more =
        version.players > version.firstNames.size() ? VersionDialog::tr(" ...") : QString();
    return {locale.toString(version.savedAt.date(), QLocale::ShortFormat),
            version.savedAt.time().toString(QStringLiteral("HH:mm:ss")),
            QString::number(version.players),
            version.firstNames.join(VersionDialog::tr(", ")) + more};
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
                                 "changes only when you save.")
                                  .arg(teamBaseName));
    prompt->setWordWrap(true);
    layout->addWidget(prompt);

    list_->setObjectName(QStringLiteral("VersionList"));
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setHeaderLabels({tr("Date"), tr("Time"), tr("Players"), tr("First names")});
    for (const TeamVersion &version : versions)
        list_->addTopLevelItem(new QTreeWidgetItem(lineOf(version)));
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
    resize(560, 360);
}

std::optional<int> VersionDialog::chosen() const
{
    const int index = list_->indexOfTopLevelItem(list_->currentItem());
    if (index < 0)
        return std::nullopt;
    return index;
}
