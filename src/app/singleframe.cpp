/*
 * Settles a start's role by trying the bus, the free name, the handover and the takeover in that
 * order, ending at the first that decides.
 */
#include "singleframe.h"

#include "frameservice.h"
#include "handover.h"

FrameRole meetRunningFrame(FrameService &service, const QString &serviceName, const QStringList &paths,
    int line, const LaunchActivation &activation, int timeoutMs)
{
    if (!service.bus().isConnected())
        return FrameRole::Alone;
    if (service.publish(serviceName, FrameService::Claim::IfFree))
        return FrameRole::Serving;
    if (handOverPages(service.bus(), serviceName, paths, line, activation, timeoutMs))
        return FrameRole::HandedOver;
    // Tried last, since taking the name over earlier would cut off a frame that could still
    // answer.
    return service.publish(serviceName, FrameService::Claim::TakingOver) ? FrameRole::Serving
                                                                         : FrameRole::Alone;
}
