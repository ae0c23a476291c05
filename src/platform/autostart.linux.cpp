/*
 * Turns a command line into a desktop entry on disk and back. Writing quotes each argument, joins
 * them with spaces and then escapes the joined text as a desktop-entry string; reading undoes
 * these two layers in reverse order, so the arguments come back as they went in. The functions
 * that write, remove and read the entry share no state but the file at autostart_entry_path().
 */
#include "platform/autostart.hpp"

#include <cerrno>
#include <sstream>
#include <system_error>

#include "platform/atomic_replace.hpp"
#include "platform/file_ops.hpp"
#include "platform/known_folders.hpp"
#include "platform/os_error.hpp"

namespace zl::platform {
namespace {

// One of these in an argument forces quotes around it. "%" is not among them, since doubling alone
// protects it.
constexpr std::string_view kReserved = " \t\n\"'\\><~|&;$*?#()`";

Error error_from(const std::error_code& code) { return os_failure(code.value()); }

// An empty argument is quoted even when `always` is false: bare, it would vanish between the
// separating spaces.
std::string quote_argument(const std::string& argument, bool always) {
  std::string doubled;
  for (char c : argument) {
    doubled += c;
    if (c == '%') doubled += '%';
  }
  if (!always && !doubled.empty() && doubled.find_first_of(kReserved) == std::string::npos) {
    return doubled;
  }
  std::string quoted = "\"";
  for (char c : doubled) {
    // These four stay special inside double quotes, so each takes a backslash: a\b becomes "a\\b",
    // which escape_string then turns into "a\\\\b".
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

// The string escapes of a desktop-entry value.
std::string escape_string(std::string_view text) {
  std::string escaped;
  for (char c : text) {
    switch (c) {
      case '\\':
        escaped += "\\\\";
        break;
      case '\n':
        escaped += "\\n";
        break;
      case '\t':
        escaped += "\\t";
        break;
      case '\r':
        escaped += "\\r";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

std::optional<std::string> unescape_string(std::string_view text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      plain += text[i];
      continue;
    }
    // A lone backslash at the end escapes nothing, so the value is malformed.
    if (++i == text.size()) return std::nullopt;
    switch (text[i]) {
      case '\\':
        plain += '\\';
        break;
      case 'n':
        plain += '\n';
        break;
      case 't':
        plain += '\t';
        break;
      case 'r':
        plain += '\r';
        break;
      case 's':
        plain += ' ';
        break;
      default:
        // The backslash is kept, so that \" or \$ still reaches the parser as an escaped
        // character.
        plain += '\\', plain += text[i];  // left for the quoting rules
    }
  }
  return plain;
}

}  // namespace

std::filesystem::path autostart_entry_path() {
  return user_config() / "autostart" / "ZolvexLarkspin.desktop";
}

std::string desktop_exec_value(const std::vector<std::string>& argv) {
  std::string value;
  for (std::size_t i = 0; i < argv.size(); ++i) {
    if (i) value += ' ';
    value += quote_argument(argv[i], i == 0);
  }
  // Escaping comes last, over the quotes' own backslashes too; it also keeps a newline in an
  // argument from ending the Exec line.
  return escape_string(value);
}

std::optional<std::vector<std::string>> parse_desktop_exec_value(std::string_view value) {
  const auto plain = unescape_string(value);
  if (!plain) return std::nullopt;
  std::vector<std::string> argv;
  std::string current;
  bool in_word = false, quoted = false;
  for (std::size_t i = 0; i < plain->size(); ++i) {
    const char c = (*plain)[i];
    if (quoted) {
      if (c == '"') {
        quoted = false;
      } else if (c == '\\') {
        if (++i == plain->size()) return std::nullopt;
        current += (*plain)[i];
      } else {
        current += c;
      }
    } else if (c == ' ' || c == '\t') {
      // A run of blanks ends one word only, as in_word is false after the first. The clear() is
      // needed because a moved-from string has no specified content.
      if (in_word) argv.push_back(std::move(current)), current.clear(), in_word = false;
      continue;
    } else if (c == '"') {
      quoted = true;
    } else {
      current += c;
    }
    // Set by an opening quote as well, so "" yields an empty argument.
    in_word = true;
    // Checked inside and outside quotes. The first "%" is already in `current`, so skipping the
    // second turns 50%% into 50%; a single one, as in %f, rejects the whole value.
    if (c == '%') {
      if (i + 1 >= plain->size() || (*plain)[i + 1] != '%') return std::nullopt;  // a field code
      ++i;
    }
  }
  if (quoted) return std::nullopt;
  if (in_word) argv.push_back(std::move(current));
  return argv;
}

Status write_autostart_entry(const std::vector<std::string>& argv) {
  const auto path = autostart_entry_path();
  std::error_code code;
  std::filesystem::create_directories(path.parent_path(), code);
  if (code) return error_from(code);
  auto temporary = path;
  // The temporary name lies in the same folder, so the rename stays within one file system.
  temporary += ".tmp";
  const std::string entry =
      "[Desktop Entry]\nType=Application\nName=Zolvex Larkspin\nExec=" + desktop_exec_value(argv) +
      "\nTerminal=false\nX-GNOME-Autostart-enabled=true\n";
  if (auto failed = replace_file_atomically(path, temporary, entry, false, 0600))
    return failed->error;
  return {};
}

Status remove_autostart_entry() {
  std::error_code code;
  std::filesystem::remove(autostart_entry_path(), code);
  // A missing entry, or a path whose folder is a plain file and so cannot
  // hold one, leaves nothing to remove.
  if (code && code != std::errc::no_such_file_or_directory && code != std::errc::not_a_directory)
    return error_from(code);
  return {};
}

std::optional<std::vector<std::string>> read_autostart_command() {
  const auto text = read_regular_file(autostart_entry_path());  // a pipe there never blocks
  if (!text) return std::nullopt;
  std::istringstream in(*text);
  std::optional<std::string> exec;
  bool hidden = false, in_main_group = false;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.starts_with('[')) {
      // Keys count only in this group; an Exec under another heading, such as a desktop action, is
      // ignored.
      in_main_group = line == "[Desktop Entry]";
      continue;
    }
    if (!in_main_group) continue;
    const auto equals = line.find('=');
    if (equals == std::string::npos) continue;
    auto key = std::string_view(line).substr(0, equals);
    auto value = std::string_view(line).substr(equals + 1);
    while (key.ends_with(' ')) key.remove_suffix(1);
    while (value.starts_with(' ')) value.remove_prefix(1);
    // With repeated keys the last one wins, for Exec and Hidden alike.
    if (key == "Exec") exec = std::string(value);
    if (key == "Hidden") hidden = value == "true";
  }
  if (!exec || hidden) return std::nullopt;
  auto argv = parse_desktop_exec_value(*exec);
  // A blank Exec parses to no arguments, which counts as no command.
  if (!argv || argv->empty()) return std::nullopt;
  return argv;
}

}  // namespace zl::platform
