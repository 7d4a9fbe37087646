/*
 * Holds a text file whole in memory, for reading or for writing. Reading moves a position through
 * text decoded beforehand; writing gathers text that Close encodes and hands to writeFileSafely in
 * one go.
 */
#include "textstream.h"

std::unique_ptr<TextStream> TextStream::forReading(DecodedText content)
{
    std::unique_ptr<TextStream> stream(new TextStream);
    stream->m_text = std::move(content.text);
    stream->m_form = content.form;
    return stream;
}

std::unique_ptr<TextStream> TextStream::forWriting(const QString &path, EncodedForm form, WriteRule rule)
{
    std::unique_ptr<TextStream> stream(new TextStream);
    stream->m_writing = true;
    stream->m_path = path;
    stream->m_form = std::move(form);
    stream->m_rule = std::move(rule);
    return stream;
}

// An unclosed write stream is abandoned: the old file stays as it was.
TextStream::~TextStream() = default;

// In "a\r\nb" the first call returns "a" and moves to position 3, past both terminators. At the
// end it returns an empty string, just as for a blank line, so callers need AtEndOfStream to tell
// them apart.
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
    return m_writing || m_position >= m_text.size();
}

bool TextStream::Write(const QString &text)
{
    if (!m_writing)
        return false;
    // Kept whole until Close: the new size must be known before an old file is touched.
    m_text += text;
    return true;
}

bool TextStream::WriteLine(const QString &text)
{
    return Write(text + QStringLiteral("\r\n"));
}

bool TextStream::Close()
{
    if (!m_writing)
        return true;
    // Cleared before the write, so a later Write is refused and a second Close writes nothing; the
    // first call's result is the one that counts.
    m_writing = false;
    const bool written = writeFileSafely(m_path, encodeText(m_text, m_form), m_rule, &m_error);
    m_text.clear();
    return written;
}
