// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/field_accessible.h"

#include "toolkit/application.h"
#include "toolkit/mask_edit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

namespace lorvane::toolkit {

namespace {

// A masked field all of whose cells are blank.
bool isBlankMask(const QLineEdit *field)
{
    const auto *mask = qobject_cast<const MaskEdit *>(field);
    if (!mask)
        return false;
    const QString text = mask->timeText();
    return std::none_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

} // namespace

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
    QString text = AccessibleText::text(t);
    if (t == QAccessible::Name) {
        // The label's colon says a field follows, which the role already says: read out as
        // punctuation, it would come before every field's name.
        text = text.trimmed();
        if (text.endsWith(QLatin1Char(':')))
            text.chop(1);
    }
    return t == QAccessible::Name || t == QAccessible::Description ? text.trimmed() : text;
}

QList<QPair<QAccessibleInterface *, QAccessible::Relation>> FieldAccessible::relations(
    QAccessible::Relation match) const
{
    // Screen readers read a labelling label in place of the name, its colon and all.
    auto related = AccessibleText::relations(match);
    related.removeIf([](const auto &relation) { return relation.second & QAccessible::Label; });
    return related;
}

QString FieldAccessible::spokenText() const
{
    return field()->text();
}

void FieldAccessible::selection(int index, int *start, int *end) const
{
    *start = *end = 0;
    if (index != 0 || selectionCount() == 0)
        return;
    *start = static_cast<int>(field()->selectionStart());
    *end = *start + static_cast<int>(field()->selectedText().size());
}

int FieldAccessible::selectionCount() const
{
    if (!field()->hasSelectedText() || spokenText().isEmpty())
        return 0;
    // A blank masked field selected whole, as Tab leaves it, holds nothing to read: said to be
    // selected, it would be heard as "selected" twice on entering it.
    const bool whole = field()->selectedText().size() == field()->text().size();
    return whole && isBlankMask(field()) ? 0 : 1;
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
    // All blank: blanks alone, separators too, so that nothing is read out while the caret and
    // the selection stay where they are.
    return isBlankMask(field()) ? QString(text.size(), QLatin1Char(' ')) : text;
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
