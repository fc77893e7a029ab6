// SPDX-License-Identifier: GPL-3.0-or-later
// Driver shared by the tests of the multiply and divide windows, which work alike: a time in
// Edit1 to Edit3, the number to scale it by in Edit4, the result in Edit5 to Edit7, BitBtn1 runs
// the command and BitBtn2 cancels. Each check opens a fresh window of the type it is given; the
// tables of cases and the texts that differ stay in each window's test.
#pragma once

#include "gui_test.h"
#include "toolkit/form.h"

#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

namespace lorvane::test::scaling {

enum class Run { ReturnIn1, ReturnIn2, ReturnIn3, ReturnIn4, KeypadEnterIn3, AccessKey, Click };
enum class Close { Escape, CancelButton, CloseBox };

} // namespace lorvane::test::scaling

Q_DECLARE_METATYPE(lorvane::test::scaling::Run)
Q_DECLARE_METATYPE(lorvane::test::scaling::Close)

namespace lorvane::test::scaling {

// The caption of the box shown before an unreadable field is reported, the same in both windows.
inline const QString boxCaption = QStringLiteral("Erreur de saisie");

inline QString notAnInteger(const QString &text)
{
    return QStringLiteral("'%1' n'est pas une valeur entière correcte.").arg(text);
}

inline QLineEdit *edit(const QWidget &window, int n)
{
    return child<QLineEdit>(&window, QStringLiteral("Edit%1").arg(n));
}

inline QPushButton *button(const QWidget &window, int n)
{
    return child<QPushButton>(&window, QStringLiteral("BitBtn%1").arg(n));
}

// The texts of Edit1 to Edit7.
inline QStringList shown(const QWidget &window)
{
    QStringList texts;
    for (int n = 1; n <= 7; ++n)
        texts << edit(window, n)->text();
    return texts;
}

// Types each input that differs from what Edit1 to Edit4 hold, clearing the field first.
inline void type(const QWidget &window, const QStringList &inputs)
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

inline void pressEnter()
{
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, Qt::Key_Return);
}

inline void open(QWidget &window)
{
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QApplication::setActiveWindow(&window);
}

template <typename Window>
void checkCaptionAreaAndButtons(const QString &title, const QString &runCaption)
{
    Window window;
    open(window);
    QCOMPARE(window.windowTitle(), title);
    QCOMPARE(window.centralWidget()->size(), QSize(427, 273));
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(button(window, 1)->text(), runCaption);
    QCOMPARE(button(window, 2)->text(), QStringLiteral("Annuler"));
    for (int n = 5; n <= 7; ++n)
        QVERIFY(edit(window, n)->isReadOnly());
    QCOMPARE(shown(window), QStringList(7, QString()));
}

template <typename Window> void checkFocusAndTabOrder()
{
    Window window;
    open(window);
    QCOMPARE(QApplication::focusWidget(), edit(window, 1));
    const QStringList visited = tabRound(&window, 6, button(window, 1));
    QCOMPARE(visited, (QStringList { "Edit2", "Edit3", "Edit4", "BitBtn1", "BitBtn2", "Edit1" }));
}

