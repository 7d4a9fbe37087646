#include "tidyrun.h"

#include <tidy/tidy.h>
#include <tidy/tidybuffio.h>

#include <limits>
#include <mutex>

namespace {

TidyDoc doc(const void *handle)
{
    return static_cast<TidyDoc>(handle);
}

Bool TIDY_CALL catchReport(TidyMessage message)
{
    auto *reports = static_cast<QList<TidyRun::Report> *>(tidyGetAppData(tidyGetMessageDoc(message)));
    reports->append({ tidyGetMessageLevel(message), tidyGetMessageLine(message),
        tidyGetMessageColumn(message), QString::fromUtf8(tidyGetMessageKey(message)),
        QString::fromUtf8(tidyGetMessage(message)).trimmed() });
    // Tidy writes nothing of its own.
    return no;
}

} // namespace

TidyRun::TidyRun()
    : m_doc(nullptr)
    , m_errorBuffer(new TidyBuffer)
{
    // Tidy chooses its language from the environment, in globals, each time a document is made unless
    // it was chosen once for the process: chosen here, the messages are English like the program's, and
    // runs on several threads leave those globals alone.
    static std::once_flag language;
    std::call_once(language, [] { tidySetLanguage("en"); });

    m_doc = tidyCreate();
    tidySetAppData(doc(m_doc), &m_reports);
    tidySetMessageCallback(doc(m_doc), catchReport);
    auto *errors = static_cast<TidyBuffer *>(m_errorBuffer);
    tidyBufInit(errors);
    tidySetErrorBuffer(doc(m_doc), errors);

    tidySetCharEncoding(doc(m_doc), "utf8");
    setBool(TidyQuiet, true);
    setBool(TidyShowInfo, false);
    setBool(TidyShowWarnings, true);
    // Tidy stops telling errors after six unless told otherwise.
    setInt(TidyShowErrors, std::numeric_limits<int>::max());
    setBool(TidyEmacs, false);
    setBool(TidyMark, false);
    setBool(TidyWriteBack, false);
    setBool(TidyForceOutput, false);
    // Tabs stay tabs, and count one column as the editor does.
    setBool(TidyKeepTabs, true);
    setInt(TidyNewline, TidyLF);
    setBool(TidyPreserveEntities, true);
}

TidyRun::~TidyRun()
{
    tidyRelease(doc(m_doc));
    auto *errors = static_cast<TidyBuffer *>(m_errorBuffer);
    tidyBufFree(errors);
    delete errors;
}

void TidyRun::setInt(TidyOptionId option, qulonglong value)
{
    tidyOptSetInt(doc(m_doc), option, ulong(value));
}

void TidyRun::setBool(TidyOptionId option, bool value)
{
    tidyOptSetBool(doc(m_doc), option, value ? yes : no);
}

int TidyRun::run(const QByteArray &utf8, bool diagnostics)
{
    TidyBuffer input;
    tidyBufInit(&input);
    // Tidy only reads the attached bytes; a NUL among them is text like any other.
    tidyBufAttach(&input, reinterpret_cast<byte *>(const_cast<char *>(utf8.constData())), uint(utf8.size()));
    int status = tidyParseBuffer(doc(m_doc), &input);
    if (status >= 0)
        status = tidyCleanAndRepair(doc(m_doc));
    if (status >= 0 && diagnostics)
        status = tidyRunDiagnostics(doc(m_doc));
    tidyBufDetach(&input);
    return status;
}

QByteArray TidyRun::output()
{
    TidyBuffer out;
    tidyBufInit(&out);
    QByteArray bytes;
    if (tidySaveBuffer(doc(m_doc), &out) >= 0 && out.bp)
        bytes = QByteArray(reinterpret_cast<const char *>(out.bp), qsizetype(out.size));
    tidyBufFree(&out);
    return bytes;
}
