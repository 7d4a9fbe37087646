#pragma once

#include <QByteArray>

// Gives the file open as fd exactly the extended attributes of the file at path (its POSIX ACL among
// them, in system.posix_acl_access), without following a link: each of the old file's set to its value,
// each that only the new file has (such as a folder's default ACL) removed. False when one cannot be
// read or given: the new file would then not be what the old one was. A file system without extended
// attributes has none to give.
bool giveExtendedAttributes(const QByteArray &path, int fd);
