#pragma once

#include <QString>

#include <functional>

class QIODevice;

namespace Trigonix {

// Writes fileName whole or not at all, for every file the program saves:
// write fills the device and returns why it could not, or an empty text.
// The content goes to a new file beside the target, which replaces the
// target only once every byte is written, flushed and synced; on any failure
// the target keeps its content and nothing else is left behind.
//
// The target must be a regular file that the user may write (a read-only
// file is its owner's "do not change"), or not exist yet. Links are followed
// unless one lies in a shared folder (sticky and writable by all) and
// belongs to someone else than the user and the folder's owner, as the
// kernel's protected-symlinks rule has it. Saving over a file keeps its
// permissions (and, where allowed, its owner). SIGINT, SIGTERM or SIGHUP
// during the save removes the temporary file before the signal takes its
// course.
//
// Returns why it failed, in words, or an empty text.
struct SaveOptions
{
    // Runs once the new content is written whole and synced, just before it
    // takes the target's place; a text from it cancels the save and leaves
    // the target as it was. A command writes its other outputs here, so that
    // one refused for any of them has replaced no file.
    std::function<QString()> beforeReplacing;
};
QString saveWhole(const QString &fileName, const std::function<QString(QIODevice &)> &write,
    const SaveOptions &options = {});

// The system's words for an error number, as the messages give a failure.
QString systemErrorText(int error);

} // namespace Trigonix
