// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <functional>
#include <utility>
#include <vector>

class QEventLoop;
class QPushButton;

namespace lorvane::toolkit {

// Modal results, as the program has always numbered them.
enum class ModalResult { None = 0, Ok = 1, Cancel = 2 };

// The kinds of bitmap button: each gives a caption and, for some, a behaviour of its own.
enum class BitBtnKind { Custom, Help, Close, Ok, Cancel };

// A window of the program: fixed client area, centred placement, modal display with a modal
// result, a default button (Enter) and a cancel button (Escape). Not a QDialog: what it would
// save, the modal loop, is shorter than undoing its default buttons, done() and focus at show.
class Form : public QMainWindow
{
    Q_OBJECT

public:
    enum class Border { Single, Dialog };
    enum class Placement { CentreAlways, CentreFirstTime };

    explicit Form(QWidget *parent = nullptr);
    ~Form() override;

    // Shows the window modally and returns its modal result once it is hidden again.
    ModalResult showModal();
    // Ends a modal display with this result (None does nothing).
    void setModalResult(ModalResult result);
    ModalResult modalResult() const { return m_modalResult; }

    // Enter clicks it while the focus is not on another button.
    void setDefaultButton(QPushButton *button);
    // Escape clicks it.
    void setCancelButton(QPushButton *button);
    // Gives a button its kind's caption and behaviour.
    void setButtonKind(QPushButton *button, BitBtnKind kind);
    // A click on the button ends the modal display with this result.
    void setButtonModalResult(QPushButton *button, ModalResult result);

    // Gives a button one of the program's pictures when the window first shows (at once if it
    // has): most windows never show, and drawing a picture takes longer than the button.
    void setButtonPictureOnShow(QPushButton *button, const char *name, int size);
    // Runs once, just after the window's first frame is drawn.
    void afterFirstFrame(std::function<void()> work);

    // While one lives, the windows made build their contents only when they first show or
    // ensureBuilt() asks for them: for the instances made at start-up that nothing shows.
    class BuildLater
    {
    public:
        BuildLater() { ++s_buildLater; }
        ~BuildLater() { --s_buildLater; }
        BuildLater(const BuildLater &) = delete;
        BuildLater &operator=(const BuildLater &) = delete;
    };
    // Builds the contents now if they were left for later.
    void ensureBuilt();

protected:
    // Builds the window's contents (its controls and their settings) now, or when first needed
    // if a BuildLater lives.
    void buildContents(std::function<void()> build);
    // Fixes the window's size around a client area (the part below the menu bar).
    void setClientArea(int width, int height, Border border = Border::Single);
    // CentreFirstTime: centred when first shown, then back where it was at each opening.
    void setPlacement(Placement placement);

    void setVisible(bool visible) override;
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void setThemePicture(QPushButton *button, const char *themeName, const char *ours);
    void frameDefaultButton();
    void runAfterFirstFrame();
    // The steps of a show, in their order: the pictures waiting for it drawn, the window centred,
    // and once, at the first show, what that show prepares (the theme's pictures after the first
    // frame, the default frame following the focus, the labels as wide as their text).
    void drawPictures();
    void placeCentred();
    void prepareFirstShow();
    void themePicturesAfterFirstFrame();
    void followFocusWithDefaultFrame();
    void widenLabelsToTheirText();

    struct Picture
    {
        QPushButton *button;
        const char *name;
        int size;
    };

    QEventLoop *m_loop = nullptr;
    std::vector<Picture> m_pictures;
    std::vector<std::pair<QPushButton *, const char *>> m_themePictures;
    std::vector<std::function<void()>> m_afterFirstFrame;
    std::function<void()> m_build;
    static inline int s_buildLater = 0;
    bool m_firstFramePending = false;
    ModalResult m_modalResult = ModalResult::None;
    QPushButton *m_defaultButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QList<QPushButton *> m_buttons;
    QPushButton *m_framed = nullptr;
    Placement m_placement = Placement::CentreAlways;
    bool m_shownBefore = false;
};

// Gives a button one of the program's pictures (a name from the icons resource, a literal) at
// its size; a form that has not shown yet draws it when it first shows.
void setButtonPicture(QPushButton *button, const char *name, int size = 16);

} // namespace lorvane::toolkit
