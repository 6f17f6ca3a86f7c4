// A file variable of a text file: unopened until FILE_OPEN succeeds, then one stdio stream.
#pragma once

#include <cstdio>
#include <string>

#include "engine/qni_services.h"

struct file_object {
    std::string logical_name;  // the VHDL object's name, for messages
    std::string path;          // the name it was opened with
    std::FILE* stream = nullptr;
    uint8_t mode = QNI_READ_MODE;

    bool open() const { return stream != nullptr; }
    bool readable() const { return stream && mode == QNI_READ_MODE; }
    bool writable() const { return stream && mode != QNI_READ_MODE; }
    // "file int_infile (opened as "mem.hex")" or "file int_infile", for messages.
    std::string describe() const;
};
