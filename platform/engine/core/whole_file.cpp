#include "platform/engine/core/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/engine/recording/output_file.h"

namespace nelto::engine {

namespace {

std::string kind_of(mode_t mode) {
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

[[noreturn]] void refuse(const std::string& problem) { throw FileError(problem, true); }

}  // namespace

std::string read_whole_file(const std::filesystem::path& file, uint64_t max_bytes, std::string_view kind) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) refuse(std::strerror(errno));
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    if (fstat(fd, &info) != 0) refuse(std::strerror(errno));
    if (!S_ISREG(info.st_mode)) refuse("it is " + kind_of(info.st_mode));
    const auto too_large = [&](uint64_t bytes) {
        refuse("it has " + std::to_string(bytes) + " bytes, more than the " + std::to_string(max_bytes) + " " +
               std::string(kind) + " may have");
    };
    if (uint64_t(info.st_size) > max_bytes) too_large(uint64_t(info.st_size));
    std::string text;
    text.resize(size_t(info.st_size) + 1);  // one more, to see a file that grew
    size_t have = 0;
    for (;;) {
        if (have == text.size()) {
            if (have > max_bytes) too_large(have);
            text.resize(size_t(std::min<uint64_t>(uint64_t(text.size()) * 2, max_bytes + 1)));
        }
        const ssize_t n = ::read(fd, text.data() + have, text.size() - have);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw FileError(std::strerror(errno), false);
        if (n == 0) break;
        have += size_t(n);
    }
    if (have > max_bytes) too_large(have);
    text.resize(have);
    return text;
}

void write_whole_file(const std::filesystem::path& file, std::string_view text) {
    struct stat info {};
    if (::stat(file.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) refuse("it is " + kind_of(info.st_mode));
    OutputFile out;
    if (!out.open(file.string())) refuse(out.error());
    out.sputn(text.data(), std::streamsize(text.size()));
    if (!out.close()) throw FileError(out.error(), false);
}

}  // namespace nelto::engine
