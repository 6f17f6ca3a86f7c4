// A file written through a buffer that keeps the first failure of any write or of the close,
// so that a full disk or an I/O error reaches the user instead of leaving a cut file behind. A
// writer marks the places where what it wrote is whole (mark). A file whose write failed is cut
// back, as it closes, to the last mark that reached it whole; a run that must end at once closes
// the file at the last mark (close_at_mark), or takes back a file it never finished (remove).
#pragma once

#include <cstdint>
#include <streambuf>
#include <string>
#include <vector>

namespace nelto::engine {

class OutputFile : public std::streambuf {
public:
    OutputFile();
    ~OutputFile() override;
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Creates or truncates `path`; false (and error()) when it cannot be opened for writing.
    bool open(const std::string& path);
    // Writes what is buffered and closes; false when that or any earlier write failed. After a
    // failed write the file is cut back to the last mark that reached it whole.
    bool close();
    // What has been written so far is whole: close_at_mark keeps it. Once a write has failed,
    // nothing more reaches the file and the mark stays where it was.
    void mark() {
        if (error_) return;
        const size_t buffered = size_t(pptr() - pbase());
        if (buffered == 0) kept_ = written_;
        else if (buffer_marks_.size() < buffer_marks_.capacity()) buffer_marks_.push_back(uint32_t(buffered));
        else buffer_marks_.back() = uint32_t(buffered);  // none of ours: a mark every few bytes
    }
    // Closes with the file cut back to the last mark (the start, without one), or to the last
    // one that reached the file whole where a write failed. Writes nothing past it and
    // allocates nothing.
    void close_at_mark();
    // Takes back what this wrote: a regular file is emptied through the descriptor, so no part
    // of it is left under any name (a link to it, a name it was renamed to), then the path is
    // deleted where it still names that same regular file itself (not a symbolic link, a device,
    // or a file put there since). Closes.
    void remove();
    bool failed() const { return error_ != 0; }
    // Why the first write failed, e.g. "No space left on device"; error_number() is its errno.
    std::string error() const;
    int error_number() const { return error_; }

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* data, std::streamsize count) override;
    int sync() override;

private:
    bool write_out(const char* data, size_t size);
    bool drain();
    // Writes what is buffered up to `size` bytes of the file's whole text and drops the rest, or
    // cuts the file back to them (to the last mark the file holds whole, where a write failed),
    // and closes.
    void close_at(size_t size);

    std::string path_;
    int fd_ = -1;
    int error_ = 0;     // errno of the first failure
    size_t written_ = 0;  // bytes handed to the file
    size_t kept_ = 0;     // the last mark that the file holds whole: written_ reached it
    std::vector<char> buffer_;
    std::vector<uint32_t> buffer_marks_;  // the marks in the buffer, by their place in it
};

}  // namespace nelto::engine
