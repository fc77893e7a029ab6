// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui_test.h"

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "forms.h"
#include "toolkit/accessibility.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTextBrowser>
#include <algorithm>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

using lorvane::test::child;

namespace {

// A window with its controls built, also when nothing has shown it yet.
QWidget *form(int n)
{
    // Looked up on each call, since the tests make their windows anew: each test that calls this
    // declares a Forms object first. n runs from 1 to 5 and is not checked.
    lorvane::toolkit::Form *const windows[] = { Form1, Form2, Form3, Form4, Form5 };
    windows[n - 1]->ensureBuilt();
    return windows[n - 1];
}

QAccessibleInterface *accessible(int n, const char *control)
{
    // A control that is not found gives nullptr, so the test can fail on a check instead of
    // crashing.
    auto *widget = child<QWidget>(form(n), QLatin1String(control));
    return widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
}

// What the window's notification says, when it shows.
QString announcement(const QWidget *window)
{
    // A missing or hidden announcer, or one with an unexpected role or parent, gives an empty
    // string. The tests read that as silence, so a wrong role shows up as a missing announcement.
    auto *announcer = window->findChild<QWidget *>(QStringLiteral("announcer"));
    if (!announcer || !announcer->isVisible())
        return {};
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(announcer);
    // Under the application itself: a screen reader reads no dialog around it.
    if (iface->role() != QAccessible::Notification
        || iface->parent()->role() != QAccessible::Application)
        return {};
    return iface->text(QAccessible::Name);
}

// Ends the test binary, naming the call, when a call does not answer within a second: one that
// never returns would otherwise hold the whole run.
class CallDeadline
{
public:
    // The watcher thread starts with the object and idles; run() tells it when a call is under
    // way. One object can therefore time many calls without starting a thread for each.
    CallDeadline()
        : m_watcher([this] { watch(); })
    { }
    ~CallDeadline()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_done = true;
        }
        // The lock is released by now. watch() needs the mutex to leave its wait and see m_done,
        // so joining while holding it would never end.
        m_wake.notify_all();
        m_watcher.join();
    }
    // The thread holds a pointer to this object, so a copy would have nothing watching it.
    CallDeadline(const CallDeadline &) = delete;
    CallDeadline &operator=(const CallDeadline &) = delete;

    // Runs call, which what names; ends the binary if it takes more than a second.
    template <typename Call> auto run(const char *what, int boundary, int offset, Call call)
    {
        {
            // The name, the arguments and the start time change together under the lock, so the
            // watcher cannot pair a new call with an old start time. Only the pointer to the name
            // is kept; it must stay valid until the call ends, as string literals do.
            const std::lock_guard lock(m_mutex);
            m_what = what;
            m_boundary = boundary;
            m_offset = offset;
            m_started = std::chrono::steady_clock::now();
            m_running = true;
        }
        // Runs without the lock, because the watcher must be able to take it while the call hangs.
        // The result is kept in a variable, so call has to return a value.
        auto result = call();
        const std::lock_guard lock(m_mutex);
        m_running = false;
        return result;
    }

private:
    void watch()
    {
        std::unique_lock lock(m_mutex);
        while (!m_done) {
            // The wait frees the mutex and returns at least about every 100 ms, so an overrun is
            // noticed after roughly 1 to 1.1 seconds. Waking early is harmless, since both
            // conditions are tested again.
            m_wake.wait_for(lock, std::chrono::milliseconds(100));
            // A call stuck on the test thread cannot be interrupted from here, so qFatal() ends
            // the process, and its message tells which query hung.
            if (m_running && std::chrono::steady_clock::now() - m_started > std::chrono::seconds(1))
                qFatal("%s(%d, boundary %d) did not answer within a second", m_what, m_offset,
                    m_boundary);
        }
    }

    // Guards the description of the call, its start time and the two flags, which the test thread
    // writes and the watcher reads.
    std::mutex m_mutex;
    std::condition_variable m_wake;
    const char *m_what = "";
    int m_boundary = 0;
    int m_offset = 0;
    std::chrono::steady_clock::time_point m_started;
    bool m_running = false;
    bool m_done = false;
    // Declared last because members are initialised in this order: the thread reads the others as
    // soon as it starts.
    std::thread m_watcher;
};

// One answer to an item query. Both offsets start at -1, and -1 twice with an empty text is taken
// to mean that there is no such item.
struct TextItem
{
    QString text;
    int start = -1;
    int end = -1;
};

