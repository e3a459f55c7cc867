#pragma once

#include <string_view>
#include <vector>

// Made-up names and words that the demo directory is built from.
namespace demo::content::names {

const std::vector<std::string_view> &firstNames();
const std::vector<std::string_view> &lastNames();
const std::vector<std::string_view> &departments();
const std::vector<std::string_view> &titles();
const std::vector<std::string_view> &subjects();
const std::vector<std::string_view> &companies();

} // namespace demo::content::names
