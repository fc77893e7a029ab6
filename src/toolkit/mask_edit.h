// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/time_mask.h"
#include "toolkit/focus_keeper.h"

#include <QLineEdit>

namespace lorvane::toolkit {

// The masked time field: two digits each for hours, minutes and seconds between fixed
// separators, a blank shown as "_", only the first hour digit allowed to stay blank. A line edit
// whose every edit goes through the core model. It refuses to lose the focus while it holds an
// incomplete change.
class MaskEdit : public QLineEdit, public FocusKeeper
{
    Q_OBJECT

public:
    explicit MaskEdit(QWidget *parent = nullptr);

    // The text the program reads: eight cells, blanks as spaces, the regional separator.
    QString timeText() const;
    // True while the field holds a change that leaves a required cell blank: it then keeps the
    // focus.
    bool holdsIncompleteChange() const { return m_mask.modified() && !m_mask.isComplete(); }

    bool keepsFocusFrom(QWidget *target) override;
    bool wouldKeepFocusFrom(QWidget *) const override { return holdsIncompleteChange(); }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    // The user's edits, each false when refused.
    bool typeText(const QString &text);
    bool pasteClipboard();
    bool cutSelection();
    void copySelection() const;
    bool restore();
    // The field's one undo, the same from Ctrl+Z and from its menu: what Escape restores.
    void undoChange();

    // What the field holds, as a screen reader should hear it.
    QString spokenValue() const;
    // Refuses the focus leave when the field holds an incomplete change.
    bool refuseFocusLeave();
    // Keeps model and widget in step: selection in, text and cursor out.
    void pullSelection();
    void push();
    template <typename Edit> void edit(Edit &&apply);

    core::TimeMask m_mask;
    // Set while the field takes its focus back itself: that is not entering it.
    bool m_takingFocusBack = false;
};

} // namespace lorvane::toolkit
