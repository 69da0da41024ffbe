// devsimctl: sends one command to devsim's control port and prints the answer.
//   devsimctl [--control IP:PORT] <command> [arguments...]
#include "simproto/Net.h"

#include <cstdio>
#include <string>

// Joins the command words after an optional --control endpoint into one line, sends it to the
// control port through simproto::controlQuery and prints the answer. Exits with 2 on a usage
// error, with 1 when no answer arrives or the answer begins with "ERR", and with 0 otherwise.
int main(int argc, char** argv)
{
    std::string ip = "127.0.0.1";
    int port = 34499;
    int i = 1;
    if (i + 1 < argc && std::string(argv[i]) == "--control") {
        const std::string ep = argv[i + 1];
        const auto colon = ep.rfind(':');
        if (colon != std::string::npos) {
            ip = ep.substr(0, colon);
            port = std::atoi(ep.c_str() + colon + 1);
        } else {
            port = std::atoi(ep.c_str());
        }
        i += 2;
    }
    if (i >= argc) {
        std::fprintf(stderr, "usage: devsimctl [--control IP:PORT] <command> [arguments...]\n");
        return 2;
    }
    std::string line;
    bool tabs = false;
    for (int k = i; k < argc; ++k)
        if (std::string(argv[k]).find(' ') != std::string::npos || !*argv[k]) tabs = true;
    for (int k = i; k < argc; ++k) line += (k > i ? (tabs ? "\t" : " ") : "") + std::string(argv[k]);
    std::string answer;
    if (!simproto::controlQuery(ip, uint16_t(port), line, answer)) {
        std::fprintf(stderr, "devsimctl: no answer from %s:%d\n", ip.c_str(), port);
        return 1;
    }
    std::fputs(answer.c_str(), stdout);
    return answer.rfind("ERR", 0) == 0 ? 1 : 0;
}
