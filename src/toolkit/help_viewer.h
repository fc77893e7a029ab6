// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/last_frame.h"

#include <QWidget>

namespace lorvane::toolkit {

class HelpBrowser;

// The help window: shows a topic of the help file and leaves the program usable beside it.
class HelpViewer : public HidesAfterLastFrame<QWidget>
{
    Q_OBJECT

public:
    // Its caption names the program by programTitle.
    explicit HelpViewer(const QString &programTitle);

    // Shows the topic of a context number. A file that cannot be read, is not a regular file,
    // is too large or nests too deep is reported in the window.
    void showTopic(const QString &helpFile, int context);

    // The largest help file shown, in bytes.
    static constexpr qint64 maxFileSize = 4 * 1024 * 1024;
    // The deepest nesting of its elements, and of tables among them, shown: far beyond what
    // the help needs, and laid out at once (a table within a table doubles the time).
    static constexpr int maxNesting = 64;
    static constexpr int maxTableNesting = 4;

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    HelpBrowser *m_browser;
    bool m_shownBefore = false;
};

} // namespace lorvane::toolkit
