/*
 * Reads captions, menus and messages out of a live main window, and looks for accelerators that
 * collide. For the texts, addRows hands a data-driven test an index into table() and the expected
 * string; the test then calls that row's shown function, whose helper opens the part in question
 * and joins what it finds. For the keys, keyGroups collects the texts that compete for one Alt
 * letter and clashes compares them through accelerator. The helpers work on the workbook of the
 * window they are given: exitQuestion and gameLog undo their edits, while keyGroups leaves a game
 * behind.
 */
#pragma once

#include "aboutform.h"
#include "appinfo.h"
#include "battingcalc.h"
#include "battingorder.h"
#include "currentfolder.h"
#include "fakedesktop.h"
#include "gamedaywindow.h"
#include "gameentry.h"
#include "gameform.h"
#include "gamelinesmodel.h"
#include "gamelinesview.h"
#include "gamelogwindow.h"
#include "gameops.h"
#include "grid.h"
#include "gridview.h"
#include "groupedheader.h"
#include "helpviewer.h"
#include "history.h"
#include "iconbar.h"
#include "keyfilter.h"
#include "mainwindow.h"
#include "rusureform.h"
#include "sheetprofile.h"
#include "sheetwindow.h"
#include "teamdetailsdialog.h"
#include "teamfile.h"
#include "versiondialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>
#include <QToolBar>
#include <QTreeWidget>

#include <vector>