// Every item query a screen reader may make, at every offset from -1 to one past the end, for
// every kind of boundary: each answers within a second, with a piece of the text that holds the
// offset, and the items before and after it beside it.
void checkItemsEverywhere(QAccessibleTextInterface *text)
{
    CallDeadline deadline;
    const QString whole = text->text(0, text->characterCount());
    const int length = static_cast<int>(whole.size());
    using Query = QString (QAccessibleTextInterface::*)(
        int, QAccessible::TextBoundaryType, int *, int *) const;
    // Sends one of the three queries through the deadline. They share a signature, so a member
    // pointer is enough to choose between them.
    const auto ask
        = [&](const char *what, Query query, int offset, QAccessible::TextBoundaryType type) {
              return deadline.run(what, type, offset, [&] {
                  TextItem item;
                  item.text = (text->*query)(offset, type, &item.start, &item.end);
                  return item;
              });
          };
    for (const QAccessible::TextBoundaryType type :
        { QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
            QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary }) {
        // For a text of 8 characters this asks offsets -2 to 9, so one invalid offset on each side
        // is tried as well.
        for (int offset = -2; offset <= length + 1; ++offset) {
            const TextItem at
                = ask("textAtOffset", &QAccessibleTextInterface::textAtOffset, offset, type);
            const TextItem before = ask(
                "textBeforeOffset", &QAccessibleTextInterface::textBeforeOffset, offset, type);
            const TextItem after
                = ask("textAfterOffset", &QAccessibleTextInterface::textAfterOffset, offset, type);
            const QString where = QStringLiteral("offset %1, boundary %2, text length %3")
                                      .arg(offset)
                                      .arg(int(type))
                                      .arg(length);
            for (const TextItem &item : { at, before, after }) {
                if (item.start == -1 && item.end == -1) {
                    QVERIFY2(item.text.isEmpty(), qPrintable(where));
                    continue;
                }
                // Checked before the text is compared, so the slice below is taken with valid
                // bounds only.
                QVERIFY2(0 <= item.start && item.start <= item.end && item.end <= length,
                    qPrintable(where));
                // The offsets and the text are separate answers, so they are checked against each
                // other.
                QCOMPARE(item.text, whole.mid(item.start, item.end - item.start));
            }
            // Outside the text, nothing: -1 stands for its end.
            if (offset < -1 || offset > length || length == 0) {
                // An empty text has no items even at offset 0 or -1, hence the test of length
                // above.
                for (const TextItem &item : { at, before, after })
                    QVERIFY2(item.text.isEmpty() && item.start == -1 && item.end == -1,
                        qPrintable(where));
                continue;
            }
            const int place = offset == -1 ? length : offset;
            // No character lies at the very end, so a character query may be empty there. Words,
            // sentences, lines and the rest must still give their last item.
            if (place < length || type != QAccessible::CharBoundary) {
                // The item that holds the offset; at the end, the last one.
                QVERIFY2(!at.text.isEmpty(), qPrintable(where));
                // Items are half-open: the offset equal to end belongs to the next item, except at
                // the end of the text, where no next item exists. In "12:30:45", offset 8 belongs
                // to the word from 6 to 8.
                QVERIFY2(
                    at.start <= place && (place < at.end || at.end == length), qPrintable(where));
            }
            if (at.text.isEmpty())
                continue;
            // Neighbours must touch without gap or overlap, so that stepping item by item skips
            // nothing and repeats nothing. The first item has nothing before it.
            if (at.start > 0)
                QVERIFY2(!before.text.isEmpty() && before.end == at.start, qPrintable(where));
            else
                QVERIFY2(before.text.isEmpty(), qPrintable(where));
            if (at.end < length)
                QVERIFY2(!after.text.isEmpty() && after.start == at.end, qPrintable(where));
            else
                QVERIFY2(after.text.isEmpty(), qPrintable(where));
        }
    }
}

// The name of the document's link that has the focus, if any.
QString focusedLink(QAccessibleInterface *document)
{
    // The document's accessible children are its links. The first one with the focus is returned,
    // or an empty string when none has it.
    for (int i = 0; i < document->childCount(); ++i) {
        if (document->child(i)->state().focused)
            return document->child(i)->text(QAccessible::Name);
    }
    return {};
}

} // namespace

