// File variables: creation, FILE_OPEN, FILE_CLOSE, ENDFILE and deletion.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <optional>
#include <string>

#include "platform/engine/core/data_root.h"
#include "platform/stdpkg/file_object.h"
#include "platform/stdpkg/vectors.h"

using namespace nelto::stdpkg;

std::string file_object::describe() const {
    std::string text = "file " + (logical_name.empty() ? std::string("(unnamed)") : logical_name);
    if (!path.empty()) text += " (\"" + path + "\")";
    return text;
}

namespace {

bool is_directory(std::FILE* stream) {
    struct stat info {};
    return fstat(fileno(stream), &info) == 0 && S_ISDIR(info.st_mode);
}

// A file read by the design is part of its data: its name is taken below the data root, and it
// must be a regular file (a FIFO would wait for ever, a device never end). A refused name is
// reported as a warning; a missing file is only the caller's name error.
std::FILE* open_data_file(const std::string& name) {
    std::string why;
    const std::optional<std::string> path = nelto::engine::data_name_path(name, why);
    const auto refuse = [&](const std::string& reason) -> std::FILE* {
        report("STD.TEXTIO.FILE_OPEN: \"" + name + "\" not opened: " + reason, severity_warning);
        return nullptr;
    };
    if (!path) return refuse(why);
    const int fd = ::open(path->c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat info {};
    if (fstat(fd, &info) != 0 || !(S_ISREG(info.st_mode) || S_ISDIR(info.st_mode))) {
        ::close(fd);
        return refuse("it is not a regular file");
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    std::FILE* stream = fdopen(fd, "rb");
    if (!stream) ::close(fd);
    return stream;
}

}  // namespace

extern "C" file_object* qni_create_file_variable_in_buffer(void*, const char* logical_name, const qni_type*, int32_t,
                                                           int32_t, int32_t) {
    auto* file = new file_object;
    if (logical_name) file->logical_name = logical_name;
    return file;
}

extern "C" void qni_delete_file_variable(file_object* file) {
    if (!file) return;
    if (file->stream) std::fclose(file->stream);
    delete file;
}

extern "C" uint8_t std_textio_file_open2(file_object* file, const uint8_t* name, const vector_bounds* name_bounds,
                                         uint8_t open_kind) {
    if (!file) return QNI_STATUS_ERROR;
    if (file->open()) return QNI_STATUS_ERROR;
    const char* modes[] = {"rb", "wb", "ab"};
    if (open_kind > QNI_APPEND_MODE) return QNI_MODE_ERROR;

    const Vector v = vector_arg(name, name_bounds);
    std::string path;
    if (v.length > 0) path.assign(reinterpret_cast<const char*>(v.data), size_t(v.length));
    if (path.empty() || path.find('\0') != std::string::npos) return QNI_NAME_ERROR;

    std::FILE* stream = open_kind == QNI_READ_MODE ? open_data_file(path) : std::fopen(path.c_str(), modes[open_kind]);
    if (!stream) return QNI_NAME_ERROR;
    if (is_directory(stream)) {
        std::fclose(stream);
        return QNI_NAME_ERROR;
    }
    file->stream = stream;
    file->mode = open_kind;
    file->path = path;
    return QNI_OPEN_OK;
}

extern "C" void std_textio_file_close(file_object* file) {
    if (!file || !file->stream) return;
    std::fclose(file->stream);
    file->stream = nullptr;
    file->path.clear();
}

extern "C" uint8_t std_textio_endfile(file_object* file) {
    if (!file || !file->readable()) {
        report("STD.TEXTIO.ENDFILE: " + (file ? file->describe() : std::string("(no file variable)")) +
                   " is not open for reading",
               severity_error);
        return 1;
    }
    const int c = std::getc(file->stream);
    if (c == EOF) return 1;
    std::ungetc(c, file->stream);
    return 0;
}
