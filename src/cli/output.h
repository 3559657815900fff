// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QTextStream>

#include <cstdio>
#include <string>

namespace Trigonix::Cli {

// Where a listing or the help goes: standard output, or memory for tests.
// Bytes are gathered into large blocks; a failed write is kept with its
// reason and everything after it is dropped.
class Output
{
public:
    // Gathers in memory; text() gives it back.
    Output() = default;
    // Writes to a stream; closed says the stream's descriptor was not
    // open when the program started (it then fails at the first write).
    explicit Output(std::FILE *stream, bool closed = false);
    ~Output();
    Output(const Output &) = delete;
    Output &operator=(const Output &) = delete;

    void write(const char *data, std::size_t size);
    void write(const QByteArray &bytes) { write(bytes.constData(), std::size_t(bytes.size())); }

    // Hands on what is gathered and flushes the stream: false if any write
    // failed, now or before.
    bool flush();

    bool failed() const { return !reason.isEmpty(); }
    QString errorString() const { return reason; }

    // What an in-memory output holds.
    const std::string &text() const { return buffer; }

private:
    void writeOut(const char *data, std::size_t size);

    std::FILE *stream = nullptr;
    std::string buffer;
    QString reason;
};

// Messages for a person (standard error): the UTF-8 a QTextStream set by
// setUtf8() writes, passed on in the locale's encoding.
class LocalTextFile : public QIODevice
{
public:
    explicit LocalTextFile(std::FILE *stream);
    ~LocalTextFile() override;
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override;

private:
    std::FILE *stream;
    QByteArray pending; // the start of a character split between writes
};

void setUtf8(QTextStream &stream);

} // namespace Trigonix::Cli
