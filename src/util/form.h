#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace inkaroo {

// The names and values of an HTTP form.
using FormFields = std::vector<std::pair<std::string, std::string>>;

// Leaves only ASCII letters and digits as they are. A blank becomes "+", and a line feed gains a carriage return.
std::string urlencode(std::string_view text);
FormFields urlEncodeTable(FormFields fields, bool encodeKeys = false);
// Joins the fields as they are, without encoding them.
std::string tableToQueryString(const FormFields& fields);

} // namespace inkaroo
