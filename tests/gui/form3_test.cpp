// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui_test.h"

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "forms.h"
#include "toolkit/form.h"

#include <QAction>
#include <QClipboard>
#include <QCursor>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <memory>
#include <string_view>

using namespace lorvane;
using test::child;
using test::Message;
using test::messages;

namespace {

// Tests Form3, which adds and subtracts two times held in Edit1 to Edit6, writes the result to
// Edit7 to Edit9 and opens other windows. Each test starts with a new set of program windows,
// reached through global pointers such as Form3. Data rows name a Command, which run() turns into
// a button click or a menu action, and the tests then compare all nine texts and the recorded
// messages. Commands that open a modal window block until it closes, so a handler is given to
// test::onModal first and its findings are compared after the command returns.
enum class Command {
    AddButton,
    AddMenu,
    SubtractButton,
    SubtractMenu,
    MultiplyButton,
    MultiplyMenu,
    DivideButton,
    DivideMenu
};
// The ways closingEndsTheModalDisplayWithCancel leaves Form3; all of them must give the same modal
// result.
enum class Close { SimplifierButton, Escape, CloseBox };

// The program's texts, doubled and trailing blanks included; the lengths guard the literals.
constexpr std::u16string_view boxText = u"La saisie ne constitue pas un format d'heure  reconnu. "
                                        u"Entrez \"0\" pour les valeurs nulles.";
// Expected when minutes or seconds lie outside 0 to 59 or hours are negative, in either of the two
// times.
constexpr std::u16string_view rangeText
    = u"Les valeurs correspondant aux minutes et  secondes ne doivent pas sortir de l'intervalle "
      u"de 0 à 59 et les valeurs  correspondant aux heures ne doivent pas être infèrieures à zéro.";
// Expected when the first time is shorter than the second; equal times are accepted and give zero.
constexpr std::u16string_view orderText = u"Erreur : La première heure doit être  supèrieure à la "
                                          u"deuxième pour effectuer la soustraction.";
constexpr std::u16string_view multiplyText
    = u"Il est impossible de multiplier deux horaires entre elles.  Pour multiplier une heure par "
      u"un chiffre quelconque, utilisez la fenêtre  \"Multiplier\" ";
constexpr std::u16string_view divideText
    = u"Il est impossible de diviser deux horaires entre elles, pour diviser une heure par un "
      u"chiffre quelconque  utilisez la fenêtre \"Diviser\".";
// size() counts UTF-16 units, so a blank trimmed by an editor or an accented letter read in the
// wrong encoding stops the build here.
static_assert(boxText.size() == 90);
static_assert(rangeText.size() == 179);
static_assert(orderText.size() == 94);
static_assert(multiplyText.size() == 147);
static_assert(divideText.size() == 136);

// A default-constructed view becomes an empty string, which is how rows without a refusal reach
// dialog().
QString q(std::u16string_view text)
{
    return QStringView(text).toString();
}

// Caption of the Dialog and Error messages; the box carries a caption of its own.
const QString title = QStringLiteral("Lorvane");

// Comes before errorMessage() when a field's text cannot be read as a number.
Message boxMessage()
{
    return { Message::Box, QStringLiteral("Erreur..."), q(boxText) };
}

// The text goes in exactly as given, blanks and NUL included, so the comparison shows whether the
// program quoted the field whole.
Message errorMessage(const QString &text)
{
    return { Message::Error, title,
        QStringLiteral("'%1' n'est pas une valeur entière correcte.").arg(text) };
}

// An empty text means no message is expected, so one data column covers both accepted and refused
// inputs.
std::vector<Message> dialog(const QString &text)
{
    if (text.isEmpty())
        return {};
    return { { Message::Dialog, title, text } };
}

// The name each command gives its rows, and what runs it: a button (BitBtn2 to BitBtn5), or, where
// the button is 0, a menu item.
struct CommandWay
{
    Command command;
    const char *name;
    int button;
    const char *action;
};
constexpr CommandWay commandWays[] = {
    { Command::AddButton, "Aditionner button", 2, nullptr },
    { Command::AddMenu, "Additionner menu", 0, "Additionner1" },
    { Command::SubtractButton, "Soustraire button", 3, nullptr },
    { Command::SubtractMenu, "Soustraire menu", 0, "Soustraire1" },
    { Command::MultiplyButton, "Multiplier button", 4, nullptr },
    { Command::MultiplyMenu, "Multiplier menu", 0, "Multiplier1" },
    { Command::DivideButton, "Diviser button", 5, nullptr },
    { Command::DivideMenu, "Diviser menu", 0, "Diviser1" },
};

// A Command added to the enum needs a row in commandWays too, or the run aborts here. qFatal does
// not return, so no value is needed after it.
const CommandWay &wayOf(Command command)
{
    for (const CommandWay &way : commandWays)
        if (way.command == command)
            return way;
    qFatal("no way to run command %d", int(command));
}

// Part of the data row names, which keeps the button and menu rows of one case apart in the test
// output.
const char *commandName(Command command)
{
    return wayOf(command).name;
}

} // namespace

// Needed before the types can be used in addColumn and QFETCH, and must stand outside the unnamed
// namespace.
Q_DECLARE_METATYPE(Command)
Q_DECLARE_METATYPE(Close)

class Form3Test : public QObject
{
    Q_OBJECT

    std::unique_ptr<Forms> m_forms;

    // Looks the field up in whatever window Form3 points to at the time of the call, so it keeps
    // working after the windows are created anew.
    static QLineEdit *edit(int n)
    {
        return child<QLineEdit>(Form3, QStringLiteral("Edit%1").arg(n));
    }
    static QPushButton *button(int n)
    {
        return child<QPushButton>(Form3, QStringLiteral("BitBtn%1").arg(n));
    }
    static QAction *action(const char *name) { return child<QAction>(Form3, QLatin1String(name)); }
    // The default argument is evaluated at each call, so it follows Form3 when the windows are
    // replaced.
    static QString status(QWidget *window = Form3) { return test::status(window); }

