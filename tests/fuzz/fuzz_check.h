#pragma once
// What every fuzz target shares: a check that stops the run with a message
// when something the target accepted breaks a rule of its format, so a
// finding is a broken promise, not only a crash.
#include <QByteArray>
#include <QString>
#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(condition)                                                                   \
    do {                                                                                         \
        if (!(condition)) {                                                                      \
            std::fprintf(stderr, "%s:%d: broken: %s\n", __FILE__, __LINE__, #condition);        \
            std::abort();                                                                        \
        }                                                                                        \
    } while (0)

namespace tarvello::fuzz {

inline QByteArray bytesOf(const uint8_t* data, size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

}  // namespace tarvello::fuzz
