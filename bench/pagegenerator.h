#pragma once

#include <QString>

// A realistic page of about the given size: nested sections, attributes, comments, text and links.
QString generatePage(int approximateBytes, quint32 seed = 1);