    // The texts of Edit1 to Edit9.
    static QStringList texts()
    {
        // Index n - 1 holds Edit n: 0 to 2 are the first time, 3 to 5 the second and 6 to 8 the
        // result.
        QStringList all;
        for (int n = 1; n <= 9; ++n)
            all << edit(n)->text();
        return all;
    }
    // Empties Edit1 to Edit6 and types the inputs into them with keys.
    static void type(const QStringList &inputs)
    {
        // Needs at least six inputs. Keys are used instead of setText so that the text passes
        // through the field's own handling of typing.
        for (int n = 1; n <= 6; ++n) {
            QLineEdit *field = edit(n);
            field->clear();
            QTest::keyClicks(field, inputs.at(n - 1));
        }
    }
    static void setResults(const QStringList &results)
    {
        // The result fields are read-only and ignore keys, so they are set directly. Index n - 7
        // maps Edit7 to Edit9 onto 0 to 2.
        for (int n = 7; n <= 9; ++n)
            edit(n)->setText(results.at(n - 7));
    }

    // For a command that opens a modal window this returns after that window has closed, so any
    // onModal handler must be set beforehand. A menu item is triggered through its action, without
    // opening the menu.
    static void run(Command command)
    {
        const CommandWay &way = wayOf(command);
        if (way.button)
            QTest::mouseClick(button(way.button), Qt::LeftButton);
        else
            action(way.action)->trigger();
    }

    // Starts again as the program does: the windows just created, only the main window shown.
    bool restartFromMainWindow()
    {
        // The old windows go first; assigning straight away would build the second set while the
        // first was still alive.
        m_forms.reset();
        m_forms = std::make_unique<Forms>();
        test::forgetHint(Form1);
        // The outcome is returned because QVERIFY works only in functions returning void; callers
        // check it themselves.
        return test::activate(Form1);
    }

    // Clicks the main window's "&Détails " button; inside, Form3 runs modally until closed.
    static void openFromMainWindow()
    {
        // Does not return until Form3 is closed, so a test that forgets to set a handler first
        // would hang here.
        QTest::mouseClick(child<QPushButton>(Form1, QStringLiteral("BitBtn5")), Qt::LeftButton);
    }

private slots:
    void init()
    {
        // Set again before every test, ahead of creating the windows.
        toolkit::Application::instance()->setHelpFile(QStringLiteral(LORVANE_TEST_HELP_FILE));
        m_forms.reset();
        m_forms = std::make_unique<Forms>();
        QVERIFY(Form1 && Form3);
        test::forgetHint(Form1);
        QVERIFY(test::activate(Form3));
        // Reading the messages also empties the record, so nothing from start-up counts against
        // the test.
        messages();
    }

    void cleanup()
    {
        // The viewer is a window of its own and may still be open after a failed help test; it has
        // to go before the check that follows.
        test::closeHelpViewer();
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // argument.
        LORVANE_CHECK_CLEAN((QList<QWidget *> { Form1, Form3 }));
        m_forms.reset();
        // Destroying the windows must also clear the global pointer, or the next user would reach
        // a deleted form.
        QVERIFY(!Form3);
    }

