/*
 * Names, opens, reads and sets aside the file that holds a session's journal. A resumed session
 * first calls read_journal(), whose Journal::whole_bytes then tells continue_at() where new
 * records go. The lock belongs to the open descriptor, so it lasts exactly as long as the
 * JournalFile that owns it; reading takes no lock.
 */
#include "platform/shell/journal_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/files/output_file.h"
#include "platform/files/whole_file.h"

namespace verimont::platform {
namespace {

// Call it right after the call that failed: it reads errno, which a later call such as close() may
// overwrite.
std::string system_error(const std::filesystem::path& path)
{
    return path.string() + ": " + std::strerror(errno);
}

// The session that writes a journal holds it locked, so that a second
// program on the same data set leaves it alone.
int locked_or_refused(int descriptor, const std::filesystem::path& path, std::string& error)
{
    // A failed open has already set `error`, so only the path is put before it and the negative
    // descriptor is passed on. LOCK_NB makes a held lock fail at once instead of waiting for the
    // other session to end.
    if (descriptor < 0) {
        error = path.string() + ": " + error;
    } else if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        error = path.string() + ": in use by another verimont";
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

// A journal opened for reading: a regular file, never through a link (and
// never waiting on a FIFO); -1, with `error` set, for anything else.
int open_for_reading(const std::filesystem::path& path, std::string& error)
{
    int descriptor = -1;
    do {
        // O_NOFOLLOW turns a link into ELOOP, and O_NONBLOCK lets a FIFO without a writer open at
        // once, so that the type check below can refuse it.
        descriptor = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    } while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0) {
        error = errno == ELOOP ? path.string() + ": a link, not a file" : system_error(path);
        return -1;
    }
    struct stat status
    {
    };
    // Asked of the open descriptor rather than the path, so that the file checked is the very file
    // read.
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        error = path.string() + ": not a regular file";
        ::close(descriptor);
        return -1;
    }
    ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    return descriptor;
}

// FNV-1a with 64 bits. The cast keeps a character above 127 from being sign-extended into the
// upper bits. The digest is part of the journal's file name, so a different result here would no
// longer find the journals already kept.
std::uint64_t path_digest(std::string_view text)
{
    std::uint64_t digest = 0xcbf29ce484222325ULL;
    for (const char c : text) {
        digest = (digest ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
    }
    return digest;
}

}  // namespace

std::string data_set_path(const std::filesystem::path& data_folder, std::string_view base_name)
{
    std::error_code error;
    // Started in /home/u, the folders "." and "/home/u" both give /home/u/KW52 for KW52, and so
    // one journal. Links are not resolved. Where no absolute path can be made, the folder is used
    // as given.
    std::filesystem::path folder = std::filesystem::absolute(data_folder, error);
    if (error) {
        folder = data_folder;
    }
    return (folder.lexically_normal() / std::string(base_name)).string();
}

std::filesystem::path journal_path(const std::filesystem::path& folder, std::string_view data_set)
{
    char digest[17] = {};
    std::snprintf(digest, sizeof digest, "%016llx",
                  static_cast<unsigned long long>(path_digest(data_set)));
    const std::string name = std::filesystem::path(std::string(data_set)).filename().string();
    return folder / (name + "-" + digest + ".keys");
}

std::filesystem::path old_journal_path(const std::filesystem::path& journal)
{
    return journal.string() + ".old";
}

std::unique_ptr<JournalFile> JournalFile::begin(const std::filesystem::path& path, OutputRule rule,
                                                std::string& error)
{
    // continue_at() takes the lock before it cuts the file to 0 bytes.
    if (rule == OutputRule::data_file) {
        return continue_at(path, 0, error);
    }
    // No lock and no ftruncate() on this way; the latter would fail on a pipe.
    const int descriptor = open_output(path, OutputMode::replace, rule, error, 0600);
    if (descriptor < 0) {
        error = path.string() + ": " + error;
        return nullptr;
    }
    return std::unique_ptr<JournalFile>(new JournalFile(descriptor));
}

std::unique_ptr<JournalFile> JournalFile::continue_at(const std::filesystem::path& path,
                                                      std::size_t whole_bytes, std::string& error)
{
    const int descriptor = locked_or_refused(
        open_output(path, OutputMode::append, OutputRule::data_file, error, 0600), path, error);
    if (descriptor < 0) {
        return nullptr;
    }
    // Reached only with the lock held, so another session's journal is not cut. `whole_bytes` must
    // not exceed the file's size, or the gap would be filled with zero bytes.
    if (::ftruncate(descriptor, static_cast<off_t>(whole_bytes)) != 0) {
        error = system_error(path);
        ::close(descriptor);
        return nullptr;
    }
    return std::unique_ptr<JournalFile>(new JournalFile(descriptor));
}

JournalFile::~JournalFile()
{
    ::close(descriptor_);
}

bool JournalFile::append(std::string_view text, std::string& error)
{
    return write_all(descriptor_, text, error);
}

JournalRead read_journal(const std::filesystem::path& path)
{
    JournalRead read;
    std::error_code missing;
    // symlink_status() looks at the link itself, so a dangling link does not pass for a missing
    // journal but goes on to be refused. Only a missing file leaves `journal` empty; every failure
    // below sets it together with an error.
    if (std::filesystem::symlink_status(path, missing).type() ==
        std::filesystem::file_type::not_found) {
        return read;
    }
    std::string error;
    const int descriptor = open_for_reading(path, error);
    if (descriptor < 0) {
        read.error = error;
        read.journal = Journal{};
        return read;
    }
    std::string text;
    char chunk[65536];
    for (;;) {
        const ssize_t got = ::read(descriptor, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            read.error = system_error(path);
            break;
        }
        if (got == 0) {
            break;
        }
        text.append(chunk, static_cast<std::size_t>(got));
        // Checked after each chunk, so memory use stays within one chunk of the bound even if the
        // file keeps growing.
        if (text.size() > kMaxUserFileBytes) {
            read.error =
                path.string() + ": is larger than " + std::to_string(kMaxUserFileBytes) + " bytes";
            break;
        }
    }
    ::close(descriptor);
    read.journal = Journal{};
    // After a failed read the text may be cut short anywhere, so it is not parsed.
    if (read.error.empty()) {
        read.journal = parse_journal(text);
        if (!read.journal->error.empty()) {
            // The parser's message starts with the line number, which makes this PATH:LINE: and
            // the reason. Records before the bad line stay in the journal.
            read.error = path.string() + ":" + read.journal->error;
        }
    }
    return read;
}

bool journal_in_use(const std::filesystem::path& path)
{
    std::string ignored;
    const int descriptor = open_for_reading(path, ignored);
    if (descriptor < 0) {
        return false;
    }
    // A shared lock clashes with a writer's exclusive one but not with another such test, and
    // closing the descriptor gives it up.
    const bool in_use = ::flock(descriptor, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(descriptor);
    return in_use;
}

bool keep_as_old(const std::filesystem::path& path, std::string& error)
{
    // The rename moves the file itself: a JournalFile still open on it would go on writing to the
    // ".old" one.
    if (std::rename(path.c_str(), old_journal_path(path).c_str()) != 0) {
        error = system_error(path);
        return false;
    }
    return true;
}

}  // namespace verimont::platform
