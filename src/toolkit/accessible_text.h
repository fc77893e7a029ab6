// SPDX-License-Identifier: GPL-3.0-or-later
// The text interface that screen readers read our widgets by.
#pragma once

#include <QAccessibleWidget>
#include <utility>

namespace lorvane::toolkit {

// A widget read as a text: the interface over spokenText(), with one attribute run over all of it
// (Qt's own runs are empty, and Orca then drops the last character). What holds for every text a
// screen reader reads, whatever the widget (the offsets it asks for, the runs), belongs here.
class AccessibleText : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    AccessibleText(QWidget *widget, QAccessible::Role role);

    // The text as read; its offsets are the ones the other functions take and give.
    virtual QString spokenText() const = 0;

    void *interface_cast(QAccessible::InterfaceType type) override;

    using QAccessibleWidget::text;
    QString text(int start, int end) const override;
    int characterCount() const override;
    void addSelection(int start, int end) override;
    void scrollToSubstring(int start, int end) override;
    QString attributes(int offset, int *start, int *end) const override;

    // The character, word, sentence, line or paragraph at, before or after an offset (-1: the end
    // of the text); at the end, the last one. Qt's own never answer at the end of the text. An
    // offset outside the text gives nothing, with -1 for both ends.
    QString textAtOffset(
        int offset, QAccessible::TextBoundaryType type, int *start, int *end) const override;
    QString textBeforeOffset(
        int offset, QAccessible::TextBoundaryType type, int *start, int *end) const override;
    QString textAfterOffset(
        int offset, QAccessible::TextBoundaryType type, int *start, int *end) const override;

protected:
    // A range that a screen reader asks for, brought into the text: any ints may come.
    std::pair<int, int> withinText(int start, int end) const;
};

} // namespace lorvane::toolkit
