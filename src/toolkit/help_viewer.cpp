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
    , m_back(new QPushButton(qs(core::msg::help::back), this))
    , m_forward(new QPushButton(qs(core::msg::help::forward), this))
{
    setObjectName(QStringLiteral("helpViewer"));
    setWindowFlag(Qt::Window);
    setWindowTitle(qs(core::msg::help::caption));
    m_browser->setObjectName(QStringLiteral("helpBrowser"));
    m_browser->setAccessibleName(qs(core::msg::help::caption));
    m_browser->setOpenExternalLinks(false);
    auto *close = new QPushButton(qs(core::msg::help::close), this);

    m_back->setEnabled(false);
    m_forward->setEnabled(false);
    connect(m_back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QPushButton::clicked, m_browser, &QTextBrowser::forward);
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QWidget::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QWidget::setEnabled);
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_back);
    buttons->addWidget(m_forward);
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
        m_loadedFile.clear();
        m_browser->clearHistory();
        m_browser->setPlainText(
            qs(core::msg::fillIn(core::msg::help::missingFile, utf8(helpFile))));
    } else {
        // The file is ours and HTML, whatever its name says.
        QUrl url = QUrl::fromLocalFile(QFileInfo(helpFile).absoluteFilePath());
        url.setFragment(QStringLiteral("contexte%1").arg(context));
        m_loadedFile = helpFile;
        m_browser->setSource(url, QTextDocument::HtmlResource);
    }
    show();
    raise();
    activateWindow();
}

} // namespace lorvane::toolkit
