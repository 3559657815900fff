// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/input/result.h"

#include <QString>

#include <functional>

class QIODevice;

namespace Trigonix {

// Writes fileName whole or not at all, for every file the program saves:
// write fills the device, or says why it could not.
// The content goes to a new file in the target's folder, which replaces the
// target only once every byte is written, flushed and synced; on any failure
// the target keeps its content and nothing else is left behind. Where the
// file system offers one, the new file is anonymous until it is whole, so
// that not even SIGKILL or a power loss leaves a name behind; elsewhere it is
// named after the target, and SIGINT, SIGTERM, SIGHUP, SIGQUIT or SIGPIPE
// during the save removes it before the signal takes its course. A write
// beyond the file size limit (ulimit -f) fails with its reason instead of
// ending the program.
//
// The target must be a regular file that the user may write, or not exist
// yet. A file with no write permission, even for root, is its owner's "do
// not change": kept unless the options say to replace it. Links, to the
// file and to every folder on the way, are followed unless one lies in a
// shared folder (sticky and writable by all) and belongs to someone else
// than the user and the folder's owner, as the kernel's protected-symlinks
// rule has it. Saving over a file keeps its permissions (and, where
// allowed, its owner).
struct SaveOptions
{
    // Runs once the new content is written whole and synced, just before it
    // takes the target's place; its refusal cancels the save and leaves
    // the target as it was. A command writes its other outputs here, so that
    // one refused for any of them has replaced no file.
    std::function<Check()> beforeReplacing;
    // Replace a read-only file all the same (the command line's --force, the
    // window once the user agreed); the folder must still allow it.
    bool replaceReadOnly = false;
};

Check saveWhole(const QString &fileName, const std::function<Check(QIODevice &)> &write,
    const SaveOptions &options = {});

// True when fileName names an existing file that saveWhole() keeps as
// read-only unless told to replace it.
bool isReadOnlyFile(const QString &fileName);

// How a save into folder comes to a name: an anonymous file linked into
// place once whole, or a named temporary file renamed.
enum class SaveWay { Anonymous, Named };
SaveWay saveWayIn(const QString &folder);

// The system's words for an error number, as the messages give a failure.
QString systemErrorText(int error);

} // namespace Trigonix
