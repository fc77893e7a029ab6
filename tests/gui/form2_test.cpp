// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui_test.h"

#include "Unit2.h"
#include "toolkit/form.h"

#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <memory>

using namespace lorvane;

// Runs a TForm2 window through Qt Test, checking its look and the ways its modal display ends.
// Each test gets a fresh window from init() and finds the controls in it by object name. Tests of
// the modal display hand test::onModal a handler before they call showModal(), because that call
// does not return until the window closes. The handler acts on the open window, and the test
// compares what it recorded afterwards.
class Form2Test : public QObject
{
    Q_OBJECT

    std::unique_ptr<TForm2> m_form;

    // Gives null when no child has that name, so tests check the pointer before they use it.
    QLabel *label(const char *name) const
    {
        return m_form->findChild<QLabel *>(QLatin1String(name));
    }
    QPushButton *okButton() const
    {
        return m_form->findChild<QPushButton *>(QStringLiteral("BitBtn1"));
    }

private slots:
    void init()
    {
        // Qt Test calls init() before each test function and each data row, so no modal result or
        // position carries over.
        m_form = std::make_unique<TForm2>();
        test::messages();
    }

    void cleanup()
    {
        // Comes before the reset, so the check sees the state the test left with its form still
        // alive.
        LORVANE_CHECK_CLEAN(QList<QWidget *> {});
        m_form.reset();
    }

    void showsCaptionTextsAndFixedClientArea()
    {
        m_form->show();
        // Sizes and positions are read after the window is exposed, when its layout has been
        // applied.
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
        QCOMPARE(m_form->windowTitle(), QStringLiteral("A Propos de Lorvane"));
        QCOMPARE(m_form->centralWidget()->size(), QSize(309, 236));
        // Equal minimum and maximum sizes mean the user cannot resize the window.
        QCOMPARE(m_form->minimumSize(), m_form->maximumSize());
        QVERIFY(label("Label1") && label("Label2") && label("Label6"));
        QCOMPARE(label("Label1")->text(), QStringLiteral("A propos de"));
        QCOMPARE(label("Label2")->text(), QStringLiteral("Lorvane"));
        QCOMPARE(label("Label6")->text(), QStringLiteral("Version 1.0"));
        QVERIFY(okButton());
        QCOMPARE(okButton()->text(), QStringLiteral("OK"));
        // Every text shows whole, inside its panel.
        for (QLabel *each : m_form->findChildren<QLabel *>()) {
            if (each->text().isEmpty())
                continue;
            QVERIFY2(each->width() >= each->sizeHint().width(), qPrintable(each->objectName()));
            // A child's geometry is in its parent's coordinates, so it can be compared directly
            // with the parent's rect().
            QVERIFY2(each->parentWidget()->rect().contains(each->geometry()),
                qPrintable(each->objectName()));
        }
        m_form->close();
    }

    // A font that is not installed falls back to another face without a word: the ones named
    // come with the package's dependencies.
    void labelsGetTheFacesTheyName()
    {
        const QList<QLabel *> labels = m_form->findChildren<QLabel *>();
        // Without this, an empty list would let the loop below pass with nothing checked.
        QVERIFY(labels.contains(label("Label7")));
        for (QLabel *each : labels) {
            // The resolve mask tells which font attributes were set; a label that names no family
            // has no face to compare.
            if (!(each->font().resolveMask() & (QFont::FamilyResolved | QFont::FamiliesResolved)))
                continue;
            // QFontInfo reports the face really matched, while font() returns the one asked for.
            const QFontInfo face(each->font());
            QCOMPARE(face.family(), each->font().family());
            QCOMPARE(face.bold(), each->font().bold());
        }
    }

    // (That it is drawn once for the whole run is memory, which bench/window-cycles measures.)
    void pictureIsTheSameInEveryWindow()
    {
        TForm2 other;
        m_form->show();
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        for (const char *name : { "Image1", "Image2" }) {
            auto *mine = m_form->findChild<QLabel *>(QLatin1String(name));
            auto *theirs = other.findChild<QLabel *>(QLatin1String(name));
            // Two null pixmaps would compare equal below, so one side must hold a picture.
            QVERIFY(mine && theirs && !mine->pixmap().isNull());
            QCOMPARE(theirs->pixmap().toImage(), mine->pixmap().toImage());
        }
        other.close();
        m_form->close();
    }

    void modalDisplayEndsWithItsResult_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<toolkit::ModalResult>("expected");
        QTest::newRow("click on OK") << "click" << toolkit::ModalResult::Ok;
        QTest::newRow("Enter") << "return" << toolkit::ModalResult::Ok;
        QTest::newRow("keypad Enter") << "enter" << toolkit::ModalResult::Ok;
        QTest::newRow("close box") << "close" << toolkit::ModalResult::Cancel;
    }
    void modalDisplayEndsWithItsResult()
    {
        QFETCH(QString, how);
        QFETCH(toolkit::ModalResult, expected);
        // The numbers behind the results are part of what is checked, not just their names.
        QCOMPARE(static_cast<int>(toolkit::ModalResult::Ok), 1);
        QCOMPARE(static_cast<int>(toolkit::ModalResult::Cancel), 2);
        QWidget *shown = nullptr;
        // Set before showModal(), which blocks: the handler is the code that runs while the window
        // is open. Both Enter keys go to the window itself, not to the button.
        test::onModal([&](QWidget *modal) {
            shown = modal;
            if (how == u"click")
                QTest::mouseClick(okButton(), Qt::LeftButton);
            else if (how == u"return")
                QTest::keyClick(modal, Qt::Key_Return);
            else if (how == u"enter")
                QTest::keyClick(modal, Qt::Key_Enter, Qt::KeypadModifier);
            else
                modal->close();
        });
        QCOMPARE(m_form->showModal(), expected);
        QCOMPARE(shown, static_cast<QWidget *>(m_form.get()));
        QVERIFY(!m_form->isVisible());
        // Modality must be gone after the display ends, or a later plain show() would block other
        // windows.
        QCOMPARE(m_form->windowModality(), Qt::NonModal);
    }

    void modalDisplayIsCentredOnScreen()
    {
        // Filled with a description when the window is off centre and empty when it is centred. It
        // is taken inside the handler, while the window is still on screen.
        QString offCentre;
        test::onModal([&](QWidget *modal) {
            offCentre = test::offCentre(modal);
            modal->close();
        });
        m_form->showModal();
        QCOMPARE(offCentre, QString());
    }

    // A result left from an earlier showing must not end or decide the next one.
    void eachShowingStartsWithoutResult()
    {
        // The first showing leaves Ok behind. If it were kept, the second would end by itself or
        // return Ok although its window was closed.
        test::onModal([this](QWidget *) { QTest::mouseClick(okButton(), Qt::LeftButton); });
        QCOMPARE(m_form->showModal(), toolkit::ModalResult::Ok);
        test::onModal([](QWidget *modal) { modal->close(); });
        QCOMPARE(m_form->showModal(), toolkit::ModalResult::Cancel);
    }
};

// The class with Q_OBJECT is declared in this source file, so the moc output has to be included
// below it.
LORVANE_GUI_TEST_MAIN(Form2Test)
#include "form2_test.moc"
