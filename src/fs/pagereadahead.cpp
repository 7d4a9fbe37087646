/*
 * Hands pages from one reader thread to the caller through a slot for each path. The reader fills
 * the slots in order and take empties them; both wait on the same condition variable, and m_mutex
 * guards the slots, m_taken and m_stopping.
 */
#include "pagereadahead.h"

PageRead readPage(const FileSystemObject &fileSystem, const QString &path)
{
    PageRead page;
    page.file = readDocumentFile(fileSystem, path, &page.error, &page.tooLarge);
    return page;
}

// The thread uses fileSystem by reference, so it must outlive this object; paths is copied.
PageReadAhead::PageReadAhead(const FileSystemObject &fileSystem, const QStringList &paths)
    : m_pages(size_t(paths.size()))
    , m_reader([this, &fileSystem, paths] { readAll(fileSystem, paths); })
{
}

PageReadAhead::~PageReadAhead()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    m_reader.join();
}

PageRead PageReadAhead::take(qsizetype index)
{
    std::unique_lock lock(m_mutex);
    // Pages must be taken in order: the reader stops at m_taken + Ahead, so with nothing taken,
    // take(2) would wait forever.
    m_changed.wait(lock, [this, index] { return m_pages[size_t(index)].has_value(); });
    PageRead page = std::move(*m_pages[size_t(index)]);
    m_pages[size_t(index)].reset();
    m_taken = qMax(m_taken, index + 1);
    lock.unlock();
    m_changed.notify_all();
    return page;
}

void PageReadAhead::readAll(const FileSystemObject &fileSystem, const QStringList &paths)
{
    for (qsizetype i = 0; i < paths.size(); ++i) {
        {
            std::unique_lock lock(m_mutex);
            m_changed.wait(lock, [this, i] { return m_stopping || i < m_taken + Ahead; });
            if (m_stopping)
                return;
        }
        PageRead page = readPage(fileSystem, paths[i]);
        {
            const std::lock_guard lock(m_mutex);
            m_pages[size_t(i)] = std::move(page);
        }
        m_changed.notify_all();
    }
}
