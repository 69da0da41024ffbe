#include "CAlarmHandle.h"

#include "CRequestRouter.h"

// Notice 2 from the login worker becomes notice 5 in the router's response
// queue, which the dispatcher delivers as the client's alarm event; alarms
// keep the order in which they arrived and the dispatcher never waits here.
void CAlarmHandle::onNotice(const RequestMsg& m)
{
    if (m.w[1] != MsgKindNotice)
        return;
    CRequestRouter* r = CRequestRouter::instanceIfAny();
    if (!r)
        return;
    RequestMsg n;
    n.w[0] = 5;
    n.w[1] = MsgKindNotice;
    n.w[4] = m.w[4];
    n.w[5] = m.w[5];
    n.w[10] = m.w[10];
    n.setPtr(11, m.ptr(11) ? m.ptr(11) : m.w[11]);
    n.w[12] = m.w[6];
    r->pushResponse(n);
}
