// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui_test.h"

#include "Unit1.h"
#include "Unit2.h"
#include "forms.h"
#include "open_watch.h"
#include "toolkit/mask_edit.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QEnterEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <memory>
#include <sys/stat.h>

using namespace lorvane;
using test::Message;
using test::messages;
using toolkit::MaskEdit;

namespace {

// Tests a time calculator's main window by driving it with simulated keys, clicks and
// screen-reader requests, then comparing its fields, result, focus and recorded messages with what
// is expected. init() builds new forms before a test row runs and cleanup() destroys them, so the
// helpers look widgets up in the current Form1. Many tests are table-driven: a _data slot fills
// rows with keys and values of the enums below, and the slot of the same name passes them to
// helpers such as fill(), run(), borrow() and leave(). Reading messages() also empties the record,
// so a test can check it step by step.
enum class Command {
    AddButton,
    SubtractButton,
    AddMenu,
    SubtractMenu,
    AltI,
    AltS,
    Return,
    Enter,
    // A screen reader's press action on Additionner.
    ReaderPressesAdd
};
// leave() carries these out. The three keyboard values go to whatever widget has the focus at that
// moment, which may be the menu bar; the click and reader values go to a fixed control, wherever
// the focus is.
enum class Leave {
    Tab,
    Backtab,
    AltV,
    ClickField2,
    ClickResult,
    ClickAddButton,
    ClickDetails,
    // A screen reader asks for the focus on a control.
    ReaderToField2,
    ReaderToResult,
    ReaderToAddButton
};
// How the user selects a whole field before typing over it.
enum class Select { Tab, Backtab, AltR, AltV, CtrlA, ShiftEnd, ShiftHome };
// The ways to ask a masked field for its undo.
enum class Undo { CtrlZ, Menu, Escape };
// What holds the focus for a while before the user tries to leave the field.
enum class Borrow { Nothing, Menu, MenuThenHelp, MenuThenAbout, Help, HelpLeftOpen };

// Caption and text are compared as a pair with each recorded Box message. A calculation records
// one such box for each field it cannot read, before the single Error that ends it.
const QString quickCaption = QStringLiteral("Erreur de saisie");
// The two spaces before "reconnu" belong to the expected text. Messages are compared character by
// character, so collapsing them breaks the tests that expect this box.
const QString quickText = QStringLiteral("La saisie ne constitue pas un format d'heure  reconnu.");
// Expected when a field with an incomplete change refuses to let the focus go. It is compared both
// with the recorded message and, in screenReaderIsAnsweredBeforeTheRefusal(), with the text of a
// real message box.
const QString maskError = QStringLiteral(
    "Valeur d'entrée incorrecte. Utiliser Echap pour abandonner les modifications.");

} // namespace

// These let QTest::addColumn() and QFETCH carry the enums through a data table, which stores its
// cells by meta type. The macro specializes a Qt template, so it has to stand at global scope,
// outside the unnamed namespace, and ahead of the first use.
Q_DECLARE_METATYPE(Command)
Q_DECLARE_METATYPE(Leave)
Q_DECLARE_METATYPE(Select)
Q_DECLARE_METATYPE(Undo)
Q_DECLARE_METATYPE(Borrow)

class Form1Test : public QObject
{
    Q_OBJECT

    std::unique_ptr<Forms> m_forms;

    // Looks the widget up again in the current Form1 at each call. A pointer kept from one test
    // row to the next would dangle, because cleanup() destroys the window.
    template <typename T> static T *child(const char *name)
    {
        return test::child<T>(Form1, QLatin1String(name));
    }
    static MaskEdit *field1() { return child<MaskEdit>("MaskEdit1"); }
    static MaskEdit *field2() { return child<MaskEdit>("MaskEdit2"); }
    static QLineEdit *result() { return child<QLineEdit>("Edit1"); }
    static QString status() { return test::status(Form1); }

    // Clicks the field, goes to its start and types keys as a user would; '>' is the Right arrow.
    static void typeInto(MaskEdit *field, const QString &keys)
    {
        // The click moves the focus as a user's would, so another field that holds an incomplete
        // change can refuse it; fill() works around that. It also puts the cursor wherever it
        // lands, hence the Home key. With empty keys the field is still clicked and left with its
        // cursor at the start, which the paste test uses.
        QTest::mouseClick(field, Qt::LeftButton);
        QTest::keyClick(field, Qt::Key_Home);
        for (const QChar c : keys) {
            // For ">90500" the Right arrow steps over the hour tens and the digits follow from the
            // second position, which gives "_9:05:00". Other characters go through toLatin1(), so
            // keys must stay within Latin-1.
            if (c == u'>')
                QTest::keyClick(field, Qt::Key_Right);
            else
                QTest::keyClick(field, c.toLatin1());
        }
    }

    // Types a into the first field and b into the second; a field left with an incomplete change
    // keeps the focus, so it is typed last. An empty entry leaves its field untouched.
    static void fill(const QString &a, const QString &b)
    {
        // An empty entry does not even click its field. With both entries empty, the focus stays
        // where init() left it.
        if (!a.isEmpty())
            typeInto(field1(), a);
        if (b.isEmpty())
            return;
        // What the user sees: a blank mark left in what was just typed.
        if (!a.isEmpty() && field1()->displayText().contains(u'_')) {
            // Without the Escape, the click on the second field would be refused and a message
            // recorded. For "1:0000" and "013000" the first field shows "1_:00:00", is put back,
            // the second field is filled, and the first is typed again and ends with the focus. A
            // blank hour tens such as "_9:05:00" takes this path too, although such a field does
            // let the focus go; there the first typing is merely repeated.
            QTest::keyClick(field1(), Qt::Key_Escape);
            typeInto(field2(), b);
            typeInto(field1(), a);
        } else {
            // Here the second field ends with the focus, so an incomplete entry such as "2:3000"
            // is allowed in it: nothing else is clicked before the command runs.
            typeInto(field2(), b);
        }
    }

    static void run(Command command)
    {
        // Taken once, before anything is sent. Return, Enter and the access keys go to this
        // widget, so the caller must leave the focus on a widget of the window; the button and
        // menu commands do not use it.
        QWidget *focus = QApplication::focusWidget();
        switch (command) {
        case Command::AddButton:
            // A mouse click takes the focus from the field and so runs its check before the button
            // acts. The menu, access key, Enter and screen-reader commands below leave the focus
            // where it is.
            QTest::mouseClick(child<QPushButton>("BitBtn1"), Qt::LeftButton);
            break;
        case Command::SubtractButton:
            QTest::mouseClick(child<QPushButton>("BitBtn2"), Qt::LeftButton);
            break;
        case Command::AddMenu:
            // trigger() runs the action without opening its menu, so neither the menu nor the menu
            // bar borrows the focus.
            child<QAction>("Additionner1")->trigger();
            break;
        case Command::SubtractMenu:
            child<QAction>("Soustraire1")->trigger();
            break;
        case Command::AltI:
        case Command::AltS: {
            QPushButton *button
                = child<QPushButton>(command == Command::AltI ? "BitBtn1" : "BitBtn2");
            // The spy has to exist before the key is sent, because the click is expected by the
            // time keyClick() returns. A failed comparison here returns from run() alone and the
            // calling test goes on, but the failure stays recorded.
            QSignalSpy clicked(button, &QPushButton::clicked);
            QTest::keyClick(
                focus, command == Command::AltI ? Qt::Key_I : Qt::Key_S, Qt::AltModifier);
            // Clicked by the time the key is delivered, not drawn pressed on after.
            QCOMPARE(clicked.count(), 1);
            QVERIFY(!button->isDown());
            break;
        }
        case Command::Return:
            QTest::keyClick(focus, Qt::Key_Return);
            break;
        case Command::Enter:
            QTest::keyClick(focus, Qt::Key_Enter, Qt::KeypadModifier);
            break;
        case Command::ReaderPressesAdd: {
            auto *button = child<QPushButton>("BitBtn1");
            QSignalSpy clicked(button, &QPushButton::clicked);
            QAccessible::queryAccessibleInterface(button)->actionInterface()->doAction(
                QAccessibleActionInterface::pressAction());
            // Qt's press action clicks a moment later, as a pressed key would.
            QTRY_COMPARE(clicked.count(), 1);
            break;
        }
        }
    }

    // A screen reader asks for the focus on control, as Qt's bridge does for grabFocus.
    static void askFocus(QWidget *control)
    {
        // Returns without running the event loop. leave() runs it afterwards, while
        // screenReaderIsAnsweredBeforeTheRefusal() needs exactly the moment between the request's
        // return and whatever the loop then brings.
        QAccessible::queryAccessibleInterface(control)->actionInterface()->doAction(
            QAccessibleActionInterface::setFocusAction());
    }

