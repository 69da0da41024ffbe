#pragma once
// Loopback addresses 127.0.0.N on which nothing listens, held for the
// object's life: for a simulator that must stand apart from whatever else
// runs on the machine (another simulator on the example addresses, another
// test), such as one started with fixed ports by a script under test.
//
//   FreeLoopbackAddresses free(5);
//   ASSERT_TRUE(free.ok()) << free.why();
//   const std::string control = free.at(0) + ":34499";
//
// An address is taken only where no socket listens on it (on any port) and
// no other FreeLoopbackAddresses of any process, of any account, holds it:
// each is held by an abstract local socket named after it, which the system
// releases with the object or the process. Addresses come from 127.0.0.100
// to 127.0.0.254.

#include <string>
#include <vector>

class FreeLoopbackAddresses {
public:
    explicit FreeLoopbackAddresses(int count);
    ~FreeLoopbackAddresses();
    FreeLoopbackAddresses(const FreeLoopbackAddresses&) = delete;
    FreeLoopbackAddresses& operator=(const FreeLoopbackAddresses&) = delete;

    // Whether all the addresses asked for were found; why() says why not.
    bool ok() const { return m_ok; }
    std::string why() const { return m_why; }
    const std::vector<std::string>& addresses() const { return m_addresses; }
    // The address at this index ("127.0.0.N"); empty outside the list.
    std::string at(size_t index) const { return index < m_addresses.size() ? m_addresses[index] : std::string(); }

    // The IPv4 addresses on which some TCP socket of the machine listens.
    static std::vector<std::string> listening();

private:
    bool m_ok = false;
    std::string m_why;
    std::vector<std::string> m_addresses;
    std::vector<int> m_holds;
};
