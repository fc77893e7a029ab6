// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/help_viewer.h"

#include "core/messages.h"
#include "toolkit/accessibility.h"
#include "toolkit/help_topics.h"
#include "toolkit/html_nesting.h"
#include "toolkit/placement.h"
#include "toolkit/qt_text.h"
#include "toolkit/rich_text.h"
#include "toolkit/texts.h"

#include <QAbstractTextDocumentLayout>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextTable>
#include <QUrl>
#include <QVBoxLayout>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace lorvane::toolkit {

// Shows a topic of the help file and nothing else: its links move only within the file, and no
// other file, picture or address is ever read.
class HelpBrowser : public QTextBrowser
{
public:
    explicit HelpBrowser(QWidget *parent)
        : QTextBrowser(parent)
    {
        setOpenExternalLinks(false);
        // Reading and Tab start at the topic shown, also after Précédent and Suivant.
        connect(this, &QTextBrowser::sourceChanged, this,
            [this](const QUrl &url) { caretToTopic(url.fragment()); });
    }

    // Shows the topic of html, the help file at file, that holds anchor; the first topic when
    // none does.
    void showDocument(const QUrl &file, const QString &html, const QString &anchor)
    {
        m_file = file;
        m_html = html;
        m_showsDocument = true;
        QUrl url = file;
        if (helpTopic(html, anchor).found)
            url.setFragment(anchor);
        setSource(url, QTextDocument::HtmlResource);
    }

    // Shows a plain text in place of the document, which is forgotten.
    void showProblem(const QString &text)
    {
        m_showsDocument = false;
        m_html.clear();
        clearHistory();
        setPlainText(text);
    }

    // Draws the text shown and the scroll bar once off-screen, while the window manager frames
    // the window at its first showing: the letters of each font, which a first drawing renders,
    // and the threads that Qt shades the scroll bar with are then ready for the first frame.
    void drawAhead()
    {
        // Nothing of it is kept but what the real drawing would have made: one pixel takes the
        // drawing, and the letters go to the fonts' caches whether or not they land on it.
        QImage scratch(1, 1, QImage::Format_RGB32);
        QPainter painter(&scratch);
        const QRect shown(QPoint(0, verticalScrollBar()->value()), viewport()->size());
        painter.translate(-shown.topLeft());
        document()->drawContents(&painter, shown);
        painter.end();
        verticalScrollBar()->grab();
    }

    QVariant loadResource(int type, const QUrl &name) override
    {
        // A topic's address names it in its query; Précédent and Suivant come back to an
        // address without asking doSetSource.
        if (m_showsDocument && type == QTextDocument::HtmlResource
            && name.adjusted(QUrl::RemoveFragment | QUrl::RemoveQuery) == m_file)
            return helpTopic(m_html, name.query()).text(m_html);
        // Every other resource gets an answer, or the document reads it from disk itself (a
        // FIFO waits for good, /dev/zero never ends). Each gets an empty picture, a style sheet
        // too: the document keeps one answer per address whatever was asked, and a picture
        // found without one makes Qt's image handler open the name as a file. A style sheet
        // that is a picture is ignored.
        return blankPicture();
    }

protected:
    // Tab and Backtab go on from the caret to the link after or before it: with no link
    // selected, Qt would start from the document's start or end, whatever the topic shown.
    bool focusNextPrevChild(bool next) override
    {
        QTextCursor cursor = textCursor();
        if (cursor.hasSelection() || !m_showsDocument)
            return QTextBrowser::focusNextPrevChild(next);
        const int at = cursor.position();
        const std::vector<TextLink> links = linksOf(*document());
        const TextLink *found = nullptr;
        for (const TextLink &link : links) {
            if (next ? link.start >= at : link.end <= at) {
                found = &link;
                if (next)
                    break;
            }
        }
        // No link on that side: the focus leaves the text.
        if (!found)
            return QTextEdit::focusNextPrevChild(next);
        cursor.setPosition(found->start);
        cursor.setPosition(found->end, QTextCursor::KeepAnchor);
        // Screen readers hear of the link as a link, as after Qt's own Tab, not as a selection.
        withoutCaretNotices(this, [this, &cursor] { setTextCursor(cursor); });
        return true;
    }

