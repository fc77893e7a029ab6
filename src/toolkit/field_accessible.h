// SPDX-License-Identifier: GPL-3.0-or-later
// Single-line fields as screen readers get them: read as their text, entered without a word lost.
#pragma once

#include "toolkit/accessible_text.h"

class QLineEdit;

namespace lorvane::toolkit {

class MaskEdit;

// A single-line field as its text: what it shows, its selection and its caret.
class FieldAccessible : public AccessibleText
{
public:
    explicit FieldAccessible(QLineEdit *field);

    QLineEdit *field() const;

    QAccessible::State state() const override;
    using AccessibleText::text;
    QString text(QAccessible::Text t) const override;
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override;

    // The text as read; the same length as the shown text.
    QString spokenText() const override;

    void selection(int index, int *start, int *end) const override;
    int selectionCount() const override;
    void removeSelection(int index) override;
    void setSelection(int index, int start, int end) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;

    // A screen reader's request for the focus goes by the same rule as a click.
    void doAction(const QString &actionName) override;
};

// The masked time field reads as its time: blank cells as blanks, and only blanks while all are
// blank.
class MaskEditAccessible : public FieldAccessible
{
public:
    explicit MaskEditAccessible(MaskEdit *field);

    QString spokenText() const override;
};

// From now on, a field entered by the keyboard while empty is entered without selecting its
// empty text, so that screen readers say the focus move. Calls after the first do nothing.
void enterEmptyFieldsQuietly();

} // namespace lorvane::toolkit
