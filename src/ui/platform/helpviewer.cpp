/*
 * Finds a help file and shows it in a browser window of its own. open() takes the owner's viewer
 * if there is one or makes a new one, has locate() search the folders for the name in the current
 * language, and then shows either the file or a page that lists the folders searched. The window's
 * file_ records which of the two it shows: it is empty while no file is shown, and Contents and
 * the reload after a palette change depend on it.
 */
#include "helpviewer.h"

#include "helpstyle.h"
#include "uilanguage.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMainWindow>
#include <QScreen>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>

#ifndef TALLYHAND_DATA_DIR
#define TALLYHAND_DATA_DIR "/usr/share/tallyhand"
#endif

namespace {

// existingViewer() finds an open viewer by this object name.
const QString ViewerName = QStringLiteral("HelpViewer");
const QString IndexAnchor = QStringLiteral("index");

QString fallbackTitle()
{
    return QCoreApplication::translate("HelpViewer", "Tallyhand Help");
}

// The viewer window: a tool bar with Contents, Back and Forward over the page.
class HelpWindow : public QMainWindow
{
    // Gives the class a tr() in the HelpViewer context, the one fallbackTitle() uses, without
    // Q_OBJECT.
    Q_DECLARE_TR_FUNCTIONS(HelpViewer)

public:
    explicit HelpWindow(QWidget *owner)
        : QMainWindow(owner, Qt::Window)
    {
        setObjectName(ViewerName);
        // A closed viewer deletes itself, so the next open() makes a new one.
        setAttribute(Qt::WA_DeleteOnClose);
        setWindowTitle(fallbackTitle());

        browser_ = new QTextBrowser(this);
        browser_->setObjectName(QStringLiteral("HelpText"));
        browser_->setOpenLinks(true);
        browser_->setOpenExternalLinks(true);
        browser_->document()->setDocumentMargin(12);
        // Has to come before the first page: a default style sheet affects only HTML set after it.
        followPalette();
        setCentralWidget(browser_);

        auto *tools = addToolBar(tr("Navigation"));
        tools->setObjectName(QStringLiteral("HelpTools"));
        tools->setMovable(false);
        tools->setToolButtonStyle(Qt::ToolButtonTextOnly);
        contents_ = tools->addAction(tr("&Contents"), this, [this] { showIndex(); });
        contents_->setObjectName(QStringLiteral("helpcontents"));
        contents_->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Home));
        back_ = tools->addAction(tr("&Back"), browser_, &QTextBrowser::backward);
        back_->setObjectName(QStringLiteral("helpback"));
        back_->setShortcut(QKeySequence::Back);
        // Back and Forward start disabled; the browser's signals below switch them as its history
        // changes.
        back_->setEnabled(false);
        forward_ = tools->addAction(tr("&Forward"), browser_, &QTextBrowser::forward);
        forward_->setObjectName(QStringLiteral("helpforward"));
        forward_->setShortcut(QKeySequence::Forward);
        forward_->setEnabled(false);
        // On no tool bar: it is added to the window for its shortcuts alone.
        auto *close = new QAction(tr("Close"), this);
        close->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence::Close});
        connect(close, &QAction::triggered, this, &QWidget::close);
        addAction(close);

        connect(browser_, &QTextBrowser::backwardAvailable, back_, &QAction::setEnabled);
        connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QAction::setEnabled);

        resize(preferredSize());
    }

    void showFile(const QString &path, bool atIndex)
    {
        file_ = QUrl::fromLocalFile(path);
        QUrl start = file_;
        if (atIndex)
            start.setFragment(IndexAnchor);
        // A fresh start: the page shown is the only one Back knows.
        browser_->setSource(start, QTextDocument::HtmlResource);
        browser_->clearHistory();
        const QString title = browser_->documentTitle().trimmed();
        setWindowTitle(title.isEmpty() ? fallbackTitle() : title);
        contents_->setEnabled(true);
    }

    void showMissing(const QString &helpFile)
    {
        file_ = QUrl();
        QString folders;
        for (const QString &folder : HelpViewer::searchFolders())
            folders +=
                QStringLiteral("<li>%1</li>").arg(QDir::toNativeSeparators(folder).toHtmlEscaped());
        // The texts go in through one arg call, so a % sequence in a folder's name is left alone.
        browser_->setHtml(tr("<h2>Help is not available</h2>"
                             "<p>The help file <b>%1</b> could not be found. "
                             "These folders were searched:</p><ul>%2</ul>"
                             "<p>Put <b>%1</b> into one of them and choose Help again.</p>")
                              .arg(helpFile.toHtmlEscaped(), folders));
        browser_->clearHistory();
        setWindowTitle(fallbackTitle());
        contents_->setEnabled(false);
    }

    // The index is the top of the file; going there is one more step Back can undo.
    void showIndex()
    {
        if (file_.isEmpty())
            return;
        QUrl index = file_;
        index.setFragment(IndexAnchor);
        // With the index as source already, the reader may have scrolled away from it, so the page
        // is scrolled back and no page is loaded.
        if (browser_->source() == index)
            browser_->scrollToAnchor(IndexAnchor);
        else
            browser_->setSource(index, QTextDocument::HtmlResource);
    }

