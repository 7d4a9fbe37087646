#pragma once

class frmMain;

// Makes the document window the frame's active one, restored if it was minimized, and gives the focus
// to the pane it shows: its editor, or its preview.
void bringWindowForward(frmMain *window);
