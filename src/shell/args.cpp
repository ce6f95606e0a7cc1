/*
 * Reads typed arguments from a command's JSON arguments, and builds the shell's error text when a
 * key is absent or holds the wrong kind of value. find treats arguments that are not a JSON object
 * like an absent key, and describe names the offending value in the message.
 */
#include "shell/args.h"

#include <limits>

namespace shell {
namespace {

std::string prefix(std::string_view key, std::string_view command) {
  // For key "label" and command "close" this gives "invalid args `label` for command `close`: ",
  // and the reason follows it.
  return "invalid args `" + std::string(key) + "` for command `" + std::string(command) + "`: ";
}

std::string missing(std::string_view key, std::string_view command) {
  return prefix(key, command) + "command " + std::string(command) + " missing required key " +
         std::string(key);
}

// How the JSON reader names a value it did not expect.
std::string describe(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return "boolean `" + value.dump() + "`";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: return "integer `" + value.dump() + "`";
    case Json::value_t::number_float: return "floating point `" + value.dump() + "`";
    case Json::value_t::string: return "string " + value.dump();
    case Json::value_t::array: return "sequence";
    default: return "map";
  }
}

const Json* find(const Json& args, std::string_view key) {
  if (!args.is_object()) return nullptr;
  const auto it = args.find(key);
  return it == args.end() ? nullptr : &*it;
}

}  // namespace

base::Result<std::string> string_arg(const Json& args, std::string_view key, std::string_view command) {
  const Json* value = find(args, key);
  if (!value) return base::fail(missing(key, command));
  if (!value->is_string()) {
    return base::fail(prefix(key, command) + "invalid type: " + describe(*value) +
                                     ", expected a string");
  }
  return value->get<std::string>();
}

base::Result<std::optional<std::string>> optional_string_arg(const Json& args, std::string_view key,
                                                   std::string_view command) {
  const Json* value = find(args, key);
  // An absent key and a null value both yield an empty optional; only other non-string values
  // fail.
  if (!value || value->is_null()) return std::optional<std::string>();
  if (!value->is_string()) {
    return base::fail(
        prefix(key, command) + "invalid type: " + describe(*value) + ", expected a string");
  }
  return std::optional<std::string>(value->get<std::string>());
}

base::Result<std::uint32_t> u32_arg(const Json& args, std::string_view key, std::string_view command) {
  const Json* value = find(args, key);
  if (!value) return base::fail(missing(key, command));
  // The sign is checked before the unsigned read, so -1 is refused rather than read as a huge
  // value. 4294967296 fails the upper bound.
  if (value->is_number_integer() && value->get<std::int64_t>() >= 0 &&
      value->get<std::uint64_t>() <= std::numeric_limits<std::uint32_t>::max()) {
    return static_cast<std::uint32_t>(value->get<std::uint64_t>());
  }
  // A negative or too large integer is a wrong value, while anything else is a wrong type. For
  // example, 1.5 gives "invalid type: floating point `1.5`, expected u32".
  const bool wrong_value = value->is_number_integer();
  return base::fail(prefix(key, command) +
                                     (wrong_value ? "invalid value: " : "invalid type: ") +
                                     describe(*value) + ", expected u32");
}

}  // namespace shell
