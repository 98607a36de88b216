// The journal's file: one a data set in the user's state folder, named from
// the data set's full path; written as every file the program makes is
// (output_file.h: never through a link, only a regular file of one link),
// created with the user's permissions alone (0600), a whole record at a
// time, and locked by the session that writes it.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files/output_file.h"
#include "platform/shell/journal_format.h"

namespace verimont::platform {

// The data set's full path (its folder made absolute, then the base name):
// what names its journal and what the journal's header holds.
std::string data_set_path(const std::filesystem::path& data_folder, std::string_view base_name);

// FOLDER/NAME-DIGEST.keys: the base name for the reader, a digest of the
// full path so that data sets of the same name in two folders keep two.
std::filesystem::path journal_path(const std::filesystem::path& folder, std::string_view data_set);

// Where a refused or replaced journal is kept: the same name and ".old".
std::filesystem::path old_journal_path(const std::filesystem::path& journal);

class JournalFile
{
  public:
    // A journal begun at `path`: created, or emptied (nullptr, `error`
    // set, where it cannot be). The data set's journal is a data file,
    // locked before it is emptied, so that one another verimont writes is
    // refused whole; a recording the user named (--record=FILE) may be a
    // pipe.
    static std::unique_ptr<JournalFile> begin(const std::filesystem::path& path, OutputRule rule,
                                              std::string& error);
    // The journal at `path`, its new records going after its first
    // `whole_bytes` (Journal::whole_bytes): a torn record is cut off first.
    static std::unique_ptr<JournalFile> continue_at(const std::filesystem::path& path,
                                                    std::size_t whole_bytes, std::string& error);
    ~JournalFile();
    JournalFile(const JournalFile&) = delete;
    JournalFile& operator=(const JournalFile&) = delete;

    // Writes `text` at once (so that what a crash leaves is whole up to the
    // last line written). False, with `error` set, when it could not.
    bool append(std::string_view text, std::string& error);

  private:
    explicit JournalFile(int descriptor) : descriptor_(descriptor) {}
    int descriptor_ = -1;
};

struct JournalRead
{
    std::optional<Journal> journal;  // empty when there is no file
    std::string error;               // "cannot be read", too large, or the parse error
};

// The journal at `path` (a regular file, no link followed, at most the
// key-script size bound).
JournalRead read_journal(const std::filesystem::path& path);

// True while another program's session writes the journal at `path`.
bool journal_in_use(const std::filesystem::path& path);

// Moves the journal at `path` to old_journal_path(path), replacing an older
// one there. False, with `error` set, when it cannot.
bool keep_as_old(const std::filesystem::path& path, std::string& error);

}  // namespace verimont::platform
