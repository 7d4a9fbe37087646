#pragma once

#include "loadedwindows.h"
#include "preferences.h"
#include "settingsstore.h"

#include <QSet>

class FileSystemObject;
class FrameInterface;
class Prompts;

// What the whole process shares: the preferences, the counters beside them, and the services
// every part reaches through. Made once in main; tests make their own.
struct AppContext {
    AppContext(Prompts &userPrompts, const FileSystemObject &fileSystemObject, const QString &folder)
        : prompts(userPrompts)
        , fileSystem(fileSystemObject)
        , programFolder(folder)
        , preferences(programFolder)
    {
    }

    SettingsStore settings;
    Prompts &prompts;
    const FileSystemObject &fileSystem;
    QString programFolder;
    // What the program keeps beyond Settings, in its second file beside it.
    Preferences preferences;
    LoadedWindows loadedWindows;

    int NewDocumentCount = 0;
    // Numbers the next new page: its caption, which is also its title.
    QString takeNewDocumentName()
    {
        return settings.DefaultDocumentName + u' ' + QString::number(++NewDocumentCount);
    }
    // The file name the frame's file dialog last held; the toolbar's Open starts from it.
    QString lastDialogFileName;
    // Warnings that are given once a run, by their text: a fault that stays must not ask on every command.
    QSet<QString> warningsGiven;

    // The frame, for the parts that make document windows; there is one for as long as they run.
    FrameInterface &frame() const { return *m_frame; }

private:
    // Set and cleared by the frame's own construction and destruction.
    friend class FrameInterface;
    FrameInterface *m_frame = nullptr;
};
