/*
 * Answers the colouring pass's reads and searches straight from a string held by reference, which
 * must outlive the source.
 */
#include "textsource.h"

int StringTextSource::length() const
{
    return int(m_text.size());
}

QChar StringTextSource::at(int position) const
{
    return m_text.at(position);
}

int StringTextSource::indexOf(QChar c, int from) const
{
    return int(m_text.indexOf(c, from));
}

int StringTextSource::indexOf(QChar c, int from, int to) const
{
    from = qMax(0, from);
    to = qMin(to, int(m_text.size()));
    if (from >= to)
        return -1;
    // The view starts at from, so a hit at 3 with from 10 is position 13.
    const qsizetype found = QStringView(m_text).mid(from, to - from).indexOf(c);
    return found < 0 ? -1 : from + int(found);
}

int StringTextSource::lastIndexOf(QChar c, int from) const
{
    // QString would count a negative from back from the end.
    return from < 0 ? -1 : int(m_text.lastIndexOf(c, from));
}
