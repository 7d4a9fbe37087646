/*
 * Fills the Insert menu from a tree of items and puts the chosen text into the editor. An item
 * either opens a submenu or runs an action: a fixed text, a dialog, a prompt for a number, or a
 * method of its own. Anything modal goes through windowOutlives, which tells whether the window
 * still exists afterwards; only then may members be used again. Texts for the page then pass
 * through insert, while a font choice is applied to the selection directly.
 */
#include "insertmenu.h"

#include "appcontext.h"
#include "clipboardtext.h"
#include "fixedtexts.h"
#include "frmembed.h"
#include "frmfieldset.h"
#include "frmframecol.h"
#include "frmframerow.h"
#include "frmframesrc.h"
#include "frmhr.h"
#include "frmhyp.h"
#include "frmimg.h"
#include "frmlist.h"
#include "frmmain.h"
#include "frmmarque.h"
#include "frmobject.h"
#include "frmpara.h"
#include "frmpre.h"
#include "frmsubmit.h"
#include "frmtable.h"
#include "frmtxt.h"
#include "frmtxtarea.h"
#include "mediabuilders.h"
#include "menutexts.h"
#include "prompts.h"
#include "richtextbox.h"

#include <QApplication>
#include <QClipboard>
#include <QFont>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>

void fillInsertMenu(frmMain &window, AppContext &context)
{
    // No pointer is kept: the constructor makes the window's insert menu the parent, which deletes
    // this object along with itself.
    new InsertMenu(window, context);
}

InsertMenu::InsertMenu(frmMain &window, AppContext &context)
    : QObject(window.insertMenu())
    , m_editor(*window.editor())
    , m_document(window.document())
    , m_context(context)
{
    addItems(window.insertMenu(), items());
}

