/*
 * Resolves the Linux link /proc/self/exe through the error-code overload, so a failed read does
 * not throw.
 */
#include "platform/program_path.h"

#include <filesystem>

namespace plyx {

std::string ProgramDirectory() {
  std::error_code ec;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return "";
  return self.parent_path().string();
}

}  // namespace plyx
