/*
 * Registers the frame in the shared context when built and clears it when destroyed.
 */
#include "frameinterface.h"

#include "appcontext.h"

FrameInterface::FrameInterface(AppContext &context)
    : m_context(context)
{
    m_context.m_frame = this;
}

FrameInterface::~FrameInterface()
{
    m_context.m_frame = nullptr;
}
