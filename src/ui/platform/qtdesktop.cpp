#include "qtdesktop.h"

#include "helpviewer.h"
#include "moduleloader.h"
#include "printermodule.h"
#include "versiondialog.h"

#ifndef TALLYHAND_PRINTER_MODULE
#define TALLYHAND_PRINTER_MODULE "tallyhand-printer.so"
#endif

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>

namespace {

// Window managers do not always give the keyboard back when a dialog closes: after the
// question of a save over an existing file, no window had it. Every modal window therefore
// remembers the window it was opened from (its parent's, else the active one) and that
// window's focused widget, and gives both back. The parent counts first: a window activated
// just before may not be active yet when the next dialog opens.
class GiveKeyboardBack
{
public:
    explicit GiveKeyboardBack(QWidget *parent)
        : window_(parent ? parent->window() : QApplication::activeWindow())
    {
        if (window_)
            focus_ = window_->focusWidget();
    }
    ~GiveKeyboardBack()
    {
        closePopupsLeftOpen();
        if (!window_ || !window_->isVisible())
            return;
        window_->raise();
        window_->activateWindow();
        if (focus_ && focus_->window() == window_ && focus_->isVisible())
            focus_->setFocus(Qt::ActiveWindowFocusReason);
    }
    GiveKeyboardBack(const GiveKeyboardBack &) = delete;
    GiveKeyboardBack &operator=(const GiveKeyboardBack &) = delete;

private:
    // A popup the dialog left open (its name field's list of completions, when the name was
    // taken with the list showing) would stay over the window after the dialog has gone and
    // take the window's next key, the menus' Alt+letter among them.
    static void closePopupsLeftOpen()
    {
        for (QWidget *popup = QApplication::activePopupWidget(); popup;) {
            popup->close();
            QWidget *next = QApplication::activePopupWidget();
            popup = next == popup ? nullptr : next;
        }
    }

    QPointer<QWidget> window_;
    QPointer<QWidget> focus_;
};

// Runs a modal window to its end and gives the keyboard back.
int runModalDialog(QDialog &dialog)
{
    const GiveKeyboardBack giveBack(dialog.parentWidget());
    return dialog.exec();
}

QMessageBox::Icon messageIcon(NoticeIcon icon)
{
    switch (icon) {
    case NoticeIcon::Stop: return QMessageBox::Critical;
    case NoticeIcon::Warning: return QMessageBox::Warning;
    case NoticeIcon::Information: return QMessageBox::Information;
    case NoticeIcon::Question: return QMessageBox::Question;
    case NoticeIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

// The frame's buttons beside a window's caption: its icon, minimise, maximise and close.
constexpr int TitleBarButtons = 4;

// A window manager cuts a caption short that is wider than its window, so a message box is
// made at least as wide as its caption in a bold title font, with room for the frame's
// buttons. The box sizes itself from its layout and ignores a minimum width of its own.
void widenToCaption(QMessageBox &box)
{
    auto *layout = qobject_cast<QGridLayout *>(box.layout());
    if (!layout)
        return;
    QFont titleFont = box.font();
    titleFont.setBold(true);
    const int buttons =
        TitleBarButtons * box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box);
    const int width = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + buttons;
    layout->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                    layout->rowCount(), 0, 1, layout->columnCount());
}

} // namespace

QString qtFileFilter(const QString &filter)
{
    const qsizetype bar = filter.indexOf(u'|');
    if (bar < 0)
        return filter;
    return filter.left(bar).trimmed() + QStringLiteral(" (") + filter.mid(bar + 1).trimmed() + u')';
}

QtDesktop::QtDesktop() = default;

QtDesktop::~QtDesktop()
{
    delete fileDialog_;
}

void QtDesktop::beep()
{
    QApplication::beep();
}

void QtDesktop::showMessage(QWidget *parent, const Notice &notice)
{
    QMessageBox box(messageIcon(notice.icon), notice.caption, notice.text, QMessageBox::Ok, parent);
    widenToCaption(box);
    runModalDialog(box);
}

bool QtDesktop::askYesNo(QWidget *parent, const QString &text, const QString &caption)
{
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No,
                    parent);
    box.setDefaultButton(QMessageBox::No);
    return runModalDialog(box) == QMessageBox::Yes;
}

int QtDesktop::ask(QWidget *parent, const Question &question)
{
    QMessageBox box(messageIcon(question.icon), question.caption, question.text,
                    QMessageBox::NoButton, parent);
    QList<QPushButton *> buttons;
    for (const QString &caption : question.buttons)
        buttons << box.addButton(caption, QMessageBox::ActionRole);
    box.setDefaultButton(buttons.value(question.defaultButton));
    box.setEscapeButton(buttons.value(question.escapeButton));
    widenToCaption(box);
    runModalDialog(box);
    const qsizetype chosen = buttons.indexOf(qobject_cast<QPushButton *>(box.clickedButton()));
    return chosen < 0 ? question.escapeButton : int(chosen);
}

