#pragma once

#include <QDialog>
#include <QTabBar>

#include <memory>

class OpenPanes;
class QCheckBox;
class QPushButton;
class TemplateList;
struct AppContext;

// The start-up screen: a first page from a template, from the folder tree or from the recent list,
// and the choice to see this screen again at the next start.
class frmStartUp final : public QDialog {
    Q_OBJECT

public:
    frmStartUp(AppContext &context, QWidget *parent);
    ~frmStartUp() override;

    QTabBar *TabStrip;
    QWidget *picNew;
    TemplateList *lNew;
    // The Open dialog's Existing and Recent panes; this screen's tab strip chooses between them. Made
    // when first asked for, as the first showing of their tabs does: the screen opens on its New tab.
    OpenPanes *panes();
    QPushButton *cmdOpen;
    QPushButton *cmdCancel;
    QCheckBox *Check;

private:
    void TabStrip_Click();
    void cmdOpen_Click();
    void rememberNotToShow();

    AppContext &m_context;
    OpenPanes *m_panes = nullptr;
    // The panes' own tab strip, which they still read, outside this screen's widgets.
    std::unique_ptr<QTabBar> m_panesTabs;
};
