// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/button_accessible.h"

#include "toolkit/application.h"

#include <QAccessibleWidget>
#include <QKeySequence>
#include <QPushButton>

namespace lorvane::toolkit {

namespace {

// The access key of a caption as Qt tells it, the letter as written: "Add&itionner" gives
// "Alt+i"; empty when there is none.
QString accessKey(const QString &caption)
{
    for (qsizetype i = caption.indexOf(QLatin1Char('&')); i >= 0 && i + 1 < caption.size();
         i = caption.indexOf(QLatin1Char('&'), i + 2)) {
        if (caption.at(i + 1) != QLatin1Char('&'))
            return QKeySequence(Qt::ALT).toString(QKeySequence::NativeText) + caption.at(i + 1);
    }
    return {};
}

// Qt's own interface for buttons is private to Qt, and the set-focus action is one of its
// virtual calls: what a plain push button tells screen readers is said again here.
class ButtonAccessible : public QAccessibleWidget
{
public:
    explicit ButtonAccessible(QPushButton *button)
        : QAccessibleWidget(button, QAccessible::Button)
    {
        addControllingSignal(QStringLiteral("clicked()"));
    }

    QPushButton *button() const { return static_cast<QPushButton *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        QString text;
        if (t == QAccessible::Name) {
            text = widget()->accessibleName();
            if (text.isEmpty())
                text = accessibleCaption(button()->text());
        } else if (t == QAccessible::Accelerator) {
            text = button()->isDefault()
                ? QKeySequence(Qt::Key_Enter).toString(QKeySequence::NativeText)
                : accessKey(button()->text());
        }
        return text.isEmpty() ? QAccessibleWidget::text(t) : text;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.pressed = button()->isDown();
        state.defaultButton = button()->isDefault();
        return state;
    }

    QStringList actionNames() const override
    {
        QStringList names;
        if (widget()->isEnabled())
            names << pressAction();
        return names << QAccessibleWidget::actionNames();
    }

    void doAction(const QString &actionName) override
    {
        if (!widget()->isEnabled())
            return;
        if (actionName == pressAction())
            button()->animateClick();
        else if (actionName != setFocusAction() || !Application::instance()
            || !Application::instance()->refusesFocusTo(button()))
            QAccessibleWidget::doAction(actionName);
    }

    QStringList keyBindingsForAction(const QString &actionName) const override
    {
        if (actionName == pressAction())
            return { button()->shortcut().toString() };
        return {};
    }
};

} // namespace

QString accessibleCaption(const QString &caption)
{
    QString name = caption;
    // "&&" stands for one "&".
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (name.at(i) == QLatin1Char('&'))
            name.remove(i, 1);
    }
    return name.trimmed();
}

QAccessibleInterface *pushButtonAccessible(QPushButton *button)
{
    if (button->menu() || button->isCheckable())
        return nullptr;
    return new ButtonAccessible(button);
}

} // namespace lorvane::toolkit
