#include "textstream.h"

#include <QSaveFile>

std::unique_ptr<TextStream> TextStream::forReading(DecodedText content)
{
    std::unique_ptr<TextStream> stream(new TextStream);
    stream->m_text = std::move(content.text);
    stream->m_form = content.form;
    return stream;
}

std::unique_ptr<TextStream> TextStream::forWriting(std::unique_ptr<QSaveFile> file, EncodedForm form)
{
    std::unique_ptr<TextStream> stream(new TextStream);
    stream->m_file = std::move(file);
    // The mark goes out once, here; the chunks written later are encoded without it.
    stream->m_form = { form.encoding, false };
    if (form.hasBom)
        stream->Write(QString(QChar::ByteOrderMark));
    return stream;
}

// An unclosed write stream is abandoned: the old file stays as it was.
TextStream::~TextStream() = default;

QString TextStream::ReadLine()
{
    const qsizetype length = m_text.size();
    qsizetype end = m_position;
    while (end < length && m_text[end] != u'\n' && m_text[end] != u'\r')
        ++end;
    QString line = m_text.mid(m_position, end - m_position);
    if (end < length && m_text[end] == u'\r')
        ++end;
    if (end < length && m_text[end] == u'\n')
        ++end;
    m_position = end;
    return line;
}

QString TextStream::ReadAll()
{
    QString rest = m_text.mid(m_position);
    m_position = m_text.size();
    return rest;
}

bool TextStream::AtEndOfStream() const
{
    return m_position >= m_text.size();
}

bool TextStream::Write(const QString &text)
{
    if (!m_file)
        return false;
    const QByteArray bytes = encodeText(text, m_form);
    if (m_file->write(bytes) != bytes.size()) {
        m_error = m_file->errorString();
        return false;
    }
    return true;
}

bool TextStream::WriteLine(const QString &text)
{
    return Write(text + QStringLiteral("\r\n"));
}

bool TextStream::Close()
{
    if (!m_file)
        return true;
    const bool committed = m_file->commit();
    if (!committed && m_error.isEmpty())
        m_error = m_file->errorString();
    m_file.reset();
    return committed;
}
