/*
 * Checks the opening window, the about box and the exit question: size, caption, background,
 * controls, picture, centring, and the answers given by buttons, Esc and closing. Checks repeated
 * over several forms are table driven: Qt Test runs the _data slot first, then calls the slot of
 * the same name once per row, where QFETCH reads the columns by name. A row names its form as
 * text, and makeForm() turns that into a fresh widget that lives until the end of the test.
 * Expected geometry is written in twips and converted for the widget under test.
 */
#include "aboutform.h"
#include "appinfo.h"
#include "artwork.h"
#include "geometry.h"
#include "openform.h"
#include "rusureform.h"
#include "testregistry.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// The caller owns the new form. An unknown name gives null, and the tests dereference the result
// straight away, so a new form needs a branch here before a row can name it.
std::unique_ptr<QWidget> makeForm(const QString &name)
{
    if (name == u"OpenForm")
        return std::make_unique<OpenForm>();
    if (name == u"AboutForm")
        return std::make_unique<AboutForm>();
    if (name == u"RUSureForm")
        return std::make_unique<RUSureForm>();
    return nullptr;
}

// Position and size are converted one value at a time. At 15 twips to the pixel, as on a 96 dpi
// screen, (720, 1800, 1455, 615) would become (48, 120, 97, 41).
QRect twipsRect(const QWidget &widget, const QRect &twips)
{
    return {twipsToPixelsX(widget, twips.left()), twipsToPixelsY(widget, twips.top()),
            twipsToPixelsX(widget, twips.width()), twipsToPixelsY(widget, twips.height())};
}

// QWidget has no text of its own, so the two control types used in the tables are tried in turn.
// Any other widget gives a null string, which cannot equal the non-empty texts controls()
// compares.
QString controlText(const QWidget &control)
{
    if (auto *button = qobject_cast<const QPushButton *>(&control))
        return button->text();
    if (auto *label = qobject_cast<const QLabel *>(&control))
        return label->text();
    return QString();
}

// Becomes the rows of centredOnScreen_data(), so each entry must be a name makeForm() knows.
const QStringList Forms = {QStringLiteral("OpenForm"), QStringLiteral("AboutForm"),
                           QStringLiteral("RUSureForm")};

} // namespace

class FormsTest : public QObject
{
    Q_OBJECT

private slots:
    void window_data()
    {
        // Column names and types must match the QFETCH lines of window(), and each row streams its
        // values in this order.
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("sizeTwips");
        QTest::addColumn<QColor>("background");

        // The trailing blank belongs to the expected caption, since QCOMPARE matches the whole
        // string.
        QTest::newRow("opening") << "OpenForm"
                                 << "Quorvex Software " << QSize(6810, 4155)
                                 << QColor(192, 192, 192);
        QTest::newRow("about") << "AboutForm"
                               << "About Tallyhand" << QSize(6840, 4170) << QColor(0, 128, 128);
        QTest::newRow("exit") << "RUSureForm"
                              << "ARE YOU SURE?" << QSize(4950, 1440) << QColor(192, 192, 192);
    }

    void window()
    {
        QFETCH(QString, form);
        QFETCH(QString, caption);
        QFETCH(QSize, sizeTwips);
        QFETCH(QColor, background);

        const auto window = makeForm(form);
        QCOMPARE(window->objectName(), form);
        QCOMPARE(window->windowTitle(), caption);
        // The form has not been shown at this point, so it must already have its size when its
        // constructor returns.
        QCOMPARE(window->size(), QSize(twipsToPixelsX(*window, sizeTwips.width()),
                                       twipsToPixelsY(*window, sizeTwips.height())));
        // The bottom left corner is free of controls on all three.
        const QImage look = window->grab().toImage();
        // Column 2 of the third row from the bottom: near the corner, but off the outermost
        // pixels.
        QCOMPARE(look.pixelColor(2, look.height() - 3), background);
    }

    void controls_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("twips");
        QTest::addColumn<QString>("text");

