#pragma once

class QWidget;

// Puts replacement where old is shown in a document window, in a layout or a splitter, keeping its
// size there; old is then free to go into replacement. The features that split the edit pane (the live
// preview, the messages pane) each wrap what is there, in whatever order they are switched on.
void putInPlaceOf(QWidget *old, QWidget *replacement);
