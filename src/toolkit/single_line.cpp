// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/single_line.h"

#include "toolkit/mask_edit.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QValidator>

namespace lorvane::toolkit {

namespace {

qsizetype firstLineBreak(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\n' || text[i] == u'\r')
            return i;
    }
    return -1;
}

// Qt's line edit holds line breaks and shows them as blanks. The field never holds one, so a
// line break is in the text just put in, which ends at the cursor: the rest of that text goes,
// and what stood after the cursor stays.
class SingleLine : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString &input, int &pos) const override
    {
        const qsizetype cut = firstLineBreak(input);
        if (cut < 0)
            return Acceptable;
        if (cut < pos)
            input.remove(cut, pos - cut);
        else
            input.truncate(cut);
        pos = static_cast<int>(cut);
        return Acceptable;
    }
};

} // namespace

QString firstLine(const QString &text)
{
    const qsizetype cut = firstLineBreak(text);
    return cut < 0 ? text : text.left(cut);
}

void keepSingleLine(QObject *widget)
{
    auto *field = qobject_cast<QLineEdit *>(widget);
    if (!field || field->validator() || qobject_cast<MaskEdit *>(field))
        return;
    // One for every field, for the whole run.
    static QPointer<SingleLine> singleLine;
    if (!singleLine)
        singleLine = new SingleLine(QCoreApplication::instance());
    field->setValidator(singleLine);
}

} // namespace lorvane::toolkit
