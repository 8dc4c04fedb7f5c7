#pragma once

#include "engine/store/pref_format.h"
#include "platform/prefs.h"

#include <string>
#include <string_view>

namespace engine {

/// The preference store behind platform::Prefs: a map in memory, written crash-safely to
/// `<data folder>/prefs.dat` (format in pref_format.h) by Flush.
///
/// A flush writes prefs.dat.tmp, syncs it, turns the current prefs.dat into prefs.dat.bak (by a
/// hard link and a rename, so the backup too is replaced in one step) and renames the temporary
/// file over prefs.dat, then syncs the folder. A crash at any point leaves a sound prefs.dat, and
/// prefs.dat.bak holds the copy before the last flush.
///
/// On open, a damaged prefs.dat is moved aside as prefs.dat.damaged-YYYYMMDD-HHMMSS (never over an
/// earlier one) and the backup is loaded if sound, else the store starts empty; one "[store]" line
/// says which file, what was wrong and what was loaded. A backup that cannot be read is moved aside
/// as prefs.dat.bak.unreadable-YYYYMMDD-HHMMSS (or, when it cannot be moved, never written over).
/// When prefs.dat itself cannot be read (a folder, a FIFO, a device, an I/O error) the backup is
/// loaded if sound and the store runs in memory only, touching neither file. Only regular files of
/// at most a few MiB are read. Without a usable folder the store keeps working in memory after one
/// warning.
class PrefStore final : public platform::Prefs {
public:
    static constexpr std::string_view kFileName = "prefs.dat";

    /// A store in memory only, until Open.
    PrefStore() = default;
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    /// Replaces the contents with those stored in `dataDir` (created if absent). False when the folder
    /// or its file cannot be used; the store then stays in memory only, empty.
    bool Open(const std::string& dataDir);
    /// Writes the store now, changed or not. False when the file could not be written (one warning
    /// until a flush succeeds again; the store stays dirty so the next flush tries again).
    bool Flush();
    /// Flushes when something changed since the last write: at the end of a frame, on pause, on quit.
    bool FlushIfDirty();
    bool IsDirty() const { return isDirty_; }
    /// True when backed by a file.
    bool HasFile() const { return !path_.empty(); }
    /// The file's path, or "" in memory only.
    const std::string& path() const { return path_; }
    std::size_t size() const { return values_.size(); }

    /// Every entry as a "KEY<TAB>int|float|string<TAB>VALUE\n" line, sorted by key bytes; keys and
    /// strings escaped and floats written as in the file (shortest exact form, e.g. 0.5, 1e+20).
    std::string Dump() const;
    /// Removes every key.
    void Clear();

    bool HasKey(std::string_view key) const override;
    int GetInt(std::string_view key) const override;
    void SetInt(std::string_view key, int value) override;
    float GetFloat(std::string_view key) const override;
    void SetFloat(std::string_view key, float value) override;
    std::string GetString(std::string_view key) const override;
    void SetString(std::string_view key, std::string_view value) override;

private:
    void Load();
    template <class T>
    void Set(std::string_view key, T value);

    PrefMap values_;
    std::string dir_;
    std::string path_;
    bool isDirty_ = false;
    // prefs.dat on disk is a file we loaded or wrote, so the next flush may keep it as the backup.
    bool isFileSound_ = false;
    bool isFailing_ = false;
    // A backup that could not be read nor set aside: flushes never replace it.
    bool isBackupKept_ = false;
    bool isBackupFailing_ = false; // warned once until a backup is written again
};

} // namespace engine
