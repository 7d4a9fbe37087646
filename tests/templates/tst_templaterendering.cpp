// The template pages in the browser engine, as a new document's preview shows them: every picture each
// page names is found and drawn, from a build and from an installed copy.
#include "browserengine.h"
#include "buildtemplatepage.h"
#include "pagescript.h"
#include "templatecatalogue.h"
#include "testfiles.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QWidget>

#include <memory>

namespace {

// The engine starts with the first page; under the sanitizers that takes a while.
constexpr int PageTimeout = 60000;

const QString Title = QStringLiteral("New Page 1");

const QStringList PictureNames { "earth.jpg", "earth2.jpg", "Firework.jpg", "Fish.jpg", "Leopard.jpg",
    "Cake.jpg", "Sunflowr.jpg", "Crane.jpg" };

qsizetype pictureCount(const QString &page)
{
    return page.count(QStringLiteral("<img "));
}

} // namespace

class TestTemplateRendering : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    // The pages that name pictures.
    void everyPictureShows_data();
    void everyPictureShows();
    void anInstalledCopyShowsItsPictures();

private:
    // Loads the page as the preview of a new document does, from a file of its own in UTF-8, and returns
    // each picture's natural width as the engine decoded it, -1 for one still loading.
    QList<int> pictureWidthsShown(const QString &page);

    QTemporaryDir m_pages;
    QWidget m_host;
    std::unique_ptr<WebBrowser> m_browser;
    QEventLoop *m_waiting = nullptr;
    QString m_loadError;
};

void TestTemplateRendering::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_pages.isValid());
    const auto ended = [this] {
        if (m_waiting)
            m_waiting->quit();
    };
    WebBrowserEvents events;
    events.loadStarted = [](const QUrl &) {};
    events.loadProgress = [](int) {};
    events.loadEnded = [ended](const QUrl &) { ended(); };
    events.loadFailed = [this, ended](const QUrl &url, const QString &error) {
        m_loadError = url.toString() + u' ' + error;
        ended();
    };
    events.linkHovered = [](const QString &) {};
    QString error;
    // One view for every page: the engine and its helpers start once.
    m_browser = startWebBrowser(&m_host, std::move(events), &error);
    QVERIFY2(m_browser, qPrintable(error));
    m_browser->widget()->resize(800, 600);
    m_host.resize(800, 600);
    m_host.show();
}

QList<int> TestTemplateRendering::pictureWidthsShown(const QString &page)
{
    const QString path = QDir(m_pages.path()).filePath(Title + QStringLiteral(".htm"));
    writeBytes(path, page.toUtf8());
    m_loadError.clear();
    {
        QEventLoop loop;
        m_waiting = &loop;
        // A page that never ends loading shows no pictures, which fails the comparison that follows.
        QTimer::singleShot(PageTimeout, &loop, &QEventLoop::quit);
        m_browser->navigate(QUrl::fromLocalFile(path), QStringLiteral("UTF-8"));
        loop.exec();
        m_waiting = nullptr;
    }

    // The page's load event waits for its pictures, so each is decoded or broken by now.
    auto *view = qobject_cast<QWebEngineView *>(m_browser->widget());
    if (!view)
        return {};
    const QVariant answer = evaluateInPage(view->page(),
        QStringLiteral("Array.from(document.images).map(image => image.complete ? image.naturalWidth : -1)"),
        PageTimeout);
    QList<int> widths;
    for (const QVariant &width : answer.toList())
        widths << width.toInt();
    return widths;
}

void TestTemplateRendering::everyPictureShows_data()
{
    QTest::addColumn<QString>("name");
    for (const TemplateEntry &entry : TemplateCatalogue()) {
        if (pictureCount(*BuildTemplatePage(entry.name, Title, QString())) > 0)
            QTest::newRow(qPrintable(entry.name)) << entry.name;
    }
}

void TestTemplateRendering::everyPictureShows()
{
    QFETCH(QString, name);
    // The folder the program run from this build takes its pictures from.
    const QString page
        = *BuildTemplatePage(name, Title, programPictureFolder(QStringLiteral(TAGWRIGHT_PROGRAM_DIR)));
    const QList<int> widths = pictureWidthsShown(page);
    QVERIFY2(m_loadError.isEmpty(), qPrintable(m_loadError));
    QCOMPARE(widths.size(), pictureCount(page));
    for (int i = 0; i < widths.size(); ++i)
        QVERIFY2(widths[i] > 0,
            qPrintable(QStringLiteral("picture %1 of %2 not shown").arg(i + 1).arg(widths.size())));
}

void TestTemplateRendering::anInstalledCopyShowsItsPictures()
{
    // Laid out as an installation: the program in bin, its pictures in share/tagwright, none beside it.
    QTemporaryDir prefix;
    QVERIFY(prefix.isValid());
    const QDir root(prefix.path());
    QVERIFY(root.mkpath(QStringLiteral("bin")) && root.mkpath(QStringLiteral("share/tagwright")));
    for (const QString &picture : PictureNames) {
        QVERIFY(QFile::copy(QDir(QStringLiteral(TAGWRIGHT_PROGRAM_DIR)).filePath(picture),
            root.filePath(QStringLiteral("share/tagwright/") + picture)));
    }
    const QString folder = programPictureFolder(root.filePath(QStringLiteral("bin")));
    QCOMPARE(folder, root.filePath(QStringLiteral("share/tagwright")));

    // The page with the most pictures.
    const QString page = *BuildTemplatePage("One-column Body with Two-column Sidebar", Title, folder);
    const QList<int> widths = pictureWidthsShown(page);
    QVERIFY2(m_loadError.isEmpty(), qPrintable(m_loadError));
    QCOMPARE(widths.size(), pictureCount(page));
    for (int width : widths)
        QVERIFY(width > 0);
}

QTEST_MAIN(TestTemplateRendering)
#include "tst_templaterendering.moc"
