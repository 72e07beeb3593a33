#include "uilanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace {

// Qt 6.4's Spanish lacks two texts of the command line's --help; the program's translation
// carries them, in Qt's context. Qt's own translation, installed later, is asked first.
[[maybe_unused]] constexpr const char *QtTextsCarried[] = {
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help on commandline options."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help including Qt specific options."),
};

// Where the build puts the program's own translations (tallyhand_es.qm ...).
const QString OwnTranslations = QStringLiteral(":/i18n");

// The translators in place, owned by the application.
struct Installed {
    QPointer<QTranslator> own;
    QPointer<QTranslator> qt;
};

Installed &installed()
{
    static Installed translators;
    return translators;
}

void remove(QPointer<QTranslator> &translator)
{
    if (!translator)
        return;
    QCoreApplication::removeTranslator(translator);
    delete translator.data();
}

} // namespace

namespace uilanguage {

QString install(const QLocale &locale)
{
    Installed &now = installed();
    remove(now.own);
    remove(now.qt);

    auto *own = new QTranslator(QCoreApplication::instance());
    if (!own->load(locale, QStringLiteral("tallyhand"), QStringLiteral("_"), OwnTranslations)) {
        delete own;
        return QString();
    }
    QCoreApplication::installTranslator(own);
    now.own = own;

    // Qt's texts only with ours: a language we do not speak keeps the whole program English.
    auto *qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
        now.qt = qt;
    } else {
        delete qt;
    }
    return current();
}

QString current()
{
    const QPointer<QTranslator> &own = installed().own;
    return own ? own->language() : QString();
}

} // namespace uilanguage
