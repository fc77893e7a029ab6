// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/help_accessibility.h"

#include "toolkit/accessibility.h"
#include "toolkit/accessible_text.h"

#include <QKeyEvent>
#include <QPointer>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>
#include <algorithm>
#include <functional>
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
        // The source is not yet the browser's own when it says it changed.
        QObject::connect(browser, &QTextBrowser::sourceChanged, browser, [this](const QUrl &url) {
            findLinks();
            caretToTopic(url.fragment());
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
        caretToTopic(browser->source().fragment());
    }
    ~DocumentAccessible() override { dropLinks(); }

    QTextBrowser *browser() const { return static_cast<QTextBrowser *>(widget()); }

    QString spokenText() const override { return browser()->document()->toPlainText(); }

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
        for (QTextBlock block = browser()->document()->begin(); block.isValid();
             block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                if (!fragment.charFormat().isAnchor()
                    || fragment.charFormat().anchorHref().isEmpty())
                    continue;
                const int start = fragment.position();
                const int end = start + fragment.length();
                // One link may be cut into fragments by its formatting.
                if (!m_links.empty() && m_ends.back() == start
                    && m_hrefs.back() == fragment.charFormat().anchorHref()) {
                    m_ends.back() = end;
                    continue;
                }
                m_starts.push_back(start);
                m_ends.push_back(end);
                m_hrefs.push_back(fragment.charFormat().anchorHref());
                m_links.push_back(nullptr);
            }
        }
        for (std::size_t i = 0; i < m_links.size(); ++i) {
            m_links[i] = new LinkAccessible(this, browser(), m_starts[i], m_ends[i]);
            QAccessible::registerAccessibleInterface(m_links[i]);
        }
        m_starts.clear();
        m_ends.clear();
        m_hrefs.clear();
    }

    // Reading starts at the topic shown, and Tab goes on to its links.
    void caretToTopic(const QString &topic)
    {
        if (topic.isEmpty())
            return;
        // An anchor before a heading names the heading's block; one inside a text, its fragment.
        for (QTextBlock block = browser()->document()->begin(); block.isValid();
             block = block.next()) {
            int at = block.charFormat().anchorNames().contains(topic) ? block.position() : -1;
            for (auto it = block.begin(); at < 0 && !it.atEnd(); ++it) {
                if (it.fragment().charFormat().anchorNames().contains(topic))
                    at = it.fragment().position();
            }
            if (at >= 0) {
                QTextCursor cursor(browser()->document());
                cursor.setPosition(at);
                browser()->setTextCursor(cursor);
                return;
            }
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
    std::vector<int> m_starts;
    std::vector<int> m_ends;
    std::vector<QString> m_hrefs;
};

} // namespace

QAccessibleInterface *helpDocumentAccessible(QTextBrowser *browser)
{
    return new DocumentAccessible(browser);
}

} // namespace lorvane::toolkit
