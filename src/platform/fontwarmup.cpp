#include "fontwarmup.h"

#include <QFontDatabase>
#include <QThreadPool>

#include <fontconfig/fontconfig.h>

FontWarmUp::FontWarmUp()
    : m_configuration([] { FcInit(); })
{
}

FontWarmUp::~FontWarmUp()
{
    joinConfiguration();
}

void FontWarmUp::applicationReady()
{
    // Qt reads the fonts through the same configuration: one reading of it, not two at once.
    joinConfiguration();
    QThreadPool::globalInstance()->start([] { QFontDatabase::families(); });
}

void FontWarmUp::joinConfiguration()
{
    if (m_configuration.joinable())
        m_configuration.join();
}
