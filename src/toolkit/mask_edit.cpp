// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/mask_edit.h"

#include "core/errors.h"
#include "toolkit/accessibility.h"
#include "toolkit/application.h"
#include "toolkit/qt_text.h"
#include "toolkit/single_line.h"
#include "toolkit/texts.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>

namespace lorvane::toolkit {

MaskEdit::MaskEdit(QWidget *parent)
    : QLineEdit(parent)
    , m_mask(Application::instance()->timeSettings().separator)
{
    setMaxLength(core::TimeMask::length);
    setDragEnabled(false);
    setAcceptDrops(false);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    push();
    connect(Application::instance(), &Application::timeSettingsChanged, this, [this] {
        m_mask.setSeparator(Application::instance()->timeSettings().separator);
        push();
    });
}

QString MaskEdit::timeText() const
{
    return qs(m_mask.text());
}

void MaskEdit::pullSelection()
{
    if (hasSelectedText()) {
        const int start = selectionStart();
        const int length = static_cast<int>(selectedText().size());
        // Keep the caret's side: a leftward selection ends at its start.
        if (cursorPosition() == start)
            m_mask.setSelection(start + length, -length);
        else
            m_mask.setSelection(start, length);
    } else {
        m_mask.setCursor(cursorPosition());
    }
}

void MaskEdit::push()
{
    setText(qs(m_mask.displayText()));
    // A refused key leaves the selection as it was, caret on the same side.
    const int start = m_mask.selectionStart();
    const int length = m_mask.selectionLength();
    if (length == 0)
        setCursorPosition(m_mask.cursor());
    else if (m_mask.cursor() == start)
        setSelection(start + length, -length);
    else
        setSelection(start, length);
}

template <typename Edit> void MaskEdit::edit(Edit &&apply)
{
    pullSelection();
    if (!apply())
        QApplication::beep();
    push();
}

bool MaskEdit::typeText(const QString &text)
{
    bool accepted = true;
    for (char32_t code : text.toUcs4())
        accepted = m_mask.type(code) && accepted;
    return accepted;
}

bool MaskEdit::pasteClipboard()
{
    return m_mask.paste(utf8(firstLine(QGuiApplication::clipboard()->text())));
}

bool MaskEdit::cutSelection()
{
    const std::string cut = m_mask.cut();
    if (!cut.empty())
        QGuiApplication::clipboard()->setText(qs(cut));
    return true;
}

void MaskEdit::copySelection() const
{
    if (hasSelectedText())
        QGuiApplication::clipboard()->setText(
            timeText().mid(selectionStart(), selectedText().size()));
}

QString MaskEdit::spokenValue() const
{
    const QString text = timeText();
    int digits = 0;
    for (const QChar c : text)
        digits += c.isDigit() ? 1 : 0;
    if (digits == 0)
        return qs(msg::a11y::blank);
    // Hours, minutes and seconds stand two cells each, a separator between them; the first
    // hour digit may be blank.
    const bool complete = text.size() == core::TimeMask::length && text.at(1).isDigit()
        && digits == (text.at(0).isDigit() ? 6 : 5);
    if (complete)
        return spokenTime(text.mid(0, 2).trimmed(), text.mid(3, 2), text.mid(6, 2));
    return text;
}

bool MaskEdit::restore()
{
    return m_mask.escape();
}

void MaskEdit::undoChange()
{
    // Nothing to undo is no fault: the key does nothing, as the menu's item is then disabled.
    if (!m_mask.modified())
        return;
    edit([this] { return restore(); });
    announce(this, spokenValue());
}

void MaskEdit::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (event->matches(QKeySequence::Paste)) {
        edit([this] { return pasteClipboard(); });
    } else if (event->matches(QKeySequence::Cut)) {
        edit([this] { return cutSelection(); });
    } else if (event->matches(QKeySequence::Copy)) {
        copySelection();
    } else if (event->matches(QKeySequence::Undo)) {
        undoChange();
    } else if (event->matches(QKeySequence::SelectAll) || event->matches(QKeySequence::Redo)) {
        // One level of undo: nothing to redo.
        if (event->matches(QKeySequence::SelectAll))
            selectAll();
    } else if (event->key() == Qt::Key_Escape && modifiers == Qt::NoModifier) {
        pullSelection();
        // Nothing to restore: the window may use Escape itself.
        if (!restore()) {
            event->ignore();
            return;
        }
        push();
        // The field changed back without a key that says what it holds.
        announce(this, spokenValue());
    } else if (event->key() == Qt::Key_Backspace && !(modifiers & ~Qt::ShiftModifier)) {
        edit([this] { return m_mask.backspace(); });
    } else if (event->key() == Qt::Key_Delete && !(modifiers & ~Qt::ShiftModifier)) {
        edit([this] { return m_mask.deleteForward(); });
    } else if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right
        || event->key() == Qt::Key_Home || event->key() == Qt::Key_End) {
        QLineEdit::keyPressEvent(event);
    } else if (!event->text().isEmpty() && event->text().at(0).isPrint()
        && !(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        edit([this, text = event->text()] { return typeText(text); });
    } else {
        // Enter, function keys and the like belong to the window.
        event->ignore();
        return;
    }
    event->accept();
}

