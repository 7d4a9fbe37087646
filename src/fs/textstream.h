#pragma once

#include "textcodec.h"

#include <QString>

#include <memory>

class QSaveFile;

// A text file opened for reading (decoded whole) or for writing (replaced atomically on Close).
class TextStream
{
public:
    static std::unique_ptr<TextStream> forReading(DecodedText content);
    static std::unique_ptr<TextStream> forWriting(std::unique_ptr<QSaveFile> file, EncodedForm form);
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
    std::unique_ptr<QSaveFile> m_file;
    QString m_error;
};
