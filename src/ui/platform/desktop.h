#pragma once

#include "notice.h"
#include "teamversions.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QDialog;
class QPagedPaintDevice;
class QPainter;
class QRect;
class QWidget;

// What a file dialog is asked to show. The filter is written as the sheets give it,
// "Description | *.pattern"; the dialog shows it as a Qt filter.
struct FileDialogRequest {
    QString title;
    QString filter;
    QString folder;                                // where the dialog opens
    QString defaultSuffix = QStringLiteral("dat"); // added to a name typed without one
};

// A question answered by one of its own buttons, in the order given.
struct Question {
    QString text;
    QString caption;
    QStringList buttons;
    int defaultButton = 0; // Enter
    int escapeButton = 0;  // Esc, and closing the box by its frame
    NoticeIcon icon = NoticeIcon::Question;
};

// Paints one printed page through the printer's own painter; page is the printable area in
// the painter's (device) coordinates.
using PagePainter = std::function<void(QPainter &painter, const QRect &page)>;

// Paints a document onto the pages of a printer that is set up; false when it could not.
using DocumentPainter = std::function<bool(QPagedPaintDevice &device)>;

// The one door to everything modal or physical: message and input boxes, beeps, file and
// print dialogs, the printer, the clipboard, the help viewer and modal windows. QtDesktop is
// the real one; tests answer through a scripted fake.
class Desktop
{
public:
    virtual ~Desktop() = default;

    virtual void beep() = 0;
    // Shows the notice in a message box with an OK button (the beep is the caller's).
    virtual void showMessage(QWidget *parent, const Notice &notice) = 0;
    // A yes/no question; true for yes.
    virtual bool askYesNo(QWidget *parent, const QString &text, const QString &caption) = 0;
    // The index of the button chosen.
    virtual int ask(QWidget *parent, const Question &question) = 0;
    // The input box; nothing when cancelled.
    virtual std::optional<QString> inputBox(QWidget *parent, const QString &prompt,
                                            const QString &title, const QString &defaultText) = 0;

    // The chosen path, or nothing when cancelled. Open: the file must exist. Save: asks before
    // replacing a file, and ".dat" is added to a name typed without an extension.
    virtual std::optional<QString> openFileName(QWidget *parent,
                                                const FileDialogRequest &request) = 0;
    virtual std::optional<QString> saveFileName(QWidget *parent,
                                                const FileDialogRequest &request) = 0;

    // True when at least one printer is installed.
    virtual bool hasPrinter() = 0;
    // The print dialog (page range 1 to 1, no print to file); the number of copies chosen,
    // or nothing when cancelled.
    virtual std::optional<int> printDialog(QWidget *parent, const QString &title) = 0;
    // One print job holding the one page that paint draws; false on a printer error.
    virtual bool printPage(const PagePainter &paint) = 0;
    // One print job holding the lines in the printer's default font, breaking pages only
    // when one is full; false on a printer error.
    virtual bool printLines(const QStringList &lines) = 0;
    // One print job holding the pages that paint draws, at the printer's resolution.
    virtual bool printDocument(const DocumentPainter &paint) = 0;

    virtual QString clipboardText() = 0;
    virtual void setClipboardText(const QString &text) = 0;

    // The help viewer: file named without a folder, command 3 shows its index page.
    virtual void showHelp(QWidget *owner, const QString &helpFile, int command, int data) = 0;

    // Runs a modal window to its end and returns its result code.
    virtual int runModal(QDialog &dialog) = 0;

    // Lists a team's kept versions (newest first, as given) for one to be chosen; its index,
    // or nothing when cancelled.
    virtual std::optional<int> chooseVersion(QWidget *parent, const QString &teamBaseName,
                                             const QList<TeamVersion> &versions) = 0;
};

// Shows a notice as the sheets do: a beep (where the notice asks for one), then the box.
void tell(Desktop &desktop, QWidget *parent, const Notice &notice);

// The help command that shows a help file's index page.
inline constexpr int HelpIndexCommand = 3;
