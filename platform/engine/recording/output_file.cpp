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

OutputFile::OutputFile() : buffer_(kBufferSize) {
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    // A mark every four bytes at most: a writer's whole pieces (a VCD time step: "#1\n0!\n") are longer.
    buffer_marks_.reserve(kBufferSize / 4);
}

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
    if (pending == 0) return true;
    const size_t start = written_;
    const bool ok = write_out(buffer_.data(), pending);
    // The last of the buffer's marks that reached the file (all of them, or as far as a failed
    // write got) is where the file is whole.
    for (auto at = buffer_marks_.rbegin(); at != buffer_marks_.rend(); ++at)
        if (start + *at <= written_) {
            kept_ = start + *at;
            break;
        }
    buffer_marks_.clear();
    return ok;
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
    close_at(written_ + size_t(pptr() - pbase()));
    return !failed();
}

// The last mark: in the buffer, or the last that reached the file.
void OutputFile::close_at_mark() { close_at(buffer_marks_.empty() ? kept_ : written_ + buffer_marks_.back()); }

void OutputFile::close_at(size_t size) {
    if (fd_ < 0) return;
    if (!error_ && size >= written_) {
        // The end lies in the buffer (no mark past it): what follows it is dropped, the rest written.
        const size_t buffered = size_t(pptr() - pbase());
        pbump(-int(buffered - std::min(buffered, size - written_)));
        drain();
    }
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    buffer_marks_.clear();
    // A write failed, now or before: the file ends at the last mark it holds whole, not inside
    // what followed. ftruncate frees blocks, so it works on a full disk too.
    if (error_) size = kept_;
    if (size < written_ && ::ftruncate(fd_, off_t(size)) != 0 && !error_) error_ = errno;
    if (::close(fd_) != 0 && !error_) error_ = errno;
    fd_ = -1;
}

void OutputFile::remove() {
    if (fd_ < 0) return;
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    buffer_marks_.clear();
    struct stat opened {}, named {};
    const bool regular = ::fstat(fd_, &opened) == 0 && S_ISREG(opened.st_mode);
    // Whatever names the file now, none of what was written stays behind.
    if (regular && ::ftruncate(fd_, 0) != 0 && !error_) error_ = errno;
    const bool same = regular && ::lstat(path_.c_str(), &named) == 0 && S_ISREG(named.st_mode) &&
                      named.st_dev == opened.st_dev && named.st_ino == opened.st_ino;
    ::close(fd_);
    fd_ = -1;
    if (same) ::unlink(path_.c_str());
}

std::string OutputFile::error() const { return error_ ? std::strerror(error_) : std::string(); }

}  // namespace nelto::engine
