#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// The opening window: the ball-park picture and an OK button. OK lets the coach in (whoever
// listens to confirmed() opens the main window and hides this one); closing the window by its
// frame before that ends the program. Once confirmed it is only ever hidden.
class OpenForm : public QWidget
{
    Q_OBJECT

public:
    explicit OpenForm(QWidget *parent = nullptr);

    void setCaption(const QString &caption) { setWindowTitle(caption); }
    bool isConfirmed() const { return confirmed_; }

signals:
    void confirmed();
    // The window was closed before OK; the program is ending.
    void closedBeforeConfirm();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void confirm();

    QLabel *picture_;
    QPushButton *okButton_;
    bool confirmed_ = false;
};
