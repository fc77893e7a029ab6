// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui_test.h"

#include "core/errors.h"
#include "toolkit/form.h"
#include "toolkit/guard.h"
#include "toolkit/help_fonts.h"
#include "toolkit/help_viewer.h"
#include "toolkit/html_nesting.h"
#include "toolkit/mask_edit.h"
#include "toolkit/picture.h"
#include "toolkit/regional_settings.h"

#include <QAccessible>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <new>

using namespace lorvane;
using test::Message;

namespace {

// The fonts Qt loads while it lives: each search for a font that Qt has not loaded yet.
class FontLoads
{
public:
    FontLoads()
    {
        // Qt tells of its font searches only in debug messages of this category, so they must be
        // switched on before they can be counted.
        QLoggingCategory::setFilterRules(QStringLiteral("qt.text.font.match.debug=true"));
        s_loads = 0;
        s_previous = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext &context, const QString &text) {
                // Messages of other categories go on to the handler that was there before. Those
                // of the font category are swallowed, and only the ones that begin a search are
                // counted, so further details on the same search do not count twice.
                if (qstrcmp(context.category, "qt.text.font.match") != 0)
                    s_previous(type, context, text);
                else if (text.startsWith(QLatin1String("QFontDatabasePrivate::match")))
                    ++s_loads;
            });
    }
    ~FontLoads()
    {
        // Puts back the handler found at the start, so that later messages reach the test log
        // again.
        qInstallMessageHandler(s_previous);
        QLoggingCategory::setFilterRules(QString());
    }
    Q_DISABLE_COPY_MOVE(FontLoads)

    int count() const { return s_loads; }

private:
    // Static because a message handler is a plain function, without an object to reach. Two
    // instances alive at once would share the count and overwrite the saved handler, so the tests
    // keep each in a scope of its own.
    static inline int s_loads = 0;
    static inline QtMessageHandler s_previous = nullptr;
};

// A small window with a field and three buttons, the middle one the default, the last the cancel;
// Alt+U clicks the first.
class Sample : public toolkit::Form
{
public:
    Sample()
    {
        // Must come first: the controls below take the central widget as their parent.
        setCentralWidget(new QWidget);
        field = new QLineEdit(centralWidget());
        first = new QPushButton(QStringLiteral("&Un"), centralWidget());
        second = new QPushButton(QStringLiteral("Deux"), centralWidget());
        // Made without a text: setButtonKind() gives it one, which the test of the modal results
        // reads as "Annuler".
        cancel = new QPushButton(centralWidget());
        auto *layout = new QVBoxLayout(centralWidget());
        // The casts give the list a single element type, as the field and the buttons have
        // different ones.
        for (QWidget *w : { static_cast<QWidget *>(field), static_cast<QWidget *>(first),
                 static_cast<QWidget *>(second), static_cast<QWidget *>(cancel) })
            layout->addWidget(w);
        setClientArea(200, 150);
        setDefaultButton(second);
        setButtonKind(cancel, toolkit::BitBtnKind::Cancel);
        connect(first, &QPushButton::clicked, this, [this] { clicked << "first"; });
        connect(second, &QPushButton::clicked, this, [this] { clicked << "second"; });
    }
    QLineEdit *field;
    QPushButton *first;
    QPushButton *second;
    QPushButton *cancel;
    QStringList clicked;
};

} // namespace

// Tests of the toolkit's forms, messages, fields, pictures and help. Messages normally land in the
// fixture's sink instead of opening dialogs, and messages() empties it as it reads, so each
// comparison sees only what came since the last one. A slot whose name ends in _data fills the
// table for the slot of the same name, which Qt Test runs once per row.
class ToolkitTest : public QObject
{
    Q_OBJECT

    std::vector<Message> messages() { return test::fixture()->sink.take(); }

private slots:
    // Runs after every test and every row, also when a check has failed and left the test early.
    // So the sink that a test took away is put back here and not at the end of that test, and
    // messages left unread do not reach the next one.
    void cleanup()
    {
        test::fixture()->sink.take();
        toolkit::Application::instance()->setMessageSink(&test::fixture()->sink);
        LORVANE_CHECK_NO_LEFTOVERS(QList<QWidget *> {});
    }