// A table of inputs typed, the seven texts after the command ran, and its refusal, if any.
inline void addCalculationColumns()
{
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QString>("refusal");
}
inline void calculationRow(
    const char *name, const QStringList &typed, const QStringList &after, const QString &refusal)
{
    QTest::newRow(name) << typed << after << refusal;
}
template <typename Window> void checkCalculationRow()
{
    QFETCH(QStringList, typed);
    QFETCH(QStringList, after);
    QFETCH(QString, refusal);
    Window window;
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

// A table of inputs run over once before (none when empty), then typed, the seven texts after,
// whether the input box came first, and the text reported as unreadable.
inline void addUnreadableColumns()
{
    QTest::addColumn<QStringList>("earlier");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<bool>("boxed");
    QTest::addColumn<QString>("refused");
}
template <typename Window> void checkUnreadableRow(const QString &boxText)
{
    QFETCH(QStringList, earlier);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, after);
    QFETCH(bool, boxed);
    QFETCH(QString, refused);
    Window window;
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

// 0:00:10 and, pasted into Edit4, 33,000 blanks then 5: the whole text reads as 5, and the
// command shows the result given in Edit5 to Edit7.
template <typename Window> void checkLongPaste(const QStringList &result)
{
    Window window;
    open(window);
    type(window, { "0", "0", "10", "" });
    QApplication::clipboard()->setText(QString(33000, QLatin1Char(' ')) + QLatin1Char('5'));
    edit(window, 4)->setFocus();
    QTest::keyClick(edit(window, 4), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit(window, 4)->text().size(), 33001);
    pressEnter();
    QCOMPARE(shown(window).mid(4), result);
    QCOMPARE(messages(), std::vector<Message> {});
}

// The ways to run the command; the access key's row is named after the key.
inline void addRunRows(const char *accessKeyRow)
{
    QTest::addColumn<Run>("how");
    QTest::newRow("Return in Edit1") << Run::ReturnIn1;
    QTest::newRow("Return in Edit2") << Run::ReturnIn2;
    QTest::newRow("Return in Edit3") << Run::ReturnIn3;
    QTest::newRow("Return in Edit4") << Run::ReturnIn4;
    QTest::newRow("keypad Enter in Edit3") << Run::KeypadEnterIn3;
    QTest::newRow(accessKeyRow) << Run::AccessKey;
    QTest::newRow("click") << Run::Click;
}
// Types 0:00:59 and 2, runs the command the row's way, and expects the seven texts after.
template <typename Window> void checkRunRow(Qt::Key accessKey, const QStringList &after)
{
    QFETCH(Run, how);
    Window window;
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
    case Run::AccessKey:
        // Clicked by the time the key is delivered.
        QTest::keyClick(QApplication::focusWidget(), accessKey, Qt::AltModifier);
        break;
    case Run::Click:
        QTest::mouseClick(button(window, 1), Qt::LeftButton);
        break;
    }
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(shown(window), after);
    QCOMPARE(messages(), std::vector<Message> {});
}

// The ways to end the modal display; each row opens a new window after the last row typed into
// another one.
inline void addCloseRows()
{
    QTest::addColumn<Close>("how");
    QTest::newRow("Escape") << Close::Escape;
    QTest::newRow("Annuler") << Close::CancelButton;
    QTest::newRow("close box") << Close::CloseBox;
}
template <typename Window> void checkCloseRow()
{
    QFETCH(Close, how);
    Window window;
    QStringList openedWith;
    bool wasModal = false;
    onModal([&](QWidget *modal) {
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
    QCOMPARE(window.showModal(), toolkit::ModalResult::Cancel);
    QVERIFY(wasModal);
    QVERIFY(window.isHidden());
    QCOMPARE(openedWith, QStringList(7, QString()));
    // The command did not run.
    QCOMPARE(shown(window), (QStringList { "007", "1", "2", "3", "", "", "" }));
}

// Every window of the type draws the same pictures on its buttons, also one opened beside
// another. (That they are drawn once for the whole run is memory, which bench/window-cycles
// measures.)
template <typename Window> void checkPicturesAreTheSameInEveryWindow()
{
    Window first;
    Window second;
    first.show();
    second.show();
    QVERIFY(QTest::qWaitForWindowExposed(&second));
    for (int n : { 1, 2 }) {
        const QSize size = button(first, n)->iconSize();
        const QImage mine = button(first, n)->icon().pixmap(size).toImage();
        QVERIFY(!mine.isNull());
        QCOMPARE(button(second, n)->icon().pixmap(size).toImage(), mine);
    }
    second.close();
    first.close();
}

} // namespace lorvane::test::scaling
