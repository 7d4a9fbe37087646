#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QProgressBar;

// The frame's status area: an icon, the status text and the browser's progress bar.
class StatusArea final : public QWidget {
    Q_OBJECT

public:
    explicit StatusArea(QWidget *parent = nullptr);

    QLineEdit *txtStatus() const { return m_txtStatus; }
    QProgressBar *pStatus() const { return m_pStatus; }

private:
    QLabel *m_picture;
    QLineEdit *m_txtStatus;
    QProgressBar *m_pStatus;
};
