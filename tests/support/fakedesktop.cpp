/*
 * Plays the desktop for tests: it shows nothing, records what it is asked and answers from queues
 * filled beforehand. Many calls add both to a list of their own kind and to the shared events
 * list, which keeps the order across kinds. A test queues answers or sets a handler before running
 * the code, then reads the records. Pages and documents are painted into memory, where they can be
 * examined.
 */
#include "fakedesktop.h"

#include "recordingpage.h"

#include <QBuffer>
#include <QDialog>
#include <QPainter>
#include <QPdfWriter>

namespace {

// Answers are used up in the order they were queued. Once the queue is empty the fallback is
// returned, so an unexpected question gets an answer instead of blocking the test.
template<typename T>
T takeOr(QQueue<T> &queue, T fallback)
{
    return queue.isEmpty() ? fallback : queue.dequeue();
}

} // namespace

void FakeDesktop::beep()
{
    ++beeps;
    events << QStringLiteral("beep");
}

void FakeDesktop::showMessage(QWidget *, const Notice &notice)
{
    messages << notice;
    events << QStringLiteral("message:") + notice.text;
}

bool FakeDesktop::askYesNo(QWidget *, const QString &text, const QString &)
{
    yesNoQuestions << text;
    events << QStringLiteral("yesno:") + text;
    return takeOr(yesNoAnswers, false);
}

int FakeDesktop::ask(QWidget *, const Question &question)
{
    questions << question;
    events << QStringLiteral("ask:") + question.text;
    // A handler takes precedence and leaves the queue untouched. The question is recorded first,
    // so the handler can already find it in the records.
    if (questionHandler)
        return questionHandler(question);
    // Without a queued answer, the question ends as if it had been escaped.
    return takeOr(questionAnswers, question.escapeButton);
}

std::optional<QString> FakeDesktop::inputBox(QWidget *, const QString &prompt, const QString &title,
                                             const QString &)
{
    inputPrompts << prompt;
    inputTitles << title;
    events << QStringLiteral("input:") + prompt;
    // An empty optional stands for a cancelled box, which differs from an entered empty text.
    return takeOr(inputAnswers, std::optional<QString>());
}

std::optional<QString> FakeDesktop::openFileName(QWidget *, const FileDialogRequest &request)
{
    openRequests << request;
    events << QStringLiteral("open:") + request.title;
    return takeOr(openAnswers, std::optional<QString>());
}

std::optional<QString> FakeDesktop::saveFileName(QWidget *, const FileDialogRequest &request)
{
    saveRequests << request;
    events << QStringLiteral("save:") + request.title;
    return takeOr(saveAnswers, std::optional<QString>());
}

bool FakeDesktop::hasPrinter()
{
    return printerInstalled;
}

std::optional<int> FakeDesktop::printDialog(QWidget *, const QString &title)
{
    printTitles << title;
    events << QStringLiteral("print:") + title;
    return takeOr(printAnswers, std::optional<int>());
}

// Paints the page twice, once into an image for its pixels and once onto a recording device for
// its texts and bitmap sizes. The painter function must therefore be able to run again with the
// same result.
bool FakeDesktop::printPage(const PagePainter &paint)
{
    if (printerFails)
        return false;
    PrintedPage printed;
    printed.image = QImage(PageSize, QImage::Format_RGB32);
    // An inch is 0.0254 m, so 300 dots per inch, for example, would become 11811 per metre. It is
    // set before painting because font sizes in points depend on it.
    const int dotsPerMeter = qRound(PageDotsPerInch / 0.0254);
    printed.image.setDotsPerMeterX(dotsPerMeter);
    printed.image.setDotsPerMeterY(dotsPerMeter);
    // A new QImage has undefined pixels until it is filled.
    printed.image.fill(Qt::white);
    {
        QPainter painter(&printed.image);
        paint(painter, printed.image.rect());
    }
    RecordingPage recording(PageSize, PageDotsPerInch);
    {
        // The block ends the painter before the recording is read.
        QPainter painter(&recording);
        paint(painter, QRect(QPoint(), PageSize));
    }
    printed.texts = recording.texts();
    printed.bitmapSizes = recording.bitmapSizes();
    printedPages << printed;
    return true;
}

bool FakeDesktop::printLines(const QStringList &lines)
{
    if (printerFails)
        return false;
    printedLineJobs << lines;
    return true;
}

bool FakeDesktop::printDocument(const DocumentPainter &paint)
{
    // Noted before the failure check, so a job that fails still appears among the events.
    events << QStringLiteral("printdocument");
    if (printerFails)
        return false;
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    bool painted = false;
    {
        // The writer must be gone before the bytes are kept, since a PDF is completed only when it
        // is closed.
        QPdfWriter writer(&buffer);
        painted = paint(writer);
    }
    // Kept even if painting reported failure; the result tells the caller which it was.
    printedDocuments << pdf;
    return painted;
}

QString FakeDesktop::clipboardText()
{
    return clipboard;
}

void FakeDesktop::setClipboardText(const QString &text)
{
    clipboard = text;
}

void FakeDesktop::showHelp(QWidget *owner, const QString &helpFile, int command, int data)
{
    helpCalls << HelpCall{owner, helpFile, command, data};
    events << QStringLiteral("help");
}

int FakeDesktop::runModal(QDialog &dialog)
{
    modalWindows << dialog.objectName();
    events << QStringLiteral("modal:") + dialog.objectName();
    // The handler acts as the user while the dialog is up. Without one the dialog is rejected at
    // once, so no test waits on a window.
    if (modalHandler)
        return modalHandler(dialog);
    dialog.reject();
    return QDialog::Rejected;
}

std::optional<int> FakeDesktop::chooseVersion(QWidget *, const QString &teamBaseName,
                                              const QList<TeamVersion> &versions)
{
    versionLists << versions;
    events << QStringLiteral("versions:") + teamBaseName;
    return takeOr(versionAnswers, std::optional<int>());
}

QStringList FakeDesktop::messageTexts() const
{
    QStringList texts;
    for (const Notice &notice : messages)
        texts << notice.text;
    return texts;
}

// Lets a test look at a later step by itself. Queued answers, handlers, the printer flags and the
// clipboard stay as they are.
void FakeDesktop::clearRecords()
{
    events.clear();
    beeps = 0;
    messages.clear();
    openRequests.clear();
    saveRequests.clear();
    inputPrompts.clear();
    inputTitles.clear();
    yesNoQuestions.clear();
    questions.clear();
    printTitles.clear();
    printedPages.clear();
    printedLineJobs.clear();
    helpCalls.clear();
    modalWindows.clear();
    versionLists.clear();
}
