#pragma once

class RecoveryJournal;
struct AppContext;

// At start-up: offers the pages that runs which did not end cleanly left unsaved. Open restores each
// as an unsaved window with its caption and file, Discard removes them, Cancel keeps them for the next
// start. Returns whether a page was restored.
bool offerRecoveredPages(AppContext &context, RecoveryJournal &journal);

// At start-up: a save cut short while it wrote a file in place left the file's old contents behind. Open
// shows each as an unsaved window for its file, for the user to compare and save; Discard removes them;
// Cancel keeps them for the next start. Returns whether a window was opened.
bool offerInterruptedSaves(AppContext &context);
