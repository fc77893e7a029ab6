// SPDX-License-Identifier: GPL-3.0-or-later
#include "scaling_window.h"

#include "Unit5.h"

using namespace lorvane;
namespace scaling = test::scaling;

namespace {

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

} // namespace

// Checks the divide window with the same shared templates as the multiply window, instantiated
// with TForm5. The differences lie in the expected texts, the arithmetic and the order of the
// refusals: here the range of minutes and seconds is checked before the divisor, and a divisor of
// zero is refused as well. Each row of a _data slot is one run of the slot it is named after, with
// init before it and cleanup after it.
class Form5Test : public QObject
{
    Q_OBJECT

private slots:
    // Empties the recorder, so that messages from an earlier row cannot be mistaken for this
    // one's.
    void init() { test::messages(); }

    // Runs after each row and fails it if a window is still visible, the watchdog had to close a
    // modal one, or a recorded message was never taken.
    void cleanup() { LORVANE_CHECK_CLEAN(QList<QWidget *> {}); }

    void windowHasItsCaptionFixedClientAreaAndButtons()
    {
        // The ampersand gives the button Alt+D, the key used by the run test below; the final
        // blank is expected as well.
        scaling::checkCaptionAreaAndButtons<TForm5>(
            QStringLiteral("Diviser"), QStringLiteral("&Diviser "));
    }

    void opensInEdit1AndTabSkipsTheResultFields() { scaling::checkFocusAndTabOrder<TForm5>(); }

    // The whole seconds of the time divided, the part below one second dropped.
    void dividesTheWholeTimeOrRefusesWithOneDialog_data()
    {
        // Rows have the multiply table's shape, with the divisor as the fourth input: four inputs,
        // their rewritten texts followed by hours, minutes and seconds of the result, and the
        // refusal text or nothing.
        scaling::addCalculationColumns();
        const auto row = scaling::calculationRow;
        // 10 h is 36000 s; a third of it is 12000 s, or 3 h 20 min. Dividing the hours alone would
        // lose the remainder of 1 h.
        row("hours remainder goes into minutes", { "10", "0", "0", "3" },
            { "10", "00", "00", "3", "03", "20", "00" }, {});
        row("half of odd hours", { "3", "0", "0", "2" },
            { "03", "00", "00", "2", "01", "30", "00" }, {});
        // 5 h leaves 2 h over, so 122 min are divided next; they give 40 and leave 2 min, and
        // those 120 s give 40.
        row("remainders carried down twice", { "5", "2", "0", "3" },
            { "05", "02", "00", "3", "01", "40", "40" }, {});
        row("below one second", { "0", "0", "1", "2" }, { "00", "00", "01", "2", "00", "00", "00" },
            {});
        row("already exact", { "1", "0", "30", "2" }, { "01", "00", "30", "2", "00", "30", "15" },
            {});
        row("odd minutes", { "1", "1", "0", "2" }, { "01", "01", "00", "2", "00", "30", "30" }, {});
        // 3600 / 7 is a little over 514 s, which is 8 min 34 s; the fraction is dropped.
        row("hour by seven", { "1", "0", "0", "7" }, { "01", "00", "00", "7", "00", "08", "34" },
            {});
        row("two hours by three", { "2", "0", "0", "3" },
            { "02", "00", "00", "3", "00", "40", "00" }, {});
        // 3599 / 60 is just under 60 s, and 59 is expected: the result is cut off, not rounded.
        row("divisor above the minutes", { "0", "59", "59", "60" },
            { "00", "59", "59", "60", "00", "00", "59" }, {});
        // Neither 1 min nor 3 s divides by 7 evenly, but together they are 63 s, which gives
        // exactly 9.
        row("minutes and seconds together", { "0", "1", "3", "7" },
            { "00", "01", "03", "7", "00", "00", "09" }, {});
        row("minutes above the divisor", { "1", "30", "0", "2" },
            { "01", "30", "00", "2", "00", "45", "00" }, {});
        row("every field divided", { "2", "30", "30", "3" },
            { "02", "30", "30", "3", "00", "50", "10" }, {});
        row("hours above the divisor", { "10", "30", "0", "5" },
            { "10", "30", "00", "5", "02", "06", "00" }, {});
        // 23445 s halved is 11722.5 s, so 3:15:22 remains.
        row("half second dropped", { "6", "30", "45", "2" },
            { "06", "30", "45", "2", "03", "15", "22" }, {});
        // The hours divide evenly and carry nothing; the 2 min left are 120 s, which gives 40 s
        // and leaves the minutes at 00.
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
        // 40000000 h is 2400000000 min, above the signed 32-bit limit, while the result is small:
        // 144000000000 s / 50000000 = 2880 s, or 48 min.
        row("hours in minutes beyond 32 bits", { "40000000", "0", "0", "50000000" },
            { "40000000", "00", "00", "50000000", "00", "48", "00" }, {});
        row("largest time by one", { "2147483647", "59", "59", "1" },
            { "2147483647", "59", "59", "1", "2147483647", "59", "59" }, {});
        // The total is 7730941132799 s. A seventh, cut to whole seconds, is 1104420161828 s:
        // 306783378 h and 1028 s, which is 17 min 8 s.
        row("largest time by seven", { "2147483647", "59", "59", "7" },
            { "2147483647", "59", "59", "7", "306783378", "17", "08" }, {});
        // Zero is refused here, whereas the multiply window accepts it as a factor. The inputs are
        // still rewritten and the results show zeros.
        row("divisor zero", { "1", "0", "0", "0" }, { "01", "00", "00", "0", "00", "00", "00" },
            divisorNotPositive);
        row("negative divisor", { "1", "0", "0", "-2" },
            { "01", "00", "00", "-2", "00", "00", "00" }, divisorNotPositive);
        // The range check comes before the divisor check, the reverse of the multiply window, so
        // the divisor of 0 goes unmentioned.
        row("minutes above 59 before the divisor", { "1", "60", "0", "0" },
            { "01", "60", "00", "0", "00", "00", "00" }, outOfRange);
        row("seconds above 59", { "0", "0", "75", "2" },
            { "00", "00", "75", "2", "00", "00", "00" }, outOfRange);
        // The time is negative, out of range and has a zero divisor; the sign is reported first. A
        // negative part is shown as -5, with no padding.
        row("negative minutes before all else", { "1", "-5", "75", "0" },
            { "01", "-5", "75", "0", "00", "00", "00" }, negativeTime);
        row("hexadecimal minus one", { "$FFFFFFFF", "0", "0", "2" },
            { "-1", "00", "00", "2", "00", "00", "00" }, negativeTime);
    }
    void dividesTheWholeTimeOrRefusesWithOneDialog() { scaling::checkCalculationRow<TForm5>(); }

