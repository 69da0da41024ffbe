// devsim: plays any number of simulated devices on 127.0.0.N addresses, with a
// control port and the cloud service. See README.md for the configuration.
#include "Simulator.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <unistd.h>

namespace {
void usage()
{
    std::fprintf(stderr,
                 "usage: devsim --config FILE [--control IP:PORT] [--cloud IP:PORT|off] [--ports-file FILE]\n"
                 "Port 0 picks a free port; the bound ports are printed and written to the ports file.\n");
}
}  // namespace

int main(int argc, char** argv)
{
    // With SIGPIPE ignored, writing to a peer that has closed its socket returns an error instead
    // of ending the process.
    std::signal(SIGPIPE, SIG_IGN);
    std::string config, portsFile, controlArg, cloudArg;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Takes the following argument as this option's value and moves i past it; an option given
        // last, with no value, prints usage and exits with 2.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                usage();
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--config") config = value();
        else if (a == "--ports-file") portsFile = value();
        else if (a == "--control") controlArg = value();
        else if (a == "--cloud") cloudArg = value();
        else {
            usage();
            return 2;
        }
    }
    if (config.empty()) {
        usage();
        return 2;
    }
    devsim::IniFile ini;
    std::string error;
    devsim::Simulator sim;
    // The same default port devsimctl uses; a --control argument below replaces it.
    sim.control.port = 34499;
    if (!ini.load(config, &error) || !sim.configure(ini, &error)) {
        std::fprintf(stderr, "devsim: %s\n", error.c_str());
        return 1;
    }
    if ((!controlArg.empty() && !devsim::parseEndpoint(controlArg, sim.control)) ||
        (!cloudArg.empty() && !devsim::parseEndpoint(cloudArg, sim.cloud))) {
        std::fprintf(stderr, "devsim: endpoints must be 127.0.0.0/8 addresses\n");
        return 2;
    }
    // Block templates default to the "blocks" folder beside the configuration.
    if (sim.blocksDir.empty()) {
        const auto slash = config.rfind('/');
        sim.blocksDir = (slash == std::string::npos ? std::string(".") : config.substr(0, slash)) + "/blocks";
    } else if (sim.blocksDir[0] != '/') {
        const auto slash = config.rfind('/');
        if (slash != std::string::npos) sim.blocksDir = config.substr(0, slash) + "/" + sim.blocksDir;
    }
    if (!sim.start(&error)) {
        std::fprintf(stderr, "devsim: %s\n", error.c_str());
        return 1;
    }
    // The ports text is printed and also written to the ports file, so a caller can learn which
    // ports were picked when port 0 was given.
    const std::string ports = sim.portsText();
    if (!portsFile.empty()) {
        // Written whole and then renamed, so a reader never sees half of it.
        const std::string tmp = portsFile + ".tmp";
        std::ofstream(tmp) << ports;
        std::rename(tmp.c_str(), portsFile.c_str());
    }
    std::fputs(ports.c_str(), stdout);
    std::fflush(stdout);
    // The main thread only waits here; pause returns after each handled signal, so the loop keeps
    // waiting until a signal ends the process.
    for (;;) pause();
}
