// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/output.h"

#include "core/l10n/localencoding.h"
#include "core/saving/savefile.h"

#include <cerrno>

namespace Trigonix::Cli {

namespace {

// Large blocks: a listing can run to a hundred megabytes.
constexpr std::size_t blockSize = 1 << 20;

} // namespace

// With closed set, the reason is there from the start: failed() is true at once, write() drops
// everything and flush() returns false, so nothing reaches whatever now holds the descriptor.
Output::Output(std::FILE *file, bool closed)
    : stream(file)
{
    if (closed)
        reason = systemErrorText(EBADF);
    buffer.reserve(blockSize);
}

// Writes nothing: bytes still gathered are lost unless flush() was called first.
Output::~Output() = default;

void Output::write(const char *data, std::size_t size)
{
    if (failed())
        return;
    // In memory the buffer grows without limit; with a stream it never holds more than one block.
    if (!stream || buffer.size() + size <= blockSize) {
        buffer.append(data, size);
        return;
    }
    // The gathered bytes go first to keep the order. With 1,000,000 gathered, 100,000 more would
    // pass 1,048,576, so the old bytes are written and the new ones start the next block; a piece
    // of a whole block or more skips the buffer.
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
        // Cleared so that an old error isn't reported; if the call sets none, EIO still gives a
        // reason, which failed() depends on.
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

LocalTextFile::LocalTextFile(std::FILE *file)
    : stream(file)
{
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

LocalTextFile::~LocalTextFile()
{
    // A character that was never completed goes out as its raw bytes. The stream is flushed but
    // left open.
    if (!pending.isEmpty())
        std::fwrite(pending.constData(), 1, std::size_t(pending.size()), stream);
    std::fflush(stream);
}

qint64 LocalTextFile::writeData(const char *data, qint64 size)
{
    pending.append(data, int(size));
    // Keep back a character whose last bytes are still to come.
    int complete = pending.size();
    // Steps back over continuation bytes to the last lead byte. If pending ends in E2 82, back is
    // 2 and length 3, so both bytes wait for the third. Three steps are enough, as a character has
    // at most four bytes.
    for (int back = 1; back <= 3 && back <= pending.size(); ++back) {
        const auto byte = static_cast<unsigned char>(pending.at(pending.size() - back));
        if ((byte & 0xc0) == 0x80)
            continue;
        const int length = byte >= 0xf0 ? 4 : byte >= 0xe0 ? 3 : byte >= 0xc0 ? 2 : 1;
        if (length > back)
            complete = pending.size() - back;
        break;
    }
    const QByteArray bytes = toLocalText(QString::fromUtf8(pending.constData(), complete));
    pending.remove(0, complete);
    if (std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream)
            != std::size_t(bytes.size())
        || std::fflush(stream) != 0)
        return -1;
    // Counts the bytes taken in, including those kept back, not the converted bytes written, whose
    // number may differ.
    return size;
}

// LocalTextFile decodes what it receives as UTF-8, so a stream writing to it must be set here
// before its first text.
void setUtf8(QTextStream &stream)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    stream.setCodec("UTF-8");
#else
    stream.setEncoding(QStringConverter::Utf8);
#endif
}

} // namespace Trigonix::Cli
