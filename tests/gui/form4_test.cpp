// SPDX-License-Identifier: GPL-3.0-or-later
#include "scaling_window.h"

#include "Unit4.h"

using namespace lorvane;
namespace scaling = test::scaling;

namespace {

// With a final period, unlike the divide window's.
const QString boxText = QStringLiteral("Les valeurs entrées doivent être des nombres entiers.");
// No blank after the comma, two blanks before "à", one blank after the final period.
const QString negativeTime
    = QStringLiteral("Les heures,minutes et secondes ne peuvent être infèrieures  à 0. ");
// Without a final period, unlike the two texts above.
const QString negativeFactor
    = QStringLiteral("Le nombre par lequel vous voulez multiplier ne doit pas être négatif");
const QString above59 = QStringLiteral("Les minutes et secondes ne peuvent être supèrieures à 59");

} // namespace

// Checks the multiply window through the shared scaling templates, instantiated with TForm4, so
// that mostly expected texts and tables of values stand here. Qt Test runs the private slots in
// order; a slot whose name ends in _data fills the rows for the slot of the same name. init and
// cleanup run around every row, not just around every function.
class Form4Test : public QObject
{
    Q_OBJECT

private slots:
    // Takes and drops whatever was recorded before, so that a row starts with no messages.
    void init() { test::messages(); }

    // The empty list lets no window stay visible. A message still in the recorder fails the row
    // too, so a test that expects a dialog has to take it out first.
    void cleanup() { LORVANE_CHECK_CLEAN(QList<QWidget *> {}); }

    void windowHasItsCaptionFixedClientAreaAndButtons()
    {
        // The ampersand makes Alt+M the button's shortcut, which a later test presses. The blank
        // at the end is part of the expected text.
        scaling::checkCaptionAreaAndButtons<TForm4>(
            QStringLiteral("Multiplier"), QStringLiteral("&Multiplier "));
    }

    void opensInEdit1AndTabSkipsTheResultFields() { scaling::checkFocusAndTabOrder<TForm4>(); }

    void multipliesWithCarryOrRefusesWithOneDialog_data()
    {
        // The columns must exist before a row is added. A row holds the four inputs, then seven
        // field texts: the inputs as rewritten, with time parts padded to two digits, and the
        // three results. Last comes the refusal text, empty when the time is computed.
        scaling::addCalculationColumns();
        const auto row = scaling::calculationRow;
        // 45 * 3 = 135 s leaves 15 and carries 2; 30 * 3 + 2 = 92 min leaves 32 and carries 1; 1 *
        // 3 + 1 = 4 h.
        row("carry into minutes and hours", { "1", "30", "45", "3" },
            { "01", "30", "45", "3", "04", "32", "15" }, {});
        row("seconds carry", { "0", "0", "59", "2" }, { "00", "00", "59", "2", "00", "01", "58" },
            {});
        // A carry can exceed 1: 59 * 61 = 3599 s carries 59, then 3599 + 59 = 3658 min gives 60 h
        // and 58 min.
        row("carry larger than one", { "0", "59", "59", "61" },
            { "00", "59", "59", "61", "60", "58", "59" }, {});
        // Hours do not wrap at 24: 23 * 2 plus a carry of 1 stays 47.
        row("hours beyond a day", { "23", "59", "59", "2" },
            { "23", "59", "59", "2", "47", "59", "58" }, {});
        row("factor one", { "0", "59", "59", "1" }, { "00", "59", "59", "1", "00", "59", "59" },
            {});
        // Zero is an accepted factor; only a negative one is refused.
        row("factor zero", { "5", "10", "20", "0" }, { "05", "10", "20", "0", "00", "00", "00" },
            {});
        row("large factor", { "2", "30", "0", "1000" },
            { "02", "30", "00", "1000", "2500", "00", "00" }, {});
        row("largest hours", { "2147483647", "0", "0", "1" },
            { "2147483647", "00", "00", "1", "2147483647", "00", "00" }, {});
        // Leading zeros, a plus sign and a leading blank are all readable. The factor is rewritten
        // as 4, without the padding that the time parts get.
        row("inputs normalised", { "007", "+5", " 5", "04" },
            { "07", "05", "05", "4", "28", "20", "20" }, {});
        row("all zero", { "0", "0", "0", "0" }, { "00", "00", "00", "0", "00", "00", "00" }, {});
        row("hours product beyond 32 bits", { "100000", "0", "0", "100000" },
            { "100000", "00", "00", "100000", "10000000000", "00", "00" }, {});
        // 59 * 40000000 = 2360000000 s is above 2147483647, so the product needs more than a
        // signed 32-bit integer even though each input fits one.
        row("seconds product beyond 32 bits", { "0", "0", "59", "40000000" },
            { "00", "00", "59", "40000000", "655555", "33", "20" }, {});
        // The hours are 2147483647 squared plus a carry of 2146887123, which still fits a signed
        // 64-bit integer.
        row("largest time and factor", { "2147483647", "59", "59", "2147483647" },
            { "2147483647", "59", "59", "2147483647", "4611686016279307732", "45", "53" }, {});
        row("negative factor", { "1", "2", "3", "-1" },
            { "01", "02", "03", "-1", "00", "00", "00" }, negativeFactor);
        // Both the factor and the minutes are wrong here; the text expected shows that the factor
        // is checked first.
        row("negative factor before minutes above 59", { "1", "60", "0", "-1" },
            { "01", "60", "00", "-1", "00", "00", "00" }, negativeFactor);
        row("minutes above 59", { "1", "60", "0", "2" },
            { "01", "60", "00", "2", "00", "00", "00" }, above59);
        row("seconds above 59", { "0", "0", "75", "2" },
            { "00", "00", "75", "2", "00", "00", "00" }, above59);
        // With three faults at once, the negative time is the one reported, ahead of the factor
        // and the limit of 59.
        row("negative hours before all else", { "-1", "75", "0", "-2" },
            { "-1", "75", "00", "-2", "00", "00", "00" }, negativeTime);
        // The $ prefix marks hexadecimal, and the 32 bits are read as signed: the field becomes -1
        // and is refused as negative.
        row("hexadecimal minus one", { "$FFFFFFFF", "0", "0", "1" },
            { "-1", "00", "00", "1", "00", "00", "00" }, negativeTime);
        row("negative seconds", { "1", "0", "-5", "2" },
            { "01", "00", "-5", "2", "00", "00", "00" }, negativeTime);
    }
    void multipliesWithCarryOrRefusesWithOneDialog() { scaling::checkCalculationRow<TForm4>(); }

