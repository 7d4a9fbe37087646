#pragma once

#include "documentfile.h"
#include "edithistory.h"

#include <QWidget>

class QMenu;
class QTimer;
class RichTextBox;
struct AppContext;

// A document window: edits the source of one page and keeps its save state.
class frmMain : public QWidget
{
    Q_OBJECT

public:
    explicit frmMain(AppContext &context, QWidget *parent = nullptr);
    ~frmMain() override;

    bool Saved = false;
    bool SavedBefore = false;
    QString SavedBeforePath;
    bool FirstLoad = false;
    // How the document's file is written: its encoding and line ends (UTF-8 and CR LF for a new page).
    FileFormat format;

    void RichTextBox_Change();
    void Undo();
    void Redo();

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);

    RichTextBox *editor() const { return m_richTextBox; }
    QWidget *editPane() const { return m_picEdit; }
    QWidget *previewPane() const { return m_picPreview; }
    // The menus this window shows in the frame's menu bar while it is active.
    QList<QMenu *> menuBarMenus() const { return m_menus; }
    QMenu *popupMenu() const { return m_mnuRight; }
    const EditHistory &history() const { return m_EditHistory; }

    // While held, the change handling leaves its colouring pass for later, and release runs it once.
    // Opening a page sets the font of the whole text between its first two change handlings: done
    // before the colours split the text into runs, that costs one format change instead of thousands.
    void holdColoring();
    void releaseColoring();

    // Counts the window among the open documents; its destruction uncounts it.
    void markCounted();
    // Closes the window at once, without the deferred close of the close box.
    void unload();

    // The window clipboard commands of its own Edit menu and popup.
    void windowCopy();
    void windowCut();
    void windowPaste();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildMenus();
    void recordSnapshot();
    void colorAroundCaret();
    void showSnapshot(const EditHistory::Step &step);
    void uncount();
    void applyDefaultFont();
    void showPopupAt(const QPoint &globalPosition);
    void RichTextBox_KeyDown(int key);
    void RichTextBox_MouseDown(Qt::MouseButton button, const QPoint &globalPosition);
    // After a key or mouse button is released: what is typed next takes the default font.
    void RichTextBox_Released();
    void Timer_Timer();
    void updateFrameView();

    AppContext &m_context;
    QString m_caption;
    QWidget *m_picEdit;
    RichTextBox *m_richTextBox;
    QWidget *m_picPreview;
    QTimer *m_timer;
    QList<QMenu *> m_menus;
    QMenu *m_mnuRight = nullptr;
    EditHistory m_EditHistory;
    bool SuppressHistory = false;
    bool m_coloringHeld = false;
    bool m_coloringPending = false;
    bool m_counted = false;
    bool m_unloading = false;
};