    void opensEmptyWithItsCaptionsAndFocusInEdit1()
    {
        QCOMPARE(Form3->windowTitle(), QStringLiteral("Lorvane (détails)"));
        QCOMPARE(Form3->centralWidget()->size(), QSize(428, 254));
        // Equal limits fix the window's size, which goes with the absent maximize button checked
        // next.
        QCOMPARE(Form3->minimumSize(), Form3->maximumSize());
        QVERIFY(!(Form3->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(texts(), QStringList(9, QString()));
        QCOMPARE(QApplication::focusWidget(), edit(1));
        // The empty sixth entry stands in for BitBtn6, which the loop leaves out, so that
        // captions.at(n - 1) stays in step with the button numbers.
        const QStringList captions { "&Simplifier", "Aditi&onner ", "So&ustraire ", "&Multiplier",
            "&Diviser", "", "&Aide" };
        for (int n : { 1, 2, 3, 4, 5, 7 })
            QCOMPARE(button(n)->text(), captions.at(n - 1));
        QCOMPARE(action("Additionner1")->text(), QStringLiteral("Additi&onner"));
        QCOMPARE(action("Soustraire1")->text(), QStringLiteral("&Soustraire"));
        QCOMPARE(action("Aide1")->shortcut(), QKeySequence(Qt::Key_F1));
        QCOMPARE(action("APropos1")->text(), QStringLiteral("A &Propos"));
    }

    // The window has no default button: only a focused button shows the frame.
    void tabSkipsTheReadOnlyResultFields()
    {
        QCOMPARE(QApplication::focusWidget(), edit(1));
        // Twelve steps make one full round: Edit2 to Edit6, six buttons, then Edit1 again. Edit7
        // to Edit9 must not turn up among them.
        const QStringList visited = test::tabRound(Form3, 12, nullptr);
        QCOMPARE(visited,
            QStringList({ "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "BitBtn1", "BitBtn2",
                "BitBtn3", "BitBtn4", "BitBtn5", "BitBtn7", "Edit1" }));
        for (int n = 7; n <= 9; ++n) {
            QVERIFY(edit(n)->isReadOnly());
            // Keys sent straight to a read-only field must leave it empty, even though Tab never
            // leads there.
            QTest::keyClicks(edit(n), QStringLiteral("12"));
            QCOMPARE(edit(n)->text(), QString());
        }
    }

    void enterPressesTheFocusedButtonAndNoOther_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("after");
        // The inputs as a calculation rewrites them, padded to two digits. For 1:50:40 plus
        // 0:20:30, the seconds give 70, so 10 and carry 1; the minutes give 71, so 11 and carry 1;
        // the hours give 2.
        const QStringList inputs { "01", "50", "40", "00", "20", "30" };
        QTest::newRow("Return on Aditionner")
            << "BitBtn2" << int(Qt::Key_Return) << inputs + QStringList { "02", "11", "10" };
        QTest::newRow("keypad Enter on Soustraire")
            << "BitBtn3" << int(Qt::Key_Enter) << inputs + QStringList { "01", "30", "10" };
        // The window has no default button: Return in a field clicks none.
        QTest::newRow("Return in a field")
            << "Edit6" << int(Qt::Key_Return)
            << QStringList { "1", "50", "40", "0", "20", "30" } + QStringList(3, QString());
    }
    void enterPressesTheFocusedButtonAndNoOther()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(QStringList, after);
        // Typed without padding, so an input still reading "1" afterwards proves that no command
        // ran.
        type({ "1", "50", "40", "0", "20", "30" });
        auto *target = child<QWidget>(Form3, focus);
        target->setFocus();
        // A real keypad Enter carries the keypad modifier, so the simulated one does too.
        QTest::keyClick(
            target, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QCOMPARE(texts(), after);
    }

    // Done by the time the key is delivered: a window the command opens is already up inside it.
    void accessKeysRunTheirCommandsAtOnce_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("opens");
        QTest::addColumn<QStringList>("after");
        const QStringList typed { "1", "50", "40", "0", "20", "30" };
        const QStringList inputs { "01", "50", "40", "00", "20", "30" };
        // The rows that open a window start with empty fields, because text in the inputs would
        // bring up a warning and the test expects no messages.
        const QStringList none(6, QString());
        QTest::newRow("Alt+O adds")
            << int(Qt::Key_O) << typed << QString() << inputs + QStringList { "02", "11", "10" };
        QTest::newRow("Alt+U subtracts")
            << int(Qt::Key_U) << typed << QString() << inputs + QStringList { "01", "30", "10" };
        QTest::newRow("Alt+M opens Multiplier")
            << int(Qt::Key_M) << none << "Multiplier" << QStringList(9, QString());
        QTest::newRow("Alt+D opens Diviser")
            << int(Qt::Key_D) << none << "Diviser" << QStringList(9, QString());
    }
    void accessKeysRunTheirCommandsAtOnce()
    {
        QFETCH(int, key);
        QFETCH(QStringList, typed);
        QFETCH(QString, opens);
        QFETCH(QStringList, after);
        type(typed);
        edit(1)->setFocus();
        QString opened;
        // Set for every row. Adding and subtracting open no window, so opened stays empty and
        // matches the empty text in those rows.
        test::onModal([&](QWidget *modal) {
            opened = modal->windowTitle();
            modal->close();
        });
        // Alt let go before the letter, as fingers often do: Qt's menu bar, which watches Alt,
        // must know that Alt went with a key.
        QTest::keyPress(edit(1), Qt::Key_Alt, Qt::AltModifier);
        QTest::keyPress(edit(1), Qt::Key(key), Qt::AltModifier);
        QTest::keyRelease(edit(1), Qt::Key_Alt);
        QTest::keyRelease(edit(1), Qt::Key(key));
        // Compared straight after the keys, with no waiting in between, so a command put off to a
        // later event would fail here.
        QCOMPARE(opened, opens);
        QCOMPARE(texts(), after);
        QCOMPARE(messages(), std::vector<Message> {});
        // Alt and a letter are no lone Alt: the menu bar did not take the keyboard.
        const auto *bar = child<QMenuBar>(Form3, "MainMenu1");
        // A menu bar that had taken the lone Alt would hold the focus and swallow the next keys.
        QVERIFY(!bar->hasFocus());
        QCOMPARE(bar->activeAction(), nullptr);
        // The timer of onModal, when no window took it.
        QTest::qWait(0);
    }

    void pastedTextHasNoLengthLimit()
    {
        // The other five fields hold valid zeros, so the sum depends on the pasted one alone.
        type({ "", "0", "0", "0", "0", "0" });
        // 33000 blanks and a digit make 33001 characters, more than the 32767 a QLineEdit accepts
        // by default. The leading blanks do not count in the number, so the field ends as "05".
        QApplication::clipboard()->setText(QString(33000, QLatin1Char(' ')) + QLatin1Char('5'));
        edit(1)->setFocus();
        QTest::keyClick(edit(1), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit(1)->text().size(), 33001);
        run(Command::AddButton);
        QCOMPARE(texts(), QStringList({ "05", "00", "00", "00", "00", "00", "05", "00", "00" }));
    }

