// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/accessibility.h"

#include "toolkit/help_accessibility.h"
#include "toolkit/mask_edit.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextBrowser>

namespace lorvane::toolkit {

namespace {

const char *const dialogProperty = "lorvaneAccessibleDialog";

// A single-line field as its text interface: the text a screen reader should read, and one
// attribute run over all of it (Qt's own runs are empty, and Orca then drops the last character).
class FieldAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit FieldAccessible(QLineEdit *field)
        : QAccessibleWidget(field, QAccessible::EditableText)
    { }

    QLineEdit *field() const { return static_cast<QLineEdit *>(widget()); }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (field()->isReadOnly())
            state.readOnly = true;
        else
            state.editable = true;
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return spokenText();
        const QString text = QAccessibleWidget::text(t);
        return t == QAccessible::Name || t == QAccessible::Description ? text.trimmed() : text;
    }

    // The text as read; the same length as the shown text, or empty.
    virtual QString spokenText() const { return field()->text(); }

    void selection(int index, int *start, int *end) const override
    {
        *start = *end = 0;
        if (index != 0 || !field()->hasSelectedText() || spokenText().isEmpty())
            return;
        *start = static_cast<int>(field()->selectionStart());
        *end = *start + static_cast<int>(field()->selectedText().size());
    }
    int selectionCount() const override
    {
        return field()->hasSelectedText() && !spokenText().isEmpty() ? 1 : 0;
    }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { field()->deselect(); }
    void setSelection(int, int start, int end) override
    {
        field()->setSelection(start, end - start);
    }

    int cursorPosition() const override
    {
        return std::min(field()->cursorPosition(), characterCount());
    }
    void setCursorPosition(int position) override { field()->setCursorPosition(position); }

    QString text(int start, int end) const override { return spokenText().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(spokenText().size()); }

    QRect characterRect(int offset) const override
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
        const QRect rect(
            left, area.top(), metrics.horizontalAdvance(shown.at(offset)), area.height());
        return QRect(field()->mapToGlobal(rect.topLeft()), rect.size());
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        for (int offset = 0; offset < characterCount(); ++offset) {
            if (characterRect(offset).contains(point))
                return offset;
        }
        return -1;
    }
    void scrollToSubstring(int start, int) override { field()->setCursorPosition(start); }

    QString attributes(int offset, int *start, int *end) const override
    {
        const int count = characterCount();
        if (offset < 0 || offset > count) {
            *start = *end = -1;
            return {};
        }
        *start = 0;
        *end = count;
        return {};
    }
};

// The masked time field reads as its time: blank cells as blanks, and nothing while all are blank.
class MaskEditAccessible : public FieldAccessible
{
public:
    using FieldAccessible::FieldAccessible;

    QString spokenText() const override
    {
        const QString text = static_cast<MaskEdit *>(field())->timeText();
        for (const QChar c : text) {
            if (c.isDigit())
                return text;
        }
        return {};
    }
};

// The masked field's text as read: its blank marks as blanks.
QString spokenCells(QString shown)
{
    return shown.replace(QLatin1Char('_'), QLatin1Char(' '));
}

// Qt tells of a line edit's edits with the text it shows, and screen readers speak the strings
// the notice carries: a masked field's notices carry its blanks as blanks instead, and only the
// cells that changed, so that erasing a digit is heard as that digit.
void passOn(QAccessibleEvent *event);

void readBlanksAsBlanks(QAccessibleEvent *event)
{
    const QAccessible::Event type = event->type();
    if ((type != QAccessible::TextUpdated && type != QAccessible::TextInserted
            && type != QAccessible::TextRemoved)
        || !qobject_cast<MaskEdit *>(event->object())) {
        passOn(event);
        return;
    }
    int position = 0;
    int cursor = 0;
    QString removed;
    QString inserted;
    if (type == QAccessible::TextUpdated) {
        const auto *update = static_cast<QAccessibleTextUpdateEvent *>(event);
        position = update->changePosition();
        cursor = update->cursorPosition();
        removed = update->textRemoved();
        inserted = update->textInserted();
    } else if (type == QAccessible::TextInserted) {
        const auto *insert = static_cast<QAccessibleTextInsertEvent *>(event);
        position = insert->changePosition();
        cursor = insert->cursorPosition();
        inserted = insert->textInserted();
    } else {
        const auto *remove = static_cast<QAccessibleTextRemoveEvent *>(event);
        position = remove->changePosition();
        cursor = remove->cursorPosition();
        removed = remove->textRemoved();
    }
    removed = spokenCells(removed);
    inserted = spokenCells(inserted);
    // Cells alike on both sides did not change.
    qsizetype same = 0;
    while (same < removed.size() && same < inserted.size() && removed[same] == inserted[same])
        ++same;
    qsizetype tail = 0;
    while (tail < removed.size() - same && tail < inserted.size() - same
        && removed[removed.size() - 1 - tail] == inserted[inserted.size() - 1 - tail])
        ++tail;
    removed = removed.mid(same, removed.size() - same - tail);
    inserted = inserted.mid(same, inserted.size() - same - tail);
    position += static_cast<int>(same);
    if (removed.isEmpty() && inserted.isEmpty()) {
        QAccessibleTextCursorEvent moved(event->object(), cursor);
        passOn(&moved);
        return;
    }
    QAccessibleTextUpdateEvent spoken(event->object(), position, removed, inserted);
    spoken.setCursorPosition(cursor);
    passOn(&spoken);
}