    void unreadableFieldIsBoxedThenReportedAndNothingIsComputed_data()
    {
        scaling::addUnreadableColumns();
        // 1:30:45 is 5445 s; divided by 3 it is 1815 s, the 00:30:15 that later rows expect to
        // find untouched.
        const QStringList good { "1", "30", "45", "3" };
        QTest::newRow("empty window") << QStringList() << QStringList(4, QString())
                                      << QStringList(7, QString()) << true << QString();
        // The three readable fields are rewritten before the empty divisor stops the run, and no
        // result is filled in.
        QTest::newRow("empty divisor after a valid time")
            << QStringList() << QStringList { "1", "30", "45", "" }
            << QStringList { "1", "30", "45", "", "", "", "" } << true << QString();
        QTest::newRow("letters in the divisor keep earlier results")
            << good << QStringList { "01", "30", "45", "abc" }
            << QStringList { "1", "30", "45", "abc", "00", "30", "15" } << true << "abc";
        // Fields are read in order: 007 has become 7 by the time "5 " fails on its trailing blank,
        // and "08" keeps its zero because it was not reached.
        QTest::newRow("fields after the unreadable one keep their text")
            << QStringList() << QStringList { "007", "5 ", "08", "2" }
            << QStringList { "7", "5 ", "08", "2", "", "", "" } << true << "5 ";
        // The hexadecimal divisor passes the first reading and is written back in decimal; the
        // second reading refuses that text, so the divisor check is not reached and the old
        // results remain.
        QTest::newRow("$80000000 divisor is refused on the re-read only")
            << good << QStringList { "01", "30", "45", "$80000000" }
            << QStringList { "1", "30", "45", "-2147483648", "00", "30", "15" } << false
            << "-2147483648";
        // The hours are negative, yet this counts as an unreadable field and not as a negative
        // time. The other fields have lost their padding by then, and the results are still empty.
        QTest::newRow("$80000000 hours is refused before the range checks")
            << QStringList() << QStringList { "$80000000", "00", "00", "1" }
            << QStringList { "-2147483648", "0", "0", "1", "", "", "" } << false << "-2147483648";
    }
    void unreadableFieldIsBoxedThenReportedAndNothingIsComputed()
    {
        scaling::checkUnreadableRow<TForm5>(boxText);
    }

    void pastedTextHasNoLengthLimit() { scaling::checkLongPaste<TForm5>({ "00", "00", "02" }); }

    void enterInAnInputAltDAndAClickRunTheCommand_data() { scaling::addRunRows("Alt+D"); }
    void enterInAnInputAltDAndAClickRunTheCommand()
    {
        // 59 / 2 = 29.5 s, of which 29 is kept. Key_D has to match both the row label and the
        // ampersand in the button's caption.
        scaling::checkRunRow<TForm5>(Qt::Key_D, { "00", "00", "59", "2", "00", "00", "29" });
    }

    void picturesAreTheSameInEveryWindow()
    {
        scaling::checkPicturesAreTheSameInEveryWindow<TForm5>();
    }

    void escapeCancelAndCloseBoxEndTheModalDisplayWithCancel_data() { scaling::addCloseRows(); }
    void escapeCancelAndCloseBoxEndTheModalDisplayWithCancel() { scaling::checkCloseRow<TForm5>(); }
};

// Provides this binary's own main(), so the file builds into a separate test program with its own
// application object and recorder.
LORVANE_GUI_TEST_MAIN(Form5Test)
#include "form5_test.moc"
