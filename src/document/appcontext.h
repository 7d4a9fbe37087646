#pragma once

#include "settingsstore.h"

class FileSystemObject;
class FrameInterface;
class Prompts;

// What the whole process shares: the preferences, the counters beside them, and the services
// every part reaches through. Made once in main; tests make their own.
struct AppContext
{
    SettingsStore settings;
    Prompts &prompts;
    const FileSystemObject &fileSystem;
    QString programFolder;
    FrameInterface *frame = nullptr;

    int NewDocumentCount = 0;
    int DocumentWindowCount = 0;
};
