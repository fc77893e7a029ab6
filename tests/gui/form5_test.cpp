// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui_test.h"

#include "Unit5.h"
#include "toolkit/form.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

using namespace lorvane;
using test::Message;

namespace {

enum class Run { ReturnIn1, ReturnIn2, ReturnIn3, ReturnIn4, KeypadEnterIn3, AltD, Click };
enum class Close { Escape, CancelButton, CloseBox };

const QString boxCaption = QStringLiteral("Erreur de saisie");
// Without a final period, unlike the multiply window's.
const QString boxText = QStringLiteral("Les valeurs entrées doivent être des nombres entiers");
// No blank after the comma, two blanks before "à".
const QString negativeTime
    = QStringLiteral("Les heures,minutes et secondes ne doivent pas être infèrieures  à 0.");
// Two blanks before "0".
const QString outOfRange
    = QStringLiteral("Les minutes et secondes ne peuvent sortir de l'intervalle de  0 à 59.");
// Two blanks before "infèrieur".
const QString divisorNotPositive = QStringLiteral(
    "Le chiffre par lequel vous voulez diviser ne doit pas être  infèrieur ou égal à 0.");

QString notAnInteger(const QString &text)
{
    return QStringLiteral("'%1' n'est pas une valeur entière correcte.").arg(text);
}

QLineEdit *edit(const QWidget &window, int n)
{
    auto *field = window.findChild<QLineEdit *>(QStringLiteral("Edit%1").arg(n));
    if (!field)
        qFatal("no Edit%d", n);
    return field;
}

QPushButton *button(const QWidget &window, int n)
{
    auto *found = window.findChild<QPushButton *>(QStringLiteral("BitBtn%1").arg(n));
    if (!found)
        qFatal("no BitBtn%d", n);
    return found;
}

// The texts of Edit1 to Edit7.
QStringList shown(const QWidget &window)
{
    QStringList texts;
    for (int n = 1; n <= 7; ++n)
        texts << edit(window, n)->text();
    return texts;
}

// Types each input that differs from what Edit1 to Edit4 hold, clearing the field first.
void type(const QWidget &window, const QStringList &inputs)
{
    for (int n = 1; n <= 4; ++n) {
        QLineEdit *field = edit(window, n);
        if (field->text() == inputs[n - 1])
            continue;
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, inputs[n - 1]);
    }
}

void pressEnter()
{
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, Qt::Key_Return);
}

} // namespace

Q_DECLARE_METATYPE(Run)
Q_DECLARE_METATYPE(Close)

class Form5Test : public QObject
{
    Q_OBJECT

    static std::vector<Message> messages() { return test::fixture()->sink.take(); }

    static void open(TForm5 &window)
    {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QApplication::setActiveWindow(&window);
    }

private slots:
    void init() { messages(); }

    void cleanup()
    {
        LORVANE_CHECK_NO_LEFTOVERS(QList<QWidget *> {});
        QCOMPARE(messages(), std::vector<Message> {});
    }

    void windowHasItsCaptionFixedClientAreaAndButtons()
    {
        TForm5 window;
        open(window);
        QCOMPARE(window.windowTitle(), QStringLiteral("Diviser"));
        QCOMPARE(window.centralWidget()->size(), QSize(427, 273));
        QCOMPARE(window.minimumSize(), window.maximumSize());
        QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(button(window, 1)->text(), QStringLiteral("&Diviser "));
        QCOMPARE(button(window, 2)->text(), QStringLiteral("Annuler"));
        for (int n = 5; n <= 7; ++n)
            QVERIFY(edit(window, n)->isReadOnly());
        QCOMPARE(shown(window), QStringList(7, QString()));
    }

