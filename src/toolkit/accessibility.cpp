// SPDX-License-Identifier: GPL-3.0-or-later
// Which accessible interface each widget of ours gets, and the windows reported as dialogs.
#include "toolkit/accessibility.h"

#include "toolkit/announcer.h"
#include "toolkit/button_accessible.h"
#include "toolkit/field_accessible.h"
#include "toolkit/help_accessibility.h"
#include "toolkit/help_viewer.h"
#include "toolkit/mask_edit.h"
#include "toolkit/mask_notices.h"

#include <QAccessibleWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>

namespace lorvane::toolkit {

namespace {

const char *const dialogProperty = "lorvaneAccessibleDialog";

// Qt asks once for each class of the object, from its own class up; the first interface given
// is the object's. Classes are told apart by their meta-objects, so a renamed class still matches.
QAccessibleInterface *factory(const QString &, QObject *object)
{
    // Only a screen reader asks for interfaces: start watching the focus then.
    enterEmptyFieldsQuietly();

    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (auto *maskEdit = qobject_cast<MaskEdit *>(widget))
        return new MaskEditAccessible(maskEdit);
    if (auto *field = qobject_cast<QLineEdit *>(widget))
        return new FieldAccessible(field);
    if (auto *announcer = qobject_cast<Announcer *>(widget))
        return new AnnouncerAccessible(announcer);
    if (auto *button = qobject_cast<QPushButton *>(widget))
        return pushButtonAccessible(button);
    if (auto *browser = qobject_cast<QTextBrowser *>(widget))
        return helpDocumentAccessible(browser);
    if (qobject_cast<HelpViewer *>(widget))
        return new QAccessibleWidget(widget, QAccessible::Window);
    // A window of ours that the program shows as a dialog.
    if (widget->isWindow() && widget->property(dialogProperty).toBool())
        return new QAccessibleWidget(widget, QAccessible::Dialog);
    return nullptr;
}

} // namespace

void installAccessibility()
{
    QAccessible::installFactory(factory);
    rewriteMaskNotices();
}

void reportAsDialog(QWidget *window)
{
    window->setProperty(dialogProperty, true);
}

} // namespace lorvane::toolkit