QAccessible::UpdateHandler previousHandler = nullptr;

// Hands the notice to whoever had it before us: the platform's bridge, unless a handler was
// already there.
void passOn(QAccessibleEvent *event)
{
    if (previousHandler) {
        previousHandler(event);
        return;
    }
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(readBlanksAsBlanks);
}

// A window of ours that the program shows as a dialog.
class DialogAccessible : public QAccessibleWidget
{
public:
    explicit DialogAccessible(QWidget *window)
        : QAccessibleWidget(window, QAccessible::Dialog)
    { }
};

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

// Says its name when shown: a screen reader reads a notification that appears.
class Announcer : public QWidget
{
    Q_OBJECT

public:
    explicit Announcer(QWidget *window)
        : QWidget(window)
    {
        setObjectName(QStringLiteral("announcer"));
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 0, 0);
    }
};

// Screen readers read a notification as it appears, with the dialogs around it; so it hangs
// from the application itself, and only its own text is heard.
class AnnouncerAccessible : public QAccessibleWidget
{
public:
    explicit AnnouncerAccessible(QWidget *announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification)
    { }
    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(qApp);
    }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? widget()->accessibleName() : QString();
    }
};

QAccessibleInterface *factory(const QString &className, QObject *object)
{
    // Only a screen reader asks for interfaces: start watching the focus then.
    static QuietEntry *const quietEntry = [] {
        auto *filter = new QuietEntry(qApp);
        qApp->installEventFilter(filter);
        return filter;
    }();
    (void)quietEntry;

    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (className == QLatin1String("lorvane::toolkit::MaskEdit"))
        return new MaskEditAccessible(static_cast<QLineEdit *>(widget));
    if (className == QLatin1String("QLineEdit"))
        return new FieldAccessible(static_cast<QLineEdit *>(widget));
    if (className == QLatin1String("lorvane::toolkit::Announcer"))
        return new AnnouncerAccessible(widget);
    if (className == QLatin1String("QTextBrowser"))
        return helpDocumentAccessible(static_cast<QTextBrowser *>(widget));
    if (className == QLatin1String("lorvane::toolkit::HelpViewer"))
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (widget->isWindow() && widget->property(dialogProperty).toBool())
        return new DialogAccessible(widget);
    return nullptr;
}

// The name of a control with this caption: no "&", no blanks around it.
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

} // namespace

void installAccessibility()
{
    QAccessible::installFactory(factory);
    const QAccessible::UpdateHandler before = QAccessible::installUpdateHandler(readBlanksAsBlanks);
    if (before != readBlanksAsBlanks)
        previousHandler = before;
}

void reportAsDialog(QWidget *window)
{
    window->setProperty(dialogProperty, true);
}

void announce(QWidget *window, const QString &text)
{
    window = window->window();
    auto *announcer = window->findChild<Announcer *>(QString(), Qt::FindDirectChildrenOnly);
    if (!announcer)
        announcer = new Announcer(window);
    // Showing it again is what makes it heard; its parent window shows no change.
    announcer->hide();
    announcer->setAccessibleName(text);
    announcer->show();
}

void describeButtons(QWidget *window)
{
    for (QPushButton *button : window->findChildren<QPushButton *>()) {
        button->setAccessibleName(accessibleCaption(button->text()));
        button->setAccessibleDescription(button->statusTip().trimmed());
    }
}

} // namespace lorvane::toolkit

#include "accessibility.moc"