    void opensInEdit1AndTabSkipsTheResultFields()
    {
        TForm5 window;
        open(window);
        QCOMPARE(QApplication::focusWidget(), edit(window, 1));
        QStringList visited;
        for (int i = 0; i < 6; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(
            visited, (QStringList { "Edit2", "Edit3", "Edit4", "BitBtn1", "BitBtn2", "Edit1" }));
    }

    // The whole seconds of the time divided, the part below one second dropped.
    void dividesTheWholeTimeOrRefusesWithOneDialog_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QString>("refusal");
        auto row = [](const char *name, QStringList typed, QStringList after, QString refusal) {
            QTest::newRow(name) << typed << after << refusal;
        };
        row("hours remainder goes into minutes", { "10", "0", "0", "3" },
            { "10", "00", "00", "3", "03", "20", "00" }, {});
        row("half of odd hours", { "3", "0", "0", "2" },
            { "03", "00", "00", "2", "01", "30", "00" }, {});
        row("remainders carried down twice", { "5", "2", "0", "3" },
            { "05", "02", "00", "3", "01", "40", "40" }, {});
        row("below one second", { "0", "0", "1", "2" }, { "00", "00", "01", "2", "00", "00", "00" },
            {});
        row("already exact", { "1", "0", "30", "2" }, { "01", "00", "30", "2", "00", "30", "15" },
            {});
        row("odd minutes", { "1", "1", "0", "2" }, { "01", "01", "00", "2", "00", "30", "30" }, {});
        row("hour by seven", { "1", "0", "0", "7" }, { "01", "00", "00", "7", "00", "08", "34" },
            {});
        row("two hours by three", { "2", "0", "0", "3" },
            { "02", "00", "00", "3", "00", "40", "00" }, {});
        row("divisor above the minutes", { "0", "59", "59", "60" },
            { "00", "59", "59", "60", "00", "00", "59" }, {});
        row("minutes and seconds together", { "0", "1", "3", "7" },
            { "00", "01", "03", "7", "00", "00", "09" }, {});
        row("minutes above the divisor", { "1", "30", "0", "2" },
            { "01", "30", "00", "2", "00", "45", "00" }, {});
        row("every field divided", { "2", "30", "30", "3" },
            { "02", "30", "30", "3", "00", "50", "10" }, {});
        row("hours above the divisor", { "10", "30", "0", "5" },
            { "10", "30", "00", "5", "02", "06", "00" }, {});
        row("half second dropped", { "6", "30", "45", "2" },
            { "06", "30", "45", "2", "03", "15", "22" }, {});
        row("hours equal to the divisor", { "3", "2", "0", "3" },
            { "03", "02", "00", "3", "01", "00", "40" }, {});
        row("minutes equal to the divisor", { "1", "2", "0", "2" },
            { "01", "02", "00", "2", "00", "31", "00" }, {});
        row("a day by its hours", { "24", "0", "0", "24" },
            { "24", "00", "00", "24", "01", "00", "00" }, {});
        row("divisor one", { "100", "59", "59", "1" },
            { "100", "59", "59", "1", "100", "59", "59" }, {});
        row("inputs normalised", { "007", "+5", " 5", "01" },
            { "07", "05", "05", "1", "07", "05", "05" }, {});
        row("hours in minutes beyond 32 bits", { "40000000", "0", "0", "50000000" },
            { "40000000", "00", "00", "50000000", "00", "48", "00" }, {});
        row("largest time by one", { "2147483647", "59", "59", "1" },
            { "2147483647", "59", "59", "1", "2147483647", "59", "59" }, {});
        row("largest time by seven", { "2147483647", "59", "59", "7" },
            { "2147483647", "59", "59", "7", "306783378", "17", "08" }, {});
        row("divisor zero", { "1", "0", "0", "0" }, { "01", "00", "00", "0", "00", "00", "00" },
            divisorNotPositive);
        row("negative divisor", { "1", "0", "0", "-2" },
            { "01", "00", "00", "-2", "00", "00", "00" }, divisorNotPositive);
        row("minutes above 59 before the divisor", { "1", "60", "0", "0" },
            { "01", "60", "00", "0", "00", "00", "00" }, outOfRange);
        row("seconds above 59", { "0", "0", "75", "2" },
            { "00", "00", "75", "2", "00", "00", "00" }, outOfRange);
        row("negative minutes before all else", { "1", "-5", "75", "0" },
            { "01", "-5", "75", "0", "00", "00", "00" }, negativeTime);
        row("hexadecimal minus one", { "$FFFFFFFF", "0", "0", "2" },
            { "-1", "00", "00", "2", "00", "00", "00" }, negativeTime);
    }
    void dividesTheWholeTimeOrRefusesWithOneDialog()
    {
        QFETCH(QStringList, typed);
        QFETCH(QStringList, after);
        QFETCH(QString, refusal);
        TForm5 window;
        open(window);
        type(window, typed);
        std::vector<Message> expected;
        if (!refusal.isEmpty())
            expected.push_back({ Message::Dialog, QStringLiteral("Lorvane"), refusal });
        // A second run over what the first one left shows the same again.
        for (int run = 1; run <= 2; ++run) {
            pressEnter();
            QCOMPARE(shown(window), after);
            QCOMPARE(messages(), expected);
        }
    }

