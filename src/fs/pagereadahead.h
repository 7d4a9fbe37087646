#pragma once

#include "documentfile.h"

#include <QStringList>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

class FileSystemObject;

// A page as read from disk: its file, or why it could not be read.
struct PageRead {
    std::optional<DocumentFile> file;
    QString error;
    bool tooLarge = false;
};

// Reads a page now (readDocumentFile).
PageRead readPage(const FileSystemObject &fileSystem, const QString &path);

// Pages named at start-up, read and decoded on a thread of their own while the program makes its frame,
// so that a big page is ready when its window is. The thread keeps only a page or two ahead of the
// windows, so that a long list of pages never sits in memory at once.
class PageReadAhead {
public:
    PageReadAhead(const FileSystemObject &fileSystem, const QStringList &paths);
    ~PageReadAhead();
    PageReadAhead(const PageReadAhead &) = delete;
    PageReadAhead &operator=(const PageReadAhead &) = delete;

    // The page at that place of the list, once its read is done; each page is taken once, in order.
    PageRead take(qsizetype index);

private:
    static constexpr qsizetype Ahead = 2;

    void readAll(const FileSystemObject &fileSystem, const QStringList &paths);

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::optional<PageRead>> m_pages;
    qsizetype m_taken = 0;
    bool m_stopping = false;
    std::thread m_reader;
};
