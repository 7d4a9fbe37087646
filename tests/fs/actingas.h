/*
 * Lets a test running as root touch files with another user's rights for as long as an object
 * lives, then restores them.
 */
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <grp.h>
#include <unistd.h>
#include <vector>

constexpr uid_t Nobody = 65534;
constexpr gid_t NoGroup = 65534;

// File access with another user's rights: effective ids, no supplementary groups, that user's home.
class ActingAs {
public:
    ActingAs(uid_t uid, gid_t gid, const QString &home)
    {
        if (uid == 0)
            return;
        m_home = qgetenv("HOME");
        m_groups.resize(::getgroups(0, nullptr));
        ::getgroups(int(m_groups.size()), m_groups.data());
        qputenv("HOME", QFile::encodeName(home));
        // The user id goes last: once it is dropped, the process may no longer change its groups.
        m_active = ::setgroups(0, nullptr) == 0 && ::setegid(gid) == 0 && ::seteuid(uid) == 0;
    }
    ~ActingAs()
    {
        if (m_home.isNull())
            return;
        // Root comes back first, because the group calls need it. Going on with the wrong rights
        // would spoil later tests, so failure aborts.
        if (::seteuid(0) != 0 || ::setegid(0) != 0 || ::setgroups(m_groups.size(), m_groups.data()) != 0)
            qFatal("cannot become root again");
        qputenv("HOME", m_home);
    }
    bool isActive() const { return m_active || m_home.isNull(); }

private:
    QByteArray m_home;
    std::vector<gid_t> m_groups;
    bool m_active = false;
};