    void realDialogsShowTheirTextsAndCloseOnAKey_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("icon");
        QTest::newRow("captioned box, Enter") << int(Message::Box) << int(Qt::Key_Return)
                                              << "Erreur de saisie" << int(QMessageBox::NoIcon);
        // The plain dialog is no QMessageBox and has no icon to read: -1 is the value that
        // seenIcon keeps when nothing sets it.
        QTest::newRow("plain dialog, Escape")
            << int(Message::Dialog) << int(Qt::Key_Escape) << "Lorvane" << -1;
        QTest::newRow("error display, Enter") << int(Message::Error) << int(Qt::Key_Return)
                                              << "Lorvane" << int(QMessageBox::Critical);
    }
    void realDialogsShowTheirTextsAndCloseOnAKey()
    {
        QFETCH(int, kind);
        QFETCH(int, key);
        QFETCH(QString, caption);
        QFETCH(int, icon);
        auto *app = toolkit::Application::instance();
        // Without a sink the application opens its real dialogs; cleanup() puts the sink back.
        app->setMessageSink(nullptr);
        QString seenTitle, seenText, heardText;
        int seenIcon = -1;
        bool applicationModal = false;
        // Has to be arranged before the message is shown, because that call returns only when the
        // dialog has closed.
        test::onModal([&](QWidget *modal) {
            seenTitle = modal->windowTitle();
            applicationModal = modal->windowModality() == Qt::ApplicationModal;
            if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                seenText = box->text();
                seenIcon = box->icon();
            } else {
                seenText = modal->findChild<QLabel *>()->text();
            }
            // The label that shows the text, as a screen reader reads it.
            for (QLabel *label : modal->findChildren<QLabel *>()) {
                // A dialog may hold other labels, such as the one with the icon, so the right one
                // is found by its text.
                if (label->text() == seenText)
                    heardText
                        = QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
            }
            // Closes the dialog and so lets the call below return.
            QTest::keyClick(modal, Qt::Key(key));
        });
        // A NUL (pasted into a field, say) shows, and the screen reader hears what follows it.
        const QString text = QStringLiteral("« 1") + QChar(0)
            + QStringLiteral("2 » : les minutes doivent être comprises entre 0 et 59");
        switch (Message::Kind(kind)) {
        case Message::Box:
            app->messageBox(text, caption);
            break;
        case Message::Dialog:
            app->showMessage(text);
            break;
        case Message::Error:
            app->showException(core::ConvertError(text.toStdString()));
            break;
        }
        QCOMPARE(seenTitle, caption);
        // Only the error display adds a final period: the text ends in "59" and is shown ending in
        // "59.".
        QCOMPARE(seenText, kind == Message::Error ? text + "." : text);
        // replace() changes the string it is called on, so it works on a copy. The accessible name
        // is expected to hold a visible sign in place of the NUL.
        QString heard = seenText;
        QCOMPARE(heardText, heard.replace(QChar(0), QStringLiteral("␀")));
        QCOMPARE(seenIcon, icon);
        QVERIFY(applicationModal);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    void errorEscapingAHandlerEndsItAndIsShownWithAPeriod()
    {
        QPushButton button;
        bool after = false;
        struct Receiver : QObject
        {
            bool *after;
            void handler()
            {
                // The throw ends the handler, so the assignment after it never runs and the flag
                // stays false.
                throw core::ConvertError("'abc' n'est pas une valeur entière correcte");
                *after = true;
            }
        } receiver;
        receiver.after = &after;
        toolkit::connectHandler(&button, &QPushButton::clicked, &receiver, &Receiver::handler);
        // Clicked twice to show that an error leaves the connection working: the same message must
        // come once for each click.
        button.click();
        button.click();
        const Message expected { Message::Error, "Lorvane",
            "'abc' n'est pas une valeur entière correcte." };
        QCOMPARE(messages(), (std::vector<Message> { expected, expected }));
        QVERIFY(!after);
    }

    void errorInAnEventHandlerDoesNotCrossTheEventLoop_data()
    {
        QTest::addColumn<bool>("allocation");
        QTest::addColumn<QString>("shown");
        // "!" is one of the characters that take no period.
        QTest::newRow("our error") << false << "Refusé!";
        QTest::newRow("allocation failure, in French") << true << "Mémoire insuffisante.";
    }
    void errorInAnEventHandlerDoesNotCrossTheEventLoop()
    {
        QFETCH(bool, allocation);
        QFETCH(QString, shown);
        struct Throwing : QWidget
        {
            bool allocation = false;
            void mousePressEvent(QMouseEvent *) override
            {
                // Thrown from within Qt's own event delivery, which exceptions must not pass
                // through. The error has to be caught on the way and shown, so that mouseClick()
                // returns as usual and exactly one message is found.
                if (allocation)
                    throw std::bad_alloc();
                throw core::Error("Refusé!");
            }
        } widget;
        widget.allocation = allocation;
        widget.resize(50, 50);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        QTest::mouseClick(&widget, Qt::LeftButton);
        QCOMPARE(messages(), (std::vector<Message> { { Message::Error, "Lorvane", shown } }));
    }

    void enterClicksTheDefaultButtonUnlessAnotherButtonHasTheFocus()
    {
        Sample form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QApplication::setActiveWindow(&form);
        form.field->setFocus();
        // The field is no button, so Return goes to the default button, "second". On "first" the
        // focused button wins over the default, and on "second" the keypad's Enter does the same
        // as Return.
        QTest::keyClick(form.field, Qt::Key_Return);
        form.first->setFocus();
        QTest::keyClick(form.first, Qt::Key_Return);
        form.second->setFocus();
        QTest::keyClick(form.second, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(form.clicked, (QStringList { "second", "first", "second" }));
        form.close();
    }

    void accessKeyClicksItsButtonAtOnce()
    {
        Sample form;
        QVERIFY(test::activate(&form));
        form.field->setFocus();
        // The access key comes from the "&Un" of the button's text. The key is sent to the field,
        // which must still have the focus afterwards.
        QTest::keyClick(form.field, Qt::Key_U, Qt::AltModifier);
        // Done by the time the key is delivered, and not left drawn pressed.
        QCOMPARE(form.clicked, QStringList { "first" });
        QVERIFY(!form.first->isDown());
        QCOMPARE(QApplication::focusWidget(), form.field);
        form.close();
    }

    // The frame on screen and the state screen readers read, at each stop of a Tab round.
    void defaultFrameFollowsTheFocusAmongTheButtons()
    {
        Sample form;
        QVERIFY(test::activate(&form));
        form.field->setFocus();
        // Each pair holds the widget that the next Tab reaches and the button framed then. The
        // round starts in the field and comes back to it. A focused button takes the frame; in the
        // field, which is no button, the frame goes back to the default one, "second".
        const std::pair<QWidget *, QPushButton *> stops[] = {
            { form.first, form.first },
            { form.second, form.second },
            { form.cancel, form.cancel },
            { form.field, form.second },
        };
        for (const auto &[focus, framed] : stops) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), focus);
            // The list must hold exactly one button, so a frame left behind on the button before
            // would show here.
            QCOMPARE(test::framedButtons(&form), QList<QPushButton *> { framed });
        }
        form.close();
    }

    // A single-line field holds what comes before the first line break of what is pasted into
    // it, and keeps what it held around the cursor.
    void pastedLineBreakEndsThePastedText_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<bool>("selectAll");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("cursorAfter");
        // In the first three rows the field is empty and the cursor ends after what was kept:
        // "42\n" leaves "42" and the cursor at 2, while "1\n2" leaves "1" and the cursor at 1.
        QTest::newRow("line feed last") << "" << 0 << false << "42\n"
                                        << "42" << 2;
        QTest::newRow("CR LF last") << "" << 0 << false << "7\r\n"
                                    << "7" << 1;
        QTest::newRow("line between") << "" << 0 << false << "1\n2"
                                      << "1" << 1;
        // With the cursor between 1 and 9, only the 3 of "3\n4" goes in: "139", with the cursor
        // after the 3, at 2.
        QTest::newRow("into the middle") << "19" << 1 << false << "3\n4"
                                         << "139" << 2;
        // Nothing comes before the break, so nothing is inserted and the cursor stays where it
        // was.
        QTest::newRow("line break first") << "12" << 0 << false << "\n9"
                                          << "12" << 0;
        // A carriage return alone is a line break too. The kept "4" replaces the whole selected
        // text.
        QTest::newRow("over a selection") << "123" << 0 << true << "4\r5"
                                          << "4" << 1;
    }
    void pastedLineBreakEndsThePastedText()
    {
        QFETCH(QString, before);
        QFETCH(int, cursor);
        QFETCH(bool, selectAll);
        QFETCH(QString, pasted);
        QFETCH(QString, after);
        QFETCH(int, cursorAfter);
        Sample form;
        QVERIFY(test::activate(&form));
        form.field->setText(before);
        form.field->setFocus();
        // Comes after setText(), which moves the cursor to the end, and before selectAll(),
        // because placing the cursor drops a selection.
        form.field->setCursorPosition(cursor);
        if (selectAll)
            form.field->selectAll();
        QApplication::clipboard()->setText(pasted);
        QTest::keyClick(form.field, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(form.field->text(), after);
        QCOMPARE(form.field->cursorPosition(), cursorAfter);
        form.close();
    }

    void modalResultComesFromTheButtonsAndTheCloseBox_data()
    {
        // The number picks a case of the switch in the test; 3 is its default branch.
        QTest::addColumn<int>("how");
        QTest::addColumn<toolkit::ModalResult>("result");
        QTest::newRow("Escape") << 0 << toolkit::ModalResult::Cancel;
        QTest::newRow("cancel button") << 1 << toolkit::ModalResult::Cancel;
        QTest::newRow("close box") << 2 << toolkit::ModalResult::Cancel;
        QTest::newRow("result set by a handler") << 3 << toolkit::ModalResult::Ok;
    }
    void modalResultComesFromTheButtonsAndTheCloseBox()
    {
        QFETCH(int, how);
        QFETCH(toolkit::ModalResult, result);
        Sample form;
        QCOMPARE(form.cancel->text(), QStringLiteral("Annuler"));
        bool wasModal = false;
        test::onModal([&](QWidget *modal) {
            // Remembered and checked after the modal display, when its result is known as well.
            wasModal = modal == &form;
            switch (how) {
            case 0:
                QTest::keyClick(form.field, Qt::Key_Escape);
                break;
            case 1:
                QTest::mouseClick(form.cancel, Qt::LeftButton);
                break;
            case 2:
                form.close();
                break;
            default:
                // Setting a result is enough to end the modal display: close() is not called here,
                // and showModal() returns Ok.
                form.setModalResult(toolkit::ModalResult::Ok);
            }
        });
        QCOMPARE(form.showModal(), result);
        QVERIFY(wasModal);
        // The form is hidden but still exists, as it belongs to this function.
        QVERIFY(form.isHidden());
    }

    void windowUnderAModalOneDoesNotActOnALateClick()
    {
        // A click may come late, when a modal window is up: a screen reader's press action
        // clicks 100 ms after it asked.
        Sample below;
        struct Receiver : QWidget
        {
            int runs = 0;
            void handler() { ++runs; }
        } receiver;
        // Connected through the toolkit and not by a plain connect(), as it is the toolkit's
        // connection that holds the handler back while another window is modal.
        toolkit::connectHandler(below.first, &QPushButton::clicked, &receiver, &Receiver::handler);
        Sample above;
        // Starts with a value that the test does not expect, so that None can only come from the
        // second showModal().
        auto again = toolkit::ModalResult::Ok;
        test::onModal([&](QWidget *) {
            below.first->click();
            // The window is modal already: asking again returns None at once and leaves the first
            // display running, until close() ends it with Cancel.
            again = above.showModal();
            above.close();
        });
        QCOMPARE(above.showModal(), toolkit::ModalResult::Cancel);
        QCOMPARE(again, toolkit::ModalResult::None);
        QCOMPARE(receiver.runs, 0);
        // The same click runs the handler once no modal window is up. The count is 1 and not 2, so
        // the click held back earlier is dropped, not kept for later.
        below.first->click();
        QCOMPARE(receiver.runs, 1);
    }

    // How deep a help text's elements nest, as Qt builds them: many of a kind that the next one
    // ends, or that holds nothing, do not nest; tags in comments and scripts are no tags.
    void htmlNestingCountsWhatStaysOpen_data()
    {
        // Both numbers are the greatest depth reached, not a total or what is open at the end:
        // "<div></div><div><i></i></div>" gives 2, for the i inside the second div.
        QTest::addColumn<QString>("html");
        QTest::addColumn<int>("elements");
        QTest::addColumn<int>("tables");
        auto row = [](const char *name, const char *html, int elements, int tables) {
            QTest::newRow(name) << QString::fromUtf8(html) << elements << tables;
        };
        // A "<" followed by a blank starts no tag, so this is all text.
        row("text", "a < b > c", 0, 0);
        row("nested", "<html><body><div><b>x</b></div></body></html>", 4, 0);
        row("siblings", "<div></div><div><i></i></div>", 2, 0);
        row("no end tags", "<b><i><u>x", 3, 0);
        row("upper case", "<DIV><div></Div></DIV>", 2, 0);
        // Only the ul counts: the items and paragraphs inside it add no depth, whether or not they
        // have an end tag.
        row("paragraphs and items end each other", "<ul><li><p>a<p>b<li>c<p>d</ul>", 1, 0);
        row("cells end each other", "<table><tr><td>a<td>b<tr><th>c</table>", 1, 1);
        row("empty elements", "<p>a<br><img src=x><hr><meta charset=utf-8><input>", 0, 0);
        row("closed in the tag", "<span/><span/><span/>", 0, 0);
        // Three are open at the i. The first end tag closes the div together with the b and i
        // inside it, so the second div is back at depth 1 and the greatest depth remains 3.
        row("an end tag closes what opened after", "<div><b><i>x</div><div>y</div>", 3, 0);
        // End tags that match nothing are passed over and do not take the depth below zero, so the
        // div after them counts as 1.
        row("an end tag of nothing open", "</b></div><div>", 1, 0);
        // The three tables are inside each other, and the rows and cells between them add nothing,
        // so both numbers are 3.
        row("tables in tables", "<table><tr><td><table><tr><td><table></table></table></table>", 3,
            3);
        row("tables one after another", "<table></table><table></table>", 1, 1);
        row("options nest in Qt", "<option>a<option>b<option>c", 3, 0);
        row("a comment", "<!-- <div><div> --><b>", 1, 0);
        row("a declaration", "<!DOCTYPE html><?xml version=\"1.0\"?><b>", 1, 0);
        // A ">" inside single or double quotes does not end the tag, and the "<b>" in the title is
        // no element. The div and the i make 2.
        row("a quoted >", "<div title=\"a > <b>\"><i title='>'>x", 2, 0);
        row("script and style",
            "<script>if (a < b) document.write('<div><div>')</script>"
            "<style>p > b { }</style><title><b></title><b>",
            1, 0);
        // Everything after the script's start is its content up to the end of the text, so only
        // the b counts.
        row("a script never ended", "<b><script><div><div>", 1, 0);
        // An element counts even if the text ends inside its tag: the b and the div make 2.
        row("a tag never ended", "<b><div class=\"x", 2, 0);
    }
    void htmlNestingCountsWhatStaysOpen()
    {
        QFETCH(QString, html);
        QFETCH(int, elements);
        QFETCH(int, tables);
        // The limit of 100 is far above the depth of every row, so each text is read to its end.
        const toolkit::HtmlNesting nesting = toolkit::htmlNesting(html, 100);
        QCOMPARE(nesting.elements, elements);
        QCOMPARE(nesting.tables, tables);
    }

    // Reading stops once more than enough are open: a long text of open tags is read no further.
    void htmlNestingStopsBeyondEnough()
    {
        const QString deep
            = QStringLiteral("<div>").repeated(1000000) + QStringLiteral("</b>").repeated(1000000);
        const toolkit::HtmlNesting nesting = toolkit::htmlNesting(deep, 64);
        // With 64 as enough, reading ends at the first element beyond it, the 65th, although a
        // million are opened.
        QCOMPARE(nesting.elements, 65);
    }

    void regionalSettingsFollowTheLocale_data()
    {
        // Three things vary by locale besides the separator: whether the hour has a leading zero,
        // whether the clock has twelve hours, and whether the marker for morning or afternoon
        // comes before the digits, as in Korean.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<bool>("leadingZero");
        QTest::addColumn<bool>("twelveHour");
        QTest::addColumn<bool>("markerBefore");
        QTest::newRow("C") << "C"
                           << ":" << true << false << false;
        QTest::newRow("fr_FR") << "fr_FR"
                               << ":" << true << false << false;
        QTest::newRow("en_US") << "en_US"
                               << ":" << false << true << false;
        QTest::newRow("fi_FI") << "fi_FI"
                               << "." << false << false << false;
        QTest::newRow("ko_KR") << "ko_KR"
                               << ":" << false << true << true;
    }
    void regionalSettingsFollowTheLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QString, separator);
        QFETCH(bool, leadingZero);
        QFETCH(bool, twelveHour);
        QFETCH(bool, markerBefore);
        // The locale is passed in, so the result does not depend on the settings of the machine
        // that runs the test.
        const core::TimeSettings settings = toolkit::timeSettingsFrom(QLocale(locale));
        QCOMPARE(QString::fromStdString(settings.separator), separator);
        QCOMPARE(settings.leadingZero, leadingZero);
        QCOMPARE(settings.twelveHour, twelveHour);
        QCOMPARE(settings.markerBefore, markerBefore);
    }

    void maskedFieldFollowsASeparatorChange()
    {
        auto *app = toolkit::Application::instance();
        toolkit::MaskEdit field;
        // Four digits fill the hours and minutes, the typing passes over the separator, and the
        // seconds stay blank: "12:30:__".
        QTest::keyClicks(&field, "1230");
        core::TimeSettings dotted;
        dotted.separator = ".";
        // The field exists already and must follow: its separators change while its digits and
        // blanks stay. Its text shows blanks as underscores, its time text as spaces.
        app->setTimeSettings(dotted);
        QCOMPARE(field.text(), QStringLiteral("12.30.__"));
        QCOMPARE(field.timeText(), QStringLiteral("12.30.  "));
        // Default settings bring the colon back, for this field and for the tests that follow.
        app->setTimeSettings({});
        QCOMPARE(field.text(), QStringLiteral("12:30:__"));
    }

    // Our pictures parse their SVG once; they must look exactly as Qt's own SVG engine draws
    // them, in every look and at every scale.
    void picturesLookAsQtsOwnEngineDrawsThem()
    {
        // As a button's painter draws it on a screen of that scale.
        const auto painted = [](const QIcon &icon, QSize size, qreal ratio, QIcon::Mode mode) {
            // The size is in logical pixels and the image needs real ones: 16 by 16 at scale 1.25
            // takes 20 by 20. With the ratio set before the painter starts, the painter works in
            // logical pixels again.
            QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(ratio);
            // A new image holds undefined pixels, so it needs a background before two of them can
            // be compared.
            image.fill(Qt::white);
            QPainter painter(&image);
            icon.paint(&painter, QRect(QPoint(), size), Qt::AlignCenter, mode);
            return image;
        };
        const QStringList files
            = QDir(QStringLiteral(":/icons")).entryList({ QStringLiteral("*.svg") });
        // With no pictures found, the loops below would compare nothing and the test would pass.
        QVERIFY(!files.isEmpty());
        for (const QString &file : files) {
            // Drops the four characters of ".svg", as picture() takes the bare name. The temporary
            // byte array lives until the call is over, so the pointer into it is valid.
            const QIcon ours = toolkit::picture(file.chopped(4).toLatin1().constData());
            const QIcon qts(QStringLiteral(":/icons/") + file);
            QVERIFY(!ours.isNull());
            // Three sizes, four looks and four scales make 48 comparisons for each picture. 105 by
            // 97 is not square and does not scale to whole pixels: at 1.25 it would be 131.25 by
            // 121.25, so rounding is compared as well.
            for (const QSize size : { QSize(16, 16), QSize(32, 32), QSize(105, 97) })
                for (const QIcon::Mode mode :
                    { QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected })
                    for (const qreal ratio : { 1.0, 1.25, 1.5, 2.0 }) {
                        // All combinations run within one test without a table, so the message has
                        // to say which one differs.
                        const QByteArray where = QStringLiteral("%1 %2x%3, look %4, scale %5")
                                                     .arg(file)
                                                     .arg(size.width())
                                                     .arg(size.height())
                                                     .arg(int(mode))
                                                     .arg(ratio)
                                                     .toUtf8();
                        QVERIFY2(ours.actualSize(size, mode) == qts.actualSize(size, mode),
                            where.constData());
                        QVERIFY2(ours.pixmap(size, ratio, mode).toImage()
                                == qts.pixmap(size, ratio, mode).toImage(),
                            where.constData());
                        QVERIFY2(
                            painted(ours, size, ratio, mode) == painted(qts, size, ratio, mode),
                            where.constData());
                    }
        }
    }

    // Loaded ahead, the help's fonts serve every topic of the program's help: none is searched
    // for at its first opening.
    void helpFontsLoadedAheadServeTheWholeHelp()
    {
        // At a size that nothing else here uses, every font is new to Qt.
        const QFont before = QApplication::font();
        QFont text = before;
        text.setPointSizeF(before.pointSizeF() + 1.5);
        QApplication::setFont(text);
        // Runs on every way out, also after a failed check. The viewer is closed first, while the
        // changed font is still set. The font that it refers to is declared earlier and so
        // outlives it.
        const auto restore = qScopeGuard([&before] {
            test::closeHelpViewer();
            QApplication::setFont(before);
        });
        {
            // Proves that the counting works: a font new to Qt must raise the count, or the zero
            // expected further down would mean nothing.
            const FontLoads loads;
            QFont italic = text;
            italic.setItalic(true);
            // Making a QFont loads nothing; measuring a text with it makes Qt search for the font.
            QFontMetricsF(italic).horizontalAdvance(QStringLiteral("a"));
            QVERIFY(loads.count() > 0);
        }
        // Stands between the two scopes, so its own searches are not counted and the next count
        // starts from zero.
        toolkit::loadHelpFonts();
        {
            const FontLoads loads;
            auto *app = toolkit::Application::instance();
            app->setHelpFile(QStringLiteral(LORVANE_TEST_HELP_FILE));
            for (const int context : { 1, 2, 3 })
                app->helpContext(context);
            QCOMPARE(loads.count(), 0);
        }
    }

    // At its first showing the help window is on the screen while its topic loads, so that the
    // window manager frames it meanwhile, and no window takes the wait cursor for it.
    void helpWindowShownWhileItsFirstTopicLoads()
    {
        toolkit::HelpViewer viewer(QStringLiteral("Lorvane"));
        auto *browser = viewer.findChild<QTextBrowser *>(QStringLiteral("helpBrowser"));
        QVERIFY(browser);
        // Without this flag the test could pass for the wrong reason: if the document never
        // changed, the other two would keep their starting values, which are the ones expected.
        bool loaded = false;
        bool shown = true;
        bool waitCursor = false;
        // Connected before the topic is asked for, so it sees every change made during the
        // loading. One change while the window is hidden turns shown to false for good, and one
        // under a wait cursor turns waitCursor to true for good.
        connect(browser->document(), &QTextDocument::contentsChanged, browser, [&] {
            loaded = true;
            shown = shown && viewer.isVisible();
            waitCursor = waitCursor || QGuiApplication::overrideCursor();
        });
        viewer.showTopic(QStringLiteral(LORVANE_TEST_HELP_FILE), 1);
        QVERIFY(loaded);
        QVERIFY(shown);
        QVERIFY(!waitCursor);
        QVERIFY(browser->isVisible());
        // The topic's number becomes an anchor in the help file: 1 leads to "contexte1".
        QCOMPARE(browser->source().fragment(), QStringLiteral("contexte1"));
    }

    void qtTextsAreFrench()
    {
        // Asks for a text of Qt's own, in the context of its class. Without Qt's French
        // translation tr() would return the English text. The mark of the access key is removed,
        // as its place in the word does not matter here.
        QCOMPARE(QLineEdit::tr("&Paste").remove('&'), QStringLiteral("Coller"));
    }
};

// Supplies the program's main(). The include after it is needed because a class with Q_OBJECT is
// defined in this source file and not in a header.
LORVANE_GUI_TEST_MAIN(ToolkitTest)
#include "toolkit_test.moc"