void MaskEdit::inputMethodEvent(QInputMethodEvent *event)
{
    if (!event->commitString().isEmpty())
        edit([this, text = event->commitString()] { return typeText(text); });
    event->accept();
}

void MaskEdit::mouseReleaseEvent(QMouseEvent *event)
{
    // The X11 selection paste goes through the mask like any other, into the field being
    // edited only: the middle button takes no focus.
    if (event->button() == Qt::MiddleButton) {
        if (!hasFocus()) {
            event->accept();
            return;
        }
        edit([this] {
            return m_mask.paste(
                utf8(firstLine(QGuiApplication::clipboard()->text(QClipboard::Selection))));
        });
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void MaskEdit::focusInEvent(QFocusEvent *event)
{
    // Coming back from a message box, a menu or another program is not entering the field.
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason
        && reason != Qt::MenuBarFocusReason && !m_takingFocusBack)
        m_mask.focusIn();
    QLineEdit::focusInEvent(event);
}

bool MaskEdit::focusNextPrevChild(bool next)
{
    if (refuseFocusLeave())
        return true;
    return QLineEdit::focusNextPrevChild(next);
}

bool MaskEdit::keepsFocusFrom(QWidget *)
{
    return refuseFocusLeave();
}

bool MaskEdit::refuseFocusLeave()
{
    if (!holdsIncompleteChange())
        return false;
    QApplication::beep();
    if (!hasFocus()) {
        m_takingFocusBack = true;
        // A click may reach the window before it is active again.
        if (!isActiveWindow())
            activateWindow();
        setFocus(Qt::OtherFocusReason);
        m_takingFocusBack = false;
    }
    m_mask.setCursor(m_mask.firstBlankRequired());
    push();
    Application::instance()->showException(core::Error(std::string(msg::maskIncomplete)));
    return true;
}

void MaskEdit::contextMenuEvent(QContextMenuEvent *event)
{
    // Qt's own entries and their French texts, but every edit goes through the mask.
    QMenu menu(this);
    auto tr = [](const char *text) { return QLineEdit::tr(text); };
    menu.addAction(tr("&Undo"), this, &MaskEdit::undoChange)->setEnabled(m_mask.modified());
    menu.addSeparator();
    QAction *cut
        = menu.addAction(tr("Cu&t"), this, [this] { edit([this] { return cutSelection(); }); });
    QAction *copy = menu.addAction(tr("&Copy"), this, [this] { copySelection(); });
    menu.addAction(tr("&Paste"), this, [this] { edit([this] { return pasteClipboard(); }); })
        ->setEnabled(!QGuiApplication::clipboard()->text().isEmpty());
    QAction *remove = menu.addAction(
        tr("Delete"), this, [this] { edit([this] { return m_mask.deleteForward(); }); });
    cut->setEnabled(hasSelectedText());
    copy->setEnabled(hasSelectedText());
    remove->setEnabled(hasSelectedText());
    menu.addSeparator();
    menu.addAction(tr("Select All"), this, &QLineEdit::selectAll);
    menu.exec(event->globalPos());
}

} // namespace lorvane::toolkit
