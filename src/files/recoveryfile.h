#pragma once

#include "filestamp.h"
#include "textcodec.h"

#include <QByteArray>
#include <QString>

#include <optional>

// What a recovery file keeps of a page with unsaved changes: enough to open it again as it was.
struct RecoveredPage {
    QString caption;
    QString path; // empty for a page that never had a file
    QString text;
    // The encoding the page is written in when saved.
    EncodedForm encoding;
    // The page's file as the edits found it: a file changed since is another program's work.
    std::optional<FileStamp> stamp;

    bool operator==(const RecoveredPage &) const = default;
};

// The file's bytes: a header line, the caption and path each on a line of their own (percent-encoded,
// so that any name fits on one line), the encoding, the file's stamp (empty when none), the text's
// length in bytes, an empty line, then the text. Files of the first form, without the encoding, are read
// as UTF-8 pages; those of the second, without the stamp, as pages whose file's stamp is not known.
QByteArray serializeRecoveredPage(const RecoveredPage &page);
// The same bytes in parts, the lines before a text of textLength characters (the page's own text is not
// read) and the bytes of the text or of its pieces in turn, so that a big page is written without a
// copy of it.
QByteArray recoveredPageHead(const RecoveredPage &page, qsizetype textLength);
QByteArrayView recoveredTextBytes(QStringView text);
// Nothing for bytes that are not such a file, or are cut short.
std::optional<RecoveredPage> parseRecoveredPage(const QByteArray &bytes);