    // Keys go where the focus is, which the field may have lent.
    static void leave(Leave how)
    {
        QWidget *focus = QApplication::focusWidget();
        switch (how) {
        case Leave::Tab:
            QTest::keyClick(focus, Qt::Key_Tab);
            break;
        case Leave::Backtab:
            // Qt delivers Shift+Tab as Key_Backtab with the Shift modifier, so sending Key_Tab
            // with Shift would not be the same event.
            QTest::keyClick(focus, Qt::Key_Backtab, Qt::ShiftModifier);
            break;
        case Leave::AltV:
            QTest::keyClick(focus, Qt::Key_V, Qt::AltModifier);
            break;
        case Leave::ClickField2:
            QTest::mouseClick(field2(), Qt::LeftButton);
            break;
        case Leave::ClickResult:
            QTest::mouseClick(result(), Qt::LeftButton);
            break;
        case Leave::ClickAddButton:
            QTest::mouseClick(child<QPushButton>("BitBtn1"), Qt::LeftButton);
            break;
        case Leave::ClickDetails:
            QTest::mouseClick(child<QPushButton>("BitBtn5"), Qt::LeftButton);
            break;
        case Leave::ReaderToField2:
            askFocus(field2());
            break;
        case Leave::ReaderToResult:
            askFocus(result());
            break;
        case Leave::ReaderToAddButton:
            askFocus(child<QWidget>("BitBtn1"));
            break;
        }
        // The screen reader has its answer; what the request brings follows from the loop.
        QCoreApplication::processEvents();
    }

    // Alt+F opens the menu, Escape closes it: the menu bar keeps the focus.
    static void openAndCloseMenu()
    {
        // Sent to the widget with the focus, so the field's own handling of Alt+F is part of what
        // is tested. Opening the menu must not count as leaving the field.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::AltModifier);
        auto *menu = child<QMenu>("Fichier1");
        QTRY_VERIFY(menu->isVisible());
        // The offscreen platform activates each window it shows, from its queue, a menu too:
        // Qt ignores that while the menu is up, but once the menu is gone it would take the
        // focus from the main window, which no real desktop does.
        QCoreApplication::processEvents();
        // One Escape closes the menu but stays on the menu bar; a second would hand the focus back
        // to the field, as menuOpensWhileFieldKeepsFocus() checks. This helper stops after the
        // first on purpose, to leave the focus lent.
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY(!menu->isVisible());
        // The rows that borrow through the menu depend on this state: the next Tab, Alt+V or F1
        // reaches the menu bar, not the field, and the field must still be checked.
        QCOMPARE(QApplication::focusWidget(), child<QMenuBar>("MainMenu1"));
    }

    // F1 opens the help window and the user goes over to it.
    static void openHelp()
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        QWidget *viewer = test::helpViewer();
        // A failed check returns from this helper alone. Callers therefore test
        // LORVANE_RETURN_IF_FAILED() before they use the viewer or go on with their steps.
        QVERIFY(viewer);
        QVERIFY(test::activate(viewer));
    }

    // ... and closes it with "Fermer": the main window is active again, with the field focused.
    static void openAndCloseHelp()
    {
        openHelp();
        LORVANE_RETURN_IF_FAILED();
        QWidget *viewer = test::helpViewer();
        QPushButton *close = nullptr;
        for (auto *button : viewer->findChildren<QPushButton *>())
            if (button->text() == QLatin1String("Fermer"))
                close = button;
        // The button was found by its visible caption, so a changed caption stops the helper here,
        // before a null pointer is clicked.
        QVERIFY(close);
        QTest::mouseClick(close, Qt::LeftButton);
        QVERIFY(!viewer->isVisible());
        QVERIFY(test::activate(Form1));
        // The field must have the focus again even when the menu bar held it as F1 was sent, which
        // is the case for Borrow::MenuThenHelp. The wait is there because activating a window can
        // move the focus a little later.
        QTRY_COMPARE(QApplication::focusWidget(), field1());
    }

    // Lends the focus and says by its value where it ends up: in the field for Nothing, Help,
    // MenuThenHelp and MenuThenAbout, on the menu bar for Menu, and in the still open help window
    // for HelpLeftOpen. leave() then starts from that widget. The caller must check for failure
    // afterwards, since a failed step returns from here alone.
    static void borrow(Borrow what)
    {
        switch (what) {
        case Borrow::Nothing:
            break;
        case Borrow::Menu:
            openAndCloseMenu();
            break;
        case Borrow::MenuThenHelp:
            openAndCloseMenu();
            LORVANE_RETURN_IF_FAILED();
            openAndCloseHelp();
            break;
        case Borrow::MenuThenAbout:
            openAndCloseMenu();
            LORVANE_RETURN_IF_FAILED();
            // The handler is set up before the action is triggered, because the About window is
            // modal and trigger() does not return until it has closed. The other way round, the
            // test would wait on a window that nobody closes.
            test::onModal([](QWidget *about) { about->close(); });
            child<QAction>("APropos1")->trigger();
            QVERIFY(test::activate(Form1));
            QTRY_COMPARE(QApplication::focusWidget(), field1());
            break;
        case Borrow::Help:
            openAndCloseHelp();
            break;
        case Borrow::HelpLeftOpen:
            openHelp();
            break;
        }
    }

