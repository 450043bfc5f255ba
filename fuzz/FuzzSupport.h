#pragma once

// What every fuzz target shares: an application object for the parts of Qt that need one,
// quiet logs, a scratch folder, the fuzzer's bytes read as a series of choices, and a check
// that stops the run with the reason when a property of the game does not hold.

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace fuzz {

// A QCoreApplication for the whole run, and no log lines: a hostile input may make Qt warn
// at every execution, and libFuzzer's own lines are what a run reports.
inline void startQt()
{
    static int argc = 1;
    static char name[] = "pimbleton-fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = nullptr;
    if (app)
        return;
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    app = new QCoreApplication(argc, argv);
}

// A folder of this run's own, removed when the run ends: in memory where the system has
// such a folder, as files are written at every execution.
inline const QString& scratch()
{
    static QTemporaryDir dir(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                                 ? QStringLiteral("/dev/shm/pimbleton-fuzz-XXXXXX")
                                 : QDir::tempPath() + QStringLiteral("/pimbleton-fuzz-XXXXXX"));
    static const QString path = dir.path();
    return path;
}

// A property that must hold; a failure is a finding, and its input is kept by libFuzzer.
#define FUZZ_CHECK(condition, ...)                                                                  \
    do {                                                                                            \
        if (!(condition)) {                                                                         \
            std::fprintf(stderr, "%s:%d: does not hold: %s\n", __FILE__, __LINE__, #condition);     \
            std::fprintf(stderr, "" __VA_ARGS__);                                                   \
            std::fprintf(stderr, "\n");                                                             \
            std::abort();                                                                           \
        }                                                                                           \
    } while (false)

// The fuzzer's bytes as a series of choices; once they run out every choice is 0.
class Bytes {
public:
    Bytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    bool empty() const { return at_ >= size_; }
    size_t left() const { return size_ - at_; }

    uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
    uint16_t word() { return uint16_t(byte() | byte() << 8); }
    uint64_t wide()
    {
        uint64_t v = 0;
        for (int i = 0; i < 8; ++i)
            v |= uint64_t(byte()) << (8 * i);
        return v;
    }
    // One of n things.
    int pick(int n) { return n <= 1 ? 0 : byte() % n; }
    // Up to `most` bytes, as many as a length byte pair says.
    QByteArray chunk(size_t most)
    {
        const size_t n = std::min<size_t>({size_t(word()), most, left()});
        QByteArray out(reinterpret_cast<const char*>(data_ + at_), qsizetype(n));
        at_ += n;
        return out;
    }
    QByteArray rest()
    {
        QByteArray out(reinterpret_cast<const char*>(data_ + at_), qsizetype(left()));
        at_ = size_;
        return out;
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

} // namespace fuzz
