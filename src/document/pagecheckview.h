#pragma once

#include "checkmessage.h"

#include <QObject>

class CheckPane;
class PageChecker;
class Preferences;
class QSplitter;
class frmMain;

// A document window's Check Page: its text checked by Tidy a moment after each pause, the messages in a
// pane under the editor and wavy marks in the text. Each window has its own, made when first switched on
// and kept, on or off, while the window lives.
class PageCheckView final : public QObject {
    Q_OBJECT

public:
    // The window's view, made on the first call.
    static PageCheckView *in(frmMain *window, Preferences &preferences);
    // Null while it has never been switched on.
    static PageCheckView *findIn(const frmMain *window);
    static bool isOnIn(const frmMain *window);

    bool isOn() const;
    // On, the pane shows and the text is checked at once and after each pause; off, pane and marks go.
    void setOn(bool on);

    PageChecker *checker() const { return m_checker; }
    CheckPane *pane() const { return m_pane; }
    QSplitter *splitter() const { return m_splitter; }
    // The latest result for the text as it is.
    const CheckResult &result() const;

signals:
    // A new result is shown.
    void resultShown();

private:
    PageCheckView(frmMain *window, Preferences &preferences);
    void showResult();
    void showMarks();
    void goTo(int position);

    frmMain *m_window;
    Preferences &m_preferences;
    PageChecker *m_checker;
    QSplitter *m_splitter;
    CheckPane *m_pane;
    bool m_splitMade = false;
};
