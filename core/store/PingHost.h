#pragma once
// Reachability check: one ICMP echo request, true when the echo reply of that
// very request came back from the address pinged within the time-out.
//
// The time-out is one deadline for the whole call. Each call uses an
// identifier and sequence number of its own, so concurrent pings never accept
// each other's replies; a time-exceeded or unreachable message is no answer.
// An ICMP datagram socket is used where the system allows it, else a raw
// socket (which needs root).

bool pingHost(const char* host, int timeoutMs);
