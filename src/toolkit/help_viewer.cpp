// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/help_viewer.h"

#include "core/messages.h"
#include "toolkit/qt_text.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace lorvane::toolkit {

HelpViewer::HelpViewer()
    : m_browser(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("helpViewer"));
    setWindowFlag(Qt::Window);
    setWindowTitle(qs(core::msg::help::caption));
    m_browser->setObjectName(QStringLiteral("helpBrowser"));
    m_browser->setAccessibleName(qs(core::msg::help::caption));
    m_browser->setOpenExternalLinks(false);
    auto *back = new QPushButton(qs(core::msg::help::back), this);
    auto *forward = new QPushButton(qs(core::msg::help::forward), this);
    auto *close = new QPushButton(qs(core::msg::help::close), this);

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
    resize(560, 480);
}

void HelpViewer::showTopic(const QString &helpFile, int context)
{
    // Stay usable while a modal window of the program shows.
    if (QWidget *modal = QApplication::activeModalWidget(); modal && modal != this) {
        const bool visible = isVisible();
        setParent(modal, Qt::Window);
        if (visible)
            show();
    }
    QFile file(helpFile);
    if (!file.open(QIODevice::ReadOnly)) {
        m_browser->clearHistory();
        m_browser->setPlainText(
            qs(core::msg::fillIn(core::msg::help::missingFile, utf8(helpFile))));
    } else {
        // The file is ours and HTML, whatever its name says.
        QUrl url = QUrl::fromLocalFile(QFileInfo(helpFile).absoluteFilePath());
        url.setFragment(QStringLiteral("contexte%1").arg(context));
        m_browser->setSource(url, QTextDocument::HtmlResource);
    }
    show();
    raise();
    activateWindow();
}

} // namespace lorvane::toolkit
