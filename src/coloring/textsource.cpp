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

int StringTextSource::lastIndexOf(QChar c, int from) const
{
    return from < 0 ? -1 : int(m_text.lastIndexOf(c, from));
}
