#include "data/file_places.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>

namespace {

std::string executableDir;
std::string givenDir;
std::string dataDir;
std::string caveSetFolder;  // "caves/<set>/" while a custom cave set is played
bool givenDirSet = false;

std::string WithSlash(std::string dir) {
  // push_back, not = ".": GCC 12 at -O2 misreads that assignment as an overlapping copy
  // (-Wrestrict).
  if (dir.empty()) dir.push_back('.');
  if (dir.back() != '/') dir += '/';
  return dir;
}

std::string HomeDir() {
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] == '/') return home;
  const passwd* entry = getpwuid(getuid());
  return entry != nullptr && entry->pw_dir != nullptr ? entry->pw_dir : "";
}

// The XDG rule: an unset, empty or relative XDG_DATA_HOME means ~/.local/share.
std::string UserDataDir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg != nullptr && xdg[0] == '/') return WithSlash(xdg) + "delvers/";
  const std::string home = HomeDir();
  if (home.empty()) return ExecutableDir();  // no home at all: keep the files beside the program
  return WithSlash(home) + ".local/share/delvers/";
}

int MakeOneDir(const std::string& dir, mode_t mode) {
  if (mkdir(dir.c_str(), mode) == 0 || errno == EEXIST) return 0;
  return -1;
}

}  // namespace

const char* ExecutableDir() {
  if (executableDir.empty()) {
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof(path) - 1);
    std::string program = length > 0 ? std::string(path, size_t(length)) : std::string();
    const size_t slash = program.rfind('/');
    executableDir = slash == std::string::npos ? std::string("./") : program.substr(0, slash + 1);
  }
  return executableDir.c_str();
}

const char* ProgramDir() { return givenDirSet ? givenDir.c_str() : ExecutableDir(); }

void SetProgramDir(const char* dir) {
  givenDir = WithSlash(dir != nullptr ? dir : "");
  givenDirSet = true;
  dataDir.clear();
}

bool ProgramDirGiven() { return givenDirSet; }

std::vector<std::string> PackFolders() {
  if (givenDirSet) return {givenDir};
  const std::string beside = ExecutableDir();
  // <prefix>/bin/delvers reads <prefix>/share/delvers; Debian's games layout puts the program in
  // <prefix>/games and its data in <prefix>/share/games. Shown without the "..".
  const char* share = beside.ends_with("/games/") ? "../share/games/delvers/" : "../share/delvers/";
  const std::string installed = std::filesystem::path(beside + share).lexically_normal().string();
  return {beside, WithSlash(installed)};
}

std::string BaseDataDir() { return givenDirSet ? givenDir : UserDataDir(); }

const char* DataDir() {
  if (dataDir.empty()) dataDir = BaseDataDir() + caveSetFolder;
  return dataDir.c_str();
}

void SetCaveSetFolder(const std::string& name) {
  caveSetFolder = name.empty() ? "" : WithSlash("caves/" + name);
  dataDir.clear();
}

bool MakeDataDir() {
  const std::string dir = DataDir();
  struct stat info;
  if (stat(dir.c_str(), &info) == 0) {
    if (S_ISDIR(info.st_mode)) return true;
    errno = ENOTDIR;
    return false;
  }
  // Parents such as ~/.local/share are ordinary folders; only our own are kept private.
  const size_t base = BaseDataDir().size();
  for (size_t slash = dir.find('/', 1); slash != std::string::npos && slash + 1 < dir.size();
       slash = dir.find('/', slash + 1)) {
    if (MakeOneDir(dir.substr(0, slash), slash + 1 >= base ? 0700 : 0755) != 0) return false;
  }
  return MakeOneDir(dir, 0700) == 0;
}
