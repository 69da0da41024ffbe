/*
 * Points OSTREL_HOME at the temporary folder while the object lives, then puts back what was there
 * before.
 */
#include "TempHome.h"

#include <cstdlib>

TempHome::TempHome()
{
    const char* prev = std::getenv("OSTREL_HOME");
    // Tells an unset variable from an empty one, so the destructor unsets it again.
    m_hadPrevious = prev != nullptr;
    if (prev)
        m_previous = prev;
    qputenv("OSTREL_HOME", m_dir.path().toLocal8Bit());
}

TempHome::~TempHome()
{
    if (m_hadPrevious)
        qputenv("OSTREL_HOME", m_previous);
    else
        qunsetenv("OSTREL_HOME");
}
