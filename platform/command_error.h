#pragma once

#include <stdexcept>
#include <string>

namespace musictidy {

// A failure that ends a command. Its message is the text the user sees (UTF-8),
// kept whole even when it holds a NUL taken from the user's data.
class CommandError : public std::runtime_error {
public:
    explicit CommandError(const std::string& message)
        : std::runtime_error(message), message_(message) {}

    const std::string& Message() const noexcept { return message_; }

private:
    std::string message_;
};

}  // namespace musictidy
