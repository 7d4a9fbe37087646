#pragma once

class RecoveryJournal;
struct AppContext;

// At start-up: offers the pages that runs which did not end cleanly left unsaved. Open restores each
// as an unsaved window with its caption and file, Discard removes them, Cancel keeps them for the next
// start. Returns whether a page was restored.
bool offerRecoveredPages(AppContext &context, RecoveryJournal &journal);
