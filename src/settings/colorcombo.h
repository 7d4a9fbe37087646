#pragma once

#include "optionschoices.h"

#include <QComboBox>

// An image combo of the named colours and "Custom", each with its swatch; the custom colour is kept
// as decimal text in its tag.
class ColorCombo final : public QComboBox {
    Q_OBJECT

public:
    explicit ColorCombo(QWidget *parent = nullptr);

    QString tag() const { return m_tag; }
    void setTag(const QString &tag) { m_tag = tag; }

    ColorChoice choice() const { return { currentText(), m_tag }; }
    void setChoice(const ColorChoice &choice);

private:
    QString m_tag;
};
