// READLINE and WRITELINE.
#include <string>

#include "platform/engine/core/failure.h"
#include "platform/stdpkg/file_object.h"
#include "platform/stdpkg/line.h"
#include "platform/stdpkg/vectors.h"

using namespace nelto::stdpkg;

namespace {

// The longest line READLINE reads; a longer one (a file without line ends) ends the run.
constexpr size_t kLongestReadLine = size_t{16} << 20;

std::string describe(const file_object* file) { return file ? file->describe() : std::string("(no file variable)"); }

}  // namespace

extern "C" void std_textio_readline(char*, void*, file_object* file, access_object* line) {
    line_free(line);
    if (!file || !file->readable()) {
        report("STD.TEXTIO.READLINE: " + describe(file) + " is not open for reading", severity_error);
        return;
    }
    std::string text;
    int c = std::getc(file->stream);
    if (c == EOF) {
        report("STD.TEXTIO.READLINE: read past the end of " + describe(file), severity_error);
        return;
    }
    for (; c != EOF && c != '\n'; c = std::getc(file->stream)) {
        if (text.size() == kLongestReadLine) {
            line_free(line);
            const std::string message = "STD.TEXTIO.READLINE: a line of " + describe(file) + " is longer than " +
                                        std::to_string(kLongestReadLine) + " characters";
            nelto_engine_fail(message.c_str());
        }
        text += char(c);
    }
    if (!text.empty() && text.back() == '\r') text.pop_back();
    line_assign(line, text);
}

extern "C" void std_textio_writeline(char*, void*, file_object* file, access_object* line) {
    if (!file || !file->writable()) {
        report("STD.TEXTIO.WRITELINE: " + describe(file) + " is not open for writing", severity_error);
        return;
    }
    const std::string_view text = line_text(line);
    if ((!text.empty() && std::fwrite(text.data(), 1, text.size(), file->stream) != text.size()) ||
        std::fputc('\n', file->stream) == EOF) {
        report("STD.TEXTIO.WRITELINE: writing " + describe(file) + " failed", severity_error);
        return;
    }
    line_assign(line, {});
}