    // Up and Down go over a table by rows, each row read as one line: Qt would go down a column.
    void keyPressEvent(QKeyEvent *event) override
    {
        const int key = event->key();
        QTextCursor cursor = textCursor();
        const auto [table, row] = rowAt(*document(), cursor.position());
        if (!table || (key != Qt::Key_Up && key != Qt::Key_Down)
            || (event->modifiers() & ~Qt::KeypadModifier)) {
            QTextBrowser::keyPressEvent(event);
            return;
        }
        if (key == Qt::Key_Up) {
            cursor.setPosition(row > 0 ? table->cellAt(row - 1, 0).firstPosition()
                                       : std::max(0, table->firstPosition() - 1));
        } else if (row + 1 < table->rows()) {
            cursor.setPosition(table->cellAt(row + 1, 0).firstPosition());
        } else {
            // Past the table's end mark, an empty line of no text.
            cursor.setPosition(table->lastPosition() + 1);
            if (cursor.block().length() <= 1)
                cursor.movePosition(QTextCursor::NextBlock);
        }
        setTextCursor(cursor);
        event->accept();
    }

    // Links, Précédent and Suivant go to the topic that holds the anchor. Anything outside the
    // help file, and an anchor that no topic holds, is not followed: the viewer stays where it
    // was.
    void doSetSource(const QUrl &url, QTextDocument::ResourceType type) override
    {
        const QUrl target = source().resolved(url);
        if (!m_showsDocument || target.adjusted(QUrl::RemoveFragment | QUrl::RemoveQuery) != m_file)
            return;
        const QString anchor = target.fragment();
        const HelpTopic topic = helpTopic(m_html, anchor);
        if (!topic.found && !anchor.isEmpty())
            return;
        // Each topic has an address of its own: Qt parses the document again only when the
        // address without its fragment changes, and not for a later call at the same topic.
        QUrl address = m_file;
        address.setQuery(topic.name);
        address.setFragment(anchor.isEmpty() ? QString() : anchor);
        QTextBrowser::doSetSource(address, type);
    }

private:
    static QImage blankPicture()
    {
        QImage picture(1, 1, QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        return picture;
    }

    void caretToTopic(const QString &topic)
    {
        if (topic.isEmpty())
            return;
        // An anchor before a heading names the heading's block; one inside a text, its fragment.
        for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
            int at = block.charFormat().anchorNames().contains(topic) ? block.position() : -1;
            for (auto it = block.begin(); at < 0 && !it.atEnd(); ++it) {
                if (it.fragment().charFormat().anchorNames().contains(topic))
                    at = it.fragment().position();
            }
            if (at >= 0) {
                QTextCursor cursor(document());
                cursor.setPosition(at);
                setTextCursor(cursor);
                return;
            }
        }
    }

    // The help file and its text.
    QUrl m_file;
    QString m_html;
    bool m_showsDocument = false;
};

namespace {

enum class Refusal { Unreadable, TooLarge, TooDeep };

struct HelpText
{
    QString html;
    std::optional<Refusal> refusal;
};

// Reads a regular file of at most maxFileSize bytes whose elements nest no deeper than the
// viewer lays out at once. The open never waits: a FIFO or a device is refused at once, before
// anything is read from it.
HelpText readHelpFile(const QString &path)
{
    constexpr qint64 maxSize = HelpViewer::maxFileSize;
    const int fd
        = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return { {}, Refusal::Unreadable };
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return { {}, Refusal::Unreadable };
    }
    struct stat status
    {
    };
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
        return { {}, Refusal::Unreadable };
    if (status.st_size > maxSize)
        return { {}, Refusal::TooLarge };
    // The file may have grown since: read one byte more than allowed to see it.
    const QByteArray bytes = file.read(maxSize + 1);
    if (bytes.size() > maxSize)
        return { {}, Refusal::TooLarge };
    if (file.error() != QFileDevice::NoError)
        return { {}, Refusal::Unreadable };
    QString html = QString::fromUtf8(bytes);
    if (const HtmlNesting nesting = htmlNesting(html, HelpViewer::maxNesting);
        nesting.elements > HelpViewer::maxNesting || nesting.tables > HelpViewer::maxTableNesting)
        return { {}, Refusal::TooDeep };
    return { std::move(html), std::nullopt };
}