private slots:
    void init()
    {
        // Several tests point the help at a file in a temporary directory that is deleted when
        // they end, so the path is set again before each row.
        toolkit::Application::instance()->setHelpFile(QStringLiteral(LORVANE_TEST_HELP_FILE));
        m_forms = std::make_unique<Forms>();
        QVERIFY(Form1);
        QVERIFY(test::activate(Form1));
        test::forgetHint(Form1);
        // Called for its side effect: reading the messages empties the record, so that a test
        // compares just what its own steps produced.
        messages();
    }

    void cleanup()
    {
        // A test that failed in a menu leaves it open.
        while (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        test::closeHelpViewer();
        // Runs while Form1 still exists, since the window is handed to the check; the forms are
        // destroyed right after. Swapping the two steps would pass a null pointer.
        LORVANE_CHECK_CLEAN(QList<QWidget *> { Form1 });
        m_forms.reset();
        // Form1 is a global that must be null again once its owner is gone. The next init() then
        // proves with its own QVERIFY that a new window was made.
        QVERIFY(!Form1);
    }

    void startsWithBlankFieldsAndFocusInFirst()
    {
        QCOMPARE(Form1->windowTitle(), QStringLiteral("Lorvane"));
        for (MaskEdit *field : { field1(), field2() }) {
            // text() shows an empty position as an underscore, while timeText() gives a space. The
            // calculator's errors quote the second form, as in "'  :  :  ' n'est pas une heure
            // correcte."
            QCOMPARE(field->text(), QStringLiteral("__:__:__"));
            QCOMPARE(field->timeText(), QStringLiteral("  :  :  "));
        }
        QCOMPARE(result()->text(), QString());
        QCOMPARE(status(), QString());
        QCOMPARE(QApplication::focusWidget(), field1());
        QCOMPARE(child<QPushButton>("BitBtn1")->text(), QStringLiteral("Add&itionner"));
        QCOMPARE(child<QPushButton>("BitBtn2")->text(), QStringLiteral("&Soustraire"));
        QCOMPARE(child<QPushButton>("BitBtn3")->text(), QStringLiteral("&Aide"));
        QCOMPARE(child<QPushButton>("BitBtn4")->text(), QStringLiteral("&Quitter"));
    }

    void tabVisitsFieldsThenButtonsAndTheFrameGoesWithIt()
    {
        // Seven steps from the first field pass six other controls and come back to MaskEdit1,
        // which closes the round. Edit1 is not a stop, so the result can be reached by a click but
        // not by Tab.
        const QStringList visited = test::tabRound(Form1, 7, child<QPushButton>("BitBtn2"));
        QCOMPARE(visited,
            QStringList({ "MaskEdit2", "BitBtn1", "BitBtn2", "BitBtn3", "BitBtn4", "BitBtn5",
                "MaskEdit1" }));
    }

    void typedKeysFillTheMask_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("read");
        QTest::newRow("whole time") << "100000"
                                    << "10:00:00"
                                    << "10:00:00";
        // The skipped first position stays blank and is not filled with a zero: it is shown as "_"
        // and read as a space.
        QTest::newRow("hour tens skipped") << ">90500"
                                           << "_9:05:00"
                                           << " 9:05:00";
        // The 1 goes to the hour tens, then ":" jumps past the separator with the hour units still
        // blank, and the four zeros fill minutes and seconds: "1_:00:00".
        QTest::newRow("separator jumps") << "1:0000"
                                         << "1_:00:00"
                                         << "1 :00:00";
        // After 1 and 2 the cursor passes the separator by itself, so the 3 lands in the minute
        // tens. The separators are part of both texts even where the digits around them are
        // missing.
        QTest::newRow("partial") << "123"
                                 << "12:3_:__"
                                 << "12:3 :  ";
    }
    void typedKeysFillTheMask()
    {
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        QFETCH(QString, read);
        typeInto(field1(), keys);
        QCOMPARE(field1()->text(), shown);
        QCOMPARE(field1()->timeText(), read);
    }

    // Whichever way the selection runs, what is typed over it acts from its start: the
    // separator jumps from the hours, not from past the seconds.
    void typingOverASelectionStartsAtItsStart_data()
    {
        QTest::addColumn<Select>("select");
        // The field that ends up selected: 1 for MaskEdit1, 2 for MaskEdit2. Shift+Tab and Alt+R
        // start from the second field and so have 1; Tab and Alt+V start from the first and have
        // 2.
        QTest::addColumn<int>("target");
        QTest::newRow("Tab") << Select::Tab << 2;
        QTest::newRow("Shift+Tab") << Select::Backtab << 1;
        QTest::newRow("Alt+R") << Select::AltR << 1;
        QTest::newRow("Alt+V") << Select::AltV << 2;
        QTest::newRow("Ctrl+A") << Select::CtrlA << 2;
        QTest::newRow("Shift+End, rightwards") << Select::ShiftEnd << 1;
        QTest::newRow("Shift+Home, leftwards") << Select::ShiftHome << 2;
    }
    void typingOverASelectionStartsAtItsStart()
    {
        QFETCH(Select, select);
        QFETCH(int, target);
        MaskEdit *field = target == 1 ? field1() : field2();
        MaskEdit *other = target == 1 ? field2() : field1();
        // Fills the field that the user comes from. It must be complete, or it would refuse to let
        // the focus go, and it has to hold a correct time so that the calculation at the end
        // complains about the other field alone.
        typeInto(other, QStringLiteral("100000"));
        switch (select) {
        case Select::Tab:
            QTest::keyClick(other, Qt::Key_Tab);
            break;
        case Select::Backtab:
            QTest::keyClick(other, Qt::Key_Backtab, Qt::ShiftModifier);
            break;
        case Select::AltR:
            QTest::keyClick(other, Qt::Key_R, Qt::AltModifier);
            break;
        case Select::AltV:
            QTest::keyClick(other, Qt::Key_V, Qt::AltModifier);
            break;
        case Select::CtrlA:
            QTest::mouseClick(field, Qt::LeftButton);
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            break;
        // Home then Shift+End leaves the cursor behind the last position with the selection
        // reaching back to the start. ShiftHome below does the reverse and leaves the cursor at
        // the start, so the two differ in direction but not in the text selected.
        case Select::ShiftEnd:
            QTest::mouseClick(field, Qt::LeftButton);
            QTest::keyClick(field, Qt::Key_Home);
            QTest::keyClick(field, Qt::Key_End, Qt::ShiftModifier);
            break;
        case Select::ShiftHome:
            QTest::mouseClick(field, Qt::LeftButton);
            QTest::keyClick(field, Qt::Key_End);
            QTest::keyClick(field, Qt::Key_Home, Qt::ShiftModifier);
            break;
        }
        QTRY_COMPARE(QApplication::focusWidget(), field);
        // Whatever the gesture, the selection is the same blank field. What can still differ is
        // where the cursor stands, and the typing that follows must not depend on it.
        QCOMPARE(field->selectedText(), QStringLiteral("__:__:__"));
        // Traced from the start of the selection, ":" jumps from the hours to the minutes, "30"
        // fills them and "00" the seconds, with the hours left blank. Counted from a cursor at the
        // end, the jump would have no minutes ahead of it.
        QTest::keyClicks(field, QStringLiteral(":3000"));
        QCOMPARE(field->text(), QStringLiteral("__:30:00"));
        QCOMPARE(messages(), std::vector<Message> {});
        QTest::keyClick(field, Qt::Key_Return);
        // One box, because one of the two fields cannot be read, then the error that quotes it
        // with spaces for the blank hours. Return runs the calculation with the focus still in the
        // field, so the mask's own message does not appear.
        QCOMPARE(messages(),
            (std::vector<Message> { { Message::Box, quickCaption, quickText },
                { Message::Error, QStringLiteral("Lorvane"),
                    QStringLiteral("'  :30:00' n'est pas une heure correcte.") } }));
    }

    // Only what comes before a line break is pasted, as into any single-line field.
    void pasteStopsAtALineBreak_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shown");
        // The pasted separators fall on those of the mask, so the eight characters fill the field
        // exactly, and the line feed adds nothing.
        QTest::newRow("whole time, line feed") << "10:00:00\n"
                                               << "10:00:00";
        // Digits without separators flow over those of the mask: "1230" fills hours and minutes.
        // The "45" after the line break would fit the seconds, so the blanks left there prove that
        // it was dropped.
        QTest::newRow("digits, CR LF, more") << "1230\r\n45"
                                             << "12:30:__";
    }
    void pasteStopsAtALineBreak()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, shown);
        QApplication::clipboard()->setText(pasted);
        // Types nothing; it gives the field the focus and puts the cursor at the first position,
        // where the paste has to begin.
        typeInto(field1(), QString());
        QTest::keyClick(field1(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(field1()->text(), shown);
    }

    // The field has one undo, however it is asked for: back to the text it had on entry, with
    // the change given up, and nothing more to undo after that.
    void undoGoesBackToTheTextOnEntry_data()
    {
        QTest::addColumn<Undo>("how");
        QTest::newRow("Ctrl+Z") << Undo::CtrlZ;
        QTest::newRow("menu") << Undo::Menu;
        QTest::newRow("Escape") << Undo::Escape;
    }
    void undoGoesBackToTheTextOnEntry()
    {
        QFETCH(Undo, how);
        // The first visit gives the field a text, and leaving and coming back makes that text the
        // one it had on entry. Without this round trip, the undo would go back to a blank field
        // and could not be told apart from simple clearing.
        typeInto(field1(), QStringLiteral("123456"));
        QTest::keyClick(field1(), Qt::Key_Tab);
        QTest::keyClick(field2(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), field1());
        // Coming back by Shift+Tab selects the whole text, so one digit replaces all of "12:34:56"
        // and leaves "9_:__:__", an incomplete change to undo.
        QTest::keyClicks(field1(), QStringLiteral("9"));
        QCOMPARE(field1()->text(), QStringLiteral("9_:__:__"));
        switch (how) {
        case Undo::CtrlZ:
            QTest::keyClick(field1(), Qt::Key_Z, Qt::ControlModifier);
            break;
        case Undo::Menu: {
            QString chosen;
            QTimer::singleShot(0, [&chosen] {
                auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
                // With no menu up, "chosen" stays empty and the comparison after the event reports
                // it.
                if (!menu)
                    return;
                // The item is searched for by the text that Qt's own line edit translates, and it
                // has to be enabled. The comparison with "&Annuler" further down then also shows
                // that the French translation is in use.
                for (QAction *item : menu->actions())
                    if (item->text() == QLineEdit::tr("&Undo") && item->isEnabled())
                        menu->setActiveAction(item);
                if (menu->activeAction())
                    chosen = menu->activeAction()->text();
                // The menu is closed whether or not the item was found. Left open, it would hold
                // up the sendEvent() call that opened it, and the test would hang instead of
                // failing.
                QTest::keyClick(menu, menu->activeAction() ? Qt::Key_Return : Qt::Key_Escape);
            });
            QContextMenuEvent open(QContextMenuEvent::Keyboard, field1()->rect().center(),
                field1()->mapToGlobal(field1()->rect().center()));
            QCoreApplication::sendEvent(field1(), &open);
            QCOMPARE(chosen, QStringLiteral("&Annuler"));
            // The offscreen platform leaves no window active after a popup.
            QVERIFY(test::activate(Form1));
            QTRY_COMPARE(QApplication::focusWidget(), field1());
            break;
        }
        case Undo::Escape:
            QTest::keyClick(field1(), Qt::Key_Escape);
            break;
        }
        QCOMPARE(field1()->text(), QStringLiteral("12:34:56"));
        // A second undo must change nothing. In particular it does not go back to the blank field
        // that preceded the first visit.
        QTest::keyClick(field1(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(field1()->text(), QStringLiteral("12:34:56"));
        // Leaving works without a message because the undo gave up the change as well as putting
        // back the text.
        QTest::keyClick(field1(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), field2());
        QCOMPARE(messages(), std::vector<Message> {});
    }

    void calculatorWritesTheTimeOfDay_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<Command>("command");
        QTest::addColumn<QString>("expected");
        // 10:00:00 + 15:30:00 is 25:30:00, and taking off a full day leaves 01:30:00.
        QTest::newRow("add wraps past midnight") << "100000"
                                                 << "153000" << Command::AddButton << "01:30:00";
        // 10:00:00 - 15:30:00 is minus 5 h 30, shown as 05:30:00. Wrapping as the addition does
        // would show 18:30:00 instead.
        QTest::newRow("subtract drops the sign")
            << "100000"
            << "153000" << Command::SubtractButton << "05:30:00";
        QTest::newRow("add from menu") << "080000"
                                       << "100000" << Command::AddMenu << "18:00:00";
        QTest::newRow("subtract from menu") << "080000"
                                            << "100000" << Command::SubtractMenu << "02:00:00";
        // Two times of 23:59:59 add up to 47:59:58, so one day taken off is enough to bring the
        // largest possible sum below 24 hours.
        QTest::newRow("largest sum") << "235959"
                                     << "235959" << Command::AddButton << "23:59:58";
        QTest::newRow("equal times") << "235959"
                                     << "235959" << Command::SubtractMenu << "00:00:00";
        QTest::newRow("one-digit hour, add") << ">90500"
                                             << "000001" << Command::AddMenu << "09:05:01";
        // The first field reads " 9:05:00" with a blank hour tens. That counts as complete for the
        // check made when the button is clicked, and as 9 for the calculation, so no message is
        // expected.
        QTest::newRow("one-digit hour, subtract")
            << ">90500"
            << "000001" << Command::SubtractButton << "09:04:59";
    }
    void calculatorWritesTheTimeOfDay()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(Command, command);
        QFETCH(QString, expected);
        fill(a, b);
        run(command);
        QCOMPARE(result()->text(), expected);
        QCOMPARE(messages(), std::vector<Message> {});
    }

    // Enter, the access keys, the menu and a screen reader's press do not move the focus, so the
    // field is not checked.
    void commandsRunWithoutFieldCheck_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<Command>("command");
        QTest::addColumn<QString>("expected");
        // The field shows "1_:00:00", which the calculator reads as one o'clock, though the same
        // text would keep the focus if the user tried to leave the field.
        QTest::newRow("Return in first field") << "1:0000"
                                               << "000000" << Command::Return << "01:00:00";
        // The result is 10:00:00 less 2:30:00, so Enter subtracts here; an addition would give
        // 12:30:00.
        QTest::newRow("keypad Enter in second field") << "100000"
                                                      << "2:3000" << Command::Enter << "07:30:00";
        QTest::newRow("menu add") << "1:0000"
                                  << "013000" << Command::AddMenu << "02:30:00";
        // 01:00:00 - 01:30:00 is minus half an hour, written without its sign.
        QTest::newRow("menu subtract") << "1:0000"
                                       << "013000" << Command::SubtractMenu << "00:30:00";
        QTest::newRow("Alt+I adds") << "1:0000"
                                    << "013000" << Command::AltI << "02:30:00";
        QTest::newRow("Alt+S subtracts") << "100000"
                                         << "2:3000" << Command::AltS << "07:30:00";
        QTest::newRow("screen reader presses Additionner")
            << "1:0000"
            << "013000" << Command::ReaderPressesAdd << "02:30:00";
    }
    void commandsRunWithoutFieldCheck()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(Command, command);
        QFETCH(QString, expected);
        fill(a, b);
        // fill() leaves the focus in the field it typed last, which in these rows is the
        // incomplete one. That is always a MaskEdit here, so the casts to QLineEdit hold.
        QWidget *focus = QApplication::focusWidget();
        const QString typed = static_cast<QLineEdit *>(focus)->text();
        run(command);
        QCOMPARE(result()->text(), expected);
        QCOMPARE(messages(), std::vector<Message> {});
        // Focus and typed text are compared after the command, so a command that moved the focus
        // and gave it back with a tidied text would be caught too.
        QCOMPARE(QApplication::focusWidget(), focus);
        QCOMPARE(static_cast<QLineEdit *>(focus)->text(), typed);
    }

    void badFieldsAreReportedAndResultKept_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<Command>("command");
        // The number of fields that cannot be read, 1 or 2. Both are looked at even when the first
        // fails, but the error names just the first of them.
        QTest::addColumn<int>("boxes");
        QTest::addColumn<QString>("error");
        const QString blank = QStringLiteral("'  :  :  ' n'est pas une heure correcte.");
        QTest::newRow("both untouched") << ""
                                        << "" << Command::SubtractButton << 2 << blank;
        QTest::newRow("first untouched") << ""
                                         << "100000" << Command::AddButton << 1 << blank;
        // "25:00:00" has no blank, so the field lets the focus go without a message. That it is no
        // time of day is found by the calculation alone.
        QTest::newRow("hour 25") << "250000"
                                 << "010000" << Command::AddButton << 1
                                 << "'25:00:00' n'est pas une heure correcte.";
        QTest::newRow("minute 60")
            << "100000"
            << "236000" << Command::SubtractMenu << 1 << "'23:60:00' n'est pas une heure correcte.";
        // Two boxes but a single error: the untouched second field gets its box, while the error
        // quotes the first.
        QTest::newRow("first failing field ends it")
            << "250000"
            << "" << Command::AddMenu << 2 << "'25:00:00' n'est pas une heure correcte.";
        QTest::newRow("blank hours, Return")
            << "100000"
            << ":3000" << Command::Return << 1 << "'  :30:00' n'est pas une heure correcte.";
        QTest::newRow("blank hours, menu")
            << "100000"
            << ":3000" << Command::SubtractMenu << 1 << "'  :30:00' n'est pas une heure correcte.";
        // The first field is incomplete, so fill() types it last and it keeps the focus. The menu
        // command does not check it, and its blanks show up in the calculator's error instead.
        QTest::newRow("blank seconds, menu")
            << "123"
            << "000000" << Command::AddMenu << 1 << "'12:3 :  ' n'est pas une heure correcte.";
    }
    void badFieldsAreReportedAndResultKept()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(Command, command);
        QFETCH(int, boxes);
        QFETCH(QString, error);
        // A value that no row could produce by accident, put there so that an untouched result can
        // be told from one that was cleared.
        result()->setText(QStringLiteral("12:34:56"));
        fill(a, b);
        run(command);
        // The boxes come before the error, so the expected list is built in that order: the given
        // number of equal boxes, then one error.
        std::vector<Message> expected(
            static_cast<std::size_t>(boxes), Message { Message::Box, quickCaption, quickText });
        expected.push_back({ Message::Error, QStringLiteral("Lorvane"), error });
        QCOMPARE(messages(), expected);
        QCOMPARE(result()->text(), QStringLiteral("12:34:56"));
    }

    void incompleteChangeKeepsTheFocus_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<Borrow>("before");
        QTest::addColumn<Leave>("how");
        // The cursor position expected after the refusal, counted from 0 with the separators
        // included. "123" shows "12:3_:__", whose first blank is at 4; "38493" shows "38:49:3_",
        // with it at 7; "12" shows "12:__:__", where position 2 is the separator and the blank is
        // at 3.
        QTest::addColumn<int>("firstBlank");
        const Borrow none = Borrow::Nothing;
        QTest::newRow("click on Additionner") << "1" << none << Leave::ClickAddButton << 1;
        QTest::newRow("Tab") << "123" << none << Leave::Tab << 4;
        QTest::newRow("Shift+Tab") << "123" << none << Leave::Backtab << 4;
        QTest::newRow("Alt+V") << "1:0000" << none << Leave::AltV << 1;
        QTest::newRow("click on other field") << "12345" << none << Leave::ClickField2 << 7;
        QTest::newRow("click on result") << "123" << none << Leave::ClickResult << 4;
        QTest::newRow("screen reader to other field") << "1" << none << Leave::ReaderToField2 << 1;
        QTest::newRow("screen reader to result") << "12" << none << Leave::ReaderToResult << 3;
        QTest::newRow("screen reader to Additionner")
            << "1" << none << Leave::ReaderToAddButton << 1;
        QTest::newRow("menu, screen reader to other field")
            << "38493" << Borrow::Menu << Leave::ReaderToField2 << 7;
        QTest::newRow("menu, Tab") << "38493" << Borrow::Menu << Leave::Tab << 7;
        QTest::newRow("menu, Shift+Tab") << "38493" << Borrow::Menu << Leave::Backtab << 7;
        QTest::newRow("menu, Alt+V") << "38493" << Borrow::Menu << Leave::AltV << 7;
        QTest::newRow("menu, click on Détails")
            << "38493" << Borrow::Menu << Leave::ClickDetails << 7;
        QTest::newRow("menu and help, Shift+Tab")
            << "38493" << Borrow::MenuThenHelp << Leave::Backtab << 7;
        QTest::newRow("menu and help, Tab") << "38493" << Borrow::MenuThenHelp << Leave::Tab << 7;
        QTest::newRow("menu and help, Alt+V")
            << "38493" << Borrow::MenuThenHelp << Leave::AltV << 7;
        QTest::newRow("menu and help, click on Détails")
            << "38493" << Borrow::MenuThenHelp << Leave::ClickDetails << 7;
        QTest::newRow("menu and About, Shift+Tab")
            << "38493" << Borrow::MenuThenAbout << Leave::Backtab << 7;
        QTest::newRow("help, Shift+Tab") << "1" << Borrow::Help << Leave::Backtab << 1;
        // Here the help window is still open and active when the click reaches the main window, so
        // the field has to be checked although it was not the active focus just before.
        QTest::newRow("help left open, click on Détails")
            << "1" << Borrow::HelpLeftOpen << Leave::ClickDetails << 1;
        QTest::newRow("help left open, click on other field")
            << "1" << Borrow::HelpLeftOpen << Leave::ClickField2 << 1;
        QTest::newRow("help, click on other field")
            << "1" << Borrow::Help << Leave::ClickField2 << 1;
    }
    void incompleteChangeKeepsTheFocus()
    {
        QFETCH(QString, keys);
        QFETCH(Borrow, before);
        QFETCH(Leave, how);
        QFETCH(int, firstBlank);
        MaskEdit *field = field1();
        typeInto(field, keys);
        const QString typed = field->text();
        // Moves the cursor to the end, so that finding it at firstBlank later shows that the
        // refusal put it there.
        QTest::keyClick(field, Qt::Key_End);
        borrow(before);
        LORVANE_RETURN_IF_FAILED();
        // Lending the focus to a menu, the help or the About window must not itself be taken for
        // leaving the field. Reading the record here also clears it for the next comparison.
        QCOMPARE(messages(), std::vector<Message> {});

        leave(how);
        // Exactly one message: a second one would mean that the move of the focus and its return
        // were both checked.
        QCOMPARE(messages(),
            (std::vector<Message> { { Message::Error, QStringLiteral("Lorvane"), maskError } }));
        QTRY_COMPARE(QApplication::focusWidget(), field);
        QCOMPARE(field->cursorPosition(), firstBlank);
        QCOMPARE(field->text(), typed);
        QCOMPARE(result()->text(), QString());

        // Escape gives the change up; then nothing holds the focus back.
        QTest::keyClick(field, Qt::Key_Escape);
        QCOMPARE(field->text(), QStringLiteral("__:__:__"));
        QTest::keyClick(field, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), field2());
        QCOMPARE(messages(), std::vector<Message> {});
    }

    // Only the left button takes the focus: a right or middle click elsewhere leaves it in the
    // field with its change, says nothing and clicks no button.
    void otherMouseButtonsLeaveTheFocusInTheField_data()
    {
        QTest::addColumn<QString>("keys");
        // Stored as an int, which needs no meta type declaration, and turned back into a
        // Qt::MouseButton at the click.
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("target");
        const int right = Qt::RightButton;
        const int middle = Qt::MiddleButton;
        QTest::newRow("changed, right on Additionner") << "1" << right << "BitBtn1";
        QTest::newRow("changed, middle on Additionner") << "1" << middle << "BitBtn1";
        QTest::newRow("changed, right on result") << "1" << right << "Edit1";
        QTest::newRow("changed, middle on result") << "1" << middle << "Edit1";
        QTest::newRow("changed, right on other field") << "1" << right << "MaskEdit2";
        QTest::newRow("changed, middle on other field") << "1" << middle << "MaskEdit2";
        QTest::newRow("untouched, right on other field") << "" << right << "MaskEdit2";
        // A complete field would let the focus go on a left click, so here it can only be the
        // button used that keeps the focus in place.
        QTest::newRow("complete, middle on Soustraire") << "100000" << middle << "BitBtn2";
    }
    void otherMouseButtonsLeaveTheFocusInTheField()
    {
        QFETCH(QString, keys);
        QFETCH(int, button);
        QFETCH(QString, target);
        typeInto(field1(), keys);
        const QString typed = field1()->text();
        // A right click on a field opens its menu, which the user closes.
        QTimer::singleShot(0, [] {
            // The timer is started before the click because a context menu can run its own event
            // loop, and the click would then not return until the menu closes. Where no menu
            // opened, there is nothing to close.
            if (QWidget *popup = QApplication::activePopupWidget())
                popup->close();
        });
        QTest::mouseClick(child<QWidget>(qPrintable(target)), Qt::MouseButton(button));
        QCOMPARE(messages(), std::vector<Message> {});
        // Asks the window for its focus widget, not the application: after a popup the offscreen
        // platform may have no active window, and QApplication::focusWidget() would then be null.
        QCOMPARE(Form1->focusWidget(), static_cast<QWidget *>(field1()));
        QCOMPARE(field1()->text(), typed);
        QCOMPARE(field2()->text(), QStringLiteral("__:__:__"));
        QCOMPARE(result()->text(), QString());
    }

    void unchangedOrCompleteFieldLetsTheFocusGo_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<Leave>("how");
        QTest::addColumn<QString>("target");
        QTest::newRow("untouched, Tab") << "" << Leave::Tab << "MaskEdit2";
        QTest::newRow("untouched, Alt+V") << "" << Leave::AltV << "MaskEdit2";
        QTest::newRow("untouched, click on result") << "" << Leave::ClickResult << "Edit1";
        QTest::newRow("complete, Tab") << "100000" << Leave::Tab << "MaskEdit2";
        QTest::newRow("complete, click on other field")
            << "100000" << Leave::ClickField2 << "MaskEdit2";
        QTest::newRow("untouched, screen reader to result")
            << "" << Leave::ReaderToResult << "Edit1";
        QTest::newRow("complete, screen reader to other field")
            << "100000" << Leave::ReaderToField2 << "MaskEdit2";
        QTest::newRow("complete, screen reader to Additionner")
            << "100000" << Leave::ReaderToAddButton << "BitBtn1";
    }
    void unchangedOrCompleteFieldLetsTheFocusGo()
    {
        QFETCH(QString, keys);
        QFETCH(Leave, how);
        QFETCH(QString, target);
        // For the untouched rows the field is not even clicked; it has the focus from the start.
        // The complete rows do change it, which shows that a change alone does not hold the focus.
        if (!keys.isEmpty())
            typeInto(field1(), keys);
        leave(how);
        QVERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->objectName(), target);
        QCOMPARE(messages(), std::vector<Message> {});
    }

    // A screen reader waits for the answer to its request: the refusal's box, with its own event
    // loop, must come after the answer, and a request made while the box is up adds no other.
    void screenReaderIsAnsweredBeforeTheRefusal()
    {
        typeInto(field1(), QStringLiteral("1"));
        auto *app = toolkit::Application::instance();
        // Without a sink, messages appear as real boxes instead of being recorded, which this test
        // needs in order to see when the box comes up. The guard below puts the shared sink back
        // even if a check returns early; otherwise later tests would stop at real boxes.
        app->setMessageSink(nullptr);
        const auto restoreSink
            = qScopeGuard([app] { app->setMessageSink(&test::fixture()->sink); });
        // A box shown before the answer is closed at once, and the test fails.
        bool answering = true;
        bool boxBeforeAnswer = false;
        test::onModal([&](QWidget *box) {
            // Once the request has been answered, this handler leaves any box alone, so that the
            // second one below can deal with it.
            if (!answering)
                return;
            boxBeforeAnswer = true;
            box->close();
        });
        askFocus(field2());
        // Cleared right after the request returns, with no event loop run in between, so the flag
        // marks exactly the end of the answer. The checks that follow find no box yet and the
        // focus still in the field.
        answering = false;
        QVERIFY(!boxBeforeAnswer);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(Form1->focusWidget(), static_cast<QWidget *>(field1()));

        QString shown;
        QWidget *focusUnderBox = nullptr;
        // Starts as true so that the test fails if the handler never gets that far.
        bool anotherBox = true;
        test::onModal([&](QWidget *box) {
            shown = static_cast<QMessageBox *>(box)->text();
            focusUnderBox = Form1->focusWidget();
            // A second request while the box is up. The loop is then run to give another box the
            // chance to appear; if the active modal widget is still this one, none did. Return
            // closes the box, which lets the waiting loop outside go on.
            askFocus(field2());
            QCoreApplication::processEvents();
            anotherBox = QApplication::activeModalWidget() != box;
            QTest::keyClick(box, Qt::Key_Return);
        });
        QTRY_COMPARE(shown, maskError);
        QCOMPARE(focusUnderBox, static_cast<QWidget *>(field1()));
        QVERIFY(!anotherBox);
        QTRY_COMPARE(QApplication::activeModalWidget(), nullptr);
        QVERIFY(test::activate(Form1));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(field1()));
        QCOMPARE(field1()->text(), QStringLiteral("1_:__:__"));
    }

    void menuOpensWhileFieldKeepsFocus_data()
    {
        QTest::addColumn<bool>("byClick");
        QTest::addColumn<bool>("chooseItem");
        QTest::newRow("Alt+F, Escape twice") << false << false;
        QTest::newRow("click on its title, Escape twice") << true << false;
        QTest::newRow("Alt+F, Escape, Alt+F, Soustraire") << false << true;
    }
    void menuOpensWhileFieldKeepsFocus()
    {
        QFETCH(bool, byClick);
        QFETCH(bool, chooseItem);
        typeInto(field1(), QStringLiteral("1"));
        auto *bar = child<QMenuBar>("MainMenu1");
        auto *menu = child<QMenu>("Fichier1");
        if (byClick)
            QTest::mouseClick(
                bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
        else
            QTest::keyClick(field1(), Qt::Key_F, Qt::AltModifier);
        QTRY_VERIFY(menu->isVisible());
        QCOMPARE(messages(), std::vector<Message> {});
        // Escape closes the menu, a second one leaves the menu bar, which hands the focus back.
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY(!menu->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), bar);
        if (chooseItem) {
            // The menu opened again from the menu bar, its second item chosen from the keyboard.
            QTest::keyClick(bar, Qt::Key_F, Qt::AltModifier);
            QTRY_VERIFY(menu->isVisible());
            // The menu opens on its first item, Additionner, so one Down reaches Soustraire.
            QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Return);
            QTRY_VERIFY(!menu->isVisible());
            // Choosing an item closes the popup and may leave no window active, so the window's
            // own focus widget is asked first and the window is activated afterwards.
            QTRY_COMPARE(Form1->focusWidget(), static_cast<QWidget *>(field1()));
            QVERIFY(test::activate(Form1));
            // Soustraire has run on "1_:__:__" and a blank field and complained about them. Those
            // messages are beside the point here and are dropped.
            messages();
        } else {
            QTest::keyClick(bar, Qt::Key_Escape);
        }
        QTRY_COMPARE(QApplication::focusWidget(), field1());
        // Back from the menu, the field still gives up the change made before it.
        QTest::keyClick(field1(), Qt::Key_Escape);
        QCOMPARE(field1()->text(), QStringLiteral("__:__:__"));
    }

    void controlHintsGoToStatusBar_data()
    {
        test::addControlHintColumns();
        const auto row = test::controlHintRow;
        // The hint in the status bar begins with a space for the buttons but not for the menu
        // items of the same action further down. menuHintsWinOverTheControlUnderThePointer()
        // relies on that difference to tell which of the two is showing.
        row("Additionner", "Label1", "BitBtn1", " Aditionne les deux heures", "Additionne ");
        row("Soustraire", "BitBtn1", "BitBtn2", " Soustrait les deux heures", "Soustrait ");
        row("Aide", "BitBtn2", "BitBtn3", " Appelle le fichier d'aide", "Aide ");
        row("Quitter", "BitBtn3", "BitBtn4", " Quitte l'Application", "Quitte ");
        row("Details", "BitBtn4", "BitBtn5", " Permet un calcul plus détaillé", "Détaille ");
        row("label", "BitBtn1", "Label1", "", "");
        row("result", "BitBtn2", "Edit1", "", "");
        row("field", "BitBtn5", "MaskEdit2", "", "");
    }
    void controlHintsGoToStatusBar() { test::checkControlHintRow(Form1); }

    void menuHintsGoToStatusBar_data()
    {
        test::addMenuHintColumns();
        const auto row = test::menuHintRow;
        row("Additionner", "Fichier1", "Additionner1", "Aditionne les deux heures");
        row("Quitter", "Fichier1", "Quitter1", "Quitte l'Application");
        row("Aide", "N2", "Aide1", "Appelle le fichier d'aide");
        row("A Propos", "N2", "APropos1", "Affiche la fenêtre \"A Propos\" ");
    }
    void menuHintsGoToStatusBar()
    {
        test::checkMenuHintRow(Form1);
        // A failed check inside the row helper returns from the helper alone; this ends the test
        // there and keeps one fault from being reported twice.
        LORVANE_RETURN_IF_FAILED();
        QCOMPARE(toolkit::Application::instance()->hint(), QString());
    }

    // The pointer rests on "&Quitter" while the menu is used from the keyboard.
    void menuHintsWinOverTheControlUnderThePointer()
    {
        auto *quit = child<QPushButton>("BitBtn4");
        auto *bar = child<QMenuBar>("MainMenu1");
        auto *menu = child<QMenu>("Fichier1");
        const QString quitHint = QStringLiteral(" Quitte l'Application");
        // The pointer stays on the button for the rest of the test. What changes is whether the
        // menu's hint takes precedence over it.
        test::hover(quit);
        QTRY_COMPARE(status(), quitHint);

        // Alt+F opens the menu on its first item; then the window system tells the button that
        // the pointer left it, as the menu takes the pointer.
        QTest::keyClick(field1(), Qt::Key_F, Qt::AltModifier);
        QTRY_VERIFY(menu->isVisible());
        // Sent by hand because no real pointer is at work here. The status bar must end with the
        // menu item's hint, whatever order the two events are handled in.
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(quit, &leave);
        QTRY_COMPARE(status(), QStringLiteral("Aditionne les deux heures"));

        // Escape closes the menu, "&Fichier" stays highlighted; the pointer is back on the button.
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY(!menu->isVisible());
        QCOMPARE(bar->activeAction(), menu->menuAction());
        const QPointF inside = quit->rect().center();
        QEnterEvent enter(inside, inside, quit->mapToGlobal(inside));
        QApplication::sendEvent(quit, &enter);
        // The pointer is back on a button that has a hint, yet the line is empty: while the menu
        // bar is in use, its highlighted title decides, and that title has no hint.
        QCOMPARE(status(), QString());

        // A second Escape leaves the menu bar: the button's hint is back, without a move.
        QTest::keyClick(bar, Qt::Key_Escape);
        QTRY_COMPARE(status(), quitHint);
        QCOMPARE(toolkit::Application::instance()->hint(), quitHint);
    }

    void helpOpensAtTheTopic_data()
    {
        QTest::addColumn<QString>("how");
        // The button opens the topic of the quick calculator, while F1 and the menu open the
        // general presentation.
        QTest::addColumn<QString>("anchor");
        QTest::newRow("Aide button") << "button"
                                     << "contexte1";
        QTest::newRow("F1") << "F1"
                            << "contexte2";
        QTest::newRow("Aide menu") << "menu"
                                   << "contexte2";
    }
    void helpOpensAtTheTopic()
    {
        QFETCH(QString, how);
        QFETCH(QString, anchor);
        if (how == u"button")
            QTest::mouseClick(child<QPushButton>("BitBtn3"), Qt::LeftButton);
        else if (how == u"F1")
            QTest::keyClick(Form1, Qt::Key_F1);
        else
            child<QAction>("Aide1")->trigger();
        QWidget *viewer = test::helpViewer();
        QVERIFY(viewer);
        QVERIFY(viewer->isVisible());
        auto *browser = viewer->findChild<QTextBrowser *>(QStringLiteral("helpBrowser"));
        QVERIFY(browser);
        QCOMPARE(browser->source().fragment(), anchor);
        // Both paths are normalized before they are compared, since the viewer may write the same
        // file differently from the build's definition.
        QCOMPARE(QDir::cleanPath(browser->source().toLocalFile()),
            QDir::cleanPath(QStringLiteral(LORVANE_TEST_HELP_FILE)));
        QVERIFY(!browser->toPlainText().isEmpty());
        QCOMPARE(messages(), std::vector<Message> {});
        viewer->close();
        // Hidden, its native window kept: Qt leaves a connection behind for each one destroyed.
        QVERIFY(!viewer->isVisible());
        QVERIFY(viewer->windowHandle() && viewer->windowHandle()->handle());
    }

    // Tab and Shift+Tab go from the topic shown to the link after or before it; with none before
    // it, Shift+Tab leaves the text for the buttons.
    void helpTabGoesFromTheTopicShown_data()
    {
        // "button" opens the first topic with the Aide button; any other value opens the overview
        // with F1.
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("backwards");
        QTest::addColumn<QString>("reached");
        QTest::newRow("overview, Tab") << "F1" << false << "Les quatre calculs";
        QTest::newRow("overview, Shift+Tab") << "F1" << true << "Fermer";
        QTest::newRow("first topic, Tab") << "button" << false << "Saisie des heures";
        QTest::newRow("first topic, Shift+Tab") << "button" << true << "Fermer";
    }
    void helpTabGoesFromTheTopicShown()
    {
        QFETCH(QString, how);
        QFETCH(bool, backwards);
        QFETCH(QString, reached);
        if (how == u"button")
            QTest::mouseClick(child<QPushButton>("BitBtn3"), Qt::LeftButton);
        else
            QTest::keyClick(Form1, Qt::Key_F1);
        QWidget *viewer = test::helpViewer();
        QVERIFY(test::activate(viewer));
        auto *browser = viewer->findChild<QTextBrowser *>(QStringLiteral("helpBrowser"));
        // The text must have the focus as soon as the help opens, since Tab is sent to it and
        // starts from the topic shown.
        QCOMPARE(QApplication::focusWidget(), browser);
        QTest::keyClick(browser, backwards ? Qt::Key_Backtab : Qt::Key_Tab,
            backwards ? Qt::ShiftModifier : Qt::NoModifier);
        // Two outcomes are possible. If the focus has moved to a button, its caption is compared;
        // if it stayed in the text, the browser has selected the link it reached, so the selected
        // text is the link's.
        if (auto *button = qobject_cast<QPushButton *>(QApplication::focusWidget()))
            QCOMPARE(button->text(), reached);
        else
            QCOMPARE(browser->textCursor().selectedText(), reached);
    }

    // Return presses a focused button of the help, and each call for help comes back to the text
    // at its topic, whatever had the focus when it closed.
    void helpButtonsTakeReturn()
    {
        QTest::keyClick(Form1, Qt::Key_F1);
        QWidget *viewer = test::helpViewer();
        QVERIFY(test::activate(viewer));
        auto *browser = viewer->findChild<QTextBrowser *>(QStringLiteral("helpBrowser"));
        // Tab reaches the first link of the overview and Return follows it to "c2-calculs". That
        // gives the history an entry, without which Précédent and Suivant would have nowhere to
        // go.
        QTest::keyClick(browser, Qt::Key_Tab);
        QTest::keyClick(browser, Qt::Key_Return);
        QCOMPARE(browser->source().fragment(), QStringLiteral("c2-calculs"));
        // Searches the viewer by caption at each call. The text is decoded as UTF-8 because of the
        // accents in "Précédent".
        auto button = [viewer](const char *text) {
            for (auto *b : viewer->findChildren<QPushButton *>()) {
                if (b->text() == QString::fromUtf8(text))
                    return b;
            }
            return static_cast<QPushButton *>(nullptr);
        };
        button("Précédent")->setFocus();
        QTest::keyClick(button("Précédent"), Qt::Key_Return);
        QCOMPARE(browser->source().fragment(), QStringLiteral("contexte2"));
        button("Suivant")->setFocus();
        QTest::keyClick(button("Suivant"), Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(browser->source().fragment(), QStringLiteral("c2-calculs"));
        button("Fermer")->setFocus();
        QTest::keyClick(button("Fermer"), Qt::Key_Return);
        QVERIFY(!viewer->isVisible());

        QVERIFY(test::activate(Form1));
        QTest::keyClick(Form1, Qt::Key_F1);
        QVERIFY(test::activate(viewer));
        // The help was closed with the focus on "Fermer". The window is used again, so this checks
        // that a new call moves the focus back to the text instead of leaving it where it was.
        QCOMPARE(QApplication::focusWidget(), browser);
        QCOMPARE(browser->textCursor().block().text(), QStringLiteral("Présentation de Lorvane"));
    }

    void unreadableHelpFileIsNamedInTheViewer_data()
    {
        // One of four words for a file to be prepared, HTML beginning with "<" to be written to
        // the file, or else a path used as it stands, such as "/dev/zero".
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        const QString cannotOpen = QStringLiteral("Impossible d'ouvrir le fichier d'aide « %1 ».");
        QTest::newRow("missing") << "missing" << cannotOpen;
        QTest::newRow("FIFO, refused without waiting for a writer") << "fifo" << cannotOpen;
        QTest::newRow("device") << "/dev/zero" << cannotOpen;
        QTest::newRow("directory") << "directory" << cannotOpen;
        QTest::newRow("over 4 MiB")
            << "large"
            << QStringLiteral("Le fichier d'aide « %1 » est trop volumineux pour être affiché.");
        // Laid out, these froze the help for minutes.
        const QString tooDeep
            = QStringLiteral("Le fichier d'aide « %1 » est trop profondément imbriqué pour être "
                             "affiché.");
        const QString table = QStringLiteral("<table><tr><td>");
        // The tags are never closed, so each repetition nests one level deeper. Five tables and 65
        // elements are the first depths refused; helpNestedWithinBoundsShows() holds the other
        // side of both limits, four and 64.
        QTest::newRow("tables five deep") << table.repeated(5) << tooDeep;
        QTest::newRow("2000 tables deep") << table.repeated(2000) << tooDeep;
        QTest::newRow("elements 65 deep") << QStringLiteral("<div>").repeated(65) << tooDeep;
        QTest::newRow("200000 elements deep")
            << QStringLiteral("<div>").repeated(200000) << tooDeep;
    }
    void unreadableHelpFileIsNamedInTheViewer()
    {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QTemporaryDir dir;
        QString path = dir.filePath(QStringLiteral("Vexmor.hlp"));
        if (kind == u"fifo") {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind == u"directory") {
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Vexmor.hlp")));
        } else if (kind == u"large") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // One byte over the limit: 4 * 1024 * 1024 + 1 is 4194305. Resizing sets the length
            // without writing that much data.
            QVERIFY(file.resize(4 * 1024 * 1024 + 1));
        } else if (kind.startsWith(u'<')) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The file is closed at the end of this block, which writes out its buffer before the
            // viewer opens it by name.
            QVERIFY(file.write(kind.toUtf8()) > 0);
        } else if (kind != u"missing") {
            path = kind;
        }
        toolkit::Application::instance()->setHelpFile(path);
        QTest::mouseClick(child<QPushButton>("BitBtn3"), Qt::LeftButton);
        QWidget *viewer = test::helpViewer();
        QVERIFY(viewer && viewer->isVisible());
        auto *browser = viewer->findChild<QTextBrowser *>(QStringLiteral("helpBrowser"));
        QVERIFY(browser);
        // The message names the file by the path that was set, so the %1 of the expected text is
        // filled in here, once the temporary directory is known.
        QCOMPARE(browser->toPlainText(), text.arg(path));
        QCOMPARE(messages(), std::vector<Message> {});
        // The help is laid out beside its scroll bar; a refusal fits without.
        QVERIFY(!browser->verticalScrollBar()->isVisible());

        // Once the file is back, the help shows again.
        toolkit::Application::instance()->setHelpFile(QStringLiteral(LORVANE_TEST_HELP_FILE));
        QTest::mouseClick(child<QPushButton>("BitBtn3"), Qt::LeftButton);
        QCOMPARE(browser->source().fragment(), QStringLiteral("contexte1"));
        QVERIFY(browser->toPlainText().contains(QStringLiteral("La calculatrice rapide")));
        QVERIFY(browser->verticalScrollBar()->isVisible());
        viewer->close();
    }

    // As deep as the viewer lays out at once, the help shows.
    void helpNestedWithinBoundsShows_data()
    {
        QTest::addColumn<QString>("html");
        // The deepest nesting that is still shown, one level below the rows refused in
        // unreadableHelpFileIsNamedInTheViewer(). If a limit moves, both tables have to move with
        // it.
        QTest::newRow("tables four deep") << QStringLiteral("<table><tr><td>").repeated(4);
        QTest::newRow("elements 64 deep") << QStringLiteral("<div>").repeated(64);
    }
    void helpNestedWithinBoundsShows()
    {
        QFETCH(QString, html);
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("Vexmor.hlp")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write((html + QStringLiteral("Profond")).toUtf8()) > 0);
        // Closed explicitly because the QFile lives until the end of the test, and its buffered
        // text has to be on disk before the viewer reads it.
        file.close();
        toolkit::Application::instance()->setHelpFile(file.fileName());
        QTest::mouseClick(child<QPushButton>("BitBtn3"), Qt::LeftButton);
        QWidget *viewer = test::helpViewer();
        QVERIFY(viewer && viewer->isVisible());
        auto *browser = viewer->findChild<QTextBrowser *>(QStringLiteral("helpBrowser"));
        // Trimmed because the plain text of nested blocks and tables may carry line breaks around
        // the word.
        QCOMPARE(browser->toPlainText().trimmed(), QStringLiteral("Profond"));
        QCOMPARE(messages(), std::vector<Message> {});
        viewer->close();
    }

    // Pictures, style sheets and background pictures that the help file names, wherever they
    // are, are never read: the help opens at once, and nothing but the file itself is read.
    void helpReadsNothingButItsFile()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString fifo = dir.filePath(QStringLiteral("fifo"));
        // A plain blocking open of this FIFO would wait for a writer that never comes, so a viewer
        // that fetched the picture would hang here.
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        // True only if the whole content was written. The file is closed when the lambda returns,
        // so it is complete before the help is opened.
        const auto write = [&](const QString &name, const QByteArray &bytes) {
            QFile file(dir.filePath(name));
            return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
        };
        QVERIFY(write(QStringLiteral("style.css"), "p { color: red }"));
        QVERIFY(write(QStringLiteral("beside.css"), "p { color: blue }"));
        QVERIFY(write(QStringLiteral("back.png"), "not a picture"));
        // The paths to be watched: the ones that the help file names as pictures, style sheets or
        // backgrounds. The help file itself is not among them, since it has to be read.
        const QStringList kept { fifo, QStringLiteral("/dev/zero"), QStringLiteral("/etc/passwd"),
            dir.filePath(QStringLiteral("style.css")), dir.filePath(QStringLiteral("beside.css")),
            dir.filePath(QStringLiteral("back.png")) };
        // A style sheet at a picture's address: the document keeps one answer per address.
        QVERIFY(write(QStringLiteral("Vexmor.hlp"),
            QStringLiteral("<html><head><style>@import url(%1); @import url(%3); "
                           "@import url(file:///dev/zero); @import url(file:///etc/passwd);</style>"
                           "<link rel=\"stylesheet\" href=\"beside.css\"></head>"
                           "<body style=\"background-image: url(back.png)\">"
                           "<a name=\"contexte1\"></a><p>Images&nbsp;: <img src=\"%2\">"
                           "<img src=\"/dev/zero\"><img src=\"file:///etc/passwd\"></p>"
                           "<table background=\"/etc/passwd\"><tr><td "
                           "style=\"background-image: url(%2)\">Fin</td></tr></table>"
                           "</body></html>")
                .arg(QUrl::fromLocalFile(dir.filePath(QStringLiteral("style.css"))).toString(),
                    fifo, QUrl::fromLocalFile(fifo).toString())
                .toUtf8()));
        toolkit::Application::instance()->setHelpFile(dir.filePath(QStringLiteral("Vexmor.hlp")));
        // Started after the test has written its files, so its own opening of them is not
        // recorded, and before the help is opened, so nothing the viewer does is missed.
        test::openWatch::start(kept);
        QTest::mouseClick(child<QPushButton>("BitBtn3"), Qt::LeftButton);
        QWidget *viewer = test::helpViewer();
        QVERIFY(viewer && QTest::qWaitForWindowExposed(viewer));
        auto *browser = viewer->findChild<QTextBrowser *>(QStringLiteral("helpBrowser"));
        QVERIFY(browser);
        // Laid out and drawn: pictures are looked for then.
        browser->document()->documentLayout()->documentSize();
        viewer->grab();
        // Stopped after the drawing, as pictures may be looked for that late. The attempts are
        // joined into one string so that a failure prints the paths concerned.
        QStringList tried = test::openWatch::stop();
        tried.removeDuplicates();
        QCOMPARE(tried.join(QStringLiteral(", ")), QString());
        // "Fin" stands in the last cell, after the pictures and style sheets, so finding it shows
        // that the document was still shown to its end.
        QVERIFY(browser->toPlainText().contains(QStringLiteral("Fin")));
        QCOMPARE(messages(), std::vector<Message> {});
        viewer->close();
    }

    void helpLinksStayInsideTheHelpFile_data()
    {
        QTest::addColumn<QString>("href");
        QTest::addColumn<QString>("followedTo"); // empty: not followed
        QTest::newRow("topic") << "#contexte2"
                               << "contexte2";
        QTest::newRow("topic of the same file") << "Vexmor.hlp#contexte2"
                                                << "contexte2";
        // "c2-fin" lies inside the second topic and does not begin one of its own. The link
        // therefore shows the whole of that topic, while the address keeps the anchor asked for.
        QTest::newRow("anchor of another topic") << "#c2-fin"
                                                 << "c2-fin";
        QTest::newRow("anchor of no topic") << "#nulle-part"
                                            << "";
        QTest::newRow("absolute file") << "file:///etc/passwd"
                                       << "";
        QTest::newRow("relative path out") << "../../../../etc/hostname"
                                           << "";
        QTest::newRow("device") << "/dev/zero"
                                << "";
        QTest::newRow("file beside") << "autre.html"
                                     << "";
        QTest::newRow("web") << "http://localhost:1/"
                             << "";
    }
    void helpLinksStayInsideTheHelpFile()
    {
        QFETCH(QString, href);
        QFETCH(QString, followedTo);
        QTemporaryDir dir;
        const auto write = [&](const QString &name, const QString &html) {
            QFile file(dir.filePath(name));
            return file.open(QIODevice::WriteOnly) && file.write(html.toUtf8()) > 0;
        };
        QVERIFY(write(QStringLiteral("Vexmor.hlp"),
            QStringLiteral("<a name=\"contexte1\"></a><p>Un <a href=\"%1\">lien</a></p>"
                           "<a name=\"contexte2\"></a><p>Deux</p><a name=\"c2-fin\"></a><p>Fin</p>")
                .arg(href)));
        // The file beside the help really exists, so the refusal of a link to it cannot be
        // explained by a missing file.
        QVERIFY(write(QStringLiteral("autre.html"), QStringLiteral("<p>Autre page</p>")));
        toolkit::Application::instance()->setHelpFile(dir.filePath(QStringLiteral("Vexmor.hlp")));
        QTest::mouseClick(child<QPushButton>("BitBtn3"), Qt::LeftButton);
        QWidget *viewer = test::helpViewer();
        QVERIFY(viewer && QTest::qWaitForWindowExposed(viewer));
        auto *browser = viewer->findChild<QTextBrowser *>(QStringLiteral("helpBrowser"));
        QVERIFY(browser);
        const QUrl before = browser->source();
        QCOMPARE(browser->toPlainText(), QStringLiteral("Un lien"));
        // Address and history length are taken once the first topic is shown, so the comparisons
        // below measure the click alone.
        const int history = browser->backwardHistoryCount();

        QTextCursor link = browser->document()->find(QStringLiteral("lien"));
        QVERIFY(!link.isNull());
        // Drops the selection and puts the cursor after the first letter of the link. The
        // rectangle at that position is then inside the link's text, not at its edge, and its
        // centre is a point where a click hits the link.
        link.setPosition(link.selectionStart() + 1);
        QTest::mouseClick(
            browser->viewport(), Qt::LeftButton, {}, browser->cursorRect(link).center());

        if (followedTo.isEmpty()) {
            QCOMPARE(browser->toPlainText(), QStringLiteral("Un lien"));
            QCOMPARE(browser->source(), before);
            QCOMPARE(browser->backwardHistoryCount(), history);
        } else {
            // The other topic alone, in the same file.
            QCOMPARE(browser->toPlainText(), QStringLiteral("Deux\nFin"));
            // Fragment and query are left out so that the files alone are compared; the fragment
            // has its own check. The history must have grown by one entry, which is what lets
            // Précédent come back.
            const auto file = QUrl::RemoveFragment | QUrl::RemoveQuery;
            QCOMPARE(browser->source().adjusted(file), before.adjusted(file));
            QCOMPARE(browser->source().fragment(), followedTo);
            QCOMPARE(browser->backwardHistoryCount(), history + 1);
        }
        QCOMPARE(messages(), std::vector<Message> {});
        viewer->close();
    }

    // Each topic shows alone, its heading the only one; a link to another topic's anchor shows
    // that topic there, Précédent and Suivant go between them, and each topic is parsed once
    // for as long as it shows.
    void helpShowsOneTopicAtATime()
    {
        auto *app = toolkit::Application::instance();
        // Collects the text of each first-level heading in the loaded document. A list with a
        // single entry shows that no other topic was loaded with it.
        const auto headings = [](QTextBrowser *browser) {
            QStringList found;
            for (QTextBlock block = browser->document()->begin(); block.isValid();
                 block = block.next()) {
                if (block.blockFormat().headingLevel() == 1)
                    found << block.text();
            }
            return found;
        };
        const std::pair<int, const char *> topics[] = { { 1, "La calculatrice rapide" },
            { 2, "Présentation de Lorvane" }, { 3, "La calculatrice détaillée" } };
        QTextBrowser *browser = nullptr;
        for (const auto &[context, heading] : topics) {
            app->helpContext(context);
            QWidget *viewer = test::helpViewer();
            QVERIFY(viewer);
            browser = viewer->findChild<QTextBrowser *>(QStringLiteral("helpBrowser"));
            QCOMPARE(headings(browser), QStringList { QString::fromUtf8(heading) });
            QCOMPARE(browser->textCursor().block().text(), QString::fromUtf8(heading));
        }
        // Topic 3 was shown last, so this call has to load topic 2. The spy is attached after
        // that, so it counts only what the repeated call does, and the same topic asked for again
        // must not change the document at all.
        app->helpContext(2);
        QCOMPARE(headings(browser), QStringList { QStringLiteral("Présentation de Lorvane") });
        QSignalSpy parsed(browser->document(), &QTextDocument::contentsChanged);
        app->helpContext(2);
        QCOMPARE(parsed.count(), 0);

        // This link in the presentation leads to an anchor inside the topic of the detailed
        // calculator.
        QTextCursor link = browser->document()->find(QStringLiteral("rubrique Multiplier"));
        QVERIFY(!link.isNull());
        link.setPosition(link.selectionStart() + 1);
        browser->ensureCursorVisible();
        QTest::mouseClick(
            browser->viewport(), Qt::LeftButton, {}, browser->cursorRect(link).center());
        QCOMPARE(browser->source().fragment(), QStringLiteral("c3-multiplier"));
        QCOMPARE(headings(browser), QStringList { QStringLiteral("La calculatrice détaillée") });
        // The heading list names the topic, while the cursor stands further down at the anchor
        // itself: the topic is loaded whole and then scrolled to the place asked for.
        QCOMPARE(browser->textCursor().block().text(), QStringLiteral("Multiplier"));
        // Going back and forward crosses from one topic to another, so each step has to load the
        // right topic, not just move within the text on show.
        browser->backward();
        QCOMPARE(browser->source().fragment(), QStringLiteral("contexte2"));
        QCOMPARE(headings(browser), QStringList { QStringLiteral("Présentation de Lorvane") });
        browser->forward();
        QCOMPARE(browser->source().fragment(), QStringLiteral("c3-multiplier"));
        QCOMPARE(headings(browser), QStringList { QStringLiteral("La calculatrice détaillée") });
        QCOMPARE(messages(), std::vector<Message> {});
        test::closeHelpViewer();
    }

    void aboutShowsAFreshModalWindowEachTime()
    {
        // What is noted about an About window while it is open. The window is destroyed when it
        // closes, so nothing could be read from it afterwards.
        struct Shown
        {
            bool about = false;
            bool isGlobalForm2 = false;
            QString title;
            bool modal = false;
            QString offCentre;
            bool previousGone = false;
        };
        std::vector<Shown> shown;
        // Becomes null by itself when the widget is destroyed. That tells a window that was
        // deleted from one that was merely hidden.
        QPointer<QWidget> previous;
        auto record = [&](QWidget *modal) {
            Shown s;
            s.about = qobject_cast<TForm2 *>(modal) != nullptr;
            s.isGlobalForm2 = modal == Form2;
            s.title = modal->windowTitle();
            // Being visible is not enough: the window counts as modal if the main window takes no
            // input meanwhile.
            s.modal = modal->isVisible() && !test::takesInput(Form1);
            s.offCentre = test::offCentre(modal);
            // Must be read before "previous" is replaced below. At the first window it is true as
            // nothing came before; at the second it shows that the first was gone before this one
            // opened.
            s.previousGone = previous.isNull();
            shown.push_back(s);
            previous = modal;
        };
        QAction *about = child<QAction>("APropos1");

        test::onModal([&](QWidget *modal) {
            record(modal);
            QTest::keyClick(modal, Qt::Key_Return);
        });
        about->trigger();
        QVERIFY(previous.isNull());
        test::onModal([&](QWidget *modal) {
            record(modal);
            modal->close();
        });
        about->trigger();
        QVERIFY(previous.isNull());

        // Makes sure that both handlers ran. With an empty list, the loop below would check
        // nothing and the test would pass.
        QCOMPARE(shown.size(), std::size_t(2));
        for (const Shown &s : shown) {
            QVERIFY(s.about);
            QVERIFY(!s.isGlobalForm2);
            QCOMPARE(s.title, QStringLiteral("A Propos de Lorvane"));
            QVERIFY(s.modal);
            QVERIFY(s.previousGone);
        }
        QVERIFY(Form1->isVisible());
        QCOMPARE(messages(), std::vector<Message> {});
        // Compared last, so that a window out of place does not hide a failure of the checks
        // above. The text is empty when the window is centred and otherwise goes into the failure
        // report.
        for (const Shown &s : shown)
            QCOMPARE(s.offCentre, QString());
    }

    void quitCommandsEndTheProgram_data()
    {
        // 0 clicks the button, 1 triggers the menu item, and anything else closes the window.
        QTest::addColumn<int>("how");
        QTest::newRow("Quitter button") << 0;
        QTest::newRow("Quitter menu") << 1;
        QTest::newRow("close box") << 2;
    }
    void quitCommandsEndTheProgram()
    {
        QFETCH(int, how);
        QTimer failsafe;
        failsafe.setSingleShot(true);
        // If the command does not end the program, this ends the loop after five seconds with 1,
        // and the comparison with 0 fails instead of the test hanging.
        connect(&failsafe, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        failsafe.start(5000);
        // Queued so that the command runs inside exec(). A request to quit made before the loop
        // has started would have no effect on it.
        QTimer::singleShot(0, Form1, [how] {
            if (how == 0)
                QTest::mouseClick(child<QPushButton>("BitBtn4"), Qt::LeftButton);
            else if (how == 1)
                child<QAction>("Quitter1")->trigger();
            else
                Form1->close();
        });
        const int rc = QCoreApplication::exec();
        QCOMPARE(rc, 0);
        QVERIFY(!Form1->isVisible());
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so the output of moc
// has to be included here, after the full definition of the class.
LORVANE_GUI_TEST_MAIN(Form1Test)
#include "form1_test.moc"
