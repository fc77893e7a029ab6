// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/help_accessibility.h"

#include "toolkit/accessibility.h"
#include "toolkit/accessible_text.h"
#include "toolkit/rich_text.h"

#include <QKeyEvent>
#include <QPointer>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextLayout>
#include <QTextTable>
#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace lorvane::toolkit {

namespace {

// Runs a check once each Tab or Backtab that a widget received is done with.
class TabWatcher : public QObject
{
public:
    TabWatcher(QObject *parent, std::function<void()> afterTab)
        : QObject(parent)
        , m_afterTab(std::move(afterTab))
    { }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
                QMetaObject::invokeMethod(this, m_afterTab, Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> m_afterTab;
};

// A link of the help document, as a screen reader sees it: its text, and the focus while
// the keyboard has it selected.
class LinkAccessible : public QAccessibleInterface
{
public:
    LinkAccessible(QAccessibleInterface *document, QTextBrowser *browser, int start, int end)
        : m_document(document)
        , m_browser(browser)
        , m_start(start)
        , m_end(end)
    { }

    bool isValid() const override { return m_browser; }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_document->window(); }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override { return m_document; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    void setText(QAccessible::Text, const QString &) override { }
    QAccessible::Role role() const override { return QAccessible::Link; }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !m_browser)
            return {};
        QTextCursor cursor(m_browser->document());
        cursor.setPosition(m_start);
        cursor.setPosition(m_end, QTextCursor::KeepAnchor);
        return cursor.selectedText().simplified();
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.focusable = true;
        state.linked = true;
        state.readOnly = true;
        state.focused = isSelected();
        return state;
    }

    QRect rect() const override
    {
        if (!m_browser)
            return {};
        QTextCursor cursor(m_browser->document());
        cursor.setPosition(m_start);
        const QRect first = m_browser->cursorRect(cursor);
        cursor.setPosition(m_end);
        const QRect last = m_browser->cursorRect(cursor);
        const QRect area = first.top() == last.top() ? first.united(last) : first;
        return QRect(m_browser->viewport()->mapToGlobal(area.topLeft()), area.size());
    }

    bool isSelected() const
    {
        const QTextCursor cursor = m_browser ? m_browser->textCursor() : QTextCursor();
        return cursor.hasSelection() && cursor.selectionStart() == m_start
            && cursor.selectionEnd() == m_end;
    }

private:
    QAccessibleInterface *m_document;
    QPointer<QTextBrowser> m_browser;
    int m_start;
    int m_end;
};

// The help text as a document: its text to read by line, its links as links.
class DocumentAccessible : public AccessibleText
{
public:
    explicit DocumentAccessible(QTextBrowser *browser)
        : AccessibleText(browser, QAccessible::Document)
    {
        // A caret to read by, only for those who asked for this interface.
        browser->setTextInteractionFlags(
            browser->textInteractionFlags() | Qt::TextSelectableByKeyboard);
        // Tab selects the next link as a whole, and says nothing of it.
        browser->installEventFilter(new TabWatcher(browser, [this] { linkSelected(); }));
        // The caret that leaves a link, by a key or a followed link, brings the screen reader
        // back to the text, or it would keep silent while it thinks the link has the focus.
        QObject::connect(
            browser, &QTextBrowser::cursorPositionChanged, browser, [this] { linkLeft(); });
        // The source is not yet the browser's own when it says it changed.
        QObject::connect(browser, &QTextBrowser::sourceChanged, browser, [this] {
            findLinks();
            // A followed link moves the caret without a word: say where it led.
            if (this->browser()->isVisible()) {
                int start = 0;
                int end = 0;
                announce(this->browser(),
                    textAtOffset(cursorPosition(), QAccessible::LineBoundary, &start, &end)
                        .trimmed());
            }
        });
        findLinks();
    }
    ~DocumentAccessible() override { dropLinks(); }

    QTextBrowser *browser() const { return static_cast<QTextBrowser *>(widget()); }

    // The document's text, the cells of a table's row read as one line.
    QString spokenText() const override
    {
        QTextDocument *document = browser()->document();
        QString text = document->toPlainText();
        std::vector<QTextFrame *> frames { document->rootFrame() };
        while (!frames.empty()) {
            QTextFrame *frame = frames.back();
            frames.pop_back();
            for (QTextFrame *inner : frame->childFrames())
                frames.push_back(inner);
            auto *table = qobject_cast<QTextTable *>(frame);
            for (int row = 0; table && row < table->rows(); ++row) {
                for (int column = 1; column < table->columns(); ++column) {
                    const int between = table->cellAt(row, column).firstPosition() - 1;
                    if (between >= 0 && between < text.size())
                        text[between] = QLatin1Char(' ');
                }
            }
        }
        return text;
    }

    // A line is a line as the screen shows it, as the caret goes up and down; a table's row is
    // one line. Offsets as for the other items: -1 is the end, and at the end the last line.
    QString textAtOffset(
        int offset, QAccessible::TextBoundaryType type, int *start, int *end) const override
    {
        if (type != QAccessible::LineBoundary)
            return AccessibleText::textAtOffset(offset, type, start, end);
        const auto line = lineHolding(offset);
        if (!line)
            return noLine(start, end);
        std::tie(*start, *end) = *line;
        return text(*start, *end);
    }
    QString textBeforeOffset(
        int offset, QAccessible::TextBoundaryType type, int *start, int *end) const override
    {
        if (type != QAccessible::LineBoundary)
            return AccessibleText::textBeforeOffset(offset, type, start, end);
        const auto line = lineHolding(offset);
        if (!line)
            return noLine(start, end);
        *end = line->first;
        *start = line->first == 0 ? 0 : lineAt(line->first - 1).first;
        return text(*start, *end);
    }
    QString textAfterOffset(
        int offset, QAccessible::TextBoundaryType type, int *start, int *end) const override
    {
        if (type != QAccessible::LineBoundary)
            return AccessibleText::textAfterOffset(offset, type, start, end);
        const auto line = lineHolding(offset);
        if (!line)
            return noLine(start, end);
        const int length = characterCount();
        *start = line->second;
        *end = line->second == length ? length : lineAt(line->second).second;
        return text(*start, *end);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = AccessibleText::state();
        state.readOnly = true;
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }

