#include "cli/output.h"

#include "core/files/savefile.h"

#include <cerrno>

namespace Trigonix::Cli {

namespace {

// Large blocks: a listing can run to a hundred megabytes.
constexpr std::size_t blockSize = 1 << 20;

} // namespace

Output::Output(std::FILE *stream, bool closed)
    : stream(stream)
{
    if (closed)
        reason = systemErrorText(EBADF);
    buffer.reserve(blockSize);
}

Output::~Output() = default;

void Output::write(const char *data, std::size_t size)
{
    if (failed())
        return;
    if (!stream || buffer.size() + size <= blockSize) {
        buffer.append(data, size);
        return;
    }
    writeOut(buffer.data(), buffer.size());
    buffer.clear();
    if (size >= blockSize)
        writeOut(data, size);
    else
        buffer.append(data, size);
}

bool Output::flush()
{
    if (stream && !failed()) {
        writeOut(buffer.data(), buffer.size());
        buffer.clear();
        errno = 0;
        if (!failed() && std::fflush(stream) != 0)
            reason = systemErrorText(errno ? errno : EIO);
    }
    return !failed();
}

void Output::writeOut(const char *data, std::size_t size)
{
    if (failed() || size == 0)
        return;
    errno = 0;
    if (std::fwrite(data, 1, size, stream) != size)
        reason = systemErrorText(errno ? errno : EIO);
}

} // namespace Trigonix::Cli
