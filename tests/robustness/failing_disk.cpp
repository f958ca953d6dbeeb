/*
 * Counts writes and syncs, together with renames, and makes one chosen operation report an error.
 * They arrive by two routes, a SQLite VFS that wraps the default one and the linker's replacements
 * for write, fsync and rename, and both ask failsNow(), so they share one count. install() must
 * run before a database is opened for its file operations to be seen. arm() then sets the number
 * to fail, and once that operation has come, the later ones pass uncounted.
 */
#include "failing_disk.hpp"

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <sqlite3.h>
#include <sys/types.h>

// The linker sends the game's own calls here (see this folder's CMakeLists.txt).
extern "C" {
// The __real_ names reach the functions that were replaced; a wrapper that called write by its
// plain name would come back to itself.
ssize_t __real_write(int descriptor, const void* data, size_t size);
int __real_fsync(int descriptor);
int __real_rename(const char* from, const char* to);
ssize_t __wrap_write(int descriptor, const void* data, size_t size);
int __wrap_fsync(int descriptor);
int __wrap_rename(const char* from, const char* to);
}

namespace velmora::robustness {

namespace {

// The number, from 1, of the operation to fail; arm(INT_MAX) therefore serves to count without
// failing.
std::atomic<int> chosen{0};
std::atomic<int> counted{0};
std::atomic<bool> hit{false};
std::atomic<bool> counting{false};
// Not atomic like its neighbours, so arm() replaces it only after switching counting off.
std::function<void()> beforeChosen;

/// True when this operation is the one to fail.
bool failsNow()
{
    if (!counting)
        return false;
    // After arm(3) the first two operations get 1 and 2 and pass; the third gets 3 and goes on to
    // fail.
    const int number = ++counted;
    if (number != chosen)
        return false;
    // Switched off before the callback, whose own writes, such as those of a folder copy, would
    // otherwise be counted. The count thus stays at the chosen number.
    counting = false;
    if (beforeChosen)
        beforeChosen();
    hit = true;
    return true;
}

// Null until install() has run, which is also how a second install is recognised.
sqlite3_vfs* realVfs = nullptr;

/// One open file of SQLite's: ours first, the real file layer's right behind it.
struct WrappedFile {
    // Must stay the first member: SQLite hands back a sqlite3_file pointer, which is cast to
    // WrappedFile.
    sqlite3_file base;
    // The real layer's file starts right after this struct, in the extra room that szOsFile asks
    // SQLite for.
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

sqlite3_file* real(sqlite3_file* file)
{
    return reinterpret_cast<WrappedFile*>(file)->real();
}

int fileClose(sqlite3_file* f)
{
    return real(f)->pMethods->xClose(real(f));
}
int fileRead(sqlite3_file* f, void* data, int amount, sqlite3_int64 offset)
{
    return real(f)->pMethods->xRead(real(f), data, amount, offset);
}
int fileWrite(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset)
{
    // Refused before the real layer is called, so no byte of this write reaches the file.
    if (failsNow())
        return SQLITE_IOERR_WRITE;
    return real(f)->pMethods->xWrite(real(f), data, amount, offset);
}
// Truncation passes through uncounted, as do locking and the shared-memory calls below.
int fileTruncate(sqlite3_file* f, sqlite3_int64 size)
{
    return real(f)->pMethods->xTruncate(real(f), size);
}
int fileSync(sqlite3_file* f, int flags)
{
    if (failsNow())
        return SQLITE_IOERR_FSYNC;
    return real(f)->pMethods->xSync(real(f), flags);
}
int fileSize(sqlite3_file* f, sqlite3_int64* size)
{
    return real(f)->pMethods->xFileSize(real(f), size);
}
int fileLock(sqlite3_file* f, int level)
{
    return real(f)->pMethods->xLock(real(f), level);
}
int fileUnlock(sqlite3_file* f, int level)
{
    return real(f)->pMethods->xUnlock(real(f), level);
}
int fileCheckReservedLock(sqlite3_file* f, int* out)
{
    return real(f)->pMethods->xCheckReservedLock(real(f), out);
}
int fileControl(sqlite3_file* f, int op, void* arg)
{
    return real(f)->pMethods->xFileControl(real(f), op, arg);
}
int fileSectorSize(sqlite3_file* f)
{
    return real(f)->pMethods->xSectorSize(real(f));
}
int fileDeviceCharacteristics(sqlite3_file* f)
{
    return real(f)->pMethods->xDeviceCharacteristics(real(f));
}
int fileShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out)
{
    return real(f)->pMethods->xShmMap(real(f), region, size, extend, out);
}
int fileShmLock(sqlite3_file* f, int offset, int n, int flags)
{
    return real(f)->pMethods->xShmLock(real(f), offset, n, flags);
}
void fileShmBarrier(sqlite3_file* f)
{
    real(f)->pMethods->xShmBarrier(real(f));
}
int fileShmUnmap(sqlite3_file* f, int deleteFlag)
{
    return real(f)->pMethods->xShmUnmap(real(f), deleteFlag);
}
int fileFetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out)
{
    return real(f)->pMethods->xFetch(real(f), offset, amount, out);
}
int fileUnfetch(sqlite3_file* f, sqlite3_int64 offset, void* page)
{
    return real(f)->pMethods->xUnfetch(real(f), offset, page);
}

// Entries are matched by position. Version 3 promises SQLite the shared-memory and fetch calls,
// which are forwarded unchecked, so the real file's methods must have them too.
const sqlite3_io_methods wrappedMethods{
    3,
    fileClose,
    fileRead,
    fileWrite,
    fileTruncate,
    fileSync,
    fileSize,
    fileLock,
    fileUnlock,
    fileCheckReservedLock,
    fileControl,
    fileSectorSize,
    fileDeviceCharacteristics,
    fileShmMap,
    fileShmLock,
    fileShmBarrier,
    fileShmUnmap,
    fileFetch,
    fileUnfetch,
};

int vfsOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
{
    auto* wrapped = reinterpret_cast<WrappedFile*>(file);
    wrapped->base.pMethods = nullptr;
    // The real layer gets its own VFS object, not the wrapper SQLite passed in, and only its part
    // of the file memory.
    const int result = realVfs->xOpen(realVfs, name, wrapped->real(), flags, outFlags);
    // SQLite closes only a file whose methods are set, so a failed open leaves them unset.
    if (wrapped->real()->pMethods)
        wrapped->base.pMethods = &wrappedMethods;
    return result;
}
int vfsDelete(sqlite3_vfs*, const char* name, int syncDir)
{
    return realVfs->xDelete(realVfs, name, syncDir);
}
int vfsAccess(sqlite3_vfs*, const char* name, int flags, int* out)
{
    return realVfs->xAccess(realVfs, name, flags, out);
}
int vfsFullPathname(sqlite3_vfs*, const char* name, int size, char* out)
{
    return realVfs->xFullPathname(realVfs, name, size, out);
}
void* vfsDlOpen(sqlite3_vfs*, const char* name)
{
    return realVfs->xDlOpen(realVfs, name);
}
void vfsDlError(sqlite3_vfs*, int size, char* out)
{
    realVfs->xDlError(realVfs, size, out);
}
void (*vfsDlSym(sqlite3_vfs*, void* handle, const char* symbol))(void)
{
    return realVfs->xDlSym(realVfs, handle, symbol);
}
void vfsDlClose(sqlite3_vfs*, void* handle)
{
    realVfs->xDlClose(realVfs, handle);
}
int vfsRandomness(sqlite3_vfs*, int size, char* out)
{
    return realVfs->xRandomness(realVfs, size, out);
}
int vfsSleep(sqlite3_vfs*, int micros)
{
    return realVfs->xSleep(realVfs, micros);
}
int vfsCurrentTime(sqlite3_vfs*, double* out)
{
    return realVfs->xCurrentTime(realVfs, out);
}
int vfsGetLastError(sqlite3_vfs*, int size, char* out)
{
    // A layer may leave this entry out; 0 is then returned in its place.
    return realVfs->xGetLastError ? realVfs->xGetLastError(realVfs, size, out) : 0;
}
int vfsCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out)
{
    return realVfs->xCurrentTimeInt64(realVfs, out);
}