protected:
    // A theme changed while the help is open: the page is shown again in its colours.
    void changeEvent(QEvent *event) override
    {
        QMainWindow::changeEvent(event);
        if (event->type() == QEvent::PaletteChange) {
            // The new style sheet comes first, since the reload is what applies it.
            followPalette();
            if (!file_.isEmpty())
                browser_->reload();
        }
    }

private:
    // The help file holds only layout; its colours are the palette's.
    void followPalette()
    {
        browser_->document()->setDefaultStyleSheet(helpstyle::styleSheet(palette()));
    }

    QSize preferredSize() const
    {
        // At most nine tenths of the screen's available area: where that is 1024 by 600, the
        // window is 760 by 540.
        QSize size(760, 620);
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
        return size;
    }

    QTextBrowser *browser_;
    QAction *contents_;
    QAction *back_;
    QAction *forward_;
    QUrl file_;
};

// One viewer per owner: asking for help again brings the open one forward.
HelpWindow *existingViewer(QWidget *owner)
{
    // An owner's viewer is its child, so only the children are searched. Without an owner only
    // parentless windows count, so another owner's viewer is not taken.
    if (owner) {
        for (QObject *child : owner->children())
            if (child->objectName() == ViewerName)
                if (auto *viewer = dynamic_cast<HelpWindow *>(child))
                    return viewer;
        return nullptr;
    }
    for (QWidget *window : QApplication::topLevelWidgets())
        if (!window->parent() && window->objectName() == ViewerName)
            if (auto *viewer = dynamic_cast<HelpWindow *>(window))
                return viewer;
    return nullptr;
}

} // namespace

namespace HelpViewer {

QStringList searchFolders()
{
    // The data folder beside the program's own bin folder comes first, so that a package
    // installed under another prefix than the build's still finds its help.
    const QString programFolder = QCoreApplication::applicationDirPath();
    // The order is the order of preference for files of one name.
    QStringList folders{QDir::currentPath(), programFolder,
                        QDir::cleanPath(programFolder + QStringLiteral("/../share/tallyhand"))};
    const QString configured = QStringLiteral(TALLYHAND_DATA_DIR);
    // A program in /usr/bin gives /usr/share/tallyhand above, which is also the default here; it
    // is not searched twice.
    if (!folders.contains(configured))
        folders << configured;
    return folders;
}

namespace {

// dugbook.hlp in "es_MX": dugbook_es_MX.hlp, dugbook_es.hlp, then dugbook.hlp itself.
QStringList namesFor(const QString &helpFile, const QString &language)
{
    QStringList names;
    const qsizetype dot = helpFile.lastIndexOf(u'.');
    // A name without a dot has no extension, and the tag goes at its end.
    const QString stem = dot < 0 ? helpFile : helpFile.left(dot);
    const QString extension = dot < 0 ? QString() : helpFile.mid(dot);
    // Both spellings are accepted: es-MX becomes es_MX, then loses its last part to give es.
    QString tag = QString(language).replace(u'-', u'_');
    while (!tag.isEmpty()) {
        names << stem + u'_' + tag + extension;
        const qsizetype cut = tag.lastIndexOf(u'_');
        tag = cut < 0 ? QString() : tag.left(cut);
    }
    names << helpFile;
    return names;
}

} // namespace

// The names are the outer loop, so a translated file in the last folder wins over the untranslated
// one in the first. An empty string means that no folder holds any of the names.
QString locate(const QString &helpFile, const QString &language)
{
    const QStringList folders = searchFolders();
    for (const QString &name : namesFor(helpFile, language)) {
        for (const QString &folder : folders) {
            const QFileInfo candidate(QDir(folder).filePath(name));
            if (candidate.isFile())
                return candidate.absoluteFilePath();
        }
    }
    return QString();
}

QString locate(const QString &helpFile)
{
    return locate(helpFile, uilanguage::current());
}

void open(QWidget *owner, const QString &helpFile, bool atIndex)
{
    HelpWindow *viewer = existingViewer(owner);
    if (!viewer)
        viewer = new HelpWindow(owner);
    // Looked up at each call, also for a viewer already open, so a file put in place since then
    // replaces the page that reported it missing.
    const QString path = locate(helpFile);
    if (path.isEmpty()) {
        viewer->showMissing(helpFile);
    } else {
        viewer->showFile(path, atIndex);
    }
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
}

} // namespace HelpViewer
