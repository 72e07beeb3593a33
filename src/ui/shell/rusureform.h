#pragma once

#include <QDialog>

class QPushButton;

// The exit confirmation: Exit accepts, Cancel (or closing the window by its frame) rejects.
class RUSureForm : public QDialog
{
    Q_OBJECT

public:
    explicit RUSureForm(QWidget *parent = nullptr);

private:
    QPushButton *exitButton_;
    QPushButton *cancelButton_;
};
