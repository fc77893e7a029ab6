// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QTextBrowser;

namespace lorvane::toolkit {

// The help window: shows a topic of the help file and leaves the program usable beside it.
class HelpViewer : public QWidget
{
    Q_OBJECT

public:
    HelpViewer();

    // Shows the topic of a context number; a file that cannot be read is reported in the window.
    void showTopic(const QString &helpFile, int context);

private:
    QTextBrowser *m_browser;
};

} // namespace lorvane::toolkit