std::optional<QString> QtDesktop::inputBox(QWidget *parent, const QString &prompt,
                                           const QString &title, const QString &defaultText)
{
    QInputDialog box(parent);
    box.setWindowTitle(title);
    box.setLabelText(prompt);
    box.setTextValue(defaultText);
    if (runModalDialog(box) != QDialog::Accepted)
        return std::nullopt;
    return box.textValue();
}

std::optional<QString> QtDesktop::openFileName(QWidget *parent, const FileDialogRequest &request)
{
    return chooseFile(parent, request, QFileDialog::AcceptOpen);
}

std::optional<QString> QtDesktop::saveFileName(QWidget *parent, const FileDialogRequest &request)
{
    return chooseFile(parent, request, QFileDialog::AcceptSave);
}

// The one file dialog, set up afresh for the request and shown over the window that asks; it
// is the desktop's again once it has been answered, whatever becomes of that window.
std::optional<QString> QtDesktop::chooseFile(QWidget *parent, const FileDialogRequest &request,
                                             QFileDialog::AcceptMode mode)
{
    if (!fileDialog_)
        fileDialog_ = new QFileDialog;
    QFileDialog &dialog = *fileDialog_;
    dialog.setParent(parent, dialog.windowFlags());
    const auto giveBack = qScopeGuard([this] {
        if (fileDialog_)
            fileDialog_->setParent(nullptr, fileDialog_->windowFlags());
    });
    const bool save = mode == QFileDialog::AcceptSave;
    dialog.setWindowTitle(request.title);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilter(qtFileFilter(request.filter));
    dialog.setDefaultSuffix(save ? request.defaultSuffix : QString());
    dialog.setOption(QFileDialog::ReadOnly, false);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    dialog.setDirectory(request.folder);
    // No name of the last answer is offered again.
    if (auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
        name->clear();
    if (runModalDialog(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

// Without its module the desktop cannot tell whether a printer is installed: it says yes, and
// the print dialog tells why it cannot be shown.
bool QtDesktop::hasPrinter()
{
    PrinterModule *module = printer(nullptr, NotTold);
    return !module || module->hasPrinter();
}

std::optional<int> QtDesktop::printDialog(QWidget *parent, const QString &title)
{
    PrinterModule *module = printer(parent, Told);
    if (!module)
        return std::nullopt;
    return module->printDialog(parent, title, runModalDialog);
}

bool QtDesktop::printPage(const PagePainter &paint)
{
    PrinterModule *module = printer(nullptr, NotTold);
    return module && module->printPage(paint);
}

bool QtDesktop::printLines(const QStringList &lines)
{
    PrinterModule *module = printer(nullptr, NotTold);
    return module && module->printLines(lines);
}

bool QtDesktop::printDocument(const DocumentPainter &paint)
{
    PrinterModule *module = printer(nullptr, NotTold);
    return module && module->printDocument(paint);
}

PrinterModule *QtDesktop::printer(QWidget *parent, FailureTold told)
{
    if (printer_)
        return printer_;
    QString failure;
    printer_ = moduleloader::load<PrinterModule>(QStringLiteral(TALLYHAND_PRINTER_MODULE),
                                                 moduleloader::searchFolders(), failure);
    if (!printer_ && told == Told)
        showMessage(parent, {QCoreApplication::translate("QtDesktop",
                                                         "Printing cannot be started: %1. "
                                                         "Installing Tallyhand again puts it back.")
                                 .arg(failure),
                             shortCaption(), NoticeIcon::Warning});
    return printer_;
}

QString QtDesktop::clipboardText()
{
    return QApplication::clipboard()->text();
}

void QtDesktop::setClipboardText(const QString &text)
{
    QApplication::clipboard()->setText(text);
}

void QtDesktop::showHelp(QWidget *owner, const QString &helpFile, int command, int data)
{
    Q_UNUSED(data);
    HelpViewer::open(owner, helpFile, command == HelpIndexCommand);
}

int QtDesktop::runModal(QDialog &dialog)
{
    return runModalDialog(dialog);
}

std::optional<int> QtDesktop::chooseVersion(QWidget *parent, const QString &teamBaseName,
                                            const QList<TeamVersion> &versions)
{
    VersionDialog dialog(teamBaseName, versions, parent);
    if (runModalDialog(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.chosen();
}
