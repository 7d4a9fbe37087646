#pragma once

#include "safewrite.h"
#include "textcodec.h"

#include <QString>

#include <memory>

// A text file opened for reading (decoded whole) or for writing (kept until Close, which replaces the
// file's contents safely: safewrite.h).
class TextStream {
public:
    static std::unique_ptr<TextStream> forReading(DecodedText content);
    static std::unique_ptr<TextStream> forWriting(const QString &path, EncodedForm form, WriteRule rule);
    ~TextStream();

    TextStream(const TextStream &) = delete;
    TextStream &operator=(const TextStream &) = delete;

    // Reading: a line without its terminator (CR LF, LF or CR), the rest of the text, the end test.
    QString ReadLine();
    QString ReadAll();
    bool AtEndOfStream() const;
    EncodedForm form() const { return m_form; }

    // Writing: the text unchanged; the text and CR LF; Close makes the file complete and says whether it is.
    bool Write(const QString &text);
    bool WriteLine(const QString &text);
    bool Close();
    QString errorString() const { return m_error; }

private:
    TextStream() = default;

    QString m_text;
    qsizetype m_position = 0;
    EncodedForm m_form;
    bool m_writing = false;
    QString m_path;
    WriteRule m_rule;
    QString m_error;
};
