#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The about box: the ball-park picture and the version on teal. Modal; OK closes it.
class AboutForm : public QDialog
{
    Q_OBJECT

public:
    explicit AboutForm(QWidget *parent = nullptr);

    QString versionText() const;

private:
    QLabel *picture_;
    QLabel *versionLabel_;
    QPushButton *okButton_;
};
