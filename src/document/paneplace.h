#pragma once

class QSplitter;
class QWidget;

// Puts the splitter where old is shown in a document window, in a layout or another splitter, keeping
// its size there, and old into the splitter as its first part. The features that split
// the edit pane (the live preview, the messages pane) each wrap what is there, in whatever order they
// are switched on.
void splitInPlaceOf(QWidget *old, QSplitter *splitter);
