// A file written through a buffer that keeps the first failure of any write or of the close,
// so that a full disk or an I/O error reaches the user instead of leaving a cut file behind. A
// writer marks the places where what it wrote is whole (mark); a run that must end at once
// closes the file at the last of them (close_at_mark), or takes back a file it never finished
// (remove).
#pragma once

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
    // Writes what is buffered and closes; false when that or any earlier write failed.
    bool close();
    // What has been written so far is whole: close_at_mark keeps it.
    void mark() { mark_ = written_ + size_t(pptr() - pbase()); }
    // Closes with the file cut back to the last mark (the start, without one). Writes nothing
    // past it and allocates nothing.
    void close_at_mark();
    // Closes and deletes the file, where it is still the regular file this opened.
    void remove();
    bool failed() const { return error_ != 0; }
    // Why the first write failed, e.g. "No space left on device".
    std::string error() const;

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* data, std::streamsize count) override;
    int sync() override;

private:
    bool write_out(const char* data, size_t size);
    bool drain();

    std::string path_;
    int fd_ = -1;
    int error_ = 0;     // errno of the first failure
    size_t written_ = 0;  // bytes handed to the file
    size_t mark_ = 0;
    std::vector<char> buffer_;
};

}  // namespace nelto::engine