    int childCount() const override { return static_cast<int>(m_links.size()); }
    QAccessibleInterface *child(int index) const override
    {
        return index >= 0 && index < childCount() ? m_links[static_cast<std::size_t>(index)]
                                                  : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const auto at = std::find(m_links.begin(), m_links.end(), child);
        return at == m_links.end() ? -1 : static_cast<int>(at - m_links.begin());
    }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    void selection(int index, int *start, int *end) const override
    {
        const QTextCursor cursor = browser()->textCursor();
        *start = *end = 0;
        if (index == 0 && cursor.hasSelection()) {
            *start = cursor.selectionStart();
            *end = cursor.selectionEnd();
        }
    }
    int selectionCount() const override { return browser()->textCursor().hasSelection() ? 1 : 0; }
    void removeSelection(int) override
    {
        QTextCursor cursor = browser()->textCursor();
        cursor.clearSelection();
        browser()->setTextCursor(cursor);
    }
    void setSelection(int, int start, int end) override
    {
        const auto [from, to] = withinText(start, end);
        QTextCursor cursor = browser()->textCursor();
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        browser()->setTextCursor(cursor);
    }
    int cursorPosition() const override { return browser()->textCursor().position(); }
    void setCursorPosition(int position) override
    {
        QTextCursor cursor = browser()->textCursor();
        cursor.setPosition(withinText(position, position).first);
        browser()->setTextCursor(cursor);
    }
    QRect characterRect(int offset) const override
    {
        // Qt's bridge asks once for each offset of a range, however far past the end it runs:
        // there, answer without going through the text.
        if (offset < 0 || offset > browser()->document()->characterCount() - 1)
            return {};
        QTextCursor cursor(browser()->document());
        cursor.setPosition(offset);
        const QRect rect = browser()->cursorRect(cursor);
        return QRect(browser()->viewport()->mapToGlobal(rect.topLeft()), rect.size());
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        return browser()->cursorForPosition(browser()->viewport()->mapFromGlobal(point)).position();
    }

private:
    // The line that holds offset, -1 standing for the end; none outside the text.
    std::optional<std::pair<int, int>> lineHolding(int offset) const
    {
        const int length = characterCount();
        if (offset == -1)
            offset = length;
        if (length == 0 || offset < 0 || offset > length)
            return std::nullopt;
        return lineAt(std::min(offset, length - 1));
    }
    static QString noLine(int *start, int *end)
    {
        *start = *end = -1;
        return {};
    }

    // Where the line that holds offset starts and ends (after its line break, if any).
    std::pair<int, int> lineAt(int offset) const
    {
        QTextDocument *document = browser()->document();
        const int count = characterCount();
        offset = std::clamp(offset, 0, count);
        // A table's end mark ends its last row.
        if (const auto [table, row] = rowAt(*document, offset); table) {
            const int rowEnd = row + 1 < table->rows()
                ? table->cellAt(row, table->columns() - 1).lastPosition() + 1
                : table->lastPosition() + 2;
            return { table->cellAt(row, 0).firstPosition(), std::min(count, rowEnd) };
        }
        const QTextBlock block
            = document->findBlock(std::min(offset, document->characterCount() - 1));
        const int blockEnd = std::min(count, block.position() + block.length());
        const QTextLayout *layout = block.layout();
        const QTextLine line
            = layout ? layout->lineForTextPosition(offset - block.position()) : QTextLine();
        if (!line.isValid())
            return { block.position(), blockEnd };
        const int start = block.position() + line.textStart();
        const bool last = line.lineNumber() + 1 >= layout->lineCount();
        return { start, last ? blockEnd : start + line.textLength() };
    }

    // The caret left the link that had the screen reader's focus: the text has it again.
    void linkLeft()
    {
        if (!m_focusedLink || static_cast<LinkAccessible *>(m_focusedLink)->isSelected())
            return;
        m_focusedLink = nullptr;
        QAccessibleEvent focus(this, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }

    void dropLinks()
    {
        m_focusedLink = nullptr;
        for (QAccessibleInterface *link : m_links)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(link));
        m_links.clear();
    }

    void findLinks()
    {
        dropLinks();
        for (const TextLink &link : linksOf(*browser()->document())) {
            m_links.push_back(new LinkAccessible(this, browser(), link.start, link.end));
            QAccessible::registerAccessibleInterface(m_links.back());
        }
    }

    // The keyboard selects a link as a whole: it then has the screen reader's focus.
    void linkSelected()
    {
        for (QAccessibleInterface *link : m_links) {
            if (link != m_focusedLink && static_cast<LinkAccessible *>(link)->isSelected()) {
                m_focusedLink = link;
                QAccessibleEvent focus(link, QAccessible::Focus);
                QAccessible::updateAccessibility(&focus);
                return;
            }
        }
    }

    std::vector<QAccessibleInterface *> m_links;
    QAccessibleInterface *m_focusedLink = nullptr;
};

} // namespace

QAccessibleInterface *helpDocumentAccessible(QTextBrowser *browser)
{
    return new DocumentAccessible(browser);
}

} // namespace lorvane::toolkit
