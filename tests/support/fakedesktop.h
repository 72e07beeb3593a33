#pragma once

#include "desktop.h"

#include <QImage>
#include <QList>
#include <QPointer>
#include <QQueue>

#include <functional>
#include <optional>

// A scripted desktop: answers dialogs from queues filled by the test and records everything
// that was shown, printed or asked. An unscripted dialog counts as cancelled.
class FakeDesktop : public Desktop
{
public:
    // A printed page: painted once onto an image at the fake printer's resolution, to be
    // looked at, and once onto a recording page, for what was drawn on it.
    struct PrintedPage {
        QImage image;
        QStringList texts;
        QList<QSize> bitmapSizes;
    };
    static constexpr int PageDotsPerInch = 150;
    static constexpr QSize PageSize{1200, 1575}; // 8 by 10.5 inches

    struct HelpCall {
        QPointer<QWidget> owner;
        QString file;
        int command = 0;
        int data = 0;
    };

    // What happens, in order: "beep", "message:<text>", "input:<prompt>", "open:<title>",
    // "save:<title>", "print:<title>", "yesno:<text>", "ask:<text>", "modal:<objectName>", "help",
    // "versions:<team base name>".
    QStringList events;

    int beeps = 0;
    QList<Notice> messages;
    QList<FileDialogRequest> openRequests;
    QList<FileDialogRequest> saveRequests;
    QStringList inputPrompts;
    QStringList inputTitles;
    QStringList yesNoQuestions;
    QList<Question> questions;
    QStringList printTitles;
    QList<PrintedPage> printedPages;    // one per print job
    QList<QStringList> printedLineJobs; // one per print job
    QList<QByteArray> printedDocuments; // each job painted into a PDF, one per job
    QList<HelpCall> helpCalls;
    QStringList modalWindows;
    QList<QList<TeamVersion>> versionLists; // one per version dialog
    QString clipboard;

    QQueue<std::optional<QString>> inputAnswers;
    QQueue<std::optional<QString>> openAnswers;
    QQueue<std::optional<QString>> saveAnswers;
    QQueue<std::optional<int>> printAnswers;
    QQueue<bool> yesNoAnswers;
    QQueue<int> questionAnswers; // unscripted: the escape button
    // Answers a question in place of the queue when set.
    std::function<int(const Question &)> questionHandler;
    QQueue<std::optional<int>> versionAnswers;
    bool printerInstalled = true;
    bool printerFails = false;
    // Runs a modal window; by default it is rejected (as when closed by its frame).
    std::function<int(QDialog &)> modalHandler;

    void beep() override;
    void showMessage(QWidget *parent, const Notice &notice) override;
    bool askYesNo(QWidget *parent, const QString &text, const QString &caption) override;
    int ask(QWidget *parent, const Question &question) override;
    std::optional<QString> inputBox(QWidget *parent, const QString &prompt, const QString &title,
                                    const QString &defaultText) override;
    std::optional<QString> openFileName(QWidget *parent, const FileDialogRequest &request) override;
    std::optional<QString> saveFileName(QWidget *parent, const FileDialogRequest &request) override;
    bool hasPrinter() override;
    std::optional<int> printDialog(QWidget *parent, const QString &title) override;
    bool printPage(const PagePainter &paint) override;
    bool printLines(const QStringList &lines) override;
    bool printDocument(const DocumentPainter &paint) override;
    QString clipboardText() override;
    void setClipboardText(const QString &text) override;
    void showHelp(QWidget *owner, const QString &helpFile, int command, int data) override;
    int runModal(QDialog &dialog) override;
    std::optional<int> chooseVersion(QWidget *parent, const QString &teamBaseName,
                                     const QList<TeamVersion> &versions) override;

    // Nothing beeped and no message shown: what a benchmark's figure must keep to.
    bool quiet() const { return beeps == 0 && messages.isEmpty(); }
    // The texts of the messages shown so far.
    QStringList messageTexts() const;
    void clearRecords();
};