    void unreadableFieldIsBoxedThenReportedAndNothingIsComputed_data()
    {
        scaling::addUnreadableColumns();
        // These values give 04:32:15, the results that must survive in the rows starting from
        // them.
        const QStringList good { "1", "30", "45", "3" };
        QTest::newRow("empty window") << QStringList() << QStringList(4, QString())
                                      << QStringList(7, QString()) << true << QString();
        QTest::newRow("empty factor after a valid time")
            << QStringList() << QStringList { "1", "30", "45", "" }
            << QStringList { "1", "30", "45", "", "", "", "" } << true << QString();
        QTest::newRow("letters in the factor keep earlier results")
            << good << QStringList { "01", "30", "45", "abc" }
            << QStringList { "1", "30", "45", "abc", "04", "32", "15" } << true << "abc";
        // A trailing blank makes "5 " unreadable, although a leading one is accepted. The hours
        // before it are already rewritten as 7, while "08" after it is left alone.
        QTest::newRow("fields after the unreadable one keep their text")
            << QStringList() << QStringList { "007", "5 ", "08", "2" }
            << QStringList { "7", "5 ", "08", "2", "", "", "" } << true << "5 ";
        // The first reading accepts the hexadecimal form and writes it back as -2147483648; that
        // decimal text is what the second reading refuses. The earlier results stay.
        QTest::newRow("$80000000 factor is refused on the re-read only")
            << good << QStringList { "01", "30", "45", "$80000000" }
            << QStringList { "1", "30", "45", "-2147483648", "04", "32", "15" } << false
            << "-2147483648";
        // All four fields are rewritten, here without padding, before the refusal, and the result
        // fields stay empty instead of showing zeros.
        QTest::newRow("$80000000 hours is refused before the range checks")
            << QStringList() << QStringList { "$80000000", "00", "00", "1" }
            << QStringList { "-2147483648", "0", "0", "1", "", "", "" } << false << "-2147483648";
    }
    void unreadableFieldIsBoxedThenReportedAndNothingIsComputed()
    {
        scaling::checkUnreadableRow<TForm4>(boxText);
    }

    void pastedTextHasNoLengthLimit() { scaling::checkLongPaste<TForm4>({ "00", "00", "50" }); }

    void enterInAnInputAltMAndAClickRunTheCommand_data() { scaling::addRunRows("Alt+M"); }
    void enterInAnInputAltMAndAClickRunTheCommand()
    {
        // The key must agree with the shortcut named in the rows. 59 * 2 = 118 s gives 00:01:58.
        scaling::checkRunRow<TForm4>(Qt::Key_M, { "00", "00", "59", "2", "00", "01", "58" });
    }

    void picturesAreTheSameInEveryWindow()
    {
        scaling::checkPicturesAreTheSameInEveryWindow<TForm4>();
    }

    void escapeCancelAndCloseBoxEndTheModalDisplayWithCancel_data() { scaling::addCloseRows(); }
    void escapeCancelAndCloseBoxEndTheModalDisplayWithCancel() { scaling::checkCloseRow<TForm4>(); }
};

// The generated main() selects the offscreen platform unless QT_QPA_PLATFORM is already set, and
// installs the message recorder before the tests run.
LORVANE_GUI_TEST_MAIN(Form4Test)
#include "form4_test.moc"
