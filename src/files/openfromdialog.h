#pragma once

class frmMain;
struct AppContext;

// The toolbar's Open: the desktop's Open dialog, then a window for the chosen page. A page that cannot
// be read is reported, never opened half.
frmMain *OpenFromDialog(AppContext &context, bool ShowDialog);
