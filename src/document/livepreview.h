#pragma once

#include "textcodec.h"

#include <QFutureWatcher>
#include <QObject>

class LivePane;
class QSplitter;
class QTimer;
class frmMain;

// A document window's live preview: the editor split with a pane that shows its text a moment after the
// user pauses, read from memory, never from disk. Each window has its own, made when first switched on
// and kept, on or off, while the window lives.
class LivePreview final : public QObject {
    Q_OBJECT

public:
    // How long the user pauses before the pane shows what was typed.
    static constexpr int PauseMs = 300;

    // The window's live preview, made on the first call. A new page's relative addresses resolve against
    // the program folder, where the templates' pictures are.
    static LivePreview *in(frmMain *window, const QString &programFolder);
    // Null while it has never been switched on.
    static LivePreview *findIn(const frmMain *window);
    // Whether the window shows its live preview; false while it has none.
    static bool isOnIn(const frmMain *window);

    bool isOn() const { return m_on; }
    // On, the pane shows the text at once and after each pause; off, the editor has the window again.
    void setOn(bool on);

    LivePane *pane() const { return m_pane; }
    QSplitter *splitter() const { return m_splitter; }
    // The file the page is shown as: the document's own, or for a new page one named after it in the
    // program folder.
    QString pagePath() const;

signals:
    // The pane has shown a page whole: the latest text, with no newer one waiting or due, or a page a link
    // led to.
    void pageShown();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    LivePreview(frmMain *window, const QString &programFolder);
    // Takes the text and makes its bytes; a refresh due while one is under way waits for its end.
    void refresh();
    void showBytes();
    void showNewerText();
    void LivePane_LoadEnded(bool shown);
    void LivePane_LoadGaveUp();
    void RichTextBox_Change();
    // Side by side when the window is wider than tall, one above the other otherwise.
    void followShape();

    frmMain *m_window;
    QString m_programFolder;
    QSplitter *m_splitter;
    LivePane *m_pane;
    QTimer *m_pause;
    // The page's bytes, made away from the typing thread.
    QFutureWatcher<QByteArray> *m_bytes;
    QString m_bytesPath;
    // The text the bytes are made of, for a refresh in place.
    QString m_bytesText;
    EncodedForm m_bytesEncoding;
    bool m_makingBytes = false;
    // A refresh came due while one was under way: the text has changed since that one took it.
    bool m_newerText = false;
    bool m_on = false;
    bool m_splitMade = false;
};
