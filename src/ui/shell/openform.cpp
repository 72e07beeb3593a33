#include "openform.h"

#include "artwork.h"
#include "geometry.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

OpenForm::OpenForm(QWidget *parent)
    : QWidget(parent, Qt::Window)
    , picture_(new QLabel(this))
    , okButton_(new QPushButton(this))
{
    setObjectName(QStringLiteral("OpenForm"));
    setWindowTitle(tr("Quorvex Software "));
    setWindowIcon(mainWindowIcon());
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(colours);
    setAutoFillBackground(true);
    setFixedSize(twipsToPixelsX(*this, 6810), twipsToPixelsY(*this, 4155));

    // The picture sits in a box with a one-pixel black border, as a picture box shows it.
    picture_->setObjectName(QStringLiteral("Picture1"));
    picture_->setFrameShape(QFrame::Box);
    picture_->setLineWidth(1);
    picture_->setPixmap(openingPicture());
    picture_->setScaledContents(true);
    setGeometryTwips(*picture_, 3240, 120, 3450, 3630);

    okButton_->setObjectName(QStringLiteral("aboutok"));
    okButton_->setText(tr("OK"));
    okButton_->setDefault(true);
    setGeometryTwips(*okButton_, 720, 1800, 1455, 615);
    connect(okButton_, &QPushButton::clicked, this, &OpenForm::confirm);

    centreOnScreen(*this);
}

void OpenForm::confirm()
{
    confirmed_ = true;
    emit confirmed();
}

void OpenForm::closeEvent(QCloseEvent *event)
{
    event->accept();
    if (confirmed_)
        return;
    // Closed before OK: no main window is ever shown and the program ends.
    emit closedBeforeConfirm();
    QCoreApplication::quit();
}