// Describes the menu from top to bottom as caption, object name, action and child items. Captions
// are translated; the object names and the markup are not, so they stay the same in each language.
QList<InsertMenu::Item> InsertMenu::items()
{
    // The lambdas below capture this reference by reference. That refers to the object itself and
    // not to the local name, so it stays valid after the method returns, for as long as the
    // prompts object lives.
    Prompts &prompts = m_context.prompts;
    return {
        { tr("Text"), QStringLiteral("mnutxt1"), {},
            { dialog(tr("Text"), QStringLiteral("mnutxt"),
                  [](QWidget *parent) { return frmtxt(parent).Gettxtdata(); }),
                fixed(tr("Bold Start"), QStringLiteral("mnuboldstart"), QStringLiteral("<b>")),
                fixed(tr("Bold Close"), QStringLiteral("mnuboldclose"), QStringLiteral("</b>")),
                fixed(tr("Italic Start"), QStringLiteral("mnuitalicstart"), QStringLiteral("<i>")),
                fixed(tr("Italic Close"), QStringLiteral("mnuitalicclose"), QStringLiteral("</i>")),
                fixed(tr("UnderLine Start"), QStringLiteral("mnuunderstart"), QStringLiteral("<u>")),
                fixed(tr("UnderLine Close"), QStringLiteral("mnuunderclose"), QStringLiteral("</u>")),
                fixed(tr("Strike Start"), QStringLiteral("mnustrike"), QStringLiteral("<strike>")),
                fixed(tr("Strike Close"), QStringLiteral("mnustrikeclose"), QStringLiteral("</strike>")) } },
        { tr("Script"), QStringLiteral("mnuscript"), {},
            { fixed(tr("Ip Script"), QStringLiteral("mnuipscript"), ipScriptText()) } },
        { tr("Multimedia"), QStringLiteral("mnumulti"), {},
            { dialog(tr("Object"), QStringLiteral("mnuobject"),
                  [&prompts](QWidget *parent) { return frmobject(prompts, parent).Getobjectdata(); }),
                dialog(tr("Embed"), QStringLiteral("mnuembed"),
                    [&prompts](QWidget *parent) { return frmembed(prompts, parent).Getembeddata(); }),
                { tr("Marque"), QStringLiteral("mnumarque"), [this] { mnumarque_Click(); }, {} },
                dialog(tr("Image"), QStringLiteral("mnuimg"),
                    [&prompts](QWidget *parent) { return frmimg(prompts, parent).Getimgdata(); }) } },
        { tr("Symbol"), QStringLiteral("mnusymbol"), {},
            { fixed(tr("Bullet"), QStringLiteral("mnubull"), QStringLiteral("&bull;")),
                fixed(tr("TradeMark"), QStringLiteral("mnutrade"), QStringLiteral("&trade;")),
                fixed(tr("Summation"), QStringLiteral("mnusum"), QStringLiteral("&sum;")),
                fixed(tr("Square root"), QStringLiteral("mnuroot"), QStringLiteral("&radic;")),
                fixed(tr("Greek Alpha"), QStringLiteral("mnualpha"), QStringLiteral("&alpha;")),
                fixed(tr("Greek Delta"), QStringLiteral("mnudelta"), QStringLiteral("&delta;")) } },
        { tr("Size"), QStringLiteral("mnusize1"), {},
            { { tr("Height"), QStringLiteral("mnuheight"),
                  [this] { insertNumber(tr("Enter height"), QStringLiteral("Height="), tr("height")); }, {} },
                { tr("Width"), QStringLiteral("mnuwidth"),
                    [this] { insertNumber(tr("Enter width"), QStringLiteral("Width="), tr("width")); }, {} },
                { tr("Size"), QStringLiteral("mnusize"),
                    [this] { insertNumber(tr("Enter size"), QStringLiteral("Size="), tr("size")); }, {} } } },
        { tr("Works"), QStringLiteral("mnuworks"), {},
            { dialog(tr("Text Area"), QStringLiteral("mnutxtarea"),
                  [](QWidget *parent) { return frmtxtarea(parent).Gettxtareadata(); }),
                dialog(tr("Field Set"), QStringLiteral("mnufieldset"),
                    [](QWidget *parent) { return frmfieldset(parent).Getfieldsetdata(); }),
                dialog(tr("Table"), QStringLiteral("mnutable"),
                    [](QWidget *parent) { return frmtable(parent).Gettabledata(); }),
                fixed(tr("Address"), QStringLiteral("mnuaddress"), QStringLiteral("<address></address>")) } },
        { tr("Special Input"), QStringLiteral("Mnuspecial"), {},
            { dialog(tr("Input"), QStringLiteral("mnuinput"),
                  [&prompts](QWidget *parent) { return frmsubmit(prompts, parent).Getsubmitdata(); }),
                dialog(tr("Select"), QStringLiteral("mnuselect"),
                    [&prompts](QWidget *parent) { return frmlist(prompts, parent).Getlistdata(); }),
                dialog(tr("Hyper Link"), QStringLiteral("mnuhyp"),
                    [&prompts](QWidget *parent) { return frmhyp(prompts, parent).Gethypdata(); }) } },
        { tr("Frame"), QStringLiteral("mnuframe"), {},
            { dialog(tr("Frameset Row"), QStringLiteral("mnuframerow"),
                  [&prompts](QWidget *parent) { return frmframerow(prompts, parent).Getframerowdata(); }),
                dialog(tr("Frameset Col"), QStringLiteral("mnuframecol"),
                    [&prompts](QWidget *parent) { return frmframecol(prompts, parent).Getframecoldata(); }),
                dialog(tr("Frame Source"), QStringLiteral("mnuframesrc"),
                    [&prompts](
                        QWidget *parent) { return frmframesrc(prompts, parent).Getframesrcdata(); }) } },
        { tr("Comment"), QStringLiteral("mnucomment"), [this] { mnucomment_Click(); }, {} },
        { tr("Paragraph"), QStringLiteral("mnupara"), [this] { mnupara_Click(); }, {} },
        fixed(tr("Break"), QStringLiteral("mnubr"), QStringLiteral("<br>")),
        dialog(tr("Head Line"), QStringLiteral("mnuhr"),
            [](QWidget *parent) { return frmhr(parent).Gethrdata(); }),
        { tr("Bgcolor"), QStringLiteral("mnubgcolor"), [this] { mnubgcolor_Click(); }, {} },
        fixed(tr("Center"), QStringLiteral("mnucenter"), QStringLiteral("<center></center>")),
        fixed(tr("Big"), QStringLiteral("mnubig"), QStringLiteral("<big></big>")),
        fixed(tr("Small"), QStringLiteral("mnusmall"), QStringLiteral("<small></small>")),
        fixed(tr("Font"), QStringLiteral("mnufont"), QStringLiteral("<font></font>")),
        { tr("Font Name"), QStringLiteral("mnufontname"), [this] { mnufontname_Click(); }, {} },
        { tr("Pre"), QStringLiteral("mnupre"), [this] { mnupre_Click(); }, {} },
    };
}

