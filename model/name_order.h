#pragma once

#include <string>

namespace musictidy {

// The order of a person's names in a suggested English name: family name first, as
// Japanese writes it ("Utada Hikaru"), or given name first ("Hikaru Utada").
enum class NameOrder { kFamilyFirst, kGivenFirst };

// The order the user chose last, kept in the state folder; family name first when
// none was chosen or it cannot be read.
NameOrder RememberedNameOrder(const std::string& state_folder);

// Keeps the order for the next time; an empty text when done, else why not.
std::string RememberNameOrder(const std::string& state_folder, NameOrder order);

}  // namespace musictidy
