// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a check or a reading gives: success (with a value), or the reason it
// failed in words a person reads.

#include <QString>
#include <QtGlobal>

#include <optional>
#include <utility>

namespace Trigonix {

class Check
{
public:
    static Check passed() { return Check(); }
    static Check refused(QString reason)
    {
        Check check;
        check.isRefused = true;
        check.why = std::move(reason);
        return check;
    }

    bool ok() const { return !isRefused; }
    const QString &reason() const { return why; } // empty when passed

private:
    Check() = default;
    bool isRefused = false;
    QString why;
};

template<typename T>
class Result
{
public:
    Result(T value)
        : read(std::move(value))
    {
    }
    static Result refused(QString reason)
    {
        Result result;
        result.why = std::move(reason);
        return result;
    }

    bool ok() const { return read.has_value(); }
    // Only when ok(): a refusal's value is a fault in the program, which
    // ends it with the refusal's words in every build, never reads on.
    const T &value() const
    {
        if (!ok())
            qFatal("a refused result's value was asked for: %s", qPrintable(why));
        return *read;
    }
    T valueOr(T fallback) const { return read.value_or(std::move(fallback)); }
    const QString &reason() const { return why; } // empty when ok()
    Check check() const { return ok() ? Check::passed() : Check::refused(why); }

private:
    Result() = default;
    std::optional<T> read;
    QString why;
};

} // namespace Trigonix
