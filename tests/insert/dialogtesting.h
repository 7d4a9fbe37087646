#pragma once

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QTest>
#include <QTimer>

#include <functional>

// Works the next modal dialog once it is shown; closes it afterwards if a failed check left it open.
template <typename Dialog> void whenShown(QObject *context, const std::function<void(Dialog &)> &work)
{
    QTimer::singleShot(0, context, [work] {
        QWidget *modal = QApplication::activeModalWidget();
        [&] {
            auto *dialog = qobject_cast<Dialog *>(modal);
            QVERIFY2(dialog, "the dialog is not shown");
            work(*dialog);
        }();
        if (modal && modal->isVisible())
            modal->close();
    });
}

// Works a dialog shown by any item as the dialog it must be.
template <typename Dialog> std::function<void(QDialog &)> filling(const std::function<void(Dialog &)> &fill)
{
    return [fill](QDialog &dialog) {
        auto *typed = qobject_cast<Dialog *>(&dialog);
        QVERIFY2(typed, qPrintable(dialog.objectName()));
        fill(*typed);
    };
}

// Picks a combo box item as the user does: the text changes and the combo reports the pick.
inline void pick(QComboBox *combo, const QString &text)
{
    const int index = combo->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

inline void click(QWidget *button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}
