// File variables: creation, FILE_OPEN, FILE_CLOSE, ENDFILE and deletion.
#include <sys/stat.h>

#include <cstring>
#include <string>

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

    std::FILE* stream = std::fopen(path.c_str(), modes[open_kind]);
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
