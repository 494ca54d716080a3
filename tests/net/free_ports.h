#pragma once
// Four free ports in a row on the loopback address, for a host that listens
// on base .. base + 3 in a test: the system picks the first, the next three
// are tried. 0 when no such run was found.
#include <QHostAddress>
#include <QTcpServer>
#include <memory>
#include <vector>

namespace tarvello::net {

inline int freeBasePort() {
    for (int attempt = 0; attempt < 50; ++attempt) {
        QTcpServer probe;
        if (!probe.listen(QHostAddress::LocalHost, 0)) continue;
        const int base = probe.serverPort();
        if (base > 65532) continue;
        bool free = true;
        std::vector<std::unique_ptr<QTcpServer>> others;
        for (int i = 1; i < 4 && free; ++i) {
            others.push_back(std::make_unique<QTcpServer>());
            free = others.back()->listen(QHostAddress::LocalHost, static_cast<quint16>(base + i));
        }
        if (free) return base;
    }
    return 0;
}

}  // namespace tarvello::net
