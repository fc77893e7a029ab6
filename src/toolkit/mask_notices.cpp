// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/mask_notices.h"

#include "toolkit/accessibility.h"
#include "toolkit/mask_edit.h"

#include <QAccessible>

namespace lorvane::toolkit {

namespace {

// The masked field's text as read: its blank marks as blanks.
QString spokenCells(QString shown)
{
    return shown.replace(QLatin1Char('_'), QLatin1Char(' '));
}

// Qt tells of a line edit's edits with the text it shows, and screen readers speak the strings
// the notice carries: a masked field's notices carry its blanks as blanks instead, and only the
// cells that changed, so that erasing a digit is heard as that digit.
void passOn(QAccessibleEvent *event);

QObject *quietCaretOf = nullptr;

void readBlanksAsBlanks(QAccessibleEvent *event)
{
    const QAccessible::Event type = event->type();
    if (event->object() && event->object() == quietCaretOf
        && (type == QAccessible::TextCaretMoved || type == QAccessible::TextSelectionChanged))
        return;
    if ((type != QAccessible::TextUpdated && type != QAccessible::TextInserted
            && type != QAccessible::TextRemoved)
        || !qobject_cast<MaskEdit *>(event->object())) {
        passOn(event);
        return;
    }
    int position = 0;
    int cursor = 0;
    QString removed;
    QString inserted;
    if (type == QAccessible::TextUpdated) {
        const auto *update = static_cast<QAccessibleTextUpdateEvent *>(event);
        position = update->changePosition();
        cursor = update->cursorPosition();
        removed = update->textRemoved();
        inserted = update->textInserted();
    } else if (type == QAccessible::TextInserted) {
        const auto *insert = static_cast<QAccessibleTextInsertEvent *>(event);
        position = insert->changePosition();
        cursor = insert->cursorPosition();
        inserted = insert->textInserted();
    } else {
        const auto *remove = static_cast<QAccessibleTextRemoveEvent *>(event);
        position = remove->changePosition();
        cursor = remove->cursorPosition();
        removed = remove->textRemoved();
    }
    removed = spokenCells(removed);
    inserted = spokenCells(inserted);
    // Cells alike on both sides did not change.
    qsizetype same = 0;
    while (same < removed.size() && same < inserted.size() && removed[same] == inserted[same])
        ++same;
    qsizetype tail = 0;
    while (tail < removed.size() - same && tail < inserted.size() - same
        && removed[removed.size() - 1 - tail] == inserted[inserted.size() - 1 - tail])
        ++tail;
    removed = removed.mid(same, removed.size() - same - tail);
    inserted = inserted.mid(same, inserted.size() - same - tail);
    position += static_cast<int>(same);
    if (removed.isEmpty() && inserted.isEmpty()) {
        QAccessibleTextCursorEvent moved(event->object(), cursor);
        passOn(&moved);
        return;
    }
    QAccessibleTextUpdateEvent spoken(event->object(), position, removed, inserted);
    spoken.setCursorPosition(cursor);
    passOn(&spoken);
}

QAccessible::UpdateHandler previousHandler = nullptr;

// Hands the notice to whoever had it before us: the platform's bridge, unless a handler was
// already there.
void passOn(QAccessibleEvent *event)
{
    if (previousHandler) {
        previousHandler(event);
        return;
    }
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(readBlanksAsBlanks);
}

} // namespace

void withoutCaretNotices(QObject *object, const std::function<void()> &change)
{
    QObject *const before = quietCaretOf;
    quietCaretOf = object;
    try {
        change();
    } catch (...) {
        quietCaretOf = before;
        throw;
    }
    quietCaretOf = before;
}

void rewriteMaskNotices()
{
    const QAccessible::UpdateHandler before = QAccessible::installUpdateHandler(readBlanksAsBlanks);
    if (before != readBlanksAsBlanks)
        previousHandler = before;
}

} // namespace lorvane::toolkit
