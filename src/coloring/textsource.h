#pragma once

#include <QString>

// Read access to a text for the colouring pass, without copying it whole.
class TextSource {
public:
    virtual ~TextSource() = default;

    virtual int length() const = 0;
    virtual QChar at(int position) const = 0;
    // The first position at or after from holding c, or -1.
    virtual int indexOf(QChar c, int from) const = 0;
    // The first position in [from, to) holding c, or -1; reads nothing past to.
    virtual int indexOf(QChar c, int from, int to) const = 0;
    // The last position at or before from holding c, or -1.
    virtual int lastIndexOf(QChar c, int from) const = 0;
};

// A text source over a string.
class StringTextSource final : public TextSource {
public:
    explicit StringTextSource(const QString &text)
        : m_text(text)
    {
    }

    int length() const override;
    QChar at(int position) const override;
    int indexOf(QChar c, int from) const override;
    int indexOf(QChar c, int from, int to) const override;
    int lastIndexOf(QChar c, int from) const override;

private:
    const QString &m_text;
};