// Texts from every layer as the program shows them, each written out in English and in
// Spanish; the English and the Spanish suites check the same rows. Texts of one row are joined
// with "|".
namespace showntexts {

// The separator is the one the expected strings in the table use, so a missing, extra or reordered
// text shows up as a plain string difference.
inline QString joined(const QStringList &texts)
{
    return texts.join(u'|');
}

// Text first, caption second: rows for notices therefore end in the caption, as in
// "...|Tallyhand".
inline QString noticeText(const Notice &notice)
{
    return notice.text + u'|' + notice.caption;
}

// Takes one level only: an item that opens a submenu would give its own title, not the items below
// it. Separators are left out, as their empty text would put a stray "||" into the joined string.
inline QStringList itemTexts(const QMenu &menu)
{
    QStringList texts;
    for (const QAction *item : menu.actions())
        if (!item->isSeparator())
            texts << item->text();
    return texts;
}

// Looks menus up by object name rather than title, because the title changes with the language.
inline QMenu *menuNamed(SheetWindow &sheet, const QString &name)
{
    for (QMenu *menu : sheet.menus())
        if (menu->objectName() == name)
            return menu;
    return nullptr;
}

inline QString menuItems(MainWindow &window, SheetKind kind, const QString &menuName)
{
    // sheet() creates the window when it does not exist, so a row need not open the sheet first. A
    // wrong menu name gives "no menu ..." in place of a null access, and the failed comparison
    // then says which name was missing.
    const QMenu *menu = menuNamed(window.sheet(kind), menuName);
    return menu ? joined(itemTexts(*menu)) : QStringLiteral("no menu ") + menuName;
}

inline QString menuBarTitles(MainWindow &window, SheetKind kind)
{
    // The menu bar holds the menus of one sheet at a time, so the sheet has to be in front before
    // the titles are read. Without this the pitching row would miss its Innings menu while the
    // batting sheet was active.
    window.showSheet(kind);
    QStringList titles;
    for (const QAction *menu : window.menuBar()->actions())
        titles << menu->text();
    return joined(titles);
}

// The help viewer opened from the resources folder, where both help files lie: its title,
// the file it shows and its tool bar.
inline QString helpViewer(MainWindow &window)
{
    // The help file is named below without a folder, so the current folder must be set before the
    // viewer opens it.
    CurrentFolder resources(QStringLiteral(TALLYHAND_RESOURCES));
    // Both suites ask for the English name. The Spanish row expects dugbook_es.hlp, so the choice
    // of file by language is part of what is checked.
    HelpViewer::open(&window, QStringLiteral("dugbook.hlp"), true);
    auto *viewer =
        window.findChild<QMainWindow *>(QStringLiteral("HelpViewer"), Qt::FindDirectChildrenOnly);
    if (!viewer)
        return QStringLiteral("no viewer");
    // Only the file name is kept, so the expected text does not depend on where the resources
    // folder lies.
    QStringList texts{viewer->windowTitle(),
                      QFileInfo(viewer->findChild<QTextBrowser *>()->source().path()).fileName()};
    for (const QAction *tool : viewer->findChild<QToolBar *>()->actions())
        texts << tool->text();
    // The texts are copied out before this, as the viewer may not outlast its closing.
    viewer->close();
    return joined(texts);
}

// What the pitching grid shows above its columns.
inline QString columnHeaders(MainWindow &window)
{
    const QAbstractItemModel *model = window.sheet(SheetKind::Pitching).view().model();
    QStringList headers;
    // Column 0 is skipped: the row expects "Name" first, and that heads column 1. Its ten texts
    // stand for columns 1 to 10, so a new grid column needs a new text in both languages.
    for (int column = 1; column < model->columnCount(); ++column)
        headers << model->headerData(column, Qt::Horizontal).toString();
    return joined(headers);
}

inline QString iconTips(MainWindow &window)
{
    QStringList tips;
    const IconBar *bar = window.findChild<IconBar *>();
    // This list sets the order of the joined tips, whatever order the bar lays its buttons out in;
    // it has to match the order in the "icon bar" row.
    for (const IconAction action : {IconAction::Batting, IconAction::Fielding, IconAction::Pitching,
                                    IconAction::Stolen, IconAction::Help, IconAction::Exit})
        tips << bar->button(action)->toolTip();
    return joined(tips);
}

// The Restore list's heading and line for what a save changed.
inline QString versionChanges(MainWindow &window)
{
    TeamVersion version{
        QStringLiteral("/v/tigers 2026-12-20T14-03-07.dat"), QDateTime(), 0, {}, {}};
    // The four parts are the names added, the names removed, the sheets with a new order and the
    // sheets with other changes. They come out as "added Lopez; removed Kim; order changed on
    // batting; batting, stolen bases changed".
    version.changesAfter = TeamChanges{
        {"Lopez"}, {"Kim"}, {SheetKind::Batting}, {SheetKind::Batting, SheetKind::Stolen}};
    VersionDialog dialog(QStringLiteral("tigers"), {version}, &window);
    const auto *list = dialog.findChild<QTreeWidget *>(QStringLiteral("VersionList"));
    // The changes stand in the last column, so its index is worked out from the count and columns
    // may be added before it. Item 0 is the single version passed in above.
    const int last = list->columnCount() - 1;
    return list->headerItem()->text(last) + u'|' + list->topLevelItem(0)->text(last);
}

inline QString exitConfirmation(MainWindow &window)
{
    RUSureForm form(&window);
    QStringList texts{form.windowTitle()};
    // Children are found in the order they were made. RUSureForm makes Exit before Cancel, and the
    // expected text relies on that.
    for (const QPushButton *button : form.findChildren<QPushButton *>())
        texts << button->text();
    return joined(texts);
}

// The question Exit asks with changes not saved, and its buttons.
inline QString exitQuestion(MainWindow &window)
{
    // The cast to a reference throws std::bad_cast if the window was made with another kind of
    // desktop, so this helper needs a window that runs on the fake one.
    auto &desktop = dynamic_cast<FakeDesktop &>(window.desktop());
    Workbook &book = window.workbook();
    // With a clean history settleBeforeExit returns at once and asks nothing; this step makes the
    // change that brings the question up.
    book.history().step(QStringLiteral("typed"), SheetKind::Batting,
                        [&] { book.grid(SheetKind::Batting).setText(25, 1, QStringLiteral("x")); });
    // The answer is the button's index in Save, Don't Save, Cancel. It has to be queued before
    // confirmExit asks, and with Cancel confirmExit returns before it reaches the "ARE YOU SURE?"
    // box.
    desktop.questionAnswers.enqueue(2); // Cancel
    window.confirmExit();
    // Takes the typed text back: an unsaved change left here would make closing the window ask as
    // well.
    book.history().undo();
    const Question asked = desktop.questions.last();
    return joined(QStringList{asked.text} + asked.buttons);
}

// The game form's title, its labelled fields and its buttons.
inline QString gameForm(MainWindow &window)
{
    // With nullopt the form is for a new game, hence the title "Enter Game" in the expected text.
    GameForm form(window.workbook(), window.desktop(), std::nullopt, &window);
    QStringList texts{form.windowTitle()};
    // A buddy marks a label that names a field and passes its accelerator on to it; labels without
    // one are not part of the row.
    for (const QLabel *label : form.findChildren<QLabel *>())
        if (label->buddy())
            texts << label->text();
    for (const QAbstractButton *button : form.findChildren<QAbstractButton *>())
        if (!button->text().isEmpty()) // not the table's corner
            texts << button->text();
    return joined(texts);
}

// The sheets over the game form's columns, then the columns' headings.
inline QString gameFormHeadings(MainWindow &window)
{
    GameForm form(window.workbook(), window.desktop(), std::nullopt, &window);
    QStringList texts;
    // Group titles come first because some column headings repeat: "bb" stands under both batting
    // and pitching. The row expects four titles and then 24 headings, from "Name" to "caught".
    for (const GroupedHeader::Group &group : form.table().groupedHeader().groups())
        texts << group.title;
    for (int column = 0; column < form.lines().columnCount(); ++column)
        texts << form.lines().headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    return joined(texts);
}

// The log of one game: its title, the record, the list's headings and row, the buttons.
inline QString gameLog(MainWindow &window)
{
    Game game;
    game.date = QDate(2026, 4, 12);
    game.opponent = QStringLiteral("Hawks");
    game.home = false;
    game.runsFor = 7;
    game.runsAgainst = 3;
    game.innings = 6;
    // The expected text counts on a log that was empty before: this 7-3 away win gives "Record
    // 1-0-0", and row 0 of the list reads "2026-04-12|Hawks|A|7-3|W|6|0". The last 0 is the number
    // of players, as the game has no player lines.
    AddGame(window.workbook(), game);
    GameLogWindow log(window.workbook(), window.desktop(), &window);
    QStringList texts{log.windowTitle(), log.record().text()};
    for (int column = 0; column < log.list().columnCount(); ++column)
        texts << log.list().horizontalHeaderItem(column)->text();
    for (int column = 0; column < log.list().columnCount(); ++column)
        texts << log.list().item(0, column)->text();
    for (const QAbstractButton *button : log.findChildren<QAbstractButton *>())
        if (!button->text().isEmpty()) // not the list's corner
            texts << button->text();
    // Everything shown has been copied by now, so removing the game again cannot alter the result.
    window.workbook().history().undo();
    return joined(texts);
}

// One row of the table. The name becomes the tag of the test's data row, so it should be unique
// for a failure to point to one row.
struct ShownText {
    const char *name;
    const char *english;
    const char *spanish; // UTF-8
    // A plain function pointer, so a row takes a helper's name or a lambda without captures. It is
    // called when the test runs, not when the table is built, and so gives the text in the
    // language set at that moment.
    QString (*shown)(MainWindow &window);
};

// A few texts of each kind: headings, menus, messages, captions, windows, help.
inline const std::vector<ShownText> &table()
{
    // Built on the first call and kept, so the indexes addRows hands out stay valid when the test
    // looks its row up. Rows may be reordered freely, since both sides read the same vector.
    static const std::vector<ShownText> rows = {
        {"batting headings", "Name|ab|hits|1b|2b|3b|hr|bb|ko|rbi|runs| avg|obp%|slg%|bo",
         "Nombre|VB|H|1B|2B|3B|HR|BB|K|CI|C| PRO|OBP|SLG|OB",
         [](MainWindow &) { return joined(sheetProfile(SheetKind::Batting).headings); }},
        {"fielding headings", "Name|put outs|assists|errors|chances|fielding%",
         "Nombre|outs|asist.|errores|oport.|fildeo%",
         [](MainWindow &) { return joined(sheetProfile(SheetKind::Fielding).headings); }},
        {"pitching headings", "Name|ip|hits|bb|so|er|won|loss|save|era",
         "Nombre|EL|H|BB|K|CL|JG|JP|JS|EFE",
         [](MainWindow &) { return joined(sheetProfile(SheetKind::Pitching).headings); }},
        {"stolen-base headings", "Name|stolen|caught|avg.", "Nombre|robadas|atrapado|prom.",
         [](MainWindow &) { return joined(sheetProfile(SheetKind::Stolen).headings); }},
        {"pitching grid's column headers", "Name|ip|hits|bb|so|er|won|loss|save|era",
         "Nombre|EL|H|BB|K|CL|JG|JP|JS|EFE", columnHeaders},
        {"batting menu bar", "&File|&Edit|&Sort|&Report|&Game|&Window|&Help",
         "&Archivo|&Edición|&Ordenar|&Informe|&Partido|&Ventana|Ay&uda",
         [](MainWindow &window) { return menuBarTitles(window, SheetKind::Batting); }},
        {"pitching menu bar", "&File|&Edit|&Sort|&Innings|&Report|&Game|&Window|&Help",
         "&Archivo|&Edición|&Ordenar|E&ntradas|&Informe|&Partido|&Ventana|Ay&uda",
         [](MainWindow &window) { return menuBarTitles(window, SheetKind::Pitching); }},
        {"batting File menu",
         "&New  Team|&Load Team Stats|&Save Team Stats|&Print Batting Stats|Print Batting "
         "&Order|&Import Stats...|&Restore Earlier Version...|E&xit",
         "&Nuevo equipo|&Cargar estadísticas del equipo|&Guardar estadísticas del "
         "equipo|&Imprimir estadísticas de bateo|Imprimir &orden al bate|Im&portar "
         "estadísticas...|&Recuperar una versión anterior...|&Salir",
         [](MainWindow &window) {
             return menuItems(window, SheetKind::Batting, QStringLiteral("filemenu"));
         }},
        {"batting Sort menu",
         "Sort by &Batting Order|Sort by &Avg.|Sort by &Obp%|Sort by &Slg%|&Computer Batting "
         "Order|Bes&t Batting Order...",
         "Ordenar según el orden al &bate|Ordenar por &promedio|Ordenar por &OBP|Ordenar por "
         "&SLG|Orden al bate por &computadora|&Mejor orden al bate...",
         [](MainWindow &window) {
             // Object names need not resemble the titles: the Sort menu is called "options".
             return menuItems(window, SheetKind::Batting, QStringLiteral("options"));
         }},
        {"stolen-base Report menu",
         "Season &Report|Export Sheet as &CSV...|Export Sheet as &Spreadsheet...|Export Report "
         "as &PDF...|Export Report as &HTML...",
         "Informe de la &temporada|Exportar la hoja como &CSV...|Exportar como hoja de "
         "cá&lculo...|Exportar el informe como &PDF...|Exportar el informe como &HTML...",
         [](MainWindow &window) {
             return menuItems(window, SheetKind::Stolen, QStringLiteral("report"));
         }},
        {"fielding Game menu",
         "&Enter Game...|Game &Log...|&Team Details...|&Pitchers' Rest...|Game &Day...",
         "&Anotar un partido...|&Registro de partidos...|&Datos del equipo...|Descanso de "
         "&lanzadores...|Día de &partido...",
         [](MainWindow &window) {
             return menuItems(window, SheetKind::Fielding, QStringLiteral("game"));
         }},
        {"game form",
         "Enter Game|&Date|&Opponent|Runs &for|Runs a&gainst|&Innings|&Note|&Home|A&way|&Add to "
         "Season|Cancel",
         "Anotar un partido|&Fecha|&Rival|Carreras a fa&vor|Carreras en &contra|&Entradas|&Nota|"
         "&Local|V&isitante|&Sumar a la temporada|Cancelar",
         gameForm},
        {"game form's headings",
         "Batting Stats|Fielding Stats|Pitching Stats|Stolen Bases|Name|ab|1b|2b|3b|hr|bb|ko|rbi|"
         "runs|put outs|assists|errors|ip|hits|bb|so|er|won|loss|save|pitches|stolen|caught",
         "Estadísticas de bateo|Estadísticas de fildeo|Estadísticas de pitcheo|Bases "
         "robadas|Nombre|VB|1B|2B|3B|HR|BB|K|CI|C|outs|asist.|errores|EL|H|BB|K|CL|JG|JP|JS|"
         "lanz.|robadas|atrapado",
         gameFormHeadings},
        {"game too big for a cell", "One game holds at most 99 in the column ab.|Tallyhand",
         "Un partido admite como máximo 99 en la columna VB.|Tallyhand",
         [](MainWindow &) { return noticeText(tooMuchForAGameNotice(0)); }},
        {"game log",
         "Game Log|Record 1-0-0 (W-L-T), runs 7 for and 3 against|Date|Opponent|H/A|Score|W/L/"
         "T|Innings|Players|2026-04-12|Hawks|A|7-3|W|6|0|&Open Game...|&Remove Game...|&Export "
         "as CSV...|Close",
         "Registro de partidos|Récord 1-0-0 (G-P-E), carreras: 7 a favor y 3 en "
         "contra|Fecha|Rival|L/V|Marcador|G/P/E|Entradas|Jugadores|2026-04-12|Hawks|V|7-3|G|6|0|"
         "&Abrir el partido...|&Quitar el partido...|&Exportar como CSV...|Cerrar",
         gameLog},
        {"pitching Innings menu", "6 Innings per Game|7 Innings per Game|9 Innings per Game",
         "6 entradas por juego|7 entradas por juego|9 entradas por juego",
         [](MainWindow &window) {
             return menuItems(window, SheetKind::Pitching, QStringLiteral("inningsmenu"));
         }},
        {"stolen-base Window menu",
         "&Batting Stats|&Fielding Stats|&Pitching Stats|&Stolen Base Stats|&Cascade "
         "Windows|&Tile Windows|A&rrange Icons",
         "Estadísticas de &bateo|Estadísticas de &fildeo|Estadísticas de &pitcheo|Estadísticas "
         "de bases &robadas|Ventanas en &cascada|Ventanas en &mosaico|Organizar &iconos",
         [](MainWindow &window) {
             return menuItems(window, SheetKind::Stolen, QStringLiteral("windowlist"));
         }},
        {"fielding Edit menu", "Add To Field|Copy Field|Paste Field|&Undo|&Redo",
         "Sumar a la celda|Copiar celda|Pegar celda|&Deshacer|&Rehacer",
         [](MainWindow &window) {
             return menuItems(window, SheetKind::Fielding, QStringLiteral("edit"));
         }},
        {"locked column", "Can Not Input In This Column|Tallyhand",
         "No se puede escribir en esta columna|Tallyhand",
         [](MainWindow &) { return noticeText(lockedColumnNotice()); }},
        {"counts out of range", "All input must be between 0 and 999|Tallyhand by Quorvex Software",
         "Todos los valores deben estar entre 0 y 999|Tallyhand de Quorvex Software",
         [](MainWindow &) { return noticeText(countRangeNotice()); }},
        {"counts do not add up", "You numbers do not add up corectly|Tallyhand by Quorvex Software",
         "Sus números no cuadran|Tallyhand de Quorvex Software",
         [](MainWindow &) { return noticeText(batting::countsDoNotAddUpNotice()); }},
        {"duplicate batting order",
         "Error! A duplicate number has been used.|Tallyhand by Quorvex Software",
         "¡Error! Se ha usado un número repetido.|Tallyhand de Quorvex Software",
         [](MainWindow &) { return noticeText(battingorder::duplicateNotice()); }},
        {"file problem", "the file ends inside the record that starts at line 380 (Fielding Stats)",
         "el archivo termina dentro del registro que empieza en la línea 380 (Estadísticas de "
         "fildeo)",
         [](MainWindow &) {
             // The problem is put together by hand from its kind, sheet and line, so the wording
             // is checked without reading a damaged file.
             return teamfile::Problem{teamfile::Problem::Kind::EndsInsideRecord,
                                      SheetKind::Fielding, 380}
                 .describe();
         }},
        {"team caption", "Batting Stats for the TIGERS Team",
         "Estadísticas de bateo del equipo TIGERS",
         [](MainWindow &) {
             // The name goes in as "tigers" and is expected as "TIGERS", so this also checks that
             // the caption puts it in capitals.
             return sheetProfile(SheetKind::Batting).teamCaption(QStringLiteral("tigers"));
         }},
        // The name goes in whole, even when it looks like a place for another.
        {"team caption of a name with %2", "Stolen Bases for the %2 %1 Team",
         "Bases robadas del equipo %2 %1",
         [](MainWindow &) {
             // A second arg() call over the finished caption would replace the %1 or %2 that came
             // in with the name.
             return sheetProfile(SheetKind::Stolen).teamCaption(QStringLiteral("%2 %1"));
         }},
        {"sheet caption", "Pitching Stats", "Estadísticas de pitcheo",
         [](MainWindow &window) { return window.workbook().caption(SheetKind::Pitching); }},
        {"batting order heading", " Batting Order", " Orden al bate",
         [](MainWindow &window) {
             // The heading is the first of the lines, and the rest of the order is not looked at
             // here.
             return battingOrderLines(window.workbook().grid(SheetKind::Batting), QString(), 1)
                 .constFirst();
         }},
        {"program title", "Tallyhand 3.6 by Quorvex Software", "Tallyhand 3.6 de Quorvex Software",
         [](MainWindow &) { return AppTitle; }},
        {"no sheet open", "Click An Icon", "Haga clic en un icono",
         [](MainWindow &window) {
             // The main window makes this menu in its constructor and keeps it as a child, so its
             // title can be read even while sheets are open and the menu bar does not show it.
             return window.findChild<QMenu *>(QStringLiteral("clickicon"))->title();
         }},
        {"icon bar", "Batting Stats|Fielding Stats|Pitching Stats|Stolen Base Stats|Help|Exit",
         "Estadísticas de bateo|Estadísticas de fildeo|Estadísticas de pitcheo|Estadísticas de "
         "bases robadas|Ayuda|Salir",
         iconTips},
        {"about box", "About Tallyhand|Version 3.6", "Acerca de Tallyhand|Versión 3.6",
         [](MainWindow &window) {
             AboutForm about(&window);
             return about.windowTitle() + u'|' + about.versionText();
         }},
        {"what a save changed",
         "Changed after it|added Lopez; removed Kim; order changed on batting; batting, stolen "
         "bases changed",
         "Cambios después|añadidos: Lopez; quitados: Kim; otro orden en bateo; cambios en bateo, "
         "bases robadas",
         versionChanges},
        {"exit confirmation", "ARE YOU SURE?|E&xit|&Cancel", "¿ESTÁ SEGURO?|&Salir|&Cancelar",
         exitConfirmation},
        {"the question before exit",
         "Save the changes to this team before you exit?|Save|Don't Save|Cancel",
         "¿Guardar los cambios de este equipo antes de salir?|Guardar|No guardar|Cancelar",
         exitQuestion},
        {"help viewer", "Tallyhand Help|dugbook.hlp|&Contents|&Back|&Forward",
         "Ayuda de Tallyhand|dugbook_es.hlp|&Contenido|&Atrás|A&delante", helpViewer},
    };
    return rows;
}

// Fills the data of a test with the table, the expected texts in one language.
inline void addRows(bool spanish)
{
    // The column names and types must match the QFETCH calls in the test that uses these rows, and
    // they have to be declared before the first row is added.
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("expected");
    for (std::size_t index = 0; index < table().size(); ++index) {
        const ShownText &row = table().at(index);
        // The literals are UTF-8 bytes, so they are decoded as such; otherwise the accented
        // Spanish letters could come out wrong.
        QTest::newRow(row.name) << int(index)
                                << QString::fromUtf8(spanish ? row.spanish : row.english);
    }
}

// The letter after "&" ("&&" is a plain ampersand), or none.
inline QChar accelerator(const QString &text)
{
    // Stops one short of the end, so a lone "&" at the end counts as no accelerator and an empty
    // text is never indexed. "E&xit" gives x at the second step.
    for (qsizetype at = 0; at + 1 < text.size(); ++at) {
        if (text.at(at) != u'&')
            continue;
        // Lower case makes "&Save" and "&stolen" count as the same key, as Alt and a letter do not
        // depend on case.
        if (text.at(at + 1) != u'&')
            return text.at(at + 1).toLower();
        // Steps over the second "&" of a pair, so that it is not taken for the start of an
        // accelerator: "A && &B" gives b, not a space.
        ++at;
    }
    return QChar();
}

// The pairs of texts in the group that share an accelerator, as "a, b". Alt and that letter
// would only move between them.
inline QStringList clashes(const QStringList &texts)
{
    QStringList found;
    // Each pair is compared once, in the order given. Three texts with one letter give three
    // entries: first and second, first and third, second and third. The null check matters because
    // two texts without an accelerator would otherwise compare equal.
    for (qsizetype first = 0; first < texts.size(); ++first)
        for (qsizetype second = first + 1; second < texts.size(); ++second)
            if (!accelerator(texts.at(first)).isNull()
                && accelerator(texts.at(first)) == accelerator(texts.at(second)))
                found << texts.at(first) + QStringLiteral(", ") + texts.at(second);
    return found;
}

// The texts one Alt and letter chooses among: the titles of a menu bar, the items of a menu,
// the buttons and labelled fields of a window.
struct KeyGroup {
    // Used as the data row's tag, so it tells a reader of a failure which menu or window to look
    // at. The test also wants more than one text in each group, so that a window whose texts were
    // not found does not pass unnoticed.
    QString name;
    QStringList texts;
};

inline QStringList windowKeyTexts(const QWidget &window)
{
    QStringList texts;
    // isVisibleTo asks whether the button would show if the window did. Plain isVisible would be
    // false for the children of the forms below, which are never shown, and the groups would lack
    // their buttons.
    for (const QAbstractButton *button : window.findChildren<QAbstractButton *>())
        if (button->isVisibleTo(&window))
            texts << button->text();
    for (const QLabel *label : window.findChildren<QLabel *>())
        if (label->buddy())
            texts << label->text();
    return texts;
}

// Every sheet's menu bar and menus, and every window of the program that has keys of its
// own: the season report, the best batting order, the earlier versions, the exit question,
// the game form (entering and changing), the game log, team details and game day.
inline QList<KeyGroup> keyGroups(MainWindow &window)
{
    QList<KeyGroup> groups;
    for (const SheetKind kind : AllSheetKinds) {
        SheetWindow &sheet = window.sheet(kind);
        // Brings the sheet's menus into the menu bar, which the titles are read from next.
        window.showSheet(kind);
        QStringList titles;
        for (const QAction *menu : window.menuBar()->actions())
            titles << menu->text();
        groups.append({sheet.objectName() + QStringLiteral(" menu bar"), titles});
        for (const QMenu *menu : sheet.menus())
            groups.append({sheet.objectName() + u'/' + menu->objectName(), itemTexts(*menu)});
    }
    // The report's window exists only after this call, and only if the report module could be had;
    // the next line reads the window without a check, so the tests need the module in place.
    window.showSeasonReport(SheetKind::Batting);
    groups.append({QStringLiteral("season report"), windowKeyTexts(*window.seasonReport())});
    // The action returns nothing, so the dialog it opens is found by object name among the main
    // window's children.
    window.sheet(SheetKind::Batting).action(QStringLiteral("bestbattingorder"))->trigger();
    groups.append(
        {QStringLiteral("best batting order"),
         windowKeyTexts(*window.findChild<QDialog *>(QStringLiteral("BestOrderDialog")))});
    const VersionDialog versions(QStringLiteral("tigers"), {TeamVersion{}}, &window);
    groups.append({QStringLiteral("earlier versions"), windowKeyTexts(versions)});
    // This form and the ones after it are locals with the main window as parent. They are
    // destroyed when the function returns and so leave the window's children before the caller
    // closes it.
    const RUSureForm exit(&window);
    groups.append({QStringLiteral("exit confirmation"), windowKeyTexts(exit)});
    const GameForm entry(window.workbook(), window.desktop(), std::nullopt, &window);
    groups.append({QStringLiteral("enter game"), windowKeyTexts(entry)});
    // The form for changing a game needs one to change. The game is not taken back, so the caller
    // should give the window up afterwards, as LanguageTest does with the one it opens for this.
    AddGame(window.workbook(), Game{});
    const GameForm change(window.workbook(), window.desktop(), 0, &window);
    groups.append({QStringLiteral("change game"), windowKeyTexts(change)});
    const GameLogWindow log(window.workbook(), window.desktop(), &window);
    groups.append({QStringLiteral("game log"), windowKeyTexts(log)});
    const TeamDetailsDialog details(window.workbook(), window.desktop(), &window);
    groups.append({QStringLiteral("team details"), windowKeyTexts(details)});
    const GameDayWindow gameDay(window.workbook(), window.desktop(), &window);
    groups.append({QStringLiteral("game day"), windowKeyTexts(gameDay)});
    return groups;
}

} // namespace showntexts
