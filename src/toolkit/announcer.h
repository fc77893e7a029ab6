// SPDX-License-Identifier: GPL-3.0-or-later
// What a window says to screen readers without moving the focus.
#pragma once

#include <QAccessibleWidget>
#include <QWidget>

namespace lorvane::toolkit {

// Says its name when shown: a screen reader reads a notification that appears. announce()
// makes one per window.
class Announcer : public QWidget
{
    Q_OBJECT

public:
    explicit Announcer(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// Screen readers read a notification as it appears, with the dialogs around it; so it hangs
// from the application itself, and only its own text is heard.
class AnnouncerAccessible : public QAccessibleWidget
{
public:
    explicit AnnouncerAccessible(Announcer *announcer);

    QAccessibleInterface *parent() const override;
    QString text(QAccessible::Text t) const override;
};

} // namespace lorvane::toolkit
