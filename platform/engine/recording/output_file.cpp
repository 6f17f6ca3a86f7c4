#include "platform/engine/recording/output_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace nelto::engine {

namespace {
constexpr size_t kBufferSize = 1 << 16;
}

OutputFile::OutputFile() : buffer_(kBufferSize) { setp(buffer_.data(), buffer_.data() + buffer_.size()); }

OutputFile::~OutputFile() { close(); }

bool OutputFile::open(const std::string& path) {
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

std::string OutputFile::error() const { return error_ ? std::strerror(error_) : std::string(); }

}  // namespace nelto::engine
