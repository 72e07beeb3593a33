#pragma once

#include "desktop.h"

#include <QFileDialog>
#include <QPointer>

class PrinterModule;

// The real desktop: Qt's message and input boxes, file and print dialogs, printer,
// clipboard and our help viewer.
class QtDesktop : public Desktop
{
public:
    QtDesktop();
    ~QtDesktop() override;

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

private:
    std::optional<QString> chooseFile(QWidget *parent, const FileDialogRequest &request,
                                      QFileDialog::AcceptMode mode);

    // The printer's module, loaded when first wanted; told when it cannot be had and asked
    // for by a print dialog.
    enum FailureTold { NotTold, Told };
    PrinterModule *printer(QWidget *parent, FailureTold told);

    PrinterModule *printer_ = nullptr;
    // Qt's file dialog writes what it remembers (the folders visited, its side bar, its view)
    // to the user's settings, flushed to the disk, whenever one is destroyed: one dialog
    // serves every load and save, and writes once, when the desktop goes.
    QPointer<QFileDialog> fileDialog_;
};

// "Team Data | *.dat" as Qt writes a filter: "Team Data (*.dat)".
QString qtFileFilter(const QString &filter);
