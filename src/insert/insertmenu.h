#pragma once

#include <QColor>
#include <QObject>
#include <QString>

#include <functional>

class Document;
class QMenu;
class QWidget;
class RichTextBox;
class frmMain;
struct AppContext;

// Adds every item of a document window's Insert submenu, in menu order; each replaces the editor's selection
// with the text it builds. The menu owns what the items remember between uses.
void fillInsertMenu(frmMain &window, AppContext &context);

// The Insert submenu's items and what they remember in one window: the colour last chosen.
class InsertMenu final : public QObject {
    Q_OBJECT

public:
    InsertMenu(frmMain &window, AppContext &context);

private:
    struct Item {
        QString caption;
        QString name;
        std::function<void()> run; // none for a submenu
        QList<Item> items; // a submenu's items
    };

    QList<Item> items();
    void addItems(QMenu *menu, const QList<Item> &items);
    Item fixed(const QString &caption, const QString &name, const QString &text);
    Item dialog(const QString &caption, const QString &name, const std::function<QString(QWidget *)> &show);

    QWidget *dialogParent() const;
    // Shows what ask shows, parented to the frame; false when the window closed meanwhile, and then the
    // caller returns at once, touching no member.
    bool windowOutlives(const std::function<void(QWidget *)> &ask);
    // Inserts what ask built, unless it is empty or the window closed while it asked.
    void askAndInsert(const std::function<QString(QWidget *)> &ask);
    void insert(const QString &text);
    // What asks for a number and inserts it as the attribute; says in the status text why nothing went in.
    void insertNumber(const QString &prompt, const QString &word, const QString &what);
    void tellInStatus(const QString &text);
    void mnucomment_Click();
    void mnumarque_Click();
    void mnupara_Click();
    void mnupre_Click();
    void mnubgcolor_Click();
    void mnufontname_Click();

    RichTextBox &m_editor;
    Document &m_document;
    AppContext &m_context;
    // Black until a colour is chosen; a cancelled colour dialog keeps the last one.
    QColor m_color = Qt::black;
};