std::string_view refusalText(Refusal refusal)
{
    switch (refusal) {
    case Refusal::Unreadable:
        return msg::help::missingFile;
    case Refusal::TooLarge:
        return msg::help::tooLarge;
    case Refusal::TooDeep:
        return msg::help::tooDeep;
    }
    return msg::help::missingFile;
}

} // namespace

HelpViewer::HelpViewer(const QString &programTitle)
    : m_browser(new HelpBrowser(this))
{
    const QString caption = qs(core::msg::fillIn(msg::help::caption, utf8(programTitle)));
    setObjectName(QStringLiteral("helpViewer"));
    setWindowFlag(Qt::Window);
    setWindowTitle(caption);
    m_browser->setObjectName(QStringLiteral("helpBrowser"));
    m_browser->setAccessibleName(caption);
    auto *back = new QPushButton(qs(msg::help::back), this);
    auto *forward = new QPushButton(qs(msg::help::forward), this);
    auto *close = new QPushButton(qs(msg::help::close), this);

    // Return presses a focused button here too, as in the program's dialogs.
    for (QPushButton *button : { back, forward, close })
        button->setAutoDefault(true);
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, m_browser, &QTextBrowser::forward);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QWidget::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QWidget::setEnabled);
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(back);
    buttons->addWidget(forward);
    buttons->addStretch();
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(m_browser);
    keepPlaceAcrossOpenings(*this);
    // Hidden at the first showing until its text is set, the browser keeps its place meanwhile.
    QSizePolicy policy = m_browser->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    m_browser->setSizePolicy(policy);
    // The first size fits the screen at any scale: one pixel is left over, since the work area
    // in our pixels is rounded, up at some scales (334.67 of them at 300 % of 1004 shows as 335).
    const QSize wanted(560, 480);
    resize(screen() ? wanted.boundedTo(screen()->availableGeometry().size().shrunkBy(
               frameMarginsOf(*this) + QMargins(0, 0, 1, 1)))
                    : wanted);
    // The text is laid out at the browser's width when it is set: give the browser its width
    // now, not at the first showing, or the whole text is laid out twice.
    layout->activate();
}

void HelpViewer::closeEvent(QCloseEvent *event)
{
    // Only hidden: the window comes back at the next call for help. An accepted close would
    // destroy its native window, and Qt then keeps one stale connection to it for each opening.
    hide();
    event->ignore();
}

void HelpViewer::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && !(event->modifiers() & ~Qt::KeypadModifier)) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void HelpViewer::showTopic(const QString &helpFile, int context)
{
    // The help is longer than the window: laid out beside its scroll bar from the start, not
    // first across the whole width and then again once the scroll bar shows.
    m_browser->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    const bool first = !std::exchange(m_shownBefore, true);
    if (first) {
        // Mapped before its first topic is read and laid out: the window manager frames the
        // window meanwhile. The browser waits hidden, since QTextBrowser puts the wait cursor on
        // every window while it loads a visible browser.
        m_browser->hide();
        show();
    }
    const HelpText text = readHelpFile(helpFile);
    if (text.refusal) {
        m_browser->showProblem(qs(core::msg::fillIn(refusalText(*text.refusal), utf8(helpFile))));
    } else {
        // The file is ours and HTML, whatever its name says.
        m_browser->showDocument(QUrl::fromLocalFile(QFileInfo(helpFile).absoluteFilePath()),
            text.html, QStringLiteral("contexte%1").arg(context));
    }
    m_browser->show();
    show();
    // Laid out to its end now, not bit by bit from a timer after the first frame: the scroll
    // bar would move and the window be drawn again once the last bit is laid out.
    QTextDocument *document = m_browser->document();
    document->documentLayout()->blockBoundingRect(document->lastBlock());
    if (first)
        m_browser->drawAhead();
    // A text that fits, such as a refusal, goes without.
    m_browser->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Each call for help is heard at its topic, whatever had the focus when the window closed.
    m_browser->setFocus(Qt::OtherFocusReason);
    raise();
    activateWindow();
}

} // namespace lorvane::toolkit
