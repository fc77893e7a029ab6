// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/field_accessible.h"

#include "toolkit/application.h"
#include "toolkit/mask_edit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace lorvane::toolkit {

FieldAccessible::FieldAccessible(QLineEdit *field)
    : AccessibleText(field, QAccessible::EditableText)
{ }

QLineEdit *FieldAccessible::field() const
{
    return static_cast<QLineEdit *>(widget());
}

QAccessible::State FieldAccessible::state() const
{
    QAccessible::State state = AccessibleText::state();
    if (field()->isReadOnly())
        state.readOnly = true;
    else
        state.editable = true;
    state.selectableText = true;
    return state;
}

QString FieldAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return spokenText();
    const QString text = AccessibleText::text(t);
    return t == QAccessible::Name || t == QAccessible::Description ? text.trimmed() : text;
}

QString FieldAccessible::spokenText() const
{
    return field()->text();
}

void FieldAccessible::selection(int index, int *start, int *end) const
{
    *start = *end = 0;
    if (index != 0 || !field()->hasSelectedText() || spokenText().isEmpty())
        return;
    *start = static_cast<int>(field()->selectionStart());
    *end = *start + static_cast<int>(field()->selectedText().size());
}

int FieldAccessible::selectionCount() const
{
    return field()->hasSelectedText() && !spokenText().isEmpty() ? 1 : 0;
}

void FieldAccessible::removeSelection(int)
{
    field()->deselect();
}

void FieldAccessible::setSelection(int, int start, int end)
{
    const auto [from, to] = withinText(start, end);
    field()->setSelection(from, to - from);
}

int FieldAccessible::cursorPosition() const
{
    return std::min(field()->cursorPosition(), characterCount());
}

void FieldAccessible::setCursorPosition(int position)
{
    field()->setCursorPosition(position);
}

QRect FieldAccessible::characterRect(int offset) const
{
    const QString shown = field()->displayText();
    if (offset < 0 || offset >= shown.size())
        return {};
    const QFontMetrics metrics = field()->fontMetrics();
    QStyleOptionFrame option;
    option.initFrom(field());
    const QRect area
        = field()->style()->subElementRect(QStyle::SE_LineEditContents, &option, field());
    const int left = area.left() + metrics.horizontalAdvance(shown.left(offset));
    const QRect rect(left, area.top(), metrics.horizontalAdvance(shown.at(offset)), area.height());
    return QRect(field()->mapToGlobal(rect.topLeft()), rect.size());
}

int FieldAccessible::offsetAtPoint(const QPoint &point) const
{
    for (int offset = 0; offset < characterCount(); ++offset) {
        if (characterRect(offset).contains(point))
            return offset;
    }
    return -1;
}

void FieldAccessible::doAction(const QString &actionName)
{
    if (actionName == setFocusAction() && Application::instance()
        && Application::instance()->refusesFocusTo(field()))
        return;
    AccessibleText::doAction(actionName);
}

MaskEditAccessible::MaskEditAccessible(MaskEdit *field)
    : FieldAccessible(field)
{ }

QString MaskEditAccessible::spokenText() const
{
    const QString text = static_cast<MaskEdit *>(field())->timeText();
    for (const QChar c : text) {
        if (c.isDigit())
            return text;
    }
    return {};
}

namespace {

// A tab into an empty field selects its empty text, which tells screen readers of a caret move
// before the focus itself, and they then keep silent: enter such a field without selecting.
class QuietEntry : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::FocusIn)
            return false;
        auto *field = qobject_cast<QLineEdit *>(watched);
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (!field || !field->text().isEmpty()
            || (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason
                && reason != Qt::ShortcutFocusReason))
            return false;
        QFocusEvent entry(QEvent::FocusIn, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(field, &entry);
        return true;
    }
};

} // namespace

void enterEmptyFieldsQuietly()
{
    static QuietEntry *const quietEntry = [] {
        auto *filter = new QuietEntry(qApp);
        qApp->installEventFilter(filter);
        return filter;
    }();
    (void)quietEntry;
}

} // namespace lorvane::toolkit
