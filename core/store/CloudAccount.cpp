/*
 * Translates cloud client results into the exports' error codes, and opens the cloud client
 * connection from a "host" or "host:port" text.
 */
#include "CloudAccount.h"

#include "ZarnCloudClientAPI.h"

int mapCloudError(int r)
{
    switch (r) {
    case -100: return -1;
    case -30: case -11: case -10: case -9: case -6: case -5: case -4: case -3: case -2: return -5;
    case -22: return -7;
    case -21: return -8;
    case -12: return -4;
    case -1: return 0;
    default: return -1;
    }
}

int cloudConnect(const char* server)
{
    QByteArray host(server ? server : "");
    int port = 15010;
    const int colon = host.lastIndexOf(':');
    // A colon at index 0 is ignored; "srv:8000" gives port 8000, while "srv:x" keeps 15010 and
    // passes the whole text as host.
    if (colon > 0) {
        bool ok = false;
        const int p = host.mid(colon + 1).toInt(&ok);
        if (ok && p > 0 && p < 65536) {
            port = p;
            host.truncate(colon);
        }
    }
    return ZarnCloudClient_Init(host.constData(), port, 5000);
}
