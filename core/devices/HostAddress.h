#pragma once
// Device addresses of the connectors: a dotted IPv4 address is used as it
// stands, any other text is resolved by name first.

#include <QByteArray>

bool isDottedIPv4(const QByteArray& text);
// The first IPv4 address of a host name, dotted; empty when it does not resolve.
QByteArray resolveIPv4(const QByteArray& host);
// The address to log in to: the text itself when dotted, else its first IPv4
// address; empty when it does not resolve.
QByteArray loginAddress(const QByteArray& text);