// SQLite keeps the pointer it is given at registration, so this object has to last as long as the
// program uses SQLite.
sqlite3_vfs wrappedVfs{};

} // namespace

void FailingDisk::install()
{
    // A second pass would find the wrapper as the default layer and make it forward to itself
    // without end.
    if (realVfs)
        return;
    realVfs = sqlite3_vfs_find(nullptr);
    // Version 2 covers xCurrentTimeInt64 and leaves out the system-call entries of version 3,
    // which are not filled in here.
    wrappedVfs.iVersion = 2;
    // Room for both files in one block: with 8 bytes for the wrapper and 120 for the real file,
    // SQLite allocates 128.
    wrappedVfs.szOsFile = static_cast<int>(sizeof(WrappedFile)) + realVfs->szOsFile;
    wrappedVfs.mxPathname = realVfs->mxPathname;
    wrappedVfs.zName = "velmora-failing-disk";
    wrappedVfs.xOpen = vfsOpen;
    wrappedVfs.xDelete = vfsDelete;
    wrappedVfs.xAccess = vfsAccess;
    wrappedVfs.xFullPathname = vfsFullPathname;
    wrappedVfs.xDlOpen = vfsDlOpen;
    wrappedVfs.xDlError = vfsDlError;
    wrappedVfs.xDlSym = vfsDlSym;
    wrappedVfs.xDlClose = vfsDlClose;
    wrappedVfs.xRandomness = vfsRandomness;
    wrappedVfs.xSleep = vfsSleep;
    wrappedVfs.xCurrentTime = vfsCurrentTime;
    wrappedVfs.xGetLastError = vfsGetLastError;
    wrappedVfs.xCurrentTimeInt64 = vfsCurrentTimeInt64;
    // The 1 makes it the default, so databases opened without naming a VFS use it.
    sqlite3_vfs_register(&wrappedVfs, 1);
}

void FailingDisk::arm(int nth, std::function<void()> justBefore)
{
    // Off while the other values change, so that no operation is matched against a half-set state.
    counting = false;
    beforeChosen = std::move(justBefore);
    chosen = nth;
    counted = 0;
    // Disarming comes through here too and clears both results, so operations() and fired() must
    // be read before disarm().
    hit = false;
    counting = nth > 0;
}

int FailingDisk::operations()
{
    return counted;
}

bool FailingDisk::fired()
{
    return hit;
}

} // namespace velmora::robustness

using velmora::robustness::failsNow;

extern "C" ssize_t __wrap_write(int descriptor, const void* data, size_t size)
{
    if (failsNow()) {
        // The caller sees the usual signs of a full disk, -1 and errno, with nothing written to
        // the descriptor.
        errno = ENOSPC;
        return -1;
    }
    return __real_write(descriptor, data, size);
}

extern "C" int __wrap_fsync(int descriptor)
{
    if (failsNow()) {
        errno = EIO;
        return -1;
    }
    return __real_fsync(descriptor);
}

extern "C" int __wrap_rename(const char* from, const char* to)
{
    // The failed rename leaves both names as they were, so an older file under the target name
    // keeps its content.
    if (failsNow()) {
        errno = EIO;
        return -1;
    }
    return __real_rename(from, to);
}