// Turns the item tree into menus and actions, calling itself for each submenu.
void InsertMenu::addItems(QMenu *menu, const QList<Item> &items)
{
    for (const Item &item : items) {
        // A missing action is what marks a submenu. The outer Size item has none and becomes a
        // menu; its children Height, Width and Size each have one and become actions in it.
        if (!item.run) {
            QMenu *submenu = menu->addMenu(item.caption);
            submenu->setObjectName(item.name);
            // A submenu is two objects, the menu and the action that opens it, and both get the
            // name so that either can be found by it.
            submenu->menuAction()->setObjectName(item.name);
            addItems(submenu, item.items);
            continue;
        }
        QAction *action = menu->addAction(item.caption);
        action->setObjectName(item.name);
        // With this object as the context, Qt drops the connection when the object is destroyed.
        connect(action, &QAction::triggered, this, item.run);
    }
}

// Makes an item that inserts the same text each time. The text is captured by value, as the
// caller's string is gone by the time the item is chosen.
InsertMenu::Item InsertMenu::fixed(const QString &caption, const QString &name, const QString &text)
{
    return { caption, name, [this, text] { insert(text); }, {} };
}

// Makes an item that shows a dialog and inserts its result. Only the callable is stored; the
// dialog itself is created when the item is chosen and destroyed before the result is inserted.
InsertMenu::Item InsertMenu::dialog(
    const QString &caption, const QString &name, const std::function<QString(QWidget *)> &show)
{
    return { caption, name, [this, show] { askAndInsert(show); }, {} };
}

// Runs something modal and returns whether the editor survived it. After false the caller must
// return at once without using a member, since this object may be gone too. For the same reason
// the callable should leave its answer in the caller's local variables.
bool InsertMenu::windowOutlives(const std::function<void(QWidget *)> &ask)
{
    // The desktop's session end closes every window from inside whatever modal loop runs, this menu's own
    // with them: afterwards only what lives on the stack may be touched.
    const QPointer<RichTextBox> editor(&m_editor);
    ask(dialogParent());
    // The QPointer is on the stack and becomes null when the editor is destroyed, so this test
    // reads no member.
    return !editor.isNull();
}

// Shows a dialog or prompt and inserts the text it returns. An empty text means that there is
// nothing to insert, so a callable that adds tags must itself return an empty text after a cancel.
void InsertMenu::askAndInsert(const std::function<QString(QWidget *)> &ask)
{
    QString text;
    // The order matters: the left side fills the text and proves that the window is still there,
    // and only then is the text tested and inserted.
    if (windowOutlives([&text, &ask](QWidget *parent) { text = ask(parent); }) && !text.isEmpty())
        insert(text);
}

QWidget *InsertMenu::dialogParent() const
{
    return m_editor.window();
}

// The common last step for fixed texts, dialog results, numbers and the background colour.
void InsertMenu::insert(const QString &text)
{
    // What was typed in a dialog goes in as a paste does: the characters the editor keeps for itself as their
    // stand-ins, so the page is saved with them as typed.
    const QString editorText = editorTextFrom(text);
    // The change is handed to the document as a callback, so the document decides when it runs.
    // Capturing the text by reference relies on the callback being run before this method returns.
    m_document.replaceSelection([this, &editorText] { m_editor.setSelText(editorText); });
}

// Prompts for a number and inserts it behind the given word, such as Height=. The last argument
// only names the quantity in the refusal. An answer that gives no number inserts nothing and is
// explained in the status box instead.
void InsertMenu::insertNumber(const QString &prompt, const QString &word, const QString &what)
{
    Prompts &prompts = m_context.prompts;
    QString answer;
    if (!windowOutlives([&](QWidget *parent) {
            answer = prompts.inputBox(parent, prompt, FixedTexts::ApplicationTitle, QString());
        }))
        return;
    // The number is a qint16, so it lies between -32768 and 32767; 40000, for example, could not
    // be represented.
    if (const std::optional<qint16> number = promptedNumber(answer))
        insert(numberAttributeText(word, *number));
    else
        tellInStatus(numberRefusal(what, answer));
}

