#include "platform/engine/core/diagnostics.h"

namespace nelto::engine {

namespace {
std::string compose(const std::string& file, int line, const std::string& item, const std::string& message) {
    std::string text = file;
    if (line > 0) text += ":" + std::to_string(line);
    text += ": ";
    if (!item.empty()) text += "'" + item + "': ";
    return text + message;
}
}  // namespace

DataFileError::DataFileError(std::string file, int line, std::string item, const std::string& message)
    : std::runtime_error(compose(file, line, item, message)),
      file_(std::move(file)),
      line_(line),
      item_(std::move(item)),
      detail_(message) {}

}  // namespace nelto::engine
