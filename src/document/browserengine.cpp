#include "browserengine.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QOpenGLContext>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

// Qt's own modules reach the application-wide shared OpenGL context through these two exported
// functions, which no public header declares.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT QOpenGLContext *qt_gl_global_share_context();
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);
QT_END_NAMESPACE

namespace {

// Chromium will not start sandboxed as root, so a process running as root, and only such a process,
// turns the sandbox off; every other user keeps it. Read by the engine when it starts.
void allowRootWithoutSandbox()
{
#ifdef Q_OS_UNIX
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", QByteArrayLiteral("1"));
#endif
}

void deleteShareContext()
{
    QOpenGLContext *context = qt_gl_global_share_context();
    qt_gl_set_global_share_context(nullptr);
    delete context;
}

// The engine draws through an OpenGL context shared with the application's. Made here, at the first
// preview, rather than by Qt::AA_ShareOpenGLContexts at start-up, which costs every start the time of
// making a context. As with that attribute, a context that could not be made (no OpenGL) is set all the
// same: the engine then draws without OpenGL, where it would fail on finding no context at all.
void ensureShareContext()
{
    if (qt_gl_global_share_context())
        return;
    auto *context = new QOpenGLContext;
    context->create();
    qt_gl_set_global_share_context(context);
    qAddPostRoutine(deleteShareContext);
}

// The module beside an installed program, or the one built with it when it runs from its build tree.
QString modulePath()
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QString buildTree = QStringLiteral(TAGWRIGHT_BUILD_TREE);
    if (programFolder == buildTree || programFolder.startsWith(buildTree + u'/'))
        return QStringLiteral(TAGWRIGHT_BROWSER_MODULE_BUILT);
    return QDir::cleanPath(programFolder + u'/' + QStringLiteral(TAGWRIGHT_BROWSER_MODULE_INSTALLED));
}

CreateWebBrowser loadEngine(QString *error)
{
    static QLibrary module;
    static CreateWebBrowser create = nullptr;
    if (create)
        return create;
    allowRootWithoutSandbox();
    ensureShareContext();
    module.setFileName(modulePath());
    create = reinterpret_cast<CreateWebBrowser>(module.resolve(CreateWebBrowserName));
    if (!create && error)
        *error = module.errorString();
    return create;
}

} // namespace

std::unique_ptr<WebBrowser> startWebBrowser(QWidget *parent, WebBrowserEvents events, QString *error)
{
    const CreateWebBrowser create = loadEngine(error);
    return create ? std::unique_ptr<WebBrowser>(create(parent, std::move(events))) : nullptr;
}