    // As copied from a terminal or a spreadsheet: each input field keeps the number before the
    // line break, and the addition reads it.
    void pastedLineBreakEndsTheNumber_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("kept");
        QTest::newRow("line feed last") << "42\n"
                                        << "42";
        QTest::newRow("CR LF last") << "7\r\n"
                                    << "7";
        QTest::newRow("two lines") << "1\n2"
                                   << "1";
    }
    void pastedLineBreakEndsTheNumber()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, kept);
        QApplication::clipboard()->setText(pasted);
        for (int n = 1; n <= 6; ++n) {
            // Each field takes its turn with the paste while the others hold zero. The numbers
            // kept, 42, 7 and 1, are valid as hours, minutes and seconds alike, so the addition is
            // never refused.
            type({ "0", "0", "0", "0", "0", "0" });
            edit(n)->clear();
            edit(n)->setFocus();
            QTest::keyClick(edit(n), Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(edit(n)->text(), kept);
            run(Command::AddButton);
            QCOMPARE(messages(), std::vector<Message> {});
            // The addition pads to two digits: "7" becomes "07" and "42" stays as it is.
            QCOMPARE(edit(n)->text(), kept.size() == 1 ? "0" + kept : kept);
        }
    }

    void calculationsWriteAllNineFields_data()
    {
        QTest::addColumn<Command>("command");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QStringList>("after");
        // Turns one case into two rows, button and menu, since both ways must behave alike.
        const auto rows
            = [](Command button, Command menu, const char *name, const QStringList &inputs,
                  std::u16string_view refusal, const QStringList &after) {
                  for (Command command : { button, menu })
                      QTest::addRow("%s, %s", name, commandName(command))
                          << command << inputs << q(refusal) << after;
              };
        const auto add = [&](const char *name, const QStringList &inputs,
                             std::u16string_view refusal, const QStringList &after) {
            rows(Command::AddButton, Command::AddMenu, name, inputs, refusal, after);
        };
        const auto subtract = [&](const char *name, const QStringList &inputs,
                                  std::u16string_view refusal, const QStringList &after) {
            rows(Command::SubtractButton, Command::SubtractMenu, name, inputs, refusal, after);
        };
        // An empty view stands for "not refused" and becomes an empty refusal text.
        const std::u16string_view none;

        // 40 + 30 is 70 seconds, so 10 and carry 1; 50 + 20 + 1 is 71 minutes, so 11 and carry 1;
        // 1 + 0 + 1 is 2 hours.
        add("carry into minutes", { "1", "50", "40", "0", "20", "30" }, none,
            { "01", "50", "40", "00", "20", "30", "02", "11", "10" });
        add("carry through to hours", { "0", "59", "59", "0", "0", "1" }, none,
            { "00", "59", "59", "00", "00", "01", "01", "00", "00" });
        // Hours do not wrap at 24: 59 + 59 gives 58 and carry 1, 59 + 59 + 1 gives 59 and carry 1,
        // and 23 + 23 + 1 gives 47.
        add("beyond a day", { "23", "59", "59", "23", "59", "59" }, none,
            { "23", "59", "59", "23", "59", "59", "47", "59", "58" });
        add("all zero", { "0", "0", "0", "0", "0", "0" }, none, QStringList(9, "00"));
        add("largest 32-bit hours", { "2147483646", "0", "0", "1", "0", "0" }, none,
            { "2147483646", "00", "00", "01", "00", "00", "2147483647", "00", "00" });
        // The carry from 59:59 plus one second takes the hours to 2147483648, one more than a
        // signed 32-bit integer holds, and the result must not turn negative.
        add("hours past 32 bits", { "2147483647", "59", "59", "0", "0", "1" }, none,
            { "2147483647", "59", "59", "00", "00", "01", "2147483648", "00", "00" });
        // 2147483647 twice plus the carried hour is 4294967295, the largest unsigned 32-bit value
        // and the largest sum two accepted times can give.
        add("largest sum", { "2147483647", "59", "59", "2147483647", "59", "59" }, none,
            { "2147483647", "59", "59", "2147483647", "59", "59", "4294967295", "59", "58" });
        // Leading zeros, a plus sign, a leading blank, "-0" and hexadecimal after "$" are all read
        // as numbers, then written back in decimal with at least two digits. "$A" thus becomes 10,
        // and 7:05:05 plus 0:10:00 is 7:15:05.
        add("inputs normalised", { "007", "+5", " 5", "-0", "$A", "00" }, none,
            { "07", "05", "05", "00", "10", "00", "07", "15", "05" });
        // A refusal still pads the inputs, and it sets the three results to "00" instead of
        // leaving the old ones.
        add("minutes 75", { "1", "75", "0", "0", "0", "0" }, rangeText,
            { "01", "75", "00", "00", "00", "00", "00", "00", "00" });
        // "-1" already has two characters, so no zero is added.
        add("negative hours", { "-1", "0", "0", "2", "0", "0" }, rangeText,
            { "-1", "00", "00", "02", "00", "00", "00", "00", "00" });
        add("seconds 60", { "0", "0", "0", "0", "0", "60" }, rangeText,
            { "00", "00", "00", "00", "00", "60", "00", "00", "00" });
        // Read as a signed 32-bit number, $FFFFFFFF is -1, so it is refused as negative hours.
        add("hex minus one", { "$FFFFFFFF", "0", "0", "0", "0", "0" }, rangeText,
            { "-1", "00", "00", "00", "00", "00", "00", "00", "00" });

        subtract("equal times", { "1", "30", "20", "1", "30", "20" }, none,
            { "01", "30", "20", "01", "30", "20", "00", "00", "00" });
        subtract("all zero", { "0", "0", "0", "0", "0", "0" }, none, QStringList(9, "00"));
        // 0 - 1 borrows a minute and gives 59 seconds; the minutes, now -1, borrow an hour and
        // give 59; 2 - 1 leaves 1 hour.
        subtract("borrow twice", { "2", "0", "0", "0", "0", "1" }, none,
            { "02", "00", "00", "00", "00", "01", "01", "59", "59" });
        subtract("borrow an hour", { "1", "0", "0", "0", "30", "0" }, none,
            { "01", "00", "00", "00", "30", "00", "00", "30", "00" });
        subtract("one second left", { "1", "0", "0", "0", "59", "59" }, none,
            { "01", "00", "00", "00", "59", "59", "00", "00", "01" });
        // Two digits are a minimum, not a limit: "100" stays whole. Both borrows together leave a
        // single second.
        subtract("three-digit hours", { "100", "0", "0", "99", "59", "59" }, none,
            { "100", "00", "00", "99", "59", "59", "00", "00", "01" });
        subtract("no borrow", { "10", "5", "7", "3", "2", "1" }, none,
            { "10", "05", "07", "03", "02", "01", "07", "03", "06" });
        subtract("borrow a minute", { "23", "59", "59", "0", "0", "1" }, none,
            { "23", "59", "59", "00", "00", "01", "23", "59", "58" });
        subtract("largest first time", { "2147483647", "59", "59", "0", "0", "0" }, none,
            { "2147483647", "59", "59", "00", "00", "00", "2147483647", "59", "59" });
        // 5 - 10 minutes borrows an hour and gives 55, which leaves 6 of the 7 hours.
        subtract("inputs normalised", { "007", "+5", " 5", "-0", "$A", "00" }, none,
            { "07", "05", "05", "00", "10", "00", "06", "55", "05" });
        // The times are compared as a whole, so the rows that follow differ first in hours, then
        // in minutes, then in seconds.
        subtract("shorter by hours", { "0", "30", "0", "1", "0", "0" }, orderText,
            { "00", "30", "00", "01", "00", "00", "00", "00", "00" });
        subtract("shorter by minutes", { "1", "10", "0", "1", "20", "0" }, orderText,
            { "01", "10", "00", "01", "20", "00", "00", "00", "00" });
        subtract("shorter by a second", { "0", "0", "0", "0", "0", "1" }, orderText,
            { "00", "00", "00", "00", "00", "01", "00", "00", "00" });
        subtract("minutes 60", { "1", "60", "0", "0", "0", "0" }, rangeText,
            { "01", "60", "00", "00", "00", "00", "00", "00", "00" });
        subtract("negative second hours", { "0", "0", "0", "-1", "0", "0" }, rangeText,
            { "00", "00", "00", "-1", "00", "00", "00", "00", "00" });
        // -1 hours is also less than the second time, yet the range message is the one expected:
        // the range is judged before the order, and one message is shown.
        subtract("hex minus one", { "$FFFFFFFF", "0", "0", "0", "0", "0" }, rangeText,
            { "-1", "00", "00", "00", "00", "00", "00", "00", "00" });
    }
    void calculationsWriteAllNineFields()
    {
        QFETCH(Command, command);
        QFETCH(QStringList, inputs);
        QFETCH(QString, refusal);
        QFETCH(QStringList, after);
        // Values that no row expects as its result, so a command that left the old result standing
        // would be noticed.
        setResults({ "12", "34", "56" });
        type(inputs);
        run(command);
        // Reading the messages empties the record, so the second comparison below counts the
        // second run alone.
        QCOMPARE(messages(), dialog(refusal));
        QCOMPARE(texts(), after);
        // Run again over the zero-filled texts: the same messages, the same nine texts.
        run(command);
        QCOMPARE(messages(), dialog(refusal));
        QCOMPARE(texts(), after);
    }

    void unreadableFieldIsReportedTwiceAndNothingIsFilled_data()
    {
        QTest::addColumn<Command>("command");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<bool>("box");
        QTest::addColumn<QString>("failing");
        QTest::addColumn<QStringList>("after");
        // These end each row's expected texts and are also what the test puts into Edit7 to Edit9
        // beforehand: a failed read must leave them alone.
        const QStringList results { "02", "11", "10" };
        QTest::newRow("all empty, add") << Command::AddButton << QStringList(6, QString()) << true
                                        << "" << QStringList(6, QString()) + results;
        QTest::newRow("all empty, subtract menu")
            << Command::SubtractMenu << QStringList(6, QString()) << true << ""
            << QStringList(6, QString()) + results;
        // The fields are read in order, and each one that can be read is rewritten as a plain
        // number, so "05" becomes "5". The third is empty and ends the pass, leaving the "00"
        // fields after it untouched.
        QTest::newRow("earlier 05 loses its zero")
            << Command::AddMenu << QStringList { "05", "30", "", "00", "00", "00" } << true << ""
            << QStringList { "5", "30", "", "00", "00", "00" } + results;
        QTest::newRow("empty minutes")
            << Command::SubtractButton << QStringList { "1", "", "0", "0", "0", "0" } << true << ""
            << QStringList { "1", "", "0", "0", "0", "0" } + results;
        // The failure comes in the last field, so "007" has already become "7" by then.
        QTest::newRow("abc last") << Command::SubtractButton
                                  << QStringList { "007", "0", "0", "0", "0", "abc" } << true
                                  << "abc"
                                  << QStringList { "7", "0", "0", "0", "0", "abc" } + results;
        // "007" comes after the failing field and keeps its zeros, which shows that the pass went
        // no further.
        QTest::newRow("abc stops the pass")
            << Command::AddButton << QStringList { "5", "abc", "007", "00", "00", "00" } << true
            << "abc" << QStringList { "5", "abc", "007", "00", "00", "00" } + results;
        QTest::newRow("clock text")
            << Command::AddButton << QStringList { "12:30", "00", "00", "00", "00", "00" } << true
            << "12:30" << QStringList { "12:30", "00", "00", "00", "00", "00" } + results;
        // A trailing blank makes the text unreadable although a leading one is accepted, and the
        // message must quote it, blank included.
        QTest::newRow("trailing blank kept in message")
            << Command::SubtractMenu << QStringList { "1", "5 ", "0", "0", "0", "0" } << true
            << "5 " << QStringList { "1", "5 ", "0", "0", "0", "0" } + results;
        // $80000000 is the lowest signed 32-bit number, -2147483648. It passes the first reading,
        // so all six fields are rewritten in decimal and no box appears; the error then names the
        // rewritten text, not the hexadecimal one.
        const QStringList hex { "$80000000", "007", "+5", "0", "$A", " 5" };
        const QStringList hexAfter
            = QStringList { "-2147483648", "7", "5", "0", "10", "5" } + results;
        QTest::newRow("$80000000, add")
            << Command::AddButton << hex << false << "-2147483648" << hexAfter;
        QTest::newRow("$80000000, subtract")
            << Command::SubtractMenu << hex << false << "-2147483648" << hexAfter;
    }
    void unreadableFieldIsReportedTwiceAndNothingIsFilled()
    {
        QFETCH(Command, command);
        QFETCH(QStringList, inputs);
        QFETCH(bool, box);
        QFETCH(QString, failing);
        QFETCH(QStringList, after);
        // The last three expected texts are set as the starting results, so the comparison at the
        // end proves that they did not change.
        setResults(after.mid(6));
        type(inputs);
        run(command);
        std::vector<Message> expected;
        // The box, where there is one, comes before the error; the comparison checks the order
        // too.
        if (box)
            expected.push_back(boxMessage());
        expected.push_back(errorMessage(failing));
        QCOMPARE(messages(), expected);
        QCOMPARE(texts(), after);
    }

    void pastedTextIsNamedWholeInTheErrorDisplay_data()
    {
        QTest::addColumn<QString>("pasted");
        // A QString can hold a NUL, but code that treats the text as a C string would stop there
        // and name "1" or nothing.
        QTest::newRow("NUL between digits") << QStringLiteral("1") + QChar(0) + QStringLiteral("2");
        QTest::newRow("NUL alone") << QString(QChar(0));
    }
    void pastedTextIsNamedWholeInTheErrorDisplay()
    {
        QFETCH(QString, pasted);
        type({ "", "0", "0", "0", "0", "0" });
        QApplication::clipboard()->setText(pasted);
        edit(1)->setFocus();
        QTest::keyClick(edit(1), Qt::Key_V, Qt::ControlModifier);
        // Makes sure the NUL survived the paste, or the error below would be about another text.
        QCOMPARE(edit(1)->text(), pasted);
        run(Command::AddButton);
        // The outer parentheses keep the comma in the list from being taken as a separator of
        // macro arguments.
        QCOMPARE(messages(), (std::vector<Message> { boxMessage(), errorMessage(pasted) }));
    }

    void launchersWarnThenOpenAFreshWindow_data()
    {
        QTest::addColumn<Command>("command");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<bool>("warns");
        // Multiplier and Diviser have separate flags because they do not react to the same fields.
        const auto rows = [](const char *name, const QStringList &fields, bool multiplyWarns,
                              bool divideWarns) {
            for (Command command : { Command::MultiplyButton, Command::MultiplyMenu })
                QTest::addRow("%s, %s", name, commandName(command))
                    << command << fields << multiplyWarns;
            for (Command command : { Command::DivideButton, Command::DivideMenu })
                QTest::addRow("%s, %s", name, commandName(command))
                    << command << fields << divideWarns;
        };
        // n counts from 1 like the Edit names, hence the n - 1.
        const auto only = [](int n, const QString &text) {
            QStringList fields(9, QString());
            fields[n - 1] = text;
            return fields;
        };
        rows("all empty", QStringList(9, QString()), false, false);
        rows("after a calculation", { "01", "30", "00", "00", "20", "30", "01", "50", "30" }, true,
            true);
        // A blank counts as text: the warning depends on a field being empty or not, not on its
        // value.
        rows("only Edit1, a blank", only(1, " "), true, true);
        rows("only Edit4", only(4, "0"), true, true);
        // Edit5 alone makes Multiplier warn but not Diviser, and the same goes for Edit6 in the
        // next row.
        rows("only Edit5", only(5, "00"), true, false);
        rows("only Edit6, a blank", only(6, " "), true, false);
        rows("only the results", { "", "", "", "", "", "", "01", "30", "00" }, false, false);
    }
    void launchersWarnThenOpenAFreshWindow()
    {
        QFETCH(Command, command);
        QFETCH(QStringList, fields);
        QFETCH(bool, warns);
        const bool multiply
            = command == Command::MultiplyButton || command == Command::MultiplyMenu;
        for (int n = 1; n <= 9; ++n)
            edit(n)->setText(fields.at(n - 1));

        // A QPointer turns null when its object is destroyed, which later shows that the window
        // was deleted and not just hidden.
        QPointer<QWidget> opened;
        // This flag and the next start at the values that fail, so the test cannot pass if no
        // window opened.
        bool rightClass = false;
        bool isStartupInstance = true;
        QString caption;
        std::vector<Message> before;
        test::onModal([&](QWidget *modal) {
            opened = modal;
            rightClass = multiply ? qobject_cast<TForm4 *>(modal) != nullptr
                                  : qobject_cast<TForm5 *>(modal) != nullptr;
            // Form4 and Form5 are the instances made at start-up; the command must open another
            // one.
            isStartupInstance = modal == Form4 || modal == Form5;
            caption = modal->windowTitle();
            // Copied without emptying the record, while the window is open. Matching it shows that
            // the warning came first; the later messages() shows that nothing was added after.
            before = test::fixture()->sink.messages;
            modal->close();
        });
        run(command);

        QVERIFY(rightClass);
        QVERIFY(!isStartupInstance);
        QCOMPARE(caption, multiply ? QStringLiteral("Multiplier") : QStringLiteral("Diviser"));
        QVERIFY(opened.isNull());
        const std::vector<Message> expected
            = warns ? dialog(q(multiply ? multiplyText : divideText)) : std::vector<Message> {};
        QCOMPARE(before, expected);
        QCOMPARE(messages(), expected);
        QCOMPARE(texts(), fields);
    }

    void relaunchedWindowOpensInItsInitialState_data()
    {
        QTest::addColumn<Command>("command");
        QTest::newRow("Multiplier") << Command::MultiplyButton;
        QTest::newRow("Diviser") << Command::DivideMenu;
    }
    void relaunchedWindowOpensInItsInitialState()
    {
        QFETCH(Command, command);
        QStringList typed;
        test::onModal([&](QWidget *modal) {
            // Typing goes to the fields that accept it; the read-only ones would ignore the keys.
            for (QLineEdit *field : modal->findChildren<QLineEdit *>())
                if (!field->isReadOnly())
                    QTest::keyClicks(field, QStringLiteral("5"));
            // Every field is recorded, read-only ones too, so that the number of entries matches
            // the list taken at the second opening.
            for (QLineEdit *field : modal->findChildren<QLineEdit *>())
                typed << field->text();
            modal->close();
        });
        run(command);
        QStringList reopened;
        test::onModal([&](QWidget *modal) {
            for (QLineEdit *field : modal->findChildren<QLineEdit *>())
                reopened << field->text();
            modal->close();
        });
        run(command);
        // Without this the test could pass with nothing typed, and an empty second window would
        // prove nothing.
        QVERIFY(typed.contains(QStringLiteral("5")));
        QCOMPARE(reopened, QStringList(typed.size(), QString()));
    }

    void controlHintsGoToStatusBar_data()
    {
        test::addControlHintColumns();
        const auto row = test::controlHintRow;
        row("Aditionner", "Label3", "BitBtn2", " Aditionne les deux heures", "Aditionne ");
        row("Soustraire", "BitBtn2", "BitBtn3", " Soustrait les deux heures", "Soustrait ");
        row("Multiplier", "BitBtn3", "BitBtn4", " Affiche la fenêtre \"Multiplier\"", "Multiplie ");
        row("Diviser", "BitBtn4", "BitBtn5", " Affiche la fenêtre \"Diviser\"", "Divise ");
        row("Aide", "BitBtn5", "BitBtn7", " Appelle le fichier d'aide", "Aide ");
        row("Simplifier", "BitBtn7", "BitBtn1", " Appelle la fiche de calculs simplifiés",
            "Simplifie ");
        // The fields and the label have no hint of their own, so both expected texts are empty.
        row("input field", "BitBtn1", "Edit1", "", "");
        row("result field", "BitBtn2", "Edit8", "", "");
        row("label", "BitBtn3", "Label4", "", "");
    }
    void controlHintsGoToStatusBar() { test::checkControlHintRow(Form3); }

    void menuHintsGoToStatusBar_data()
    {
        test::addMenuHintColumns();
        const auto row = test::menuHintRow;
        // These hints start without a blank, unlike those of the buttons above, so the two sets
        // cannot share their texts.
        row("Diviser", "Fichier1", "Diviser1", "Appelle la fenêtre \"Diviser\"");
        row("Soustraire", "Fichier1", "Soustraire1", "Soustrait les deux heures");
        row("A Propos", "N2", "APropos1", "Affiche la fenêtre \"A Propos\"");
    }
    void menuHintsGoToStatusBar() { test::checkMenuHintRow(Form3); }

    void helpOpensAtContext3_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Aide button") << "button";
        QTest::newRow("Aide menu") << "menu";
        QTest::newRow("F1") << "F1";
    }
    void helpOpensAtContext3()
    {
        QFETCH(QString, how);
        if (how == u"button")
            QTest::mouseClick(button(7), Qt::LeftButton);
        else if (how == u"menu")
            action("Aide1")->trigger();
        else
            QTest::keyClick(edit(1), Qt::Key_F1);
        QWidget *viewer = test::helpViewer();
        QVERIFY(viewer);
        QVERIFY(viewer->isVisible());
        auto *browser = child<QTextBrowser>(viewer, QStringLiteral("helpBrowser"));
        // The fragment alone is compared: it names the place in the help text that the viewer was
        // sent to.
        QCOMPARE(browser->source().fragment(), QStringLiteral("contexte3"));
        QCOMPARE(messages(), std::vector<Message> {});
        viewer->close();
    }

    void aboutOpensAFreshModalWindow()
    {
        QPointer<QWidget> opened;
        bool about = false;
        bool isStartupInstance = true;
        bool modal = false;
        QString caption;
        // The findings are stored and compared after the trigger returns, when the window has been
        // closed.
        test::onModal([&](QWidget *window) {
            opened = window;
            about = qobject_cast<TForm2 *>(window) != nullptr;
            isStartupInstance = window == Form2;
            // Read while the window is open: that Form3 takes no input at that moment is what
            // makes the window modal.
            modal = !test::takesInput(Form3);
            caption = window->windowTitle();
            window->close();
        });
        action("APropos1")->trigger();
        QVERIFY(about);
        QVERIFY(!isStartupInstance);
        QVERIFY(modal);
        QCOMPARE(caption, QStringLiteral("A Propos de Lorvane"));
        // The window is created for one showing and must be gone once the command returns.
        QVERIFY(opened.isNull());
        QVERIFY(Form3->isVisible());
    }

    void closingEndsTheModalDisplayWithCancel_data()
    {
        QTest::addColumn<Close>("how");
        QTest::newRow("Simplifier") << Close::SimplifierButton;
        QTest::newRow("Escape") << Close::Escape;
        QTest::newRow("close box") << Close::CloseBox;
    }
    void closingEndsTheModalDisplayWithCancel()
    {
        QFETCH(Close, how);
        // Form3 has to be opened from the main window here, whereas init() shows it directly and
        // not modally.
        QVERIFY(restartFromMainWindow());
        QWidget *shown = nullptr;
        bool modal = false;
        // An empty text means centred, so this starts with another value that fails if the handler
        // never runs.
        QString placement = QStringLiteral("not shown");
        QWidget *focus = nullptr;
        bool active = false;
        test::onModal([&](QWidget *window) {
            shown = window;
            // The focus is read further down, and it is settled only once the window is active.
            active = test::waitUntilActive(window);
            modal = !test::takesInput(Form1);
            placement = test::offCentre(window);
            focus = QApplication::focusWidget();
            switch (how) {
            case Close::SimplifierButton:
                QTest::mouseClick(button(1), Qt::LeftButton);
                break;
            case Close::Escape:
                // Sent to the focused field, where a real key press would arrive, so the field
                // must let Escape through to the window.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                break;
            case Close::CloseBox:
                window->close();
                break;
            }
        });
        openFromMainWindow();
        QCOMPARE(shown, static_cast<QWidget *>(Form3));
        QVERIFY(active);
        QVERIFY(modal);
        QCOMPARE(placement, QString());
        QCOMPARE(focus, static_cast<QWidget *>(edit(1)));
        QVERIFY(!Form3->isVisible());
        // Hidden, its native window kept: Qt leaves a connection behind for each one destroyed.
        QVERIFY(Form3->windowHandle() && Form3->windowHandle()->handle());
        // Cancel is expected for BitBtn1 as well: that button closes the window like the close box
        // does.
        QCOMPARE(Form3->modalResult(), toolkit::ModalResult::Cancel);
        QVERIFY(Form1->isVisible());
    }

    void reopeningKeepsTextsAndPosition()
    {
        QVERIFY(restartFromMainWindow());
        QPoint moved;
        test::onModal([&](QWidget *window) {
            type({ "1", "50", "40", "0", "20", "30" });
            QTest::mouseClick(button(2), Qt::LeftButton);
            // An offset from the present position makes sure that the new place is not the centred
            // one.
            moved = window->pos() + QPoint(-37, 23);
            window->move(moved);
            QTest::keyClick(edit(1), Qt::Key_Escape);
        });
        openFromMainWindow();
        QVERIFY(!Form3->isVisible());

        QPoint reopenedAt;
        QStringList reopenedTexts;
        test::onModal([&](QWidget *window) {
            // Taken at the second showing, which must neither centre the window again nor clear
            // its fields.
            reopenedAt = window->pos();
            reopenedTexts = texts();
            window->close();
        });
        openFromMainWindow();
        // If the handlers had not run, both points would be null and the comparison below would
        // pass for nothing.
        QVERIFY(!moved.isNull());
        QCOMPARE(reopenedAt, moved);
        QCOMPARE(
            reopenedTexts, QStringList({ "01", "50", "40", "00", "20", "30", "02", "11", "10" }));
    }

    // The main window under Form3 takes no input, but its controls still give their hints, to
    // Form3's status bar; reopened, Form3 shows the last one.
    void hintsComeFromTheBlockedMainWindowToo()
    {
        QVERIFY(restartFromMainWindow());
        auto *quit = child<QPushButton>(Form1, QStringLiteral("BitBtn4"));
        const QString quitHint = QStringLiteral(" Quitte l'Application");
        QString whileOpen;
        // Read once the window's own loop has run a while: the hint follows when it waits.
        const auto readAndClose = [](QWidget *window, QString &seen) {
            // The window is the timer's context, so the timer dies with it. Keeping a reference to
            // seen is fine because the calling test stays blocked until the window closes, and its
            // variable outlives that.
            QTimer::singleShot(200, window, [window, &seen] {
                seen = status(Form3);
                window->close();
            });
        };
        test::onModal([&](QWidget *window) {
            // Moved off the main window, and the pointer onto its "Quitter".
            window->move(Form1->frameGeometry().right() + 50, Form1->y());
            QCursor::setPos(quit->mapToGlobal(quit->rect().center()));
            readAndClose(window, whileOpen);
        });
        openFromMainWindow();
        QCOMPARE(whileOpen, quitHint);

        // Opened again from the keyboard, the pointer still on "Quitter".
        QString reopened;
        test::onModal([&](QWidget *window) { readAndClose(window, reopened); });
        QVERIFY(test::activate(Form1));
        // D is the access key of the main window's "&Détails " button. The call returns after
        // Form3 has closed again.
        QTest::keyClick(Form1->focusWidget(), Qt::Key_D, Qt::AltModifier);
        // Moves the pointer off the button before anything is compared, so it does not stay there
        // for later tests even when a comparison fails.
        QCursor::setPos(0, 0);
        QCOMPARE(reopened, quitHint);
        // The hints went to Form3's status bar, so the main window's own one must still be empty.
        QCOMPARE(status(Form1), QString());
    }

    void hintsStayWithForm3AfterItCloses()
    {
        // Does what restartFromMainWindow() does short of showing the main window, because the
        // first check needs the state before that.
        m_forms.reset();
        m_forms = std::make_unique<Forms>();
        test::forgetHint(Form1);
        // Created after the main window, Form3 holds the hint event until the main window shows,
        // also while nothing has shown Form3 yet.
        const QString early = QStringLiteral(" Quitte l'Application");
        QStatusTipEvent tip { early };
        // sendEvent delivers at once, so the status bar can be read on the next line without
        // waiting.
        QCoreApplication::sendEvent(Form1, &tip);
        QCOMPARE(status(Form3), early);
        QVERIFY(test::activate(Form1));
        // The main window, shown after Form3 was created, holds the hint event.
        auto *details = child<QPushButton>(Form1, QStringLiteral("BitBtn5"));
        test::hover(details);
        const QString detailsHint = QStringLiteral(" Permet un calcul plus détaillé");
        // The hint follows the pointer through events, so the comparison is repeated until it
        // holds or times out.
        QTRY_COMPARE(status(Form1), detailsHint);
        QCOMPARE(status(Form3), early);

        // Showing Form3 takes the event over.
        QString inForm3;
        QString inForm1;
        test::onModal([&](QWidget *window) {
            static_cast<void>(test::waitUntilActive(window));
            test::hover(button(3));
            // The outcome of the wait is dropped on purpose: a failed check inside the handler
            // would return before window->close() and leave the modal loop running. The texts are
            // compared after the window has closed.
            static_cast<void>(QTest::qWaitFor(
                [] { return status(Form3) == QStringLiteral(" Soustrait les deux heures"); }));
            inForm3 = status(Form3);
            inForm1 = status(Form1);
            window->close();
        });
        openFromMainWindow();
        QCOMPARE(inForm3, QStringLiteral(" Soustrait les deux heures"));
        // While Form3 was open the main window's status bar received nothing new and still shows
        // its last hint.
        QCOMPARE(inForm1, detailsHint);

        // Closed, Form3 keeps it: the main window's hints land in the hidden status bar.
        test::hover(child<QPushButton>(Form1, QStringLiteral("BitBtn1")));
        const QString addHint = QStringLiteral(" Aditionne les deux heures");
        // Waits on the application's hint, which changes wherever the hint is displayed; the two
        // status bars then show which window received it.
        QTRY_COMPARE(toolkit::Application::instance()->hint(), addHint);
        QCOMPARE(status(Form3), addHint);
        QCOMPARE(status(Form1), detailsHint);
    }
};

// As the class is defined in this source file, its moc output is included right below.
LORVANE_GUI_TEST_MAIN(Form3Test)
#include "form3_test.moc"
