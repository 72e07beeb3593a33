#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <functional>

// Answers the real modal windows that a command opens, as a coach would: each window that
// comes up gets the next answer of the script, from a timer of the event loop it runs in.
// Optionally a window manager is played that hands the keyboard to another window whenever
// a dialog closes.
class ModalAnswers : public QObject
{
public:
    // Does something to the modal window, then closes it (queued, so that a window it opens
    // in turn, such as the file dialog's overwrite question, is answered too).
    using Answer = std::function<void(QWidget &modal)>;

    explicit ModalAnswers(QList<Answer> answers, QWidget *keyboardGoesTo = nullptr)
        : answers_(std::move(answers))
        , keyboardGoesTo_(keyboardGoesTo)
    {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { answerNext(); });
        timer_.start();
    }

    // How many windows were answered, and whether one came up that the script had no answer
    // for (it was rejected).
    int answered() const { return answered_; }
    bool unexpected() const { return unexpected_; }
    QStringList classNames() const { return classNames_; }

    static Answer accept()
    {
        return [](QWidget &modal) { closeQueued(modal, "accept"); };
    }
    static Answer reject()
    {
        return [](QWidget &modal) { closeQueued(modal, "reject"); };
    }
    // A message box's button.
    static Answer press(QMessageBox::StandardButton which)
    {
        return [which](QWidget &modal) {
            if (auto *box = qobject_cast<QMessageBox *>(&modal); box && box->button(which))
                QMetaObject::invokeMethod(box->button(which), "click", Qt::QueuedConnection);
            else
                closeQueued(modal, "reject");
        };
    }
    // Types the name into the file dialog's name field and presses its OK. Both in one go:
    // on a busy machine the dialog may still be settling when it is answered (its folder read
    // on a thread of its own), and a name typed a moment before OK can be gone by then.
    static Answer typeFileName(const QString &path)
    {
        return [path](QWidget &modal) {
            auto *dialog = qobject_cast<QFileDialog *>(&modal);
            if (!dialog)
                return closeQueued(modal, "accept");
            QMetaObject::invokeMethod(
                dialog,
                [dialog, path] {
                    dialog->setDirectory(QFileInfo(path).absolutePath());
                    if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                        name->setText(QFileInfo(path).fileName());
                    static_cast<QDialog *>(dialog)->accept(); // its own accept, as OK does
                },
                Qt::QueuedConnection);
        };
    }
    // Presses the button that bears the text.
    static Answer click(const QString &text)
    {
        return [text](QWidget &modal) {
            for (QAbstractButton *button : modal.findChildren<QAbstractButton *>())
                if (button->text() == text)
                    QMetaObject::invokeMethod(button, "click", Qt::QueuedConnection);
        };
    }
    // Types the text into the input box and presses its OK.
    static Answer typeText(const QString &text)
    {
        return [text](QWidget &modal) {
            if (auto *box = qobject_cast<QInputDialog *>(&modal))
                box->setTextValue(text);
            closeQueued(modal, "accept");
        };
    }

private:
    static void closeQueued(QWidget &modal, const char *slot)
    {
        QMetaObject::invokeMethod(&modal, slot, Qt::QueuedConnection);
    }

    void answerNext()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible() && !answeredWindows_.contains(modal)) {
            answeredWindows_ << modal;
            classNames_ << QString::fromLatin1(modal->metaObject()->className());
            if (answered_ < answers_.size()) {
                answers_.at(answered_)(*modal);
            } else {
                unexpected_ = true;
                closeQueued(*modal, "reject");
            }
            ++answered_;
            modal->installEventFilter(this);
        }
    }

    // Each showing of a modal window is answered once: a window shown again (a dialog kept
    // for the next use) is answered again. The window manager's part: as the answered window
    // goes, another window gets the keyboard, before the program has seen the dialog's answer.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Hide) {
            watched->removeEventFilter(this);
            answeredWindows_.removeAll(qobject_cast<QWidget *>(watched));
            if (keyboardGoesTo_)
                keyboardGoesTo_->activateWindow();
        }
        return false;
    }

    QList<Answer> answers_;
    QPointer<QWidget> keyboardGoesTo_;
    QList<QPointer<QWidget>> answeredWindows_;
    QStringList classNames_;
    int answered_ = 0;
    bool unexpected_ = false;
    QTimer timer_;
};
