/*
 * Builds the whole dialog in its constructor, placing a picture, a version label and an OK button
 * at fixed positions given in twips.
 */
#include "aboutform.h"

#include "appinfo.h"
#include "artwork.h"
#include "geometry.h"

#include <QLabel>
#include <QPushButton>

AboutForm::AboutForm(QWidget *parent)
    : QDialog(parent)
    , picture_(new QLabel(this))
    , versionLabel_(new QLabel(this))
    , okButton_(new QPushButton(this))
{
    setObjectName(QStringLiteral("AboutForm"));
    setWindowTitle(tr("About Tallyhand"));
    setModal(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(0, 128, 128));
    setPalette(colours);
    setAutoFillBackground(true);
    setFixedSize(twipsToPixelsX(*this, 6840), twipsToPixelsY(*this, 4170));

    picture_->setObjectName(QStringLiteral("Picture1"));
    picture_->setFrameShape(QFrame::Box);
    picture_->setLineWidth(1);
    picture_->setPixmap(openingPicture());
    picture_->setScaledContents(true);
    QPalette frame = picture_->palette();
    // A plain box frame is drawn in the WindowText colour, so this is what makes the border black.
    frame.setColor(QPalette::WindowText, Qt::black);
    picture_->setPalette(frame);
    // At 15 twips per pixel this is 230 by 242 pixels: the 228 by 240 picture plus one pixel of
    // frame on each side. At other densities the scaled contents stretch to fit.
    setGeometryTwips(*picture_, 3240, 120, 3450, 3630);

    versionLabel_->setObjectName(QStringLiteral("Label1"));
    QPalette text = versionLabel_->palette();
    text.setColor(QPalette::WindowText, Qt::black);
    versionLabel_->setPalette(text);
    setGeometryTwips(*versionLabel_, 240, 3120, 2415, 255);

    okButton_->setObjectName(QStringLiteral("Command3D1"));
    okButton_->setText(tr("OK"));
    okButton_->setDefault(true);
    // The button keeps the ordinary grey face on the teal background.
    okButton_->setPalette(QPalette(QColor(192, 192, 192)));
    setGeometryTwips(*okButton_, 840, 1680, 1455, 735);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);

    SetVersionInfo();
    centreOnScreen(*this);
    // AppVersionText is read only after SetVersionInfo() has run, so that anything the call sets
    // is shown.
    versionLabel_->setText(AppVersionText);
}

QString AboutForm::versionText() const
{
    return versionLabel_->text();
}
