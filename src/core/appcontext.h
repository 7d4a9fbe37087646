#pragma once

#include "loadedwindows.h"
#include "settingsstore.h"

class FileSystemObject;
class FrameInterface;
class Prompts;

// What the whole process shares: the preferences, the counters beside them, and the services
// every part reaches through. Made once in main; tests make their own.
struct AppContext
{
    AppContext(Prompts &userPrompts, const FileSystemObject &fileSystemObject, const QString &folder)
        : prompts(userPrompts)
        , fileSystem(fileSystemObject)
        , programFolder(folder)
    {
    }

    SettingsStore settings;
    Prompts &prompts;
    const FileSystemObject &fileSystem;
    QString programFolder;
    FrameInterface *frame = nullptr;
    LoadedWindows loadedWindows;

    int NewDocumentCount = 0;
    int DocumentWindowCount = 0;
    // The file name the frame's file dialog last held; the toolbar's Open starts from it.
    QString lastDialogFileName;
};
