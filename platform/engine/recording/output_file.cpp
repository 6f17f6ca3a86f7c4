#include "platform/engine/recording/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace nelto::engine {

namespace {
constexpr size_t kBufferSize = 1 << 16;
}

OutputFile::OutputFile() : buffer_(kBufferSize) { setp(buffer_.data(), buffer_.data() + buffer_.size()); }

OutputFile::~OutputFile() { close(); }

bool OutputFile::open(const std::string& path) {
    path_ = path;
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd_ < 0) error_ = errno;
    return fd_ >= 0;
}

bool OutputFile::write_out(const char* data, size_t size) {
    if (error_) return false;
    if (fd_ < 0) {
        error_ = EBADF;
        return false;
    }
    while (size > 0) {
        const ssize_t n = ::write(fd_, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error_ = n < 0 ? errno : EIO;
            return false;
        }
        data += n;
        size -= size_t(n);
        written_ += size_t(n);
    }
    return true;
}

bool OutputFile::drain() {
    const size_t pending = size_t(pptr() - pbase());
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return pending == 0 || write_out(buffer_.data(), pending);
}

OutputFile::int_type OutputFile::overflow(int_type c) {
    if (!drain()) return traits_type::eof();
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
}

std::streamsize OutputFile::xsputn(const char* data, std::streamsize count) {
    if (error_) return 0;
    const auto room = epptr() - pptr();
    if (count <= room) {
        std::memcpy(pptr(), data, size_t(count));
        pbump(int(count));
        return count;
    }
    if (!drain()) return 0;
    if (count >= std::streamsize(buffer_.size())) return write_out(data, size_t(count)) ? count : 0;
    std::memcpy(pptr(), data, size_t(count));
    pbump(int(count));
    return count;
}

int OutputFile::sync() { return drain() ? 0 : -1; }

bool OutputFile::close() {
    if (fd_ < 0) return !failed();
    drain();
    if (::close(fd_) != 0 && !error_) error_ = errno;
    fd_ = -1;
    return !failed();
}

void OutputFile::close_at_mark() {
    if (fd_ < 0) return;
    const size_t buffered = size_t(pptr() - pbase());
    if (mark_ >= written_) {
        // The mark lies in the buffer: what follows it is dropped.
        pbump(-int(buffered - std::min(buffered, mark_ - written_)));
    } else {
        // Part of what follows the mark is in the file already.
        setp(buffer_.data(), buffer_.data() + buffer_.size());
        if (::ftruncate(fd_, off_t(mark_)) != 0 && !error_) error_ = errno;
    }
    close();
}

void OutputFile::remove() {
    if (fd_ < 0) return;
    struct stat opened {}, named {};
    const bool same = ::fstat(fd_, &opened) == 0 && S_ISREG(opened.st_mode) && ::stat(path_.c_str(), &named) == 0 &&
                      named.st_dev == opened.st_dev && named.st_ino == opened.st_ino;
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    ::close(fd_);
    fd_ = -1;
    if (same) ::unlink(path_.c_str());
}

std::string OutputFile::error() const { return error_ ? std::strerror(error_) : std::string(); }

}  // namespace nelto::engine
