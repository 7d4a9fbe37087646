/*
 * Writes a browser pane's events into the shared status text and progress bar. Each handler first
 * asks actsFor, which looks up the active window again through the callback, so a change of window
 * or view takes effect with the next event.
 */
#include "previewstatus.h"

#include "browserprogress.h"
#include "frmmain.h"
#include "previewpane.h"
#include "statustexts.h"

#include <QLineEdit>
#include <QProgressBar>

PreviewStatus::PreviewStatus(StatusControls controls, std::function<frmMain *()> activeWindow)
    : m_controls(controls)
    , m_activeWindow(std::move(activeWindow))
{
}

PreviewPane *PreviewStatus::shownPreview() const
{
    const frmMain *window = m_activeWindow();
    return window ? PreviewPane::shownIn(window->previewPane()) : nullptr;
}

bool PreviewStatus::actsFor(const PreviewPane *browser) const
{
    // The null test matters: with no preview shown, shownPreview() is null too, and a null browser
    // would compare equal.
    return browser && browser == shownPreview();
}

void PreviewStatus::WebBrowser_StatusTextChange(const PreviewPane *browser, const QString &text)
{
    if (actsFor(browser))
        m_controls.txtStatus->setText(text);
}

void PreviewStatus::WebBrowser_ProgressChange(const PreviewPane *browser, int progress, int maximum)
{
    if (!actsFor(browser))
        return;
    const ProgressBarState state = progressBarState(progress, maximum, m_controls.StatusBar->isVisible());
    QProgressBar *bar = m_controls.pStatus;
    // The range goes in before the value, because a progress bar ignores a value outside its
    // current range.
    bar->setMinimum(state.minimum);
    bar->setMaximum(state.maximum);
    bar->setValue(state.value);
    bar->setVisible(state.visible);
}

void PreviewStatus::WebBrowser_NavigateComplete2(const PreviewPane *browser, const QString &)
{
    if (!actsFor(browser))
        return;
    m_controls.txtStatus->setText(StatusTexts::done());
    m_controls.pStatus->hide();
}

void PreviewStatus::WebBrowser_NavigateError(const PreviewPane *browser, const QString &text)
{
    if (!actsFor(browser))
        return;
    m_controls.txtStatus->setText(text);
    m_controls.pStatus->hide();
}
