#include "rusureform.h"

#include "artwork.h"
#include "geometry.h"

#include <QFont>
#include <QPushButton>

namespace {

QFont buttonFont()
{
    QFont font(QStringLiteral("Sans Serif"), 12);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

} // namespace

RUSureForm::RUSureForm(QWidget *parent)
    : QDialog(parent)
    , exitButton_(new QPushButton(this))
    , cancelButton_(new QPushButton(this))
{
    setObjectName(QStringLiteral("RUSureForm"));
    setWindowTitle(tr("ARE YOU SURE?"));
    setModal(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(colours);
    setAutoFillBackground(true);
    setFixedSize(twipsToPixelsX(*this, 4950), twipsToPixelsY(*this, 1440));

    exitButton_->setObjectName(QStringLiteral("Command3D1"));
    exitButton_->setText(tr("E&xit"));
    cancelButton_->setObjectName(QStringLiteral("Command3D2"));
    cancelButton_->setText(tr("&Cancel"));
    for (QPushButton *button : {exitButton_, cancelButton_})
        button->setFont(buttonFont());
    setGeometryTwips(*exitButton_, 240, 360, 2055, 735);
    setGeometryTwips(*cancelButton_, 2640, 360, 2055, 735);
    connect(exitButton_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
    // Enter confirms what the coach asked for; Tab reaches Cancel, and Esc is Cancel.
    exitButton_->setDefault(true);

    // Closing by the frame or with Esc rejects, as Cancel does: QDialog's own behaviour.
    centreOnScreen(*this);
}
