#pragma once

#include <QString>

#include <memory>

class QLockFile;

// This run's private temporary folder: <per-user cache folder>/runs/<id>, mode 0700, never a shared
// folder. A QLockFile <id>.lock beside it, taken before the folder is made, says the run is alive;
// making a folder first removes those of runs that died, whose locks are free.
class PrivateTemporaryFolder {
public:
    PrivateTemporaryFolder();
    ~PrivateTemporaryFolder();

    PrivateTemporaryFolder(const PrivateTemporaryFolder &) = delete;
    PrivateTemporaryFolder &operator=(const PrivateTemporaryFolder &) = delete;

    // Empty when no private folder could be made.
    QString path() const { return m_path; }

    static QString runsFolder();

private:
    std::unique_ptr<QLockFile> m_lock;
    QString m_path;
};
