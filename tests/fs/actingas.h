#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <grp.h>
#include <unistd.h>
#include <vector>

constexpr uid_t Nobody = 65534;
constexpr gid_t NoGroup = 65534;

// File access with a user's rights: effective ids, no supplementary groups, that user's home. Root
// keeps its rights but takes the home given too: the real one is shared with every other run.
class ActingAs {
public:
    ActingAs(uid_t uid, gid_t gid, const QString &home)
        : m_home(qgetenv("HOME"))
        , m_otherUser(uid != 0)
    {
        qputenv("HOME", QFile::encodeName(home));
        if (!m_otherUser)
            return;
        m_groups.resize(::getgroups(0, nullptr));
        ::getgroups(int(m_groups.size()), m_groups.data());
        m_active = ::setgroups(0, nullptr) == 0 && ::setegid(gid) == 0 && ::seteuid(uid) == 0;
    }
    ~ActingAs()
    {
        if (m_otherUser
            && (::seteuid(0) != 0 || ::setegid(0) != 0 || ::setgroups(m_groups.size(), m_groups.data()) != 0))
            qFatal("cannot become root again");
        if (m_home.isNull())
            qunsetenv("HOME");
        else
            qputenv("HOME", m_home);
    }
    bool isActive() const { return m_active || !m_otherUser; }

private:
    QByteArray m_home;
    bool m_otherUser;
    std::vector<gid_t> m_groups;
    bool m_active = false;
};