// Asks the application's windows and its help viewer the questions a screen reader asks, through
// Qt's accessibility interfaces. A slot with a matching _data slot runs once per row. Tests of
// windows make a Forms object, enter input as key events and then query names, roles, texts or
// announcements; tests of the help go through the Application instance and close the viewer at the
// end. Two tests call the accessibility update handler directly, to see what passes through it.
class AccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void everyControlHasAName_data()
    {
        QTest::addColumn<int>("form");
        for (int form = 1; form <= 5; ++form)
            QTest::newRow(qPrintable(QStringLiteral("Form%1").arg(form))) << form;
    }
    void everyControlHasAName()
    {
        QFETCH(int, form);
        Forms forms;
        lorvane::toolkit::Form *const windows[] = { Form1, Form2, Form3, Form4, Form5 };
        lorvane::toolkit::Form *window = windows[form - 1];
        // Form2 to Form5 build their controls when first asked: nothing shows them at start.
        window->ensureBuilt();
        QStringList names;
        // The search goes through nested widgets too; the filter below leaves out labels, panels
        // and other widgets that are neither line edits nor push buttons.
        for (QWidget *control : window->findChildren<QWidget *>()) {
            if (!qobject_cast<QLineEdit *>(control) && !qobject_cast<QPushButton *>(control))
                continue;
            const QString name
                = QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
            QVERIFY2(!name.trimmed().isEmpty(), qPrintable(control->objectName()));
            // A button is heard as its visible text, without the "&" that marks its shortcut
            // letter.
            if (auto *button = qobject_cast<QPushButton *>(control))
                QCOMPARE(name, button->text().remove('&').trimmed());
            // Fields and buttons go into one list, so a field may not share its name with a button
            // either. The set built from it merges equal names and would then be smaller than the
            // list.
            names << name;
        }
        // Fields of different times must not sound alike.
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());
    }

    void fieldsAreNamedByTheirLabels()
    {
        Forms forms;
        // The field name is not checked: a wrong one finds no widget and the query then has
        // nothing to answer with. Windows built on demand need ensureBuilt() before this is
        // called.
        auto nameOf = [](QWidget *window, const char *field) {
            return QAccessible::queryAccessibleInterface(window->findChild<QWidget *>(field))
                ->text(QAccessible::Name);
        };
        // Without the label's colon, which screen readers would read out.
        QCOMPARE(nameOf(Form1, "MaskEdit1"), QStringLiteral("Heure de départ"));
        QCOMPARE(nameOf(Form1, "MaskEdit2"), QStringLiteral("Heure d'arrivée / durée"));
        QCOMPARE(nameOf(Form1, "Edit1"), QStringLiteral("Résultat"));
        // Nor is the label given as what labels the field: screen readers would read it instead.
        QVERIFY(QAccessible::queryAccessibleInterface(Form1->findChild<QWidget *>("MaskEdit1"))
                    ->relations(QAccessible::Label)
                    .isEmpty());
        Form3->ensureBuilt();
        QCOMPARE(nameOf(Form3, "Edit2"), QStringLiteral("Minutes, première heure"));
        QCOMPARE(nameOf(Form3, "Edit9"), QStringLiteral("Secondes, résultat"));
        Form5->ensureBuilt();
        QCOMPARE(nameOf(Form5, "Edit4"), QStringLiteral("Nombre par lequel diviser"));
        // The detailed calculator's caption without its parentheses.
        QCOMPARE(QAccessible::queryAccessibleInterface(Form3)->text(QAccessible::Name),
            QStringLiteral("Lorvane détails"));
    }

    // Fields say the instruction that applies to them, buttons their long hint.
    void controlsAreDescribed_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("description");
        // The comparison is exact, accents and punctuation included, so a hint changed in a window
        // has to be changed here as well.
        const QString quick = QStringLiteral("Entrez vos heures sous la forme HH:MM:SS. Les heures "
                                             "reconnues vont de 00:00:00 à 23:59:59.");
        const QString range
            = QStringLiteral("Respectez l'intervalle de 0 à 59 pour les minutes et les secondes.");
        auto row = [](const char *name, int form, const char *control, const QString &text) {
            QTest::newRow(name) << form << QString::fromLatin1(control) << text;
        };
        row("main, first time", 1, "MaskEdit1", quick);
        row("main, second time", 1, "MaskEdit2", quick);
        row("main, add", 1, "BitBtn1", QStringLiteral("Aditionne les deux heures"));
        row("main, details", 1, "BitBtn5", QStringLiteral("Permet un calcul plus détaillé"));
        row("details, hours", 3, "Edit4", QStringLiteral("Entrez vos heures sous forme HH:MM:SS"));
        row("details, minutes", 3, "Edit2", range);
        row("details, seconds", 3, "Edit6", range);
        row("details, simplify", 3, "BitBtn1",
            QStringLiteral("Appelle la fiche de calculs simplifiés"));
        row("details, multiply", 3, "BitBtn4", QStringLiteral("Affiche la fenêtre \"Multiplier\""));
        row("multiply, seconds", 4, "Edit3",
            QStringLiteral("Pour les minutes et les secondes: respecter l'intervalle de 0 à 59"));
        row("multiply, factor", 4, "Edit4",
            QStringLiteral(
                "Entrez la valeure entière par laquelle vous voulez Multiplier votre heure"));
        row("divide, divisor", 5, "Edit4",
            QStringLiteral(
                "Entrez la valeur entière par laquelle vous voulez diviser votre heure"));
        // The about window's separate texts are expected joined into one description on its
        // button.
        row("about, its texts", 2, "BitBtn1",
            QStringLiteral("A propos de Lorvane. Version 1.0. Édition libre. L'équipe Lorvane "
                           "(2026). Heures à la seconde. Réalisé en C++ avec Qt 6"));
    }
    void controlsAreDescribed()
    {
        QFETCH(int, form);
        QFETCH(QString, control);
        QFETCH(QString, description);
        Forms forms;
        QAccessibleInterface *iface = accessible(form, qPrintable(control));
        QVERIFY(iface);
        QCOMPARE(iface->text(QAccessible::Description), description);
    }

    void smallWindowsAreDialogs()
    {
        Forms forms;
        // In the order Form1 to Form5: the two calculators are windows, while about, multiply and
        // divide are dialogs.
        const QAccessible::Role roles[] = { QAccessible::Window, QAccessible::Dialog,
            QAccessible::Window, QAccessible::Dialog, QAccessible::Dialog };
        for (int n = 1; n <= 5; ++n)
            QCOMPARE(QAccessible::queryAccessibleInterface(form(n))->role(), roles[n - 1]);
    }

    // The text a screen reader reads, and one attribute run over all of it, from every offset;
    // its words, sentences and lines, asked at every offset, always answer (Qt's own answer never
    // came at the end of the text), and at the end the last word is the one there.
    void fieldsReadAsTheirText_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("read");
        QTest::addColumn<QString>("lastWord");
        auto row = [](const char *name, int form, const char *field, const char *typed,
                       const char *read, const char *lastWord) {
            QTest::newRow(name) << form << QString::fromLatin1(field) << QString::fromUtf8(typed)
                                << QString::fromUtf8(read) << QString::fromUtf8(lastWord);
        };
        // An untouched mask reads as eight spaces, without its separators. After the first digits
        // the separators are read and blank cells are spaces, so 123 gives "12:3 :  ". The length
        // is eight in each case, which keeps offsets in the text equal to caret positions.
        row("masked, untouched", 1, "MaskEdit1", "", "        ", "        ");
        row("masked, half typed", 1, "MaskEdit1", "123", "12:3 :  ", " :  ");
        row("masked, complete", 1, "MaskEdit2", "123045", "12:30:45", "45");
        row("plain", 3, "Edit2", "50", "50", "50");
        // The hexadecimal sign is not part of the last word: "$1F" ends in the word "1F".
        row("plain, words", 3, "Edit2", "-12 $1F", "-12 $1F", "1F");
        row("plain, empty", 4, "Edit1", "", "", "");
    }
    void fieldsReadAsTheirText()
    {
        QFETCH(int, form);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, read);
        Forms forms;
        // The :: is needed because the fetched variable form hides the function of that name.
        auto *edit = child<QLineEdit>(::form(form), field);
        QTest::keyClicks(edit, typed);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(edit);
        QAccessibleTextInterface *text = iface->textInterface();
        QVERIFY(text);
        QCOMPARE(text->characterCount(), read.size());
        QCOMPARE(text->text(0, text->characterCount()), read);
        QCOMPARE(iface->text(QAccessible::Value), read);
        // Includes the offset just after the last character, which is where the caret stands after
        // typing. For an empty field that is offset 0 alone, and the run is 0 to 0.
        for (int offset = 0; offset <= read.size(); ++offset) {
            int start = -1;
            int end = -1;
            text->attributes(offset, &start, &end);
            QCOMPARE(start, 0);
            QCOMPARE(end, read.size());
        }
        QVERIFY(text->cursorPosition() <= read.size());
        checkItemsEverywhere(text);
        // A failed check inside a helper returns from the helper only. Without this line the test
        // would go on after a failure.
        LORVANE_RETURN_IF_FAILED();
        QFETCH(QString, lastWord);
        int start = 0;
        int end = 0;
        // -1 asks for the end of the text. In "12:3 :  " the last word is everything after the 3,
        // separator included.
        QCOMPARE(text->textAtOffset(-1, QAccessible::WordBoundary, &start, &end), lastWord);
    }

    // Words, sentences and lines of the help document, asked at every offset, always answer;
    // Qt's own answer never came for a sentence at its end.
    void helpItemsAnswerEverywhere()
    {
        auto *app = lorvane::toolkit::Application::instance();
        app->setHelpFile(QStringLiteral(LORVANE_TEST_HELP_FILE));
        app->helpContext(1);
        QWidget *viewer = lorvane::test::helpViewer();
        QVERIFY(viewer);
        QAccessibleTextInterface *text
            = QAccessible::queryAccessibleInterface(viewer->findChild<QTextBrowser *>())
                  ->textInterface();
        QVERIFY(text);
        // Makes sure a real document was loaded; an empty page would pass the checks below with
        // hardly anything to ask.
        QVERIFY(text->characterCount() > 1000);
        checkItemsEverywhere(text);
        // The viewer belongs to no Forms object here, so it is closed explicitly, before the next
        // test looks for one.
        lorvane::test::closeHelpViewer();
    }

    // Ranges come as any two ints; Qt's bridge asks a range's extents one offset at a time,
    // however far past the end it runs.
    void rangesStayWithinTheText_data()
    {
        QTest::addColumn<bool>("document");
        QTest::newRow("field") << false;
        QTest::newRow("help document") << true;
    }
    void rangesStayWithinTheText()
    {
        QFETCH(bool, document);
        Forms forms;
        QWidget *widget = nullptr;
        if (document) {
            auto *app = lorvane::toolkit::Application::instance();
            app->setHelpFile(QStringLiteral(LORVANE_TEST_HELP_FILE));
            app->helpContext(3);
            QVERIFY(lorvane::test::helpViewer());
            widget = lorvane::test::helpViewer()->findChild<QTextBrowser *>();
        } else {
            widget = child<QLineEdit>(form(1), "MaskEdit1");
            QTest::keyClicks(widget, "123456");
        }
        QAccessibleTextInterface *text
            = QAccessible::queryAccessibleInterface(widget)->textInterface();
        const int length = text->characterCount();
        const QString whole = text->text(0, length);
        {
            CallDeadline deadline;
            // The whole loop counts as one call, so a million offsets have one second together,
            // about a microsecond each. An offset far past the end must therefore be answered
            // without searching the text.
            const QRect extents = deadline.run("range extents", 0, 1000000, [text] {
                QRect rect = text->characterRect(0);
                // Uniting with a null rectangle changes nothing, so offsets past the end do not
                // disturb the extents gathered from the real characters.
                for (int offset = 1; offset <= 1000000; ++offset)
                    rect |= text->characterRect(offset);
                return rect;
            });
            QVERIFY(!extents.isNull());
        }
        QCOMPARE(text->text(INT_MIN, INT_MAX), whole);
        // A negative start is moved to 0, not counted from the end: -3 to 2 gives the first two
        // characters.
        QCOMPARE(text->text(-3, 2), whole.left(2));
        // A range whose end lies before its start is empty; the two are not swapped.
        QCOMPARE(text->text(4, 1), QString());
        QVERIFY(text->characterRect(INT_MAX).isNull());
        // -2 is tried rather than -1, because -1 has a meaning of its own as the end of the text.
        QVERIFY(text->characterRect(-2).isNull());
        QVERIFY(!text->characterRect(0).isNull());
        // The selection is cut to the text too; reading it back must give 0 and the length, not
        // the values passed in.
        text->setSelection(0, INT_MIN, INT_MAX);
        int start = -1;
        int end = -1;
        text->selection(0, &start, &end);
        QCOMPARE(start, 0);
        QCOMPARE(end, length);
        lorvane::test::closeHelpViewer();
    }

    // Escape puts back what the field held when it got the focus, which no key says: the field
    // says it again.
    void escapeSaysWhatTheFieldHoldsAgain_data()
    {
        QTest::addColumn<QString>("held");
        QTest::addColumn<QString>("said");
        QTest::newRow("a time") << "123045"
                                << "12 heures 30 minutes 45 secondes";
        QTest::newRow("blank") << ""
                               << "vide";
    }
    void escapeSaysWhatTheFieldHoldsAgain()
    {
        QFETCH(QString, held);
        QFETCH(QString, said);
        Forms forms;
        // Focus changes reach the fields only while their window is active.
        QVERIFY(lorvane::test::activate(Form1));
        auto *first = child<QLineEdit>(Form1, "MaskEdit1");
        auto *second = child<QLineEdit>(Form1, "MaskEdit2");
        first->setFocus();
        QTest::keyClicks(first, held);
        // Leaving the field and coming back makes the typed digits the text held at focus-in.
        // Without this, Escape would undo them as well.
        second->setFocus();
        first->setFocus();
        // Changes the first cell alone: 12:30:45 loses its 1 and gets a 0, giving 02:30:45. The
        // blank field gets a single 0. Either way there is an edit to undo.
        QTest::keyClick(first, Qt::Key_Home);
        QTest::keyClick(first, Qt::Key_Delete);
        QTest::keyClicks(first, QStringLiteral("0"));
        // Ordinary typing must stay silent here, so that the announcement after Escape is known to
        // come from Escape.
        QCOMPARE(announcement(Form1), QString());
        QTest::keyClick(first, Qt::Key_Escape);
        QCOMPARE(announcement(Form1), said);
        Form1->hide();
    }

    // A screen reader gets the field's own caret and selection, also while all is blank.
    void maskedFieldGivesItsCaretAndSelection_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("blank") << QString();
        QTest::newRow("blank, a separator refused") << QStringLiteral(":");
        QTest::newRow("complete") << QStringLiteral("123045");
    }
    void maskedFieldGivesItsCaretAndSelection()
    {
        QFETCH(QString, typed);
        Forms forms;
        auto *edit = child<QLineEdit>(form(1), "MaskEdit1");
        QTest::keyClicks(edit, typed);
        QAccessibleTextInterface *text
            = QAccessible::queryAccessibleInterface(edit)->textInterface();
        QTest::keyClick(edit, Qt::Key_End);
        // The interface must agree with the widget as well as with the fixed position 8, the place
        // after the last cell.
        QCOMPARE(text->cursorPosition(), edit->cursorPosition());
        QCOMPARE(text->cursorPosition(), 8);
        // Extends the selection leftwards from 8 over cells 7 and 6. The interface must still give
        // it in text order, 6 to 8, although the caret is at its left end.
        QTest::keyClick(edit, Qt::Key_Left, Qt::ShiftModifier);
        QTest::keyClick(edit, Qt::Key_Left, Qt::ShiftModifier);
        int start = -1;
        int end = -1;
        QCOMPARE(text->selectionCount(), 1);
        text->selection(0, &start, &end);
        QCOMPARE(start, 6);
        QCOMPARE(end, 8);
    }

    // What a screen reader's bridge gets of the change notices Qt builds from a field's shown text.
    void changeNoticesReadBlanksAsBlanks_data()
    {
        QTest::addColumn<bool>("masked");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("removed");
        QTest::addColumn<QString>("inserted");
        // Written as position, "-" and the removed text, "+" and the inserted text. A blank
        // appears as a space, so "7 -0 + " means that at 7 a 0 went and a blank came.
        QTest::addColumn<QString>("heard");
        auto row = [](const char *name, bool masked, QAccessible::Event type, int position,
                       const char *removed, const char *inserted, const char *heard) {
            QTest::newRow(name) << masked << int(type) << position << QString::fromLatin1(removed)
                                << QString::fromLatin1(inserted) << QString::fromLatin1(heard);
        };
        // The notice covers the whole field, but the reader should hear just the change. The seven
        // characters both texts start with are dropped, which moves the position from 0 to 7.
        row("backspace", true, QAccessible::TextUpdated, 0, "12:00:00", "12:00:0_", "7 -0 + ");
        row("delete", true, QAccessible::TextUpdated, 0, "12:00:00", "_2:00:00", "0 -1 + ");
        row("typing", true, QAccessible::TextUpdated, 0, "__:__:__", "1_:__:__", "0 -  +1");
        // Equal text is dropped at both ends: "12:" in front and "6" behind. The separator between
        // the two changes remains, since one notice has one stretch of text: "34:5" becomes "  :
        // ".
        row("blanking two", true, QAccessible::TextUpdated, 0, "12:34:56", "12:__:_6",
            "3 -34:5 +  : ");
        row("inserted", true, QAccessible::TextInserted, 3, "", "_5", "3 - + 5");
        row("removed", true, QAccessible::TextRemoved, 3, "_5", "", "3 - 5 +");
        // In a plain field an underscore is a character the user typed. The notice passes
        // unchanged, neither blanked nor shortened to the part that differs.
        row("plain field", false, QAccessible::TextUpdated, 0, "a_b", "a_c", "0 -a_b +a_c");
    }
    void changeNoticesReadBlanksAsBlanks()
    {
        QFETCH(bool, masked);
        QFETCH(int, type);
        QFETCH(int, position);
        QFETCH(QString, removed);
        QFETCH(QString, inserted);
        QFETCH(QString, heard);
        Forms forms;
        QObject *field = masked ? static_cast<QObject *>(child<QLineEdit>(form(1), "MaskEdit1"))
                                : child<QLineEdit>(form(3), "Edit2");
        std::unique_ptr<QAccessibleEvent> event;
        // The class of the event has to match the type in the row, since the bridge below casts by
        // type.
        if (type == QAccessible::TextUpdated)
            event
                = std::make_unique<QAccessibleTextUpdateEvent>(field, position, removed, inserted);
        else if (type == QAccessible::TextInserted)
            event = std::make_unique<QAccessibleTextInsertEvent>(field, position, inserted);
        else
            event = std::make_unique<QAccessibleTextRemoveEvent>(field, position, removed);

        // The bridge sits beneath whatever handler is in place, as when a reader listens, and
        // reads the strings the notice carries.
        static QStringList got;
        // A handler is a plain function pointer, so the lambda cannot capture and the list has to
        // be static. It survives from row to row and must be emptied first.
        got.clear();
        const QAccessible::UpdateHandler bridge = [](QAccessibleEvent *e) {
            int at = -1;
            QString gone;
            QString come;
            // The type tells which class the event has, so each cast is made only after its type
            // was tested.
            if (e->type() == QAccessible::TextUpdated) {
                const auto *update = static_cast<QAccessibleTextUpdateEvent *>(e);
                at = update->changePosition();
                gone = update->textRemoved();
                come = update->textInserted();
            } else if (e->type() == QAccessible::TextInserted) {
                const auto *insert = static_cast<QAccessibleTextInsertEvent *>(e);
                at = insert->changePosition();
                come = insert->textInserted();
            } else if (e->type() == QAccessible::TextRemoved) {
                const auto *remove = static_cast<QAccessibleTextRemoveEvent *>(e);
                at = remove->changePosition();
                gone = remove->textRemoved();
            }
            got << QStringLiteral("%1 -%2 +%3").arg(at).arg(gone, come);
        };
        QAccessible::installUpdateHandler(bridge);
        lorvane::toolkit::installAccessibility();
        // Installing nullptr returns the handler it replaces, which is how the test gets hold of
        // the top one. Until it is put back, notices from elsewhere reach no handler and cannot
        // mix with this one.
        const QAccessible::UpdateHandler top = QAccessible::installUpdateHandler(nullptr);
        top(event.get());
        QAccessible::installUpdateHandler(top);
        // Compares the whole list, so a notice that is lost or passed on twice fails too.
        QCOMPARE(got, QStringList { heard });
    }

    // The caret and selection notices of one object are held back while asked, and only those.
    void caretNoticesHeldBackOnlyWhileAsked()
    {
        Forms forms;
        QObject *field = child<QLineEdit>(form(1), "MaskEdit1");
        QObject *other = child<QLineEdit>(form(1), "MaskEdit2");
        static QList<QPair<QObject *, int>> got;
        // Static for the same reason as in the test above, and emptied before use.
        got.clear();
        QAccessible::installUpdateHandler(
            [](QAccessibleEvent *e) { got << qMakePair(e->object(), int(e->type())); });
        lorvane::toolkit::installAccessibility();
        const QAccessible::UpdateHandler top = QAccessible::installUpdateHandler(nullptr);
        // Sends a caret, a selection and a focus notice, in that order, straight to the top
        // handler. Focus is there to show that other kinds of notice are not held back.
        auto tell = [top](QObject *object) {
            QAccessibleTextCursorEvent moved(object, 1);
            top(&moved);
            QAccessibleTextSelectionEvent selected(object, 0, 1);
            top(&selected);
            QAccessibleEvent focus(object, QAccessible::Focus);
            top(&focus);
        };
        // Tells about both fields while the notices of one are held back, so that the effect is
        // seen to be limited to that object.
        lorvane::toolkit::withoutCaretNotices(field, [&] {
            tell(field);
            tell(other);
        });
        // Sent after the call has returned, when notices must flow again.
        tell(field);
        QAccessible::installUpdateHandler(top);
        const int caret = QAccessible::TextCaretMoved;
        const int selection = QAccessible::TextSelectionChanged;
        const int focus = QAccessible::Focus;
        // Seven notices: the focus of the field alone, the three of the other field, then the
        // three of the field once nothing is held back. The held ones are dropped, not delivered
        // late.
        QCOMPARE(got,
            (QList<QPair<QObject *, int>> { { field, focus }, { other, caret },
                { other, selection }, { other, focus }, { field, caret }, { field, selection },
                { field, focus } }));
    }

    void statusBarSaysItsMessage()
    {
        Forms forms;
        auto *bar = child<QStatusBar>(Form1, QStringLiteral("StatusBar1"));
        bar->showMessage(QStringLiteral(" Aditionne les deux heures"));
        // The message is shown with a leading space, so the name is trimmed before it is compared.
        QCOMPARE(QAccessible::queryAccessibleInterface(bar)->text(QAccessible::Name).trimmed(),
            QStringLiteral("Aditionne les deux heures"));
    }

    // A window holding a document: the topic shown, its links announced as links as Tab
    // selects them; Escape closes it.
    void helpIsADocumentWithLinks()
    {
        auto *app = lorvane::toolkit::Application::instance();
        app->setHelpFile(QStringLiteral(LORVANE_TEST_HELP_FILE));
        app->helpContext(2);
        QWidget *viewer = lorvane::test::helpViewer();
        QVERIFY(viewer);
        QCOMPARE(QAccessible::queryAccessibleInterface(viewer)->role(), QAccessible::Window);
        auto *browser = viewer->findChild<QTextBrowser *>();
        QAccessibleInterface *document = QAccessible::queryAccessibleInterface(browser);
        QCOMPARE(document->role(), QAccessible::Document);
        QAccessibleTextInterface *text = document->textInterface();
        QVERIFY(text);
        int start = 0;
        int end = 0;
        // The caret of a newly opened topic is on its title, so the line at the caret tells which
        // topic is shown.
        QCOMPARE(text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end)
                     .trimmed(),
            QStringLiteral("Présentation de Lorvane"));
        // end is passed by value as the offset and then overwritten with the end of the run. The
        // run must reach the end of the document, so a reader is not stopped by changes of format.
        text->attributes(end, &start, &end);
        QCOMPARE(end, text->characterCount());

        QVERIFY(document->childCount() > 1);
        QAccessibleInterface *first = document->child(0);
        QCOMPARE(first->role(), QAccessible::Link);
        QCOMPARE(first->text(QAccessible::Name), QStringLiteral("Les quatre calculs"));
        // Checked before Tab, so that the focus found afterwards is known to come from the key.
        QCOMPARE(focusedLink(document), QString());
        QTest::keyClick(browser, Qt::Key_Tab);
        QCOMPARE(focusedLink(document), QStringLiteral("Les quatre calculs"));

        // Following it says where it led.
        QTest::keyClick(browser, Qt::Key_Return);
        QCOMPARE(announcement(viewer), QStringLiteral("Les quatre calculs"));

        // The key goes to the text widget, which has the focus, yet the window around it must
        // close.
        QTest::keyClick(browser, Qt::Key_Escape);
        QVERIFY(!viewer->isVisible());
        // The next call for help has nothing old to say.
        app->helpContext(2);
        QCOMPARE(announcement(viewer), QString());
        lorvane::test::closeHelpViewer();
    }

    // Each Down reads the next line once: a wrapped paragraph line by line as the screen shows
    // it, a table row by row; the lines after one another are the same lines.
    void helpIsReadLineByLine()
    {
        auto *app = lorvane::toolkit::Application::instance();
        app->setHelpFile(QStringLiteral(LORVANE_TEST_HELP_FILE));
        app->helpContext(3);
        QWidget *viewer = lorvane::test::helpViewer();
        // Lines depend on how the text wraps at the window's width, so the viewer has to be on
        // screen before they are read.
        QVERIFY(QTest::qWaitForWindowExposed(viewer));
        auto *browser = viewer->findChild<QTextBrowser *>();
        QAccessibleTextInterface *text
            = QAccessible::queryAccessibleInterface(browser)->textInterface();
        int start = 0;
        int end = 0;
        QStringList heard;
        QList<int> starts;
        // Reads first and presses Down afterwards, so the first entry is the line where the topic
        // opens.
        for (int down = 0; down < 24; ++down) {
            heard << text->textAtOffset(
                             text->cursorPosition(), QAccessible::LineBoundary, &start, &end)
                         .trimmed();
            // Keeps where each line starts, for the queries about neighbouring lines below.
            starts << start;
            QVERIFY2(!heard.back().isEmpty(), qPrintable(heard.join('|')));
            // Two equal lines in a row would mean that Down did not leave the line or that it is
            // read twice.
            if (down > 0)
                QVERIFY2(heard.back() != heard[down - 1], qPrintable(heard.back()));
            QTest::keyClick(browser, Qt::Key_Down);
        }
        QCOMPARE(heard.first(), QStringLiteral("La calculatrice détaillée"));
        const qsizetype row = heard.indexOf(QStringLiteral("Bouton Raccourci Effet Exemple"));
        // indexOf() gives -1 when the row was not heard, and 0 is the title. The check also has to
        // come before the list is indexed from row.
        QVERIFY(row > 0);
        // The cells of a table row are read as one line, joined by spaces.
        QCOMPARE(heard[row + 1],
            QStringLiteral("Aditionner Alt+O addition avec retenue 1:50:40 + 0:20:30 = 02:11:10"));
        QVERIFY(heard[row + 3].startsWith(QStringLiteral("Pour la soustraction")));
        // Walks over pairs of lines: the one after line i - 1 must be line i, and the one before
        // line i must be line i - 1. This uses stored offsets, not the caret.
        for (int i = 1; i < heard.size(); ++i) {
            QCOMPARE(text->textAfterOffset(starts[i - 1], QAccessible::LineBoundary, &start, &end)
                         .trimmed(),
                heard[i]);
            QCOMPARE(text->textBeforeOffset(starts[i], QAccessible::LineBoundary, &start, &end)
                         .trimmed(),
                heard[i - 1]);
        }
        // Up goes back over the same lines.
        for (qsizetype i = heard.size() - 1; i >= 0; --i) {
            // The loop above pressed Down once more after its last read, so the first Up brings
            // the caret back to the last line heard.
            QTest::keyClick(browser, Qt::Key_Up);
            QCOMPARE(
                text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end)
                    .trimmed(),
                heard[i]);
        }
        lorvane::test::closeHelpViewer();
    }

    void resultsAreAnnounced_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("said");
        auto row = [](const char *name, int form, const QStringList &inputs, const char *button,
                       const char *said) {
            QTest::newRow(name) << form << inputs << QString::fromLatin1(button)
                                << QString::fromUtf8(said);
        };
        // Times as words: their colons would be read out as punctuation.
        row("quick sum", 1, { "100000", "153000" }, "BitBtn1",
            "Résultat 1 heure 30 minutes 0 seconde");
        // Zero takes the singular as in French: "0 minute", "0 seconde", but "2 heures".
        row("quick gap", 1, { "080000", "100000" }, "BitBtn2",
            "Résultat 2 heures 0 minute 0 seconde");
        // 40 + 30 seconds is 70, so 10 with one minute carried; 50 + 20 + 1 minutes is 71, so 11
        // with one hour carried.
        row("detailed sum", 3, { "1", "50", "40", "0", "20", "30" }, "BitBtn2",
            "Résultat 2 heures 11 minutes 10 secondes");
        row("detailed difference", 3, { "1", "50", "40", "0", "20", "31" }, "BitBtn3",
            "Résultat 1 heure 30 minutes 9 secondes");
        // Three times 1:30:45 is 3 hours, 90 minutes and 135 seconds. The seconds carry 2 minutes
        // and leave 15; the 92 minutes carry 1 hour and leave 32.
        row("product", 4, { "1", "30", "45", "3" }, "BitBtn1",
            "Résultat 4 heures 32 minutes 15 secondes");
        // 60 minutes is out of range, so nothing is multiplied, and the zeros shown as the result
        // are announced like any other.
        row("refused product reads zero", 4, { "1", "60", "0", "2" }, "BitBtn1",
            "Résultat 0 heure 0 minute 0 seconde");
        row("quotient", 5, { "10", "0", "0", "3" }, "BitBtn1",
            "Résultat 3 heures 20 minutes 0 seconde");
        // 100000 hours times 100000 is 10000000000, beyond 32 bits, and 100000 seconds add 27
        // hours 46 minutes 40 seconds. The hours must be announced in full.
        row("large hours", 4, { "100000", "0", "1", "100000" }, "BitBtn1",
            "Résultat 10000000027 heures 46 minutes 40 secondes");
    }
    void resultsAreAnnounced()
    {
        QFETCH(int, form);
        QFETCH(QStringList, inputs);
        QFETCH(QString, button);
        QFETCH(QString, said);
        Forms forms;
        QWidget *window = ::form(form);
        QList<QWidget *> fields;
        for (QWidget *w : window->findChildren<QLineEdit *>()) {
            // Result fields are read-only and take no input, so they are left out.
            if (!static_cast<QLineEdit *>(w)->isReadOnly())
                fields << w;
        }
        // findChildren() does not promise the order of the inputs, so the fields are sorted by
        // name. The sort is by characters, which puts Edit1 to Edit9 in number order.
        std::sort(fields.begin(), fields.end(),
            [](QWidget *a, QWidget *b) { return a->objectName() < b->objectName(); });
        // Has to hold before the loop, which uses one index for both lists.
        QCOMPARE(fields.size(), inputs.size());
        for (int i = 0; i < inputs.size(); ++i)
            QTest::keyClicks(fields[i], inputs[i]);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));

        // Neither typing nor showing the window may announce anything, so what is heard next comes
        // from the button.
        QCOMPARE(announcement(window), QString());
        child<QPushButton>(window, button)->click();
        lorvane::test::messages();
        QCOMPARE(announcement(window), said);
        // Shown again, the window has nothing old to say.
        window->hide();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(announcement(window), QString());
        window->hide();
    }
};

// A class with Q_OBJECT defined in a source file needs its generated moc file included after the
// class; without it the test slots are not linked in.
LORVANE_GUI_TEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