void InsertMenu::tellInStatus(const QString &text)
{
    // The frame's status box, by its name: the status area belongs to the frame, which the menu cannot see.
    auto *status = m_editor.window()->findChild<QLineEdit *>(QStringLiteral("txtStatus"));
    // A window without such a box gets no message, and the refusal passes silently.
    if (!status)
        return;
    // The frame sets its status back to "Done" as the focus comes back to the editor from the prompt; the
    // reason is shown after that.
    if (m_editor.isAncestorOf(QApplication::focusWidget())) {
        // The editor, or a widget inside it, already has the focus, so there is no later focus
        // change to wait for.
        status->setText(text);
        return;
    }
    // Also taken when no widget has the focus. The connection serves one focus change only, so
    // later ones do not bring the old message back, and it ends with the status box if that is
    // destroyed first. The text is captured by value because this method has long returned by
    // then.
    connect(
        &m_editor, &RichTextBox::GotFocus, status, [status, text] { status->setText(text); },
        Qt::SingleShotConnection);
}

void InsertMenu::mnucomment_Click()
{
    Prompts &prompts = m_context.prompts;
    // A cancelled box answers empty, and the empty comment still goes in.
    askAndInsert([&prompts](QWidget *parent) {
        // The comment is built inside the callable, so askAndInsert tests the finished comment for
        // emptiness and not the answer typed.
        return commentText(
            prompts.inputBox(parent, tr("Enter comment:"), FixedTexts::ApplicationTitle, QString()));
    });
}

void InsertMenu::mnumarque_Click()
{
    Prompts &prompts = m_context.prompts;
    // The direction is filled in even after a cancel, so only the content tells whether Insert was
    // used. Without the test, marqueeText would be called for a cancelled dialog as well.
    askAndInsert([&prompts](QWidget *parent) {
        QString direction;
        const QString content = frmMarque(prompts, parent).GetMarquedata(direction);
        return content.isEmpty() ? QString() : marqueeText(direction, content);
    });
}

void InsertMenu::mnupara_Click()
{
    askAndInsert([](QWidget *parent) {
        // The tags are added only around a content that is not empty; otherwise a cancel would
        // insert an empty pair of paragraph tags.
        const QString content = frmpara(parent).Getparadata();
        return content.isEmpty() ? QString() : QStringLiteral("<p>") + content + QStringLiteral("</p>");
    });
}

void InsertMenu::mnupre_Click()
{
    // The dialog leaves its text on the clipboard, and the page takes it from there.
    askAndInsert([](QWidget *parent) {
        // The returned text serves only as the sign that Insert was pressed with something typed.
        // The condition is evaluated first, so the clipboard is read after the dialog has filled
        // it, and not at all after a cancel.
        return frmpre(parent).Getpredata().isEmpty()
            ? QString()
            : QStringLiteral("<pre>") + QApplication::clipboard()->text() + QStringLiteral("</pre>");
    });
}

void InsertMenu::mnubgcolor_Click()
{
    Prompts &prompts = m_context.prompts;
    // A copy on the stack, because the member could be destroyed while the colour dialog is still
    // using it.
    const QColor before = m_color;
    std::optional<QColor> chosen;
    if (!windowOutlives([&](QWidget *parent) { chosen = prompts.chooseColor(parent, before); }))
        return;
    // Cancelling still inserts, with the colour the dialog held before.
    if (chosen)
        m_color = *chosen;
    // The colour is kept between uses: the next dialog opens with it, and a cancel then inserts it
    // again. Only red, green and blue go on, each from 0 to 255; any transparency is dropped.
    insert(bgcolorText(m_color.red(), m_color.green(), m_color.blue()));
}

// Sets the font name on the editor's selection and inserts no markup. Of the chosen font only the
// family is used; a size or style picked in the dialog has no effect.
void InsertMenu::mnufontname_Click()
{
    Prompts &prompts = m_context.prompts;
    // Read before the dialog opens and held on the stack, so the dialog does not depend on the
    // editor while it is open.
    const QFont before = m_editor.SelFont();
    std::optional<QFont> chosen;
    if (!windowOutlives([&](QWidget *parent) { chosen = prompts.chooseFont(parent, before); }))
        return;
    // The dialog starts at the font the selection has; cancelled, it changes nothing.
    if (chosen)
        m_editor.setSelFontName(chosen->family());
}
