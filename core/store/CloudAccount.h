#pragma once
// The cloud account side of the store: results of the cloud client mapped to
// the exports' codes, and the connection to the cloud service.

#include <QByteArray>

// Cloud result (below 1) to a TamberClientError code.
int mapCloudError(int cloudResult);

// Connects the cloud client to the service named by server: "address" (port
// 15010) or "address:port". The cloud client's result.
int cloudConnect(const char* server);
