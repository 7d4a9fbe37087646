#pragma once

#include <QClipboard>
#include <QString>

// The clipboard holds a page's own characters; the editor holds stand-ins for the few its document
// keeps for itself. Every copy and paste of the editor's text goes through these.
void putOnClipboard(const QString &editorText, QClipboard::Mode mode = QClipboard::Clipboard);
QString editorTextFrom(const QString &outsideText);
QString editorTextFromClipboard(QClipboard::Mode mode = QClipboard::Clipboard);
