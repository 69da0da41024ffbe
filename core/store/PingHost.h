#pragma once
// Reachability check: does something answer at an address?
//
// An ICMP echo is the first choice: an ICMP datagram socket where the system
// allows it to this account (net.ipv4.ping_group_range), else a raw socket
// (which needs root). An ordinary account on a system that allows neither
// (the Linux default) cannot send an echo; a check that cannot be made is no
// answer, so the device's own port is tried instead: a TCP connection that is
// closed as soon as it stands. When neither can be made the result says so
// (Unknown), and the error log names the reason once per run.
//
// The time-out is one deadline for the whole call. Each echo uses an
// identifier and sequence number of its own, so concurrent checks never
// accept each other's replies; a time-exceeded or unreachable message is no
// answer.

enum class Reach {
    Answers, // an echo reply came, or the port took the connection
    Refused, // the address refused the connection: nothing listens on that port
    Silent,  // nothing answered within the time-out (or the name has no address)
    Unknown, // no check could be made
};

// One ICMP echo request. Unknown when no ICMP socket may be opened.
Reach icmpEcho(const char* host, int timeoutMs);
// One TCP connection to host:port, closed at once. Unknown for a port outside
// 1-65535 or when the system refuses the socket or the connection itself.
Reach tcpProbe(const char* host, int port, int timeoutMs);
// The check: the echo where it can be sent, else the connection to the port
// (when one is given).
Reach checkReachable(const char* host, int port, int timeoutMs);

// Tests play a system that refuses some checks (as the Linux default refuses
// ICMP sockets to an ordinary account): only the kinds in the mask are tried.
enum ReachProbe { ReachProbeIcmp = 1, ReachProbeTcp = 2, ReachProbeAll = 3 };
void setReachProbes(int mask);
