/*
 * Turns a device address text into the dotted IPv4 address a login uses. Text that inet_pton
 * accepts as IPv4 passes unchanged. Any other text is looked up with getaddrinfo, limited to IPv4,
 * and its first answer is printed back.
 */
#include "HostAddress.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>

#include <cstring>

bool isDottedIPv4(const QByteArray& text)
{
    in_addr a;
    return !text.isEmpty() && inet_pton(AF_INET, text.constData(), &a) == 1;
}

QByteArray resolveIPv4(const QByteArray& host)
{
    addrinfo hints;
    std::memset(&hints, 0, sizeof hints);
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* res = nullptr;
    // An empty host, a failed lookup or a lookup with no answer gives an empty result.
    if (host.isEmpty() || getaddrinfo(host.constData(), nullptr, &hints, &res) != 0 || !res)
        return QByteArray();
    char text[INET_ADDRSTRLEN] = {0};
    QByteArray out;
    if (res->ai_addr && res->ai_family == AF_INET) {
        const auto* sin = reinterpret_cast<const sockaddr_in*>(res->ai_addr);
        if (inet_ntop(AF_INET, &sin->sin_addr, text, sizeof text))
            out = text;
    }
    freeaddrinfo(res);
    return out;
}

QByteArray loginAddress(const QByteArray& text)
{
    return isDottedIPv4(text) ? text : resolveIPv4(text);
}
