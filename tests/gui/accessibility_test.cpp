// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui_test.h"

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "forms.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

class AccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void everyControlHasAName_data()
    {
        QTest::addColumn<int>("form");
        for (int form = 1; form <= 5; ++form)
            QTest::newRow(qPrintable(QStringLiteral("Form%1").arg(form))) << form;
    }
    void everyControlHasAName()
    {
        QFETCH(int, form);
        Forms forms;
        lorvane::toolkit::Form *const windows[] = { Form1, Form2, Form3, Form4, Form5 };
        lorvane::toolkit::Form *window = windows[form - 1];
        // Form2, Form4 and Form5 build their controls when first asked: nothing shows them.
        window->ensureBuilt();
        QStringList names;
        for (QWidget *control : window->findChildren<QWidget *>()) {
            if (!qobject_cast<QLineEdit *>(control) && !qobject_cast<QPushButton *>(control))
                continue;
            const QString name
                = QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
            QVERIFY2(!name.trimmed().isEmpty(), qPrintable(control->objectName()));
            if (auto *button = qobject_cast<QPushButton *>(control))
                QCOMPARE(name, button->text().remove('&'));
            names << name;
        }
        // Fields of different times must not sound alike.
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());
    }

    void fieldsAreNamedByTheirLabels()
    {
        Forms forms;
        auto nameOf = [](QWidget *window, const char *field) {
            return QAccessible::queryAccessibleInterface(window->findChild<QWidget *>(field))
                ->text(QAccessible::Name);
        };
        QCOMPARE(nameOf(Form1, "MaskEdit1"), QStringLiteral("Heure de départ:"));
        QCOMPARE(nameOf(Form1, "MaskEdit2"), QStringLiteral("Heure d'arrivée / durée:"));
        QCOMPARE(nameOf(Form1, "Edit1"), QStringLiteral("Résultat:"));
        QCOMPARE(nameOf(Form3, "Edit2"), QStringLiteral("Minutes, première heure"));
        QCOMPARE(nameOf(Form3, "Edit9"), QStringLiteral("Secondes, résultat"));
        Form5->ensureBuilt();
        QCOMPARE(nameOf(Form5, "Edit4"), QStringLiteral("Nombre par lequel diviser"));
    }
};

LORVANE_GUI_TEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
