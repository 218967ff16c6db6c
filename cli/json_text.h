#pragma once

#include <string>
#include <string_view>

namespace musictidy {

// A JSON object built member by member, for the command line's --json output.
class JsonObject {
public:
    JsonObject& Add(std::string_view key, std::string_view text);
    JsonObject& Add(std::string_view key, long long number);
    JsonObject& AddBool(std::string_view key, bool value);
    // `json` is JSON already: an object or an array.
    JsonObject& AddJson(std::string_view key, std::string_view json);

    std::string Text() const { return text_ + "}"; }

private:
    void Key(std::string_view key);

    std::string text_ = "{";
};

// A JSON string: quoted, with quotes, backslashes and control characters escaped.
std::string JsonString(std::string_view text);

}  // namespace musictidy
