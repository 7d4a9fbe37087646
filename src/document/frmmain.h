#pragma once

#include "document.h"

#include <QWidget>

class FrameInterface;
class QMenu;
class QTimer;
class RichTextBox;
struct AppContext;

// A document window: shows one document in its editor, with the popup menu and the close box.
class frmMain : public QWidget {
    Q_OBJECT

    // Made first: the public names below refer into the document.
    AppContext &m_context;
    FrameInterface &m_frame;
    QWidget *m_picEdit;
    RichTextBox *m_richTextBox;
    Document *m_document;

public:
    explicit frmMain(AppContext &context, QWidget *parent = nullptr);
    ~frmMain() override;

    // The document's state, under the names every caller knows; the document alone changes it.
    bool Saved() const { return m_document->Saved(); }
    bool SavedBefore() const { return m_document->SavedBefore(); }
    QString SavedBeforePath() const { return m_document->SavedBeforePath(); }
    bool FirstLoad() const { return m_document->FirstLoad(); }
    const FileFormat &format() const { return m_document->format(); }

    void RichTextBox_Change() { m_document->RichTextBox_Change(); }
    void Undo() { m_document->Undo(); }
    void Redo() { m_document->Redo(); }

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);

    Document &document() const { return *m_document; }
    RichTextBox *editor() const { return m_richTextBox; }
    QWidget *editPane() const { return m_picEdit; }
    QWidget *previewPane() const { return m_picPreview; }
    QMenu *popupMenu() const { return m_mnuRight; }
    // The popup's Insert submenu, filled by the layer that knows the insertions.
    QMenu *insertMenu() const { return m_mnuInsert; }
    const EditHistory &history() const { return m_document->history(); }

    // Joins the window's document to the open ones; its unloading or destruction takes it out.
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
    void buildPopup();
    void uncount();
    void applyDefaultFont();
    void showPopupAt(const QPoint &globalPosition);
    void RichTextBox_KeyDown(int key);
    void RichTextBox_MouseDown(Qt::MouseButton button, const QPoint &globalPosition);
    // After a key or mouse button is released: what is typed next takes the default font.
    void RichTextBox_Released();
    void Timer_Timer();

    QString m_caption;
    QWidget *m_picPreview;
    QTimer *m_timer;
    QMenu *m_mnuRight = nullptr;
    QMenu *m_mnuInsert = nullptr;
    bool m_counted = false;
    bool m_unloading = false;
};