    void unreadableFieldIsBoxedThenReportedAndNothingIsComputed_data()
    {
        QTest::addColumn<QStringList>("earlier");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<bool>("boxed");
        QTest::addColumn<QString>("refused");
        const QStringList good { "1", "30", "45", "3" };
        QTest::newRow("empty window") << QStringList() << QStringList(4, QString())
                                      << QStringList(7, QString()) << true << QString();
        QTest::newRow("empty divisor after a valid time")
            << QStringList() << QStringList { "1", "30", "45", "" }
            << QStringList { "1", "30", "45", "", "", "", "" } << true << QString();
        QTest::newRow("letters in the divisor keep earlier results")
            << good << QStringList { "01", "30", "45", "abc" }
            << QStringList { "1", "30", "45", "abc", "00", "30", "15" } << true << "abc";
        QTest::newRow("fields after the unreadable one keep their text")
            << QStringList() << QStringList { "007", "5 ", "08", "2" }
            << QStringList { "7", "5 ", "08", "2", "", "", "" } << true << "5 ";
        QTest::newRow("$80000000 divisor is refused on the re-read only")
            << good << QStringList { "01", "30", "45", "$80000000" }
            << QStringList { "1", "30", "45", "-2147483648", "00", "30", "15" } << false
            << "-2147483648";
        QTest::newRow("$80000000 hours is refused before the range checks")
            << QStringList() << QStringList { "$80000000", "00", "00", "1" }
            << QStringList { "-2147483648", "0", "0", "1", "", "", "" } << false << "-2147483648";
    }
    void unreadableFieldIsBoxedThenReportedAndNothingIsComputed()
    {
        QFETCH(QStringList, earlier);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, after);
        QFETCH(bool, boxed);
        QFETCH(QString, refused);
        TForm5 window;
        open(window);
        if (!earlier.isEmpty()) {
            type(window, earlier);
            pressEnter();
            QCOMPARE(messages(), std::vector<Message> {});
        }
        type(window, typed);
        pressEnter();
        QCOMPARE(shown(window), after);
        std::vector<Message> expected;
        if (boxed)
            expected.push_back({ Message::Box, boxCaption, boxText });
        expected.push_back({ Message::Error, QStringLiteral("Lorvane"), notAnInteger(refused) });
        QCOMPARE(messages(), expected);
    }

    void enterInAnInputAltDAndAClickRunTheCommand_data()
    {
        QTest::addColumn<Run>("how");
        QTest::newRow("Return in Edit1") << Run::ReturnIn1;
        QTest::newRow("Return in Edit2") << Run::ReturnIn2;
        QTest::newRow("Return in Edit3") << Run::ReturnIn3;
        QTest::newRow("Return in Edit4") << Run::ReturnIn4;
        QTest::newRow("keypad Enter in Edit3") << Run::KeypadEnterIn3;
        QTest::newRow("Alt+D") << Run::AltD;
        QTest::newRow("click") << Run::Click;
    }
    void enterInAnInputAltDAndAClickRunTheCommand()
    {
        QFETCH(Run, how);
        TForm5 window;
        open(window);
        type(window, { "0", "0", "59", "2" });
        QSignalSpy clicked(button(window, 1), &QPushButton::clicked);
        switch (how) {
        case Run::ReturnIn1:
        case Run::ReturnIn2:
        case Run::ReturnIn3:
        case Run::ReturnIn4: {
            QLineEdit *field = edit(window, int(how) - int(Run::ReturnIn1) + 1);
            field->setFocus();
            QTest::keyClick(field, Qt::Key_Return);
            break;
        }
        case Run::KeypadEnterIn3:
            edit(window, 3)->setFocus();
            QTest::keyClick(edit(window, 3), Qt::Key_Enter, Qt::KeypadModifier);
            break;
        case Run::AltD:
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::AltModifier);
            QVERIFY(clicked.count() == 1 || clicked.wait(2000));
            break;
        case Run::Click:
            QTest::mouseClick(button(window, 1), Qt::LeftButton);
            break;
        }
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(shown(window), (QStringList { "00", "00", "59", "2", "00", "00", "29" }));
        QCOMPARE(messages(), std::vector<Message> {});
    }

    // Each row opens a new window after the last row typed into another one.
    void escapeCancelAndCloseBoxEndTheModalDisplayWithCancel_data()
    {
        QTest::addColumn<Close>("how");
        QTest::newRow("Escape") << Close::Escape;
        QTest::newRow("Annuler") << Close::CancelButton;
        QTest::newRow("close box") << Close::CloseBox;
    }
    void escapeCancelAndCloseBoxEndTheModalDisplayWithCancel()
    {
        QFETCH(Close, how);
        TForm5 window;
        QStringList openedWith;
        bool wasModal = false;
        test::onModal([&](QWidget *modal) {
            wasModal = modal == &window;
            openedWith = shown(window);
            type(window, { "007", "1", "2", "3" });
            switch (how) {
            case Close::Escape:
                QTest::keyClick(edit(window, 4), Qt::Key_Escape);
                break;
            case Close::CancelButton:
                QTest::mouseClick(button(window, 2), Qt::LeftButton);
                break;
            case Close::CloseBox:
                window.close();
                break;
            }
        });
        QCOMPARE(window.showModal(), int(toolkit::mrCancel));
        QVERIFY(wasModal);
        QVERIFY(window.isHidden());
        QCOMPARE(openedWith, QStringList(7, QString()));
        // The command did not run.
        QCOMPARE(shown(window), (QStringList { "007", "1", "2", "3", "", "", "" }));
    }
};

LORVANE_GUI_TEST_MAIN(Form5Test)
#include "form5_test.moc"