        // A null QString() means that the row says nothing about text, so controls() checks only
        // the place of the picture.
        QTest::newRow("opening picture") << "OpenForm"
                                         << "Picture1" << QRect(3240, 120, 3450, 3630) << QString();
        QTest::newRow("opening OK") << "OpenForm"
                                    << "aboutok" << QRect(720, 1800, 1455, 615) << "OK";
        QTest::newRow("about picture") << "AboutForm"
                                       << "Picture1" << QRect(3240, 120, 3450, 3630) << QString();
        QTest::newRow("about version") << "AboutForm"
                                       << "Label1" << QRect(240, 3120, 2415, 255) << "Version 3.6";
        QTest::newRow("about OK") << "AboutForm"
                                  << "Command3D1" << QRect(840, 1680, 1455, 735) << "OK";
        // A button returns its text with the ampersand, so these two rows also pin the mnemonics
        // Alt+X and Alt+C.
        QTest::newRow("exit Exit") << "RUSureForm"
                                   << "Command3D1" << QRect(240, 360, 2055, 735) << "E&xit";
        QTest::newRow("exit Cancel") << "RUSureForm"
                                     << "Command3D2" << QRect(2640, 360, 2055, 735) << "&Cancel";
    }

    void controls()
    {
        QFETCH(QString, form);
        QFETCH(QString, control);
        QFETCH(QRect, twips);
        QFETCH(QString, text);

        const auto window = makeForm(form);
        // Controls are looked up by object name, so renaming one in a form makes its row fail at
        // the check below.
        auto *widget = window->findChild<QWidget *>(control);
        QVERIFY(widget);
        // geometry() is relative to the control's parent, so moving a control into a nested
        // container can break this even if it looks the same on screen.
        QCOMPARE(widget->geometry(), twipsRect(*window, twips));
        // This asks for null and not for empty: a row with an empty but non-null text would still
        // be compared.
        if (!text.isNull())
            QCOMPARE(controlText(*widget), text);
    }

    void pictureIsTheOpeningPicture_data()
    {
        QTest::addColumn<QString>("form");
        QTest::newRow("opening") << "OpenForm";
        QTest::newRow("about") << "AboutForm";
    }

    void pictureIsTheOpeningPicture()
    {
        QFETCH(QString, form);
        const auto window = makeForm(form);
        auto *picture = window->findChild<QLabel *>(QStringLiteral("Picture1"));
        QVERIFY(picture);
        // The pictures are compared as images because QImage has an equality operator that looks
        // at the contents.
        QVERIFY(picture->pixmap().toImage() == openingPicture().toImage());
    }

    void centredOnScreen_data()
    {
        QTest::addColumn<QString>("form");
        for (const QString &form : Forms)
            QTest::newRow(qPrintable(form)) << form;
    }

    void centredOnScreen()
    {
        QFETCH(QString, form);
        const auto window = makeForm(form);
        // The form is not shown here, so it has to place itself while it is being constructed.
        const QRect screen = window->screen()->geometry();
        // Each half is an integer division. On a 1920 by 1080 screen at the origin, a 454 by 277
        // window is expected at 960 - 227 = 733 and 540 - 138 = 402.
        const QPoint expected(screen.left() + screen.width() / 2 - window->width() / 2,
                              screen.top() + screen.height() / 2 - window->height() / 2);
        // manhattanLength() adds the distances in x and y, so the tolerance is two pixels in
        // total, such as one pixel of rounding each way.
        QVERIFY2((window->pos() - expected).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("at %1,%2 instead of %3,%4")
                                .arg(window->x())
                                .arg(window->y())
                                .arg(expected.x())
                                .arg(expected.y())));
    }

    void openFormOkConfirms()
    {
        OpenForm form;
        form.show();
        // Both spies must exist before the click, because a QSignalSpy records only what is
        // emitted after its creation.
        QSignalSpy confirmed(&form, &OpenForm::confirmed);
        QSignalSpy closedEarly(&form, &OpenForm::closedBeforeConfirm);
        QTest::mouseClick(form.findChild<QPushButton *>(QStringLiteral("aboutok")), Qt::LeftButton);
        QCOMPARE(confirmed.count(), 1);
        QVERIFY(form.isConfirmed());
        // Once confirmed, closing the window only hides it.
        form.close();
        QCOMPARE(closedEarly.count(), 0);
    }

    void openFormClosedBeforeOkEndsTheProgram()
    {
        OpenForm form;
        form.show();
        QSignalSpy confirmed(&form, &OpenForm::confirmed);
        QSignalSpy closedEarly(&form, &OpenForm::closedBeforeConfirm);
        // No click comes first this time, so the same close() must report the early end once and
        // no confirmation.
        form.close();
        QCOMPARE(closedEarly.count(), 1);
        QCOMPARE(confirmed.count(), 0);
    }

    void openFormCaptionCanChange()
    {
        OpenForm form;
        form.setCaption(QStringLiteral("Tallyhand 3.6 by Quorvex Software"));
        QCOMPARE(form.windowTitle(), QStringLiteral("Tallyhand 3.6 by Quorvex Software"));
    }

    // The about box fills the version text itself when it is created.
    void aboutFormShowsVersion()
    {
        // The shared text is emptied first, so finding it filled below shows that creating the
        // form wrote it and not some earlier test.
        AppVersionText.clear();
        AboutForm about;
        QCOMPARE(about.versionText(), QStringLiteral("Version 3.6"));
        QCOMPARE(about.findChild<QLabel *>(QStringLiteral("Label1"))->text(),
                 QStringLiteral("Version 3.6"));
        QCOMPARE(AppVersionText, QStringLiteral("Version 3.6"));
        QVERIFY(about.isModal());

        about.show();
        QTest::mouseClick(about.findChild<QPushButton *>(QStringLiteral("Command3D1")),
                          Qt::LeftButton);
        // result() keeps the answer after the dialog has closed, so it can still be read here.
        QCOMPARE(about.result(), int(QDialog::Accepted));
        QVERIFY(!about.isVisible());
    }

    void ruSureFormAnswers_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("result");

        // The first column is either the object name of the button to click or one of the words
        // "close" and "escape". The results are cast to int to match the type of their column.
        QTest::newRow("Exit button") << "Command3D1" << int(QDialog::Accepted);
        QTest::newRow("Cancel button") << "Command3D2" << int(QDialog::Rejected);
        QTest::newRow("closed by its frame") << "close" << int(QDialog::Rejected);
        QTest::newRow("Esc") << "escape" << int(QDialog::Rejected);
    }

    void ruSureFormAnswers()
    {
        QFETCH(QString, how);
        QFETCH(int, result);

        RUSureForm confirmation;
        QVERIFY(confirmation.isModal());
        confirmation.show();
        QSignalSpy finished(&confirmation, &QDialog::finished);
        if (how == u"close")
            confirmation.close();
        else if (how == u"escape")
            QTest::keyClick(&confirmation, Qt::Key_Escape);
        else
            QTest::mouseClick(confirmation.findChild<QPushButton *>(how), Qt::LeftButton);
        // QDialog passes its result to finished(), so the count catches a way out that answers
        // twice and the argument shows which answer was given.
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toInt(), result);
        QVERIFY(!confirmation.isVisible());
    }

    void ruSureButtonsUseTwelvePointSans()
    {
        RUSureForm confirmation;
        for (const char *name : {"Command3D1", "Command3D2"}) {
            const QFont font = confirmation.findChild<QPushButton *>(QLatin1String(name))->font();
            // pointSize() is -1 for a font sized in pixels, so the size has to be given in points.
            // The style hint is compared and not the family, which can differ between systems.
            QCOMPARE(font.pointSize(), 12);
            QCOMPARE(font.styleHint(), QFont::SansSerif);
        }
    }
};

// The class with Q_OBJECT is defined in a .cpp, so its moc output has to be included after the
// class definition.
TALLYHAND_TEST(FormsTest)
#include "tst_forms.moc"
